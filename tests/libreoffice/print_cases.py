"""The sheet of the print-path test: one barcode per function (two more for the
EAN/UPC add-ons), what each decoder must read from the printed page, and the
font that draws it.

Each row: host-side function name, cell input, font family, then either
  ("decode", zbar settings, zbar symbols, ZXing options, ZXing symbols)
where a symbol is "TYPE:text" as the decoder reports it, or
  ("zint", zint options, zint data)
for the symbologies no decoder reads, whose printed bars must match zint's.
"""

# The font size is the height of a full bar (Postnet: of a tall bar). A
# narrow element is 1/40 of it (1/60 for EAN/UPC), so these sizes print
# narrow elements of 0.8 pt (0.28 mm); Postnet at 9 pt has its standard bars,
# 1/8 inch tall at 22 to the inch.
FONT_SIZES = {"code39": 32, "code128": 32, "i2of5": 32, "codabar": 32, "msi": 32,
              "eanupc": 48, "postnet": 9}

_CODE128 = (["code128.enable"], ["--formats", "Code128"])
_ITF = (["i25.enable", "i25.min-length=2"], ["--formats", "ITF"])
_EAN = ["ean13.enable", "upca.enable", "ean8.enable", "ean2.enable", "ean5.enable"]

ROWS = [
    ("CODE39", "Code 39", "code39",
     ("decode", ["code39.enable"], ["CODE-39:CODE 39"], ["--formats", "Code39"], ["Code39:CODE 39"])),
    ("CODE39MOD43", "CODE 39", "code39",
     ("decode", ["code39.enable"], ["CODE-39:CODE 39R"], ["--formats", "Code39"],
      ["Code39:CODE 39R"])),
    ("CODE128", "Code 128 / 12345678", "code128",
     ("decode", _CODE128[0], ["CODE-128:Code 128 / 12345678"], _CODE128[1],
      ["Code128:Code 128 / 12345678"])),
    ("CODE128A", "CODE 128A", "code128",
     ("decode", _CODE128[0], ["CODE-128:CODE 128A"], _CODE128[1], ["Code128:CODE 128A"])),
    ("CODE128B", "barfont 128b", "code128",
     ("decode", _CODE128[0], ["CODE-128:barfont 128b"], _CODE128[1], ["Code128:barfont 128b"])),
    ("CODE128C", "12345678", "code128",
     ("decode", _CODE128[0], ["CODE-128:12345678"], _CODE128[1], ["Code128:12345678"])),
    ("CODABAR", "12.50$", "codabar",
     ("decode", ["codabar.enable"], ["Codabar:A12.50$B"],
      ["--formats", "Codabar", "--codabar-start-end"], ["Codabar:A12.50$B"])),
    ("I2OF5", "1234567890", "i2of5",
     ("decode", _ITF[0], ["I2/5:1234567890"], _ITF[1], ["ITF:1234567890"])),
    ("I2OF5MOD10", "123456789", "i2of5",
     ("decode", _ITF[0], ["I2/5:1234567895"], _ITF[1], ["ITF:1234567895"])),
    ("POSTNET", "12345-6789", "postnet", ("zint", ["-b", "40"], "123456789")),
    # zint computes an MSI check digit of its own otherwise; it is given our data and check.
    ("MSI", "80523", "msi", ("zint", ["-b", "47"], "805230")),
    ("EAN8", "1234567", "eanupc",
     ("decode", _EAN, ["EAN-8:12345670"], ["--formats", "EAN-8"], ["EAN-8:12345670"])),
    ("EAN13", "5901234123457", "eanupc",
     ("decode", _EAN, ["EAN-13:5901234123457"], ["--formats", "EAN-13", "--addons"],
      ["EAN-13:5901234123457"])),
    ("EAN13", "1234567890128 12", "eanupc",
     ("decode", _EAN, ["EAN-13:1234567890128", "EAN-2:12"], ["--formats", "EAN-13", "--addons"],
      ["EAN-13:1234567890128 12"])),
    ("UPCA", "03600029145", "eanupc",
     ("decode", _EAN, ["UPC-A:036000291452"], ["--formats", "UPC-A", "--addons"],
      ["UPC-A:036000291452"])),
    ("UPCA", "12345678901 51234", "eanupc",
     ("decode", _EAN, ["UPC-A:123456789012", "EAN-5:51234"], ["--formats", "UPC-A", "--addons"],
      ["UPC-A:123456789012 51234"])),
]
