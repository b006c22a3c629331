#!/usr/bin/python3
"""The installed package's print path, as a user has it: a headless Calc
under a UTF-8 locale, in a fresh profile, with no Add-ins path, no
extension installed by hand and no font configuration, fills a sheet with
the sample formulas, each cell in its installed barfont font, one to a
page; exports it to PDF; the PDF must embed the barfont fonts and
zbarimg and the ZXing reader must read every barcode of its pages as its
data (Postnet and MSI: bars as zint's).

usage: installed_print_test.py LIBREOFFICE_TESTS TOOLS

LIBREOFFICE_TESTS is the folder of the LibreOffice tests' modules; TOOLS
holds barfont_scan_cases and, if built, barfont_zxing_reader. Exits 0 when
every check passed, 1 when any failed, 77 when a program it needs is
missing.
"""

import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True

LOCALE = "C.UTF-8"
CLI = "/usr/bin/barfont"
FONTS = "/usr/share/fonts/truetype/barfont"


def print_and_check(session, cli, fonts_dir, cases_tool, reader, work):
    """Fills, exports and checks the sample sheet in a started session; gives
    the failures."""
    from print_cases import FONT_SIZES, SAMPLE, cases_of
    from print_path_test import check_pdf
    import print_sheet

    cases = cases_of(cases_tool, SAMPLE, shutil.which("zint"))
    geometry = print_sheet.geometries(cli, [c.family for c in cases])
    doc = session.new_spreadsheet()
    _, printed = print_sheet.fill_pages(
        doc, [(c.function, c.input, c.family, FONT_SIZES[c.family]) for c in cases], geometry,
        fonts_dir)
    pdf = os.path.join(work, "sheet.pdf")
    print_sheet.export_pdf(doc, pdf)
    doc.close(True)
    names = sorted({geometry[c.family]["font_name"] for c in cases})
    return check_pdf(pdf, cases, printed, names, work, reader)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    sys.path.insert(0, os.path.abspath(argv[1]))
    tools = os.path.abspath(argv[2])
    from harness import SKIP, built_reader, verdict
    from print_path_test import print_host

    soffice = print_host()
    if soffice is None:
        return SKIP
    reader = built_reader(os.path.join(tools, "barfont_zxing_reader"))
    from calc_session import CalcSession

    work = tempfile.mkdtemp(prefix="barfont-installed-print-")
    os.environ.pop("FONTCONFIG_FILE", None)
    session = CalcSession(soffice, None, locale=LOCALE)
    try:
        session.start()
        failures = print_and_check(session, CLI, FONTS,
                                   os.path.join(tools, "barfont_scan_cases"), reader, work)
    finally:
        session.stop()
    return verdict(failures, work, reader=reader)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
