#!/usr/bin/python3
"""Renders the README's sample sheet: the print-path test's formulas on one
Calc page, exported to PDF, rasterised and cropped to the cells.

usage: sample_sheet.py LIBRARY BARFONT_COMMAND FONTS_DIR OUTPUT.png [OUTPUT.pdf]
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

# Half the print-path test's sizes.
SCALE = 0.5
DPI = 110
MARGIN_PX = 12


def content_box(pgm):
    from print_path_test import read_pgm

    width, height, pixels = read_pgm(pgm)
    rows = [y for y in range(height) if min(pixels[y * width:(y + 1) * width]) < 200]
    columns = [x for x in range(width) if min(pixels[x::width]) < 200]
    left, top = max(columns[0] - MARGIN_PX, 0), max(rows[0] - MARGIN_PX, 0)
    right, bottom = min(columns[-1] + MARGIN_PX, width), min(rows[-1] + MARGIN_PX, height)
    return left, top, right - left, bottom - top


def main(argv):
    if len(argv) not in (5, 6):
        print(__doc__)
        return 2
    library, cli, fonts_dir, output = (os.path.abspath(a) for a in argv[1:5])
    from calc_session import CalcSession, find_soffice
    from print_cases import FONT_SIZES, ROWS
    import print_sheet

    soffice = find_soffice()
    if soffice is None:
        print("no soffice found; install libreoffice-calc (scripts/deps)")
        return 1
    rows = [(function, text, family, FONT_SIZES[family] * SCALE)
            for function, text, family, _ in ROWS]
    names = print_sheet.font_names(cli, [row[2] for row in rows])
    work = tempfile.mkdtemp(prefix="barfont-sample-")
    fontconfig = print_sheet.use_fonts(fonts_dir)
    session = CalcSession(soffice, library)
    try:
        session.start()
        doc = session.new_spreadsheet()
        print_sheet.fill_sheet(doc, rows, names, label_column=2, fonts_dir=fonts_dir)
        print_sheet.plain_pages(doc, landscape=True)
        pdf = os.path.join(work, "sheet.pdf")
        print_sheet.export_pdf(doc, pdf)
        doc.close(True)
    finally:
        session.stop()
        shutil.rmtree(fontconfig, ignore_errors=True)
    try:
        pages = print_sheet.rasterise(pdf, os.path.join(work, "page"), DPI, "pgm")
        if len(pages) != 1:
            print(f"the sheet took {len(pages)} pages, not one")
            return 1
        left, top, width, height = content_box(pages[0])
        stem = os.path.join(work, "crop")
        subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", "-png", "-singlefile",
                        "-x", str(left), "-y", str(top), "-W", str(width), "-H", str(height),
                        pdf, stem], check=True, timeout=120)
        shutil.copy(stem + ".png", output)
        if len(argv) == 6:
            shutil.copy(pdf, os.path.abspath(argv[5]))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"wrote {output} ({width} x {height} pixels)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
