#!/usr/bin/python3
"""The 2D symbols on Calc's print path: QRCODE, DATAMATRIX, AZTEC and the GS1
forms through the extension, each cell in the font barfont Matrix with wrap
off and a row of the FontString's lines times the font size, at 3 to 12 pt;
exported to PDF, one symbol a page, rasterised by pdftoppm at 150, 300 and
600 dpi, cut to the symbol, and read by the ZXing reader (all three) and
zbarimg (QR Code). Before the export the sheet is saved as .ods and opened
again by an office without the extension's session, and every symbol must
come back the same; refused texts and options are error values.

What must read: every symbol whose module is at least MIN_MODULE_PIXELS on
the page, by ZXing, and by zbar too for QR Code below ZBAR_MAX_MODULE_PIXELS;
but Aztec symbols of more than TALL_LINES lines, which ZXing 1.4 reads from
the printout only now and then (it reads them from the preview without the
font's bleed, and from a printout in a font without bleed at sizes whose
line height is a whole number of 1/100 mm, 3.6 and 7.2 pt), are tried and
counted, as are modules smaller than that (3 pt at 150 dpi is 3.1 pixels).

usage: matrix_print_test.py OXT FONTS_DIR ZXING_READER

Exits 0 when every check passed, 1 when any failed, and 77 (skipped) when
LibreOffice, the uno module, pdftoppm, zbarimg or the ZXing reader is
missing.
"""

import math
import os
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True

from harness import SKIP, ready, verdict  # noqa: E402  (beside this file)

LOCALE = "C.UTF-8"
FONT = "barfont Matrix"
DPIS = (150, 300, 600)
MARGIN_PT = 12
# zbar loses QR Codes whose modules are this many pixels or more.
ZBAR_MAX_MODULE_PIXELS = 40
MIN_MODULE_PIXELS = 7
TALL_LINES = 40
GS = "\x1d"

# (formula's function, text, options as Calc formula arguments, font sizes,
# what a reader reports, whether it is GS1 content)
CASES = [
    ("QRCODE", "hello", "", (3, 6, 12), None, False),
    ("QRCODE", "Καλημέρα κόσμε", ';"Q"', (4.5, 9), None, False),
    ("QRCODE", "日本語のテキストです", "", (4.5, 7.5), None, False),
    ("QRCODE", "https://id.gs1.org/01/09506000134352/10/AB-123", ';"H";10', (3, 6), None, False),
    ("QRCODE", "x" * 1200, ';"L"', (3, 4.5, 6), None, False),
    ("DATAMATRIX", "hello", "", (3, 6, 12), None, False),
    ("DATAMATRIX", "Съешь же ещё этих мягких французских булок", "", (4.5, 9), None, False),
    ("DATAMATRIX", "https://id.gs1.org/01/09506000134352/10/AB-123", ';"16x48"', (6,), None,
     False),
    ("DATAMATRIX", "9" * 1000, "", (3, 4.5, 6), None, False),
    ("AZTEC", "hello", "", (3, 6, 12), None, False),
    ("AZTEC", "Grüße, café 😀", ";50", (4.5, 9), None, False),
    ("AZTEC", "7" * 1500, "", (3, 3.6, 7.2), None, False),
    ("AZTEC", "https://id.gs1.org/01/09506000134352/10/AB-123?q=" + "0123456789" * 8, "",
     (3, 3.6, 6), None, False),
    ("GS1QRCODE", "(01)09506000134352(10)AB-123(17)261231", "", (4.5, 9),
     "010950600013435210AB-123" + GS + "17261231", True),
    ("GS1DATAMATRIX", "(01)09506000134352(10)AB-123(17)261231", "", (4.5, 9),
     "010950600013435210AB-123" + GS + "17261231", True),
]

# Formulas that must give an error value: refused texts and options.
ERRORS = [
    '=QRCODE("a";"X")', '=QRCODE("a";"L";41)', '=DATAMATRIX("a";"11x11")', '=AZTEC("a";20)',
    '=GS1QRCODE("(01)0950600013435")', '=GS1DATAMATRIX("01095060001343528")',
    '=QRCODE(REPT("a";3000))',
]

ZXING_FORMAT = {"QRCODE": "QRCode", "GS1QRCODE": "QRCode", "DATAMATRIX": "DataMatrix",
                "GS1DATAMATRIX": "DataMatrix", "AZTEC": "Aztec"}


def row_height(lines, size):
    """Lines times the font size, in Calc's 1/100 mm, rounded up."""
    return math.ceil(lines * size * 2540 / 72)


def fill(doc, rows):
    """One symbol a row: text in A, formula in B in the matrix font, wrap
    off; then the row as high as its lines and the column as wide as the
    widest. Gives (FontString, lines, size) per row."""
    import print_sheet
    sheet = doc.Sheets.getByIndex(0)
    cells = []
    for row, (function, text, options, size) in enumerate(rows):
        sheet.getCellByPosition(0, row).setString(text)
        cell = sheet.getCellByPosition(1, row)
        cell.setFormula(f"={function.lower()}(A{row + 1}{options})")
        cell.CharFontName = FONT
        cell.CharHeight = size
        cell.IsTextWrapped = False
        cells.append(cell)
    for row, formula in enumerate(ERRORS, start=len(rows)):
        sheet.getCellByPosition(1, row).setFormula(formula)
    doc.calculateAll()
    printed, widest = [], 0
    for row, ((_, _, _, size), cell) in enumerate(zip(rows, cells)):
        font_string = cell.getString()
        lines = font_string.split("\n")
        sheet.getRows().getByIndex(row).Height = row_height(len(lines), size)
        widest = max(widest, math.ceil(len(lines[0]) * size * 2540 / 72))
        printed.append((font_string, len(lines), size))
    sheet.getColumns().getByIndex(0).IsVisible = False
    sheet.getColumns().getByIndex(1).Width = widest + 200
    print_sheet.page_per_row(sheet, len(rows))
    return sheet, printed


def check_errors(sheet, first_row, failures, when):
    for row, formula in enumerate(ERRORS, start=first_row):
        cell = sheet.getCellByPosition(1, row)
        if cell.getError() == 0:
            failures.append(f"{when}: {formula} gives {cell.getString()[:40]!r}, not an error")


def saved_and_reloaded(soffice, root, path, rows, printed, failures):
    """The .ods opened by a new office on the same profile: every symbol the
    same, every error still an error."""
    import uno
    from calc_session import CalcSession, _property
    session = CalcSession(soffice, None, locale=LOCALE, root=root)
    try:
        session.start()
        doc = session.desktop.loadComponentFromURL(
            uno.systemPathToFileUrl(path), "_blank", 0, (_property("Hidden", True),))
        doc.calculateAll()
        sheet = doc.Sheets.getByIndex(0)
        for row, ((function, text, *_), (font_string, *_)) in enumerate(zip(rows, printed)):
            again = sheet.getCellByPosition(1, row).getString()
            if again != font_string:
                failures.append(f"reloaded: {function} {text[:30]!r} gives another FontString")
        check_errors(sheet, len(rows), failures, "reloaded")
        doc.close(True)
    finally:
        session.stop()


def shown(data):
    """A read or its list of (format, text), cut short."""
    if isinstance(data, list):
        return "[" + ", ".join(f"({f!r}, {shown(t)})" for f, t in data) + "]"
    return repr(data[:40]) + ("..." if len(data) > 40 else "")


def required(function, lines, size, dpi):
    """Whether the symbol must read at that size and resolution."""
    if size / 2 * dpi / 72 < MIN_MODULE_PIXELS:
        return False
    return not (function == "AZTEC" and lines > TALL_LINES)


def check_page(case, lines, size, pdf, page, box, work, reader, tally):
    """The symbol on that page at every resolution: the problems found.
    `tally` counts reads and tries of the symbols that need not read."""
    import print_sheet
    from print_path_test import decoded_by_zxing, escaped, zbar_raw
    function, text, _, _, expected, gs1 = case
    expected = (expected or text).encode("utf-8")
    problems = []
    for dpi in DPIS:
        png = print_sheet.rasterise(pdf, page, box, dpi, MARGIN_PT, os.path.join(
            work, f"page{page:03}-{dpi}"))
        what = f"{function} {text[:30]!r} at {size:g} pt, {dpi} dpi"
        must = required(function, lines, size, dpi)
        content = "GS1" if gs1 else "Text"
        wanted = [(f"{ZXING_FORMAT[function]} {content}", escaped(expected))]
        got = decoded_by_zxing(reader, ["--formats", "QRCode,DataMatrix,Aztec", "--content-type"],
                               png)
        tally["required"] += must
        if not must:
            tally["ZXing"] = [a + b for a, b in zip(tally["ZXing"], (got == wanted, 1))]
        elif got != wanted:
            problems.append(f"{what}: ZXing read {shown(got)}, expected {shown(wanted)}")
        module_pixels = size / 2 * dpi / 72
        if "QRCODE" in function and module_pixels < ZBAR_MAX_MODULE_PIXELS:
            read = zbar_raw(png)
            tally["required"] += must
            if not must:
                tally["zbar"] = [a + b for a, b in zip(tally["zbar"], (read == expected, 1))]
            elif read != expected:
                problems.append(f"{what}: zbar read {shown(read)}, expected {shown(expected)}")
    return problems


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    oxt, fonts_dir, reader = os.path.abspath(argv[1]), os.path.abspath(argv[2]), argv[3]
    soffice = ready((("pdftoppm", "poppler-utils"), ("zbarimg", "zbar-tools")), reader)
    if soffice is None:
        return SKIP
    import uno
    import print_sheet
    from calc_session import CalcSession, _property

    rows = [(f, t, o, size) for f, t, o, sizes, *_ in CASES for size in sizes]
    cases = [c for c in CASES for _ in c[3]]
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="barfont-matrix-print-")
    fontconfig = print_sheet.use_fonts(fonts_dir)
    failures = []
    pdf, ods = os.path.join(work, "sheet.pdf"), os.path.join(work, "sheet.ods")
    session = CalcSession.with_extension(soffice, oxt, LOCALE)
    try:
        session.start()
        doc = session.new_spreadsheet()
        print_sheet.plain_pages(doc, landscape=True)
        sheet, printed = fill(doc, rows)
        for (function, text, *_), (font_string, lines, _) in zip(rows, printed):
            if lines < 2 or set(font_string) - set("0123456789ABCDEF\n"):
                failures.append(f"{function} {text[:30]!r} gives {font_string[:40]!r}")
        check_errors(sheet, len(rows), failures, "entered")
        doc.storeToURL(uno.systemPathToFileUrl(ods), (_property("FilterName", "calc8"),))
        # The error rows print nothing; they go before the export.
        sheet.getRows().removeByIndex(len(rows), len(ERRORS))
        print_sheet.export_pdf(doc, pdf)
        doc.close(True)
    finally:
        session.stop(keep=True)
    print(f"Calc {session.version}: {len(rows)} symbols exported in "
          f"{time.monotonic() - started:.1f} s")
    saved_and_reloaded(soffice, session.root, ods, rows, printed, failures)

    if FONT.replace(" ", "") not in print_sheet.embedded_fonts(pdf).replace(" ", ""):
        failures.append(f"the PDF does not embed {FONT}")
    boxes = print_sheet.printed_boxes(pdf, work)
    if len(boxes) != len(rows):
        failures.append(f"{len(boxes)} pages for {len(rows)} symbols")
    tally = {"ZXing": [0, 0], "zbar": [0, 0], "required": 0}
    for page, (case, (_, lines, size), box) in enumerate(zip(cases, printed, boxes), start=1):
        if box is None:
            failures.append(f"{case[0]} {case[1][:30]!r} at {size:g} pt: a blank page")
            continue
        failures += check_page(case, lines, size, pdf, page, box, work, reader, tally)
    print(f"{tally.pop('required')} reads required")
    for decoder, (read, tried) in tally.items():
        print(f"{decoder} read {read} of the {tried} reads not required (below "
              f"{MIN_MODULE_PIXELS} pixels a module, or Aztec of more than {TALL_LINES} lines)")
    print(f"{len(rows)} symbols at {len(DPIS)} resolutions: {len(failures)} failures "
          f"in {time.monotonic() - started:.1f} s")
    shutil.rmtree(fontconfig, ignore_errors=True)
    return verdict(failures, work, "the sheet, PDF and pages")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
