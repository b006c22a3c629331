#!/usr/bin/python3
"""The 2D symbols on screen: Calc, with the extension, shown on an Xvfb
display at 100 % zoom, one symbol at a time in cell B2 in the font barfont
Matrix (wrap off, in a row higher than every symbol's lines times its font
size, so that nothing else moves), the screen taken with xwd,
cut to what changed from the empty sheet (ZXing misses a small symbol on a
whole screen) and read by the ZXing reader (all three symbologies) and
zbarimg (QR Code). At 96 pixels an inch a module is the font size's half in points
times 4/3 pixels: 6 pixels at 9 pt.

usage: matrix_screen_test.py OXT FONTS_DIR ZXING_READER

Exits 0 when every symbol read, 1 when any did not, 77 (skipped) when
LibreOffice, the uno module, Xvfb, xwd, zbarimg or the ZXing reader is
missing.
"""

import os
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True

from harness import SCREEN, SKIP, office_on_screen, ready, screenshot, verdict  # noqa: E402

LOCALE = "C.UTF-8"
FONT = "barfont Matrix"
PAINT_WAIT_S = 1.5
ROW_HEIGHT = 12000  # 1/100 mm

# (function, text, options as formula arguments, font size in points)
CASES = [
    ("QRCODE", "hello", "", 9),
    ("QRCODE", "Καλημέρα κόσμε", "", 12),
    ("QRCODE", "https://id.gs1.org/01/09506000134352/10/AB-123", ';"M"', 7.5),
    ("DATAMATRIX", "hello", "", 12),
    ("DATAMATRIX", "日本語のテキストです", "", 9),
    ("AZTEC", "hello", "", 12),
    ("AZTEC", "Съешь же ещё этих мягких французских булок", "", 9),
    ("GS1QRCODE", "(01)09506000134352(10)AB-123(17)261231", "", 9),
]
EXPECTED = {"GS1QRCODE": "010950600013435210AB-123\x1d17261231"}
ZXING_FORMAT = {"QRCODE": "QRCode", "GS1QRCODE": "QRCode", "DATAMATRIX": "DataMatrix",
                "AZTEC": "Aztec"}


def changed_part(before, after, png, margin=24):
    """What differs between two screenshots, with `margin` pixels of the
    screen round it, as a PNG; None when nothing changed."""
    from sample_sheet import write_grey_png
    width, height, old = before
    _, _, new = after
    rows = [y for y in range(height)
            if old[y * width:(y + 1) * width] != new[y * width:(y + 1) * width]]
    if not rows:
        return None
    columns = [x for x in range(width)
               if any(old[y * width + x] != new[y * width + x] for y in rows[::2] + rows[1::2])]
    left, right = max(columns[0] - margin, 0), min(columns[-1] + margin + 1, width)
    top, bottom = max(rows[0] - margin, 0), min(rows[-1] + margin + 1, height)
    part = b"".join(new[y * width + left:y * width + right] for y in range(top, bottom))
    write_grey_png(right - left, bottom - top, part, png)
    return png


def check_symbols(session, display, work, reader):
    """Shows each case in B2 and reads it off the screen; gives the failures."""
    from print_path_test import decoded_by_zxing, escaped, zbar_raw

    failures = []
    doc = session.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, ())
    controller = doc.CurrentController
    window = controller.Frame.ContainerWindow
    window.setPosSize(0, 0, SCREEN[0], SCREEN[1], 15)
    controller.ShowGrid = False
    controller.HasColumnRowHeaders = False
    controller.ZoomValue = 100
    sheet = doc.Sheets.getByIndex(0)
    sheet.getColumns().getByIndex(0).Width = 500
    sheet.getRows().getByIndex(0).Height = 500
    cell = sheet.getCellByPosition(1, 1)
    sheet.getColumns().getByIndex(1).Width = 20000
    sheet.getRows().getByIndex(1).Height = ROW_HEIGHT
    # The cursor and the formula bar stay on an empty cell, so that
    # only the symbol changes the screen.
    controller.select(sheet.getCellRangeByName("D20"))
    time.sleep(PAINT_WAIT_S)
    empty = screenshot(display)
    cell.VertJustify = 1  # com.sun.star.table.CellVertJustify2.TOP
    for number, (function, text, options, size) in enumerate(CASES):
        cell.setFormula(f'={function.lower()}("{text}"{options})')
        cell.CharFontName = FONT
        cell.CharHeight = size
        cell.IsTextWrapped = False
        doc.calculateAll()
        lines = cell.getString().count("\n") + 1
        if lines * size * 2540 / 72 > ROW_HEIGHT:
            failures.append(f"{function} {text[:30]!r}: taller than the row")
        time.sleep(PAINT_WAIT_S)
        png = changed_part(empty, screenshot(display),
                           os.path.join(work, f"screen{number}.png"))
        if png is None:
            failures.append(f"{function} {text[:30]!r}: nothing on the screen")
            continue
        expected = EXPECTED.get(function, text).encode("utf-8")
        what = f"{function} {text[:30]!r} at {size:g} pt"
        got = decoded_by_zxing(reader, ["--formats", "QRCode,DataMatrix,Aztec"], png)
        wanted = (ZXING_FORMAT[function], escaped(expected))
        status = "ZXing ok" if wanted in got else "ZXing FAIL"
        if wanted not in got:
            failures.append(f"{what}: ZXing read {got}")
        if "QRCODE" in function:
            read = zbar_raw(png)
            status += ", zbar ok" if read == expected else ", zbar FAIL"
            if read != expected:
                failures.append(f"{what}: zbar read {read[:60]!r}")
        print(f"{what}: {status}")
    doc.close(True)
    return failures


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    oxt, fonts_dir, reader = os.path.abspath(argv[1]), os.path.abspath(argv[2]), argv[3]
    soffice = ready((("Xvfb", "xvfb"), ("xwd", "x11-apps"), ("zbarimg", "zbar-tools")), reader)
    if soffice is None:
        return SKIP
    import print_sheet

    work = tempfile.mkdtemp(prefix="barfont-matrix-screen-")
    fontconfig = print_sheet.use_fonts(fonts_dir)
    try:
        with office_on_screen(soffice, oxt, LOCALE) as (session, display):
            failures = check_symbols(session, display, work, reader)
    finally:
        shutil.rmtree(fontconfig, ignore_errors=True)
    return verdict(failures, work, "the screenshots")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
