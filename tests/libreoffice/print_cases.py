"""What the print-path test and the sample sheet print: the scan test's cases
(its table and random data, with what each decoder must read, as
barfont_scan_cases gives them) and the font size of each family.
"""

import subprocess
from dataclasses import dataclass

# The font size is the height of a full bar (Postnet: of a tall bar). A
# narrow element is 1/40 of it (1/60 for EAN/UPC), so these sizes print
# narrow elements of 0.8 pt (0.28 mm); Postnet at 9 pt has its standard bars,
# 1/8 inch tall at 22 to the inch.
FONT_SIZES = {"code39": 32, "code128": 32, "i2of5": 32, "codabar": 32, "msi": 32,
              "eanupc": 48, "postnet": 9, "itf14": 48}

# The sample sheet: one barcode per function, and the EAN/UPC add-ons.
SAMPLE = [
    ("CODE39", "Code 39"), ("CODE39MOD43", "CODE 39"), ("CODE128", "Code 128 / 12345678"),
    ("CODE128A", "CODE 128A"), ("CODE128B", "barfont 128b"), ("CODE128C", "12345678"),
    ("CODABAR", "12.50$"), ("I2OF5", "1234567890"), ("I2OF5MOD10", "123456789"),
    ("POSTNET", "12345-6789"), ("MSI", "80523"), ("EAN8", "1234567"),
    ("EAN13", "5901234123457"), ("EAN13", "1234567890128 12"), ("UPCA", "03600029145"),
    ("UPCA", "12345678901 51234"),
]


@dataclass
class Case:
    function: str
    family: str
    decoders: bool      # False: Postnet and MSI, checked against zint's bars
    input: str          # the cell's text, one Latin-1 character per byte
    zbar_type: str
    zbar_settings: list
    zbar_text: bytes
    add_on: str         # the EAN-2 or EAN-5 digits zbar reports apart, or ""
    zxing_format: str
    zxing_options: list
    zxing_text: bytes
    zxing_reads: bool   # False below ZXing's fixed minimum length
    zbar_reads: bool    # False for a UPC-E of number system 1, which zbar does not read
    zint_rows: list     # Postnet and MSI: zint's modules ('1' dark), row by row


def _parsed(stdout):
    cases = []
    for line in stdout.decode("ascii").splitlines():
        (function, family, check, text, zbar_type, zbar_settings, zbar_text, add_on,
         zxing_format, zxing_options, zxing_text, zxing_reads, zbar_reads,
         zint_rows) = line.split("\t")
        cases.append(Case(function, family, check == "decoders",
                          bytes.fromhex(text).decode("latin-1"), zbar_type,
                          zbar_settings.split(), bytes.fromhex(zbar_text), add_on,
                          zxing_format, zxing_options.split(), bytes.fromhex(zxing_text),
                          zxing_reads == "1", zbar_reads == "1",
                          zint_rows.split("/") if zint_rows else []))
    return cases


def scan_cases(tool, random_per_function, seed, zint=None):
    command = [tool, str(random_per_function), str(seed)] + ([zint] if zint else [])
    return _parsed(subprocess.run(command, capture_output=True, timeout=120, check=True).stdout)


def cases_of(tool, inputs, zint=None):
    """The cases of (function, input) pairs, such as SAMPLE."""
    lines = "".join(f"{function}\t{text.encode('latin-1').hex()}\n" for function, text in inputs)
    command = [tool, "--inputs"] + ([zint] if zint else [])
    return _parsed(subprocess.run(command, input=lines.encode("ascii"), capture_output=True,
                                  timeout=120, check=True).stdout)


def families(tool):
    """The font family of each function."""
    return {case.function: case.family for case in scan_cases(tool, 0, 0)}
