"""What Calc must show for the extension's functions, in any locale.

Every case of the legacy host test (calc_cases.CASES), plus what only the
extension can be given: a text with a character above U+00FF, a text of 256
characters, a number cell with every digit of a 15-digit number. Each cell is
expected to hold the legacy entry point's FontString, each byte b as the
character U+00bb but for the spaces at its ends, which are U+00A0 (no-break
space); or an error value where the legacy entry point gives the empty text
for a non-empty input (a refusal), and where the extension refuses a text
whose legacy barcode no scanner reads as the text (REFUSED).

The functions are the registry's (function_list.listed_functions). Those
without a legacy entry point have their cells here (OWN_CASES), literal, as
are the formulas with an optional argument; every linear one needs them.
The 2D functions have tests of their own (matrix_print_test.py,
matrix_screen_test.py).

`expected_cells(legacy, functions)` lists (function, label, value,
expected), where value is a text, a float (a number cell) or None (an empty
cell), and expected is the cell's text or ERROR.
"""

import contextlib
import ctypes
import os
import subprocess
import sys

from calc_cases import CASES, FROM_CLI

ERROR = object()
# Calc's error code for an add-in that raised IllegalArgumentException.
ERROR_ILLEGAL_ARGUMENT = 502

# Literal results for typical data, in U+00xx form.
TYPICAL = {
    "CODE128": ("Hello", "\u00ccHellol\u00ce\u00a0"),
    "EAN13": ("1234567890128", "V(23E5GH*STKLMS(\u00a0"),
    "I2OF5": ("1234", "\u00cb-C\u00cc\u00a0"),
}

# The cases whose legacy FontString the extension gives as an error value,
# and why: a barcode of other data, of a part of a symbol, or of none.
REFUSED = {
    ("CODE39", "trimmed, other characters passed"): "a stop character inside",
    ("CODE39", "Latin-1 letter passed"): "a byte without a glyph",
    ("CODE39", "spaces only"): "no data",
    ("CODE128B", "Latin-1 letter"): "a byte without a glyph",
    ("CODABAR", "lower case dropped"): "no data",
    ("I2OF5", "no digits"): "no digit",
    ("I2OF5MOD10", "no digits"): "no digit",
    ("POSTNET", "no digits"): "no digit",
    ("MSI", "no digits"): "no digit",
    ("UPCA", "a 15-digit number cell"): "more digits than the symbol and an add-on carry",
}

EXTRA = [
    ("a character above U+00FF", "12\u20ac34", ERROR),
    ("256 characters", "1" * 256, ERROR),
    ("a 15-digit number cell", 123456789012345.0, None),
    ("a number cell", 4006381333931.0, None),
]

# A value (text, stem) gives the function a second argument, the stem as a
# literal text.
LONG_ELEMENTS = "(01)09520123456788(91)" + "!" * 90 + "(92)" + "%" * 60

IMB_EXAMPLE = "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"
IMB_TRACKING_ONLY = "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"

OWN_CASES = {
    "GS1128": [
        ("empty cell", None, ""),
        ("GTIN, expiry, batch", "(01)09501101530003(17)150119(10)AB-123",
         "\u00cd\u00ca!)R+!U\u00c2#1/!3*\u00c8AB-123|\u00ce\u00a0"),
        ("a variable length in the middle", "(01)09501101530003(10)AB-123(17)150119",
         "\u00cd\u00ca!)R+!U\u00c2#*\u00c8AB-1\u00c77\u00ca1/!3#\u00ce\u00a0"),
        ("SSCC, spaces at the ends", "  (00)106141411234567897  ",
         "\u00cd\u00ca\u00c2*]II,BXn\u00c5B\u00ce\u00a0"),
        ("a wrong check digit", "(01)09501101530004", ERROR),
        ("13 digits for a GTIN", "(01)0950110153000", ERROR),
        ("no AI", "09501101530003", ERROR),
        ("a character above U+00FF", "(10)AB\u20ac", ERROR),
        ("a number cell", 4006381333931.0, ERROR),
    ],
    "GS1DIGITALLINK": [
        ("empty cell", None, ""),
        ("GTIN, batch, serial, expiry", "(01)09520123456788(10)ABC1(21)12345(17)180426",
         "https://id.gs1.org/01/09520123456788/10/ABC1/21/12345?17=180426"),
        ("qualifiers typed out of order, a stem",
         ("(17)180426(21)12345(10)AB/1(01)09520123456788", "https://example.com/id/"),
         "https://example.com/id/01/09520123456788/10/AB%2F1/21/12345?17=180426"),
        ("a GLN and its extension, a stem",
         ("(414)9520123456788(254)32a", "http://shop.example"),
         "http://shop.example/414/9520123456788/254/32a"),
        ("a URI over 255 characters", LONG_ELEMENTS,
         "https://id.gs1.org/01/09520123456788?91=" + "%21" * 90 + "&92=" + "%25" * 60),
        ("no primary key", "(90)ABC", ERROR),
        ("a wrong check digit", "(01)09520123456789", ERROR),
        ("a stem that is no web address", ("(01)09520123456788", "example.com"), ERROR),
        ("a number cell", 4006381333931.0, ERROR),
    ],
    "ITF14": [
        ("empty cell", None, ""),
        ("13 digits", "1234567890123", "\u00cb-CYo{-@\u00cc"),
        ("14 digits, the check digit right", "12345678901231", "\u00cb-CYo{-@\u00cc"),
        ("spaced, spaces at the ends", " 0 0614141 00001 ", "\u00cb!^JJ!!-\u00cc"),
        ("a number cell", 1234567890123.0, "\u00cb-CYo{-@\u00cc"),
        ("a wrong check digit", "12345678901234", ERROR),
        ("12 digits", "123456789012", ERROR),
        ("a letter", "123456789012A", ERROR),
    ],
    "IMB": [
        ("empty cell", None, ""),
        ("tracking code alone", "01234567094987654321", f"\u00a0{IMB_TRACKING_ONLY}\u00a0"),
        ("tracking and routing code", "01234567094987654321 01234567891",
         f"\u00a0{IMB_EXAMPLE}\u00a0"),
        ("a routing code of 4 digits", "01234567094987654321 1234", ERROR),
        ("a barcode ID of 05", "05234567094987654321", ERROR),
        ("19 digits", "0123456709498765432", ERROR),
    ],
    "UPCE": [
        ("empty cell", None, ""),
        ("8 digits", "01234565", "U(B23EF6)u\u00a0"),
        ("6 digits, number system 0", "123456", "U(B23EF6)u\u00a0"),
        ("a UPC-A suppressed", "012345000065", "U(B23EF6)u\u00a0"),
        ("number system 1", "1123456", "V(12DE5G)W\u00a0"),
        ("a 5-digit add-on", "123456 12345", "U(B23EF6)u+=!$!@!&!,\u00a0"),
        ("a number cell", 654324.0, "U(GFE324)U\u00a0"),
        ("a wrong check digit", "01234566", ERROR),
        ("number system 2", "2123456", ERROR),
        ("a UPC-A with no UPC-E", "012345678905", ERROR),
        ("5 digits", "12345", ERROR),
    ],
    "ISBN": [
        ("empty cell", None, ""),
        ("ISBN-13", "978-3-16-148410-0", "y(7ID1G1*OSOLKK(\u00a0"),
        ("ISBN-10 with the prefix", "ISBN 0-306-40615-2", "y(7IA3A6*OKQLPR(\u00a0"),
        ("a price add-on", "978-3-16-148410-0 51234", "y(7ID1G1*OSOLKK( +,!#!?!%![\u00a0"),
        ("a number cell", 9780201379624.0, "y(7IA2A1*NRTQMO(\u00a0"),
        ("a wrong check digit", "978-3-16-148410-1", ERROR),
        ("prefix 977", "977-3-16-148410-0", ERROR),
        ("12 digits", "978-3-16-148410", ERROR),
    ],
    "ISSN": [
        ("empty cell", None, ""),
        ("with the prefix", "ISSN 0317-8471", "y(7HA3B7*SORKKL(\u00a0"),
        ("an issue add-on", "0317-8471 05", "y(7HA3B7*SORKKL( +\"!\\\u00a0"),
        ("a wrong check digit", "0317-8472", ERROR),
        ("7 characters", "0317-847", ERROR),
        ("variant 03", ("ISSN 0317-8471", "03"), "y(7HA3B7*SORKNM(\u00a0"),
        ("an issue add-on, variant 00", ("0317-8471 05", "00"), "y(7HA3B7*SORKKL( +\"!\\\u00a0"),
        ("a variant of 3 digits", ("ISSN 0317-8471", "123"), ERROR),
    ]}

# Texts for the strict argument: with it, a cell shows an error value where
# `barfont --strict` refuses the text, and the FontString where it does not;
# without it (left out, 0, an empty cell) the FontString as before. Each
# scans as typed or as other data (a replaced check digit, padding, dropped
# characters); none is one the extension refuses anyway.
STRICT_TEXTS = [
    ("EAN13", "1234567890123"), ("EAN13", "1234567890128"), ("EAN13", "123456789012"),
    ("EAN13", "1234567890128 12"), ("UPCA", "123456789013"), ("UPCA", "123456789012"),
    ("EAN8", "1234567"), ("CODE128C", "12345"), ("CODE128C", "1234"), ("I2OF5", "123"),
    ("I2OF5MOD10", "1234567"), ("CODABAR", "12a3"), ("MSI", "8x0523"), ("MSI", "80523"),
    ("CODE128", "Hello"), ("CODE128A", "Hello"), ("CODE39", "abc-1"),
    ("CODE39MOD43", "CODE 39"), ("POSTNET", "12345-6789"),
    ("GS1128", "(01)09501101530003(10)AB-123"),
    ("UPCE", "0-123456-5"), ("UPCE", "012345000065 12"), ("ISBN", "ISBN 0-306-40615-2"),
]

# The text each function's first input cell gets after reloading, and what
# the barcode then shows, for functions without a legacy entry point.
OWN_CHANGED_INPUT = {
    "GS1128": ("(01)09501101530003", "\u00cd\u00ca!)R+!U\u00c2#g\u00ce\u00a0"),
    "GS1DIGITALLINK": ("(01)09501101530003", "https://id.gs1.org/01/09501101530003"),
    "ITF14": ("12345678901231", "\u00cb-CYo{-@\u00cc"),
    "IMB": ("01234567094987654321 01234567891", f"\u00a0{IMB_EXAMPLE}\u00a0"),
    "UPCE": ("654324", "U(GFE324)U\u00a0"),
    "ISBN": ("9780201379624", "y(7IA2A1*NRTQMO(\u00a0"),
    "ISSN": ("2049-3630", "y(7HC0E9*NQNKKM(\u00a0"),
}


def changed_input(function, legacy):
    """A new input for a function's first cell, and its expected text."""
    if function in OWN_CHANGED_INPUT:
        return OWN_CHANGED_INPUT[function]
    text = WHOLE_NEW_INPUT.get(function, "9876543")
    return text, in_cell(legacy.font_string(function, text.encode("ascii")))


# A new input for the functions whose symbol takes more digits than
# "9876543": the extension refuses a part of a symbol.
WHOLE_NEW_INPUT = {"EAN13": "9780201379624", "UPCA": "036000291452"}


def in_cell(font_string):
    """A legacy FontString as the extension gives it: the spaces at its ends
    as no-break spaces, which no file format trims."""
    text = font_string.decode("latin-1")
    stripped = text.strip(" ")
    start = text.index(stripped) if stripped else 0
    return "\u00a0" * start + stripped + "\u00a0" * (len(text) - start - len(stripped))


class Legacy:
    """The legacy entry points of libbarfont.so, called as the legacy host
    calls them, for the functions of the legacy catalogue."""

    def __init__(self, library, functions):
        self._library = ctypes.CDLL(library, mode=ctypes.RTLD_LOCAL)
        self._entry_points = {f.name: f.entry_point for f in functions if f.legacy}

    def font_string(self, function, data):
        result = ctypes.create_string_buffer(256)
        getattr(self._library, self._entry_points[function])(result, data)
        return result.value


def strict_cells(cli):
    """(function, text, without, strict) for STRICT_TEXTS: what a cell shows
    without the argument and with it, from the command's output with and
    without --strict."""
    cells = []
    for function, text in STRICT_TEXTS:
        loose, strict = (_command_font_string(cli, options, function, text)
                         for options in ([], ["--strict"]))
        if loose is None:
            raise AssertionError(f"barfont {function} refuses {text!r}")
        cells.append((function, text, in_cell(loose),
                      ERROR if strict is None else in_cell(strict)))
    return cells


def _command_font_string(cli, options, function, text):
    done = subprocess.run([cli, "--hex", *options, function, text.encode("utf-8")],
                          capture_output=True, timeout=30, check=False)
    line = done.stdout.decode("ascii").strip()
    return bytes.fromhex(line) if line else None


def number_as_text(value):
    """A whole number as Calc passes it to a text argument: its digits."""
    return f"{value:.0f}" if value == int(value) else repr(value)


@contextlib.contextmanager
def _stdout_discarded():
    """The legacy EAN8 writes its refusal message to descriptor 1."""
    sys.stdout.flush()
    saved = os.dup(1)
    null = os.open(os.devnull, os.O_WRONLY)
    os.dup2(null, 1)
    os.close(null)
    try:
        yield
    finally:
        os.dup2(saved, 1)
        os.close(saved)


def expected_cells(legacy, functions):
    """The cells of every function but the 2D ones: its legacy cases, else
    its own."""
    names = {f.name for f in functions}
    for table in (OWN_CASES, OWN_CHANGED_INPUT):
        if set(table) - names:
            raise AssertionError(f"cases of functions the registry does not have: "
                                 f"{sorted(set(table) - names)}")
    own = [f.name for f in functions if not f.legacy and f.result != "2D"]
    missing = [name for name in own if name not in OWN_CASES or name not in OWN_CHANGED_INPUT]
    if missing:
        raise AssertionError(f"no OWN_CASES or OWN_CHANGED_INPUT in extension_cases.py for "
                             f"{', '.join(missing)}")
    with _stdout_discarded():
        cells = _legacy_cells(legacy, [f.name for f in functions if f.legacy])
    for function in own:
        cells += [(function, label, value, expected)
                  for label, value, expected in OWN_CASES[function]]
    return cells


def _legacy_cells(legacy, functions):
    cells = []
    for function in functions:
        rows = [(label, value) for label, value, _ in CASES[function]]
        rows += [(label, value) for label, value, _ in EXTRA]
        literal = {label: expected for label, _, expected in CASES[function]
                   if expected is not FROM_CLI}
        for label, value in rows:
            if value is None:
                cells.append((function, label, value, ""))
                continue
            text = number_as_text(value) if isinstance(value, float) else value
            if len(text) > 255 or any(ord(c) > 0xFF for c in text):
                cells.append((function, label, value, ERROR))
                continue
            font_string = legacy.font_string(function, text.encode("latin-1"))
            if label in literal and literal[label] != font_string:
                raise AssertionError(f"{function} {label}: the legacy library gives "
                                     f"{font_string!r}, the case says {literal[label]!r}")
            refused = not font_string or (function, label) in REFUSED
            expected = ERROR if refused else in_cell(font_string)
            cells.append((function, label, value, expected))
        if function in TYPICAL:
            text, shown = TYPICAL[function]
            cells.append((function, "typical, literal", text, shown))
    return cells
