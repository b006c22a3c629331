#!/usr/bin/python3
"""Format > Barcode in a real Calc: the command org.barfont.extension:FormatBarcode
dispatched in the document's frame on a sheet with a formula of every
function (some nested in IF, some typed in upper case), a QR Code, and cells
without a barfont formula.

Each barcode cell must have its family's font (Western, Asian and Complex),
the size of the print size asked for (narrow bar S/40 pt, EAN/UPC module
S/60 pt, Postnet 9 pt, 2D module S/2 at a multiple of 0.75 pt), wrap off,
centred; its row the font's line height (from the built font's metrics) or,
2D, the lines times the size; its column the widest barcode in it with the
quiet zones and the cell's margins. Every other cell, row and column is left
as it was, and one undo gives back every property. Then the sheet at
Module=0.5 and Magnification=150 is exported to PDF, one barcode a page,
rasterised at 300 dpi, and every barcode must read (zbarimg and the ZXing
reader; Postnet and MSI against zint's bars). A protected sheet is refused
and left alone; a selection of whole columns is done at once; one of more
formulas than the command takes is refused.

usage: format_command_test.py OXT FONTS_DIR BARFONT_COMMAND SCAN_CASES [ZXING_READER]

Exits 0 when every check passed, 1 when any failed, 77 (skipped) when
LibreOffice, the uno module, pdftoppm, zbarimg or zint is missing.
"""

import math
import os
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True

from harness import SKIP, verdict  # noqa: E402  (beside this file)

COMMAND = "org.barfont.extension:FormatBarcode"
PT_MM = 25.4 / 72
DPI = 300
MARGIN_PT = 20
QR_TEXT = "https://barfont.org/format"
# Blank modules each symbology asks for before and after its bars, in each
# family's modules (docs/fonts.md, Glyph geometry).
# Family modules to the narrow bar.
MODULES_PER_X = {"code39": 2, "codabar": 4, "itf14": 2}
# Cells the command must leave alone: a number formula, a text formula, a
# formula naming a function in a text, and a plain text.
OTHERS = ['=LEN(A{r})', '=A{r}&"!"', '=IF(A{r}="CODE128(x)";1;2)']
CELL_PROPERTIES = ("CharFontName", "CharFontNameAsian", "CharFontNameComplex", "CharHeight",
                   "CharHeightAsian", "CharHeightComplex", "IsTextWrapped", "VertJustify",
                   "HoriJustify")


def expected_points(function, family, module, magnification):
    """The font size the rule gives: the nominal size, or the one asked for."""
    if family == "postnet":
        return 9.0
    if family == "imb":  # the post's 1/88 inch pitch, a full bar of 12 of them
        return round(25.4 / 88 * 12 / PT_MM, 1)
    if family == "itf14":  # X 1.016 mm nominal, bars 32 X high
        return round((module or 1.016) * 32 / PT_MM, 1)
    if family == "matrix":
        x = module or 0.5
        return max(0.75, round(2 * x / PT_MM / 0.75) * 0.75)
    x = 0.495 if function == "GS1128" else 0.33
    if module:
        x = module
    if family == "eanupc":
        if magnification:
            x = 0.33 * magnification / 100
        return round(x * 60 / PT_MM, 1)
    return round(x * 40 / PT_MM, 1)


def line_height_points(fonts_dir, family, size):
    from fontTools.ttLib import TTFont
    font = TTFont(os.path.join(fonts_dir, f"barfont-{family}.ttf"))
    return size * (font["hhea"].ascent - font["hhea"].descent) / font["head"].unitsPerEm


def hundredths(points):
    """Calc keeps heights and widths in twips; the API gives them in 1/100 mm."""
    return round(math.ceil(points * 20 - 1e-6) * 127 / 72)


def barcode_modules(geometry, font_string):
    """Modules of the barcode as the cell centres it: its glyphs, and the
    quiet zone it lacks added on both sides."""
    if geometry["stacked"]:
        return max(len(line) for line in font_string.split("\n")) * 2
    total, first, end = 0, None, 0
    for c in font_string:
        glyph = geometry["by_code"].get(ord(c))
        if glyph is None:
            total += 10
            continue
        for x, width, _ in glyph["bars"]:
            first = total + x if first is None else first
            end = total + x + width
        total += glyph["advance"]
    lead, trail = geometry["leading_quiet_zone"], geometry["trailing_quiet_zone"]
    lacking = max(0, lead - (first or 0), trail - (total - end))
    return total + 2 * lacking


class Snapshot:
    """Every property the command may change, of the cells, rows and columns
    of the sheet's used area."""

    def __init__(self, sheet, rows, columns):
        self.cells = {(c, r): tuple(str(sheet.getCellByPosition(c, r).getPropertyValue(p))
                                    for p in CELL_PROPERTIES)
                      for c in range(columns) for r in range(rows)}
        self.rows = [sheet.Rows.getByIndex(r).Height for r in range(rows)]
        self.columns = [sheet.Columns.getByIndex(c).Width for c in range(columns)]

    def differences(self, other):
        found = [f"cell {k}: {v} became {other.cells[k]}" for k, v in self.cells.items()
                 if other.cells[k] != v]
        found += [f"row {r + 1}: height {a} became {b}"
                  for r, (a, b) in enumerate(zip(self.rows, other.rows)) if a != b]
        found += [f"column {c}: width {a} became {b}"
                  for c, (a, b) in enumerate(zip(self.columns, other.columns)) if a != b]
        return found


def dispatch(session, doc, arguments):
    """Runs the command in the document's frame; gives (succeeded, message)."""
    import uno
    import unohelper
    from calc_session import _property
    from com.sun.star.frame import XDispatchResultListener

    class Listener(unohelper.Base, XDispatchResultListener):
        event = None

        def dispatchFinished(self, event):
            Listener.event = event

        def disposing(self, source):
            pass

    url = uno.createUnoStruct("com.sun.star.util.URL")
    url.Complete = COMMAND
    _, url = session.create("com.sun.star.util.URLTransformer").parseStrict(url)
    handler = doc.CurrentController.Frame.queryDispatch(url, "_self", 0)
    if handler is None:
        return False, "no handler for " + COMMAND
    handler.dispatchWithNotification(
        url, tuple(_property(k, v) for k, v in arguments.items()), Listener())
    if Listener.event is None:
        return False, "no result"
    return Listener.event.State == 1, Listener.event.Result  # DispatchResultState.SUCCESS


def fill(sheet, cases):
    """One barcode a row: the text in A, the formula in B, or nested in C;
    the other formulas in D to F. Gives [(row, column, case)], the QR Code's
    case None."""
    barcodes = []
    for row, case in enumerate(cases):
        r = row + 1
        sheet.getCellByPosition(0, row).setString(case.input if case else QR_TEXT)
        function = case.function if case else "QRCODE"
        name = function if row % 4 == 1 else function.lower()
        column = 2 if row % 3 == 2 else 1
        call = f"{name}(A{r})"
        sheet.getCellByPosition(column, row).FormulaLocal = (
            f'=IF(A{r}="";"";{call})' if column == 2 else f"={call}")
        for offset, other in enumerate(OTHERS):
            sheet.getCellByPosition(3 + offset, row).FormulaLocal = other.format(r=r)
        barcodes.append((row, column, case))
    sheet.getCellByPosition(6, 0).setString("a label")
    return barcodes


def check_format(sheet, barcodes, geometry, fonts_dir, size, before):
    """Each barcode cell, row and column against the rule; every other cell
    as `before`. Gives the failures."""
    failures = []
    rows, widths = {}, {}
    for row, column, case in barcodes:
        family = case.family if case else "matrix"
        function = case.function if case else "QRCODE"
        cell = sheet.getCellByPosition(column, row)
        what = f"{function} in {'BC'[column - 1]}{row + 1}"
        points = expected_points(function, family, size.get("Module"), size.get("Magnification"))
        font = geometry[family]["font_name"]
        for name in ("CharFontName", "CharFontNameAsian", "CharFontNameComplex"):
            if cell.getPropertyValue(name) != font:
                failures.append(f"{what}: {name} {cell.getPropertyValue(name)!r}, not {font!r}")
        for name in ("CharHeight", "CharHeightAsian", "CharHeightComplex"):
            if abs(cell.getPropertyValue(name) - points) > 0.01:
                failures.append(f"{what}: {name} {cell.getPropertyValue(name):g}, not {points:g}")
        if cell.IsTextWrapped:
            failures.append(f"{what}: wrapped")
        if cell.VertJustify != 2 or cell.HoriJustify.value != "CENTER":
            failures.append(f"{what}: aligned {cell.VertJustify}, {cell.HoriJustify.value}")
        text = cell.getString()
        if family == "matrix":
            height = hundredths((text.count("\n") + 1) * points)
        else:
            height = hundredths(line_height_points(fonts_dir, family, points))
        rows[row] = max(rows.get(row, 0), height)
        width_pt = barcode_modules(geometry[family], text) * points / geometry[family]["bar_height"]
        margins = cell.ParaLeftMargin + cell.ParaRightMargin + cell.ParaIndent
        widths[column] = max(widths.get(column, 0), width_pt * 2540 / 72 + margins)
    for row, height in rows.items():
        got = sheet.Rows.getByIndex(row).Height
        if abs(got - height) > 1:
            failures.append(f"row {row + 1}: {got}/100 mm high, not {height}")
    for column, width in widths.items():
        got = sheet.Columns.getByIndex(column).Width
        if not width - 1 <= got <= width + 3:
            failures.append(f"column {'BC'[column - 1]}: {got}/100 mm wide, not {width:.0f}")
    after = Snapshot(sheet, len(barcodes), 7)
    touched = {(c, r) for r, c, _ in barcodes}
    for key, value in before.cells.items():
        if key not in touched and after.cells[key] != value:
            failures.append(f"cell {key} without a barcode changed: {value} -> {after.cells[key]}")
    for column in (0, 3, 4, 5, 6):
        if after.columns[column] != before.columns[column]:
            failures.append(f"column {column} without a barcode changed its width")
    return failures


def check_printout(doc, sheet, barcodes, work, reader):
    """One barcode a page, 300 dpi, read by the decoders."""
    import print_sheet
    from print_path_test import (check_bars, check_decoders, decoded_by_zbar, decoded_by_zxing,
                                 escaped)
    print_sheet.plain_pages(doc, landscape=True)
    for column in (0, 3, 4, 5, 6):
        sheet.Columns.getByIndex(column).IsVisible = False
    print_sheet.page_per_row(sheet, len(barcodes))
    pdf = os.path.join(work, "formatted.pdf")
    print_sheet.export_pdf(doc, pdf)
    boxes = print_sheet.printed_boxes(pdf, work)
    if len(boxes) != len(barcodes):
        return [f"{len(boxes)} pages for {len(barcodes)} barcodes"]
    failures = []
    for page, ((row, column, case), box) in enumerate(zip(barcodes, boxes), start=1):
        if box is None:
            failures.append(f"page {page}: blank")
            continue
        image = os.path.join(work, f"page{page:03}")
        if case is None:
            png = print_sheet.rasterise(pdf, page, box, DPI, MARGIN_PT, image)
            read = decoded_by_zbar(["qrcode.enable"], png)
            problems = [] if read == [("QR-Code", QR_TEXT.encode())] else [f"zbar read {read}"]
            got = decoded_by_zxing(reader, ["--formats", "QRCode"], png) if reader else None
            if got not in ([("QRCode", escaped(QR_TEXT.encode()))], None):
                problems.append(f"ZXing read {got}")
            status = ", ".join(problems) or "zbar and ZXing ok"
        elif case.decoders:
            # A band across the bars: ZXing 1.4 aborts on some tall linear
            # symbols that it finds on many lines.
            middle = (box[1] + box[3]) / 2
            png = print_sheet.rasterise(pdf, page, (box[0], middle, box[2], middle), DPI,
                                        MARGIN_PT, image)
            problems, status = check_decoders(case, png, reader)
        else:
            pgm = print_sheet.rasterise(pdf, page, box, DPI, MARGIN_PT, image, "pgm")
            problems, status = check_bars(case, pgm)
        name = case.function if case else "QRCODE"
        print(f"{name} in {'BC'[column - 1]}{row + 1}: {status}")
        failures += [f"{name} printed: {p}" for p in problems]
    return failures


def chosen_cases(tool):
    """A case of every function the scan test knows: the shortest that ZXing
    reads, else the shortest."""
    from print_cases import scan_cases
    chosen = {}
    for case in scan_cases(tool, 0, 1, shutil.which("zint")):
        best = chosen.get(case.function)
        if best is None or (not case.zxing_reads, len(case.input)) < (not best.zxing_reads,
                                                                       len(best.input)):
            chosen[case.function] = case
    return list(chosen.values())


def main(argv):
    if len(argv) not in (5, 6):
        print(__doc__)
        return 2
    oxt, fonts_dir, cli, tool = (os.path.abspath(a) for a in argv[1:5])
    reader = argv[5] if len(argv) == 6 and os.access(argv[5], os.X_OK) else None
    from print_path_test import print_host
    soffice = print_host()
    if soffice is None:
        return SKIP
    import print_sheet
    from calc_session import CalcSession

    cases = chosen_cases(tool)
    families = {case.family for case in cases} | {"matrix"}
    geometry = print_sheet.geometries(cli, families)
    for family in geometry.values():
        family["by_code"] = {g["code"]: g for g in family["glyphs"]}
    cases.insert(len(cases) // 2, None)  # the QR Code

    work = tempfile.mkdtemp(prefix="barfont-format-")
    fontconfig = print_sheet.use_fonts(fonts_dir)
    failures = []
    session = CalcSession.with_extension(soffice, oxt, "C.UTF-8")
    try:
        session.start()
        failures += check_menu(session)
        doc = session.new_spreadsheet()
        sheet = doc.Sheets.getByIndex(0)
        barcodes = fill(sheet, cases)
        doc.calculateAll()
        before = Snapshot(sheet, len(barcodes), 7)
        selection = sheet.getCellRangeByPosition(0, 0, 6, len(barcodes) - 1)
        # The defaults, the refusals (on the sheet as it was), then a print
        # size of their own, printed.
        for size in ({"Dialog": False}, None, {"Module": 0.5, "Magnification": 150}):
            if size is None:
                failures += check_refusals(session, doc, sheet, barcodes, before)
                doc.CurrentController.setActiveSheet(sheet)
                continue
            doc.CurrentController.select(selection)
            done, message = dispatch(session, doc, size)
            print(f"Format Barcode {size}: {message}")
            if not done or message != f"Formatted {len(barcodes)} barcode cells":
                failures.append(f"{size}: {message}")
            failures += [f"{size}: {f}" for f in check_format(sheet, barcodes, geometry,
                                                               fonts_dir, size, before)]
            if doc.UndoManager.getCurrentUndoActionTitle() != "Format Barcode":
                failures.append(f"{size}: the undo step is "
                                f"{doc.UndoManager.getCurrentUndoActionTitle()!r}")
            doc.UndoManager.undo()
            failures += [f"{size}: after undo, {d}"
                         for d in before.differences(Snapshot(sheet, len(barcodes), 7))]
        # Again, to print (a hidden document's redo leaves the rows and
        # columns: Calc redoes them through the active view, which it has not).
        doc.CurrentController.select(selection)
        dispatch(session, doc, size)
        failures += [f"again: {f}" for f in check_format(sheet, barcodes, geometry, fonts_dir,
                                                         size, before)]
        failures += check_printout(doc, sheet, barcodes, work, reader)
        doc.close(True)
    finally:
        session.stop()
        shutil.rmtree(fontconfig, ignore_errors=True)
    return verdict(failures, work, "the PDF and pages", reader=reader)


def check_menu(session):
    """The .oxt's menu entry is in the configuration, after Format > Cells."""
    from calc_session import _property
    provider = session.create("com.sun.star.configuration.ConfigurationProvider")
    node = provider.createInstanceWithArguments(
        "com.sun.star.configuration.ConfigurationAccess",
        (_property("nodepath", "/org.openoffice.Office.Addons/AddonUI/OfficeMenuBarMerging/"
                               "org.barfont.extension/FormatBarcode"),))
    url = node.getByName("MenuItems").getByName("Barcode").getByName("URL")
    point = node.getByName("MergePoint")
    if url != COMMAND or point != ".uno:FormatMenu\\.uno:FormatCellDialog":
        return [f"the menu entry runs {url!r} at {point!r}"]
    return []


def check_refusals(session, doc, sheet, barcodes, before):
    failures = []
    sheet.protect("")
    doc.CurrentController.select(sheet.getCellRangeByPosition(0, 0, 6, len(barcodes) - 1))
    done, message = dispatch(session, doc, {"Module": 0.4})
    if done or "protected" not in message:
        failures.append(f"a protected sheet: {done}, {message!r}")
    failures += [f"protected: {d}" for d in before.differences(Snapshot(sheet, len(barcodes), 7))]
    sheet.unprotect("")

    # Without arguments the dialog asks, and a headless office cancels it.
    done, message = dispatch(session, doc, {})
    if done or message != "Cancelled":
        failures.append(f"the dialog in a headless office: {done}, {message!r}")
    failures += [f"cancelled: {d}" for d in before.differences(Snapshot(sheet, len(barcodes), 7))]

    for arguments in ({"Module": 0.05}, {"Magnification": 250}, {"Module": "wide"},
                      {"Dialog": "no"}):
        done, message = dispatch(session, doc, arguments)
        if done:
            failures.append(f"{arguments} accepted: {message}")

    # Whole columns: a million rows and more, done at once.
    doc.CurrentController.select(sheet.getCellRangeByName("A:G"))
    started = time.monotonic()
    done, message = dispatch(session, doc, {"Dialog": False})
    print(f"whole columns: {message} in {time.monotonic() - started:.1f} s")
    if not done or message != f"Formatted {len(barcodes)} barcode cells":
        failures.append(f"whole columns: {message}")
    doc.UndoManager.undo()

    # More formulas than the command takes: refused at once.
    doc.Sheets.insertNewByName("many", 1)
    many = doc.Sheets.getByName("many")
    column = many.getCellRangeByName("A1:A100001")
    many.getCellByPosition(0, 0).setFormula("=1")
    column.fillAuto(0, 1)  # FillDirection.TO_BOTTOM
    doc.CurrentController.setActiveSheet(many)
    doc.CurrentController.select(column)
    started = time.monotonic()
    done, message = dispatch(session, doc, {"Dialog": False})
    print(f"100001 formulas: {message} in {time.monotonic() - started:.1f} s")
    if done or "100001" not in message:
        failures.append(f"100001 formulas: {done}, {message!r}")
    doc.Sheets.removeByName("many")
    return failures


if __name__ == "__main__":
    sys.exit(main(sys.argv))
