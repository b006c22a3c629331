#!/usr/bin/python3
"""Renders the sample sheet the README shows (docs/fonts.md says how): the print-path test's formulas on one
Calc page, exported to PDF, rasterised and cropped to the cells.

usage: sample_sheet.py LIBRARY BARFONT_COMMAND FONTS_DIR SCAN_CASES OUTPUT.png [OUTPUT.pdf]
"""

import os
import shutil
import struct
import sys
import tempfile
import zlib

sys.dont_write_bytecode = True

# The print-path test's sizes; the page scales them down to fit.
SCALE = 1
DPI = 180
MARGIN_PT = 8


def write_grey_png(width, height, pixels, output):
    """8-bit grey pixels as a PNG (pdftoppm writes grey pages as RGB ones,
    three times the size)."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    rows = b"".join(b"\0" + pixels[y * width:(y + 1) * width] for y in range(height))
    with open(output, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n")
        png.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)))
        png.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        png.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) not in (6, 7):
        print(__doc__)
        return 2
    library, cli, fonts_dir, cases_tool, output = (os.path.abspath(a) for a in argv[1:6])
    from calc_session import CalcSession
    from host_check import find_soffice
    from print_cases import FONT_SIZES, SAMPLE, families
    import print_sheet

    soffice = find_soffice()
    if soffice is None:
        print("no soffice found; install libreoffice-calc (scripts/deps)")
        return 1
    family_of = families(cases_tool)
    rows = [(function, text, family_of[function], FONT_SIZES[family_of[function]] * SCALE)
            for function, text in SAMPLE]
    geometry = print_sheet.geometries(cli, [row[2] for row in rows])
    work = tempfile.mkdtemp(prefix="barfont-sample-")
    fontconfig = print_sheet.use_fonts(fonts_dir)
    session = CalcSession(soffice, library)
    try:
        session.start()
        doc = session.new_spreadsheet()
        print_sheet.plain_pages(doc, one_page=True)
        print_sheet.fill_sheet(doc, rows, geometry, fonts_dir, label_column=2)
        pdf = os.path.join(work, "sheet.pdf")
        print_sheet.export_pdf(doc, pdf)
        doc.close(True)
    finally:
        session.stop()
        shutil.rmtree(fontconfig, ignore_errors=True)
    try:
        boxes = print_sheet.printed_boxes(pdf, work)
        if len(boxes) != 1:
            print(f"the sheet took {len(boxes)} pages, not one")
            return 1
        pgm = print_sheet.rasterise(pdf, 1, boxes[0], DPI, MARGIN_PT,
                                    os.path.join(work, "sheet"), "pgm")
        write_grey_png(*print_sheet.read_pgm(pgm), output)
        if len(argv) == 7:
            shutil.copy(pdf, os.path.abspath(argv[6]))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"wrote {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
