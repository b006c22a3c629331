#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/.

Each entry-point seed is the catalogue row (one byte) followed by the cell's
text. Run it again after changing the examples: it rewrites its own files and
leaves every other file (a finding kept as a regression case) alone.
libFuzzer adds what it finds to a copy of these directories, not to them.

    fuzz/seeds.py [BARFONT]    BARFONT: the built command (build/barfont)
"""
import hashlib
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"

# The legacy catalogue's entry points, in catalogue order, from the
# registry as the command lists it.
BARFONT = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "barfont")
ROWS = [line.split()[1] for line in subprocess.run(
    [BARFONT, "--list"], check=True, capture_output=True, text=True).stdout.splitlines()
    if line.split()[1] != "-"]

CODE39 = ["abc 12", "  x*y  ", "CODE 39", "a-b", "12#3", "Z3", "Z1", "#*", "$/+%.-"]
CODE128 = ["1234", "12345", "1234567", "123", "0123", " 123", "12", "ab", "ABC", "a b",
           "1230", "50", "99", "A1", "1 2", "ab12345cd", "\x01\x02abc", "12\x7f34",
           "\xc2\xca\xcb\xce", "\x1f\x00"]
NUMERIC = ["1234", "123", "0123", "1-23", "  12 34  ", "9999", "94", "05", "ABC", "01234",
           "012348", "1236", "79", "12345670", "012345670", "12.50$", "A123B", "C12D", "abc",
           "12345", "12345-6789", "  12345", "12345  ", "19", "24", "1526", "56", "80523",
           "02", " 12-34 ", "-$:/.+ABCD"]
EANUPC = ["1234567890128", "123456789012", "1-234567-89012-8", "1234567890121",
          "123456789012 12", "1234567890128 12", "123456789012-51234", "1234567890128 51234",
          "1234567890128999", "012345678901", "512345678901", "123", "1234567", "12345678901",
          "1-23456-78901-2", "23456", "123456789015", "12345678901 12", "12345678901-51234",
          "123456789012 51234", "123456789012345", "51234567890", "12345", "123-4567",
          " 1 2 3 4 5 6 7 ", "5512345", "9999999", "0000000", "12345670", "123456", "abc",
          "  12-34 ab5 ", "- -", "000000000000", "12345678901234567"]

FAMILY = {"soCode39": CODE39, "soCode39mod43": CODE39, "soCode128": CODE128,
          "soCode128A": CODE128, "soCode128B": CODE128, "soCode128C": CODE128,
          "soCodabar": NUMERIC, "soI2of5": NUMERIC, "soI2of5mod10": NUMERIC,
          "soPostnet": NUMERIC, "soMSI": NUMERIC, "soEAN8": EANUPC, "soEAN13": EANUPC,
          "soUPCA": EANUPC}

HIGH = bytes(range(128, 256))
CONTROL = bytes(range(1, 32)) + b"\x7f"
# Every cell shape: empty, spaces only, control characters, high bytes, and
# lengths around the 255 characters of a WorkString and beyond a host cell.
EVERY = [b"", b" ", b"   ", b"\t\r\n", CONTROL, HIGH, b"\xff" * 255, b"\x80" * 40,
         b"1\xff2\x013\xc24", b"12 \xcb34\x7f56", b"x" * 80,
         b"7" * 11, b"7" * 12, b"7" * 13, b"7" * 16, b"7" * 18,
         b"1" * 250, b"1" * 252, b"1" * 253, b"1" * 254, b"1" * 255, b"1" * 256,
         b" " * 100 + b"5" * 200, b"9" * 300, b"8" * 400,
         b"A" * 251, b"A" * 252, b"a" * 253, b"A" * 255, b"A" * 256, b"z" * 400,
         b"".join(bytes([48 + i % 10, 97 + i % 26]) for i in range(200)),
         bytes(range(1, 256)) + bytes(range(1, 146))]


def latin1(text):
    return text.encode("latin-1")


def entry_seeds():
    for row, name in enumerate(ROWS):
        for text in [latin1(t) for t in FAMILY[name]] + EVERY:
            yield name, bytes([row]) + text


def write(target, seeds):
    directory = CORPUS / target
    directory.mkdir(parents=True, exist_ok=True)
    for label, data in seeds:
        digest = hashlib.sha1(data).hexdigest()[:12]
        (directory / f"{label}-{digest}").write_bytes(data)


def isolation_seeds():
    entries = list(entry_seeds())
    # A probe, then disturbers from other families: long, refused and
    # high-byte inputs, the most an encoder could leave behind.
    disturbers = [bytes([10]) + b"abc", bytes([2]) + b"1" * 255, bytes([11]) + HIGH,
                  bytes([5]) + b"9" * 300, bytes([0]) + CONTROL, bytes([13]) + b"8" * 400]
    for i, (name, probe) in enumerate(entries[::7]):
        others = [disturbers[(i + k) % len(disturbers)] for k in range(1 + i % 3)]
        yield name, b"\0".join([probe] + others)


def catalogue_seeds():
    for function, parameter in [(0, 0), (0, 1), (3, 0), (6, 1), (10, 0), (12, 1), (13, 1),
                                (0, 2), (13, 65535), (14, 0), (15, 1), (1000, 1),
                                (65535, 0), (65535, 65535)]:
        data = function.to_bytes(2, "little") + parameter.to_bytes(2, "little")
        yield f"row{function}-param{parameter}", data


# GS1-128 element strings: valid ones, one per refusal, and every cell shape.
GS1 = ["(01)09501101530003(17)150119(10)AB-123", "(00)106141411234567897",
       "(21)12345(91)ABC", "(235)ABC(10)X", "(8006)040123456789012102(17)150100",
       "(253)4012345000009", "(7007)150101150131", "(8008)15010112", "(4330)001234-",
       "  (01)09501101530003  ", "(01)0950110153000", "(01)09501101530004", "(17)151301",
       "(7006)150100", "(10)AB#1", "(0A)12", "(3106)001250", "(10)", "(01", "((((",
       "(10)AB((21)1", "(8010)AB-c", "(7003)1501192400",
       "(01)09501101530003(10)ABCDEFGHIJKLMNOPQRST(21)ABCDEFGH"]


def gs1_seeds():
    for text in [latin1(t) for t in GS1] + EVERY:
        yield "gs1", text


# GS1's rules: byte 0 even and a bracketed text, or odd and elements, each a
# table row byte (0 "00", 1 "01", 4 "10"), a length byte and the data.
GS1_RULES = GS1 + [
    "(01)09501101530003(10)AB1(21)7", "(00)106141411234567897(02)09501101530003(37)5",
    "(01)09501101530003(3100)000123(3103)000123", "(8007)DE89370400440532013000",
    "(8013)1987654Ad4X4bL5ttr2310c2K", "(8110)106141416543213500110000310123196000",
    "(8112)006141411234560789012", "(4309)18000000003600000000", "(4300)A%20B",
    "(8001)01230456707890", "(8030)AB=", "(7258)1/2", "(423)250276380", "(8008)230101123"]


def gs1_rules_seeds():
    for text in GS1_RULES:
        yield "text", b"\x00" + latin1(text)
    yield "list", b"\x01\x01\x0e09501101530003\x04\x03AB1"
    yield "list", b"\x01\x04\x03AB1"
    yield "list", b"\x01\x01\x0e09501101530003\x01\x0e09501101530010"
    yield "list", b"\x01" + bytes(range(256))


# UPCE, ISBN and ISSN: byte 0 the function (0 UPCE, 1 ISBN, 2 ISSN), then
# the cell, and for ISSN a NUL and the variant.
IDENTIFIERS = {
    0: ["123456", "0123456", "01234565", "1123456", "012345000065", "012000004575",
        "045600000081", "045670000080", "01234565 12", "123456 12345", "012345652",
        "2123456", "01234566", "012345678905", "456008", "120453", "12345a", "0 123456 5"],
    1: ["978-3-16-148410-0", "ISBN 0-306-40615-2", "isbn-13: 978 3 16 148410 0",
        "ISBN-10 0306406152", "0-8044-2957-X", "979-10-90636-07-1",
        "978-3-16-148410-0 51234", "978-3-16-148410-1", "977-3-16-148410-0",
        "978-3-16-148410-0 12", "X-306-40615-2", "ISBN: 978/3/16"],
    2: ["ISSN 0317-8471", "03178471", "issn: 0317 8471 05", "2434-561X", "0317-8472",
        "0317-847", "X317-8471", "ISSN 0317-8471\x0003", "ISSN 0317-8471\x003",
        "0317-8471 05\x00 17 ", "ISSN 0317-8471\x00123", "ISSN 0317-8471\x00a"],
}


def identifier_seeds():
    for function, texts in IDENTIFIERS.items():
        for text in [latin1(t) for t in texts] + EVERY:
            yield "id", bytes([function]) + text


write("entry_points", entry_seeds())
write("isolation", isolation_seeds())
write("catalogue", catalogue_seeds())
write("gs1_128", gs1_seeds())
write("gs1_rules", gs1_rules_seeds())
write("identifiers", identifier_seeds())
