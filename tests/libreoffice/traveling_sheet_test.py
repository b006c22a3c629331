#!/usr/bin/python3
"""A sheet that travels: saved with "Embed fonts in document" (the document
setting EmbedFonts), the .ods carries the barfont fonts its barcode cells
use, and an office that has no barfont font prints barcodes that scan.

1. A headless Calc under a UTF-8 locale, with the extension and the built
   fonts, fills a sheet with the sample formulas, each in its barfont font,
   one to a page, and saves it twice: with the fonts embedded, and, as the
   control, without.
2. The first .ods must hold each font file used, byte for byte, listed in
   its manifest.
3. A second office in a new profile, without the extension, whose
   fontconfig (FONTCONFIG_FILE) sees no barfont font, opens the control,
   then the sheet with its fonts, and exports each to PDF.
4. The embedded one's PDF must embed the barfont fonts, and pdftoppm's
   raster of every page must be read by zbarimg and the ZXing reader as its
   data (Postnet and MSI: bars as zint's); the control's PDF must hold no
   barfont font, which shows that the second office could not find them.

usage: traveling_sheet_test.py OXT BARFONT_COMMAND FONTS_DIR SCAN_CASES [ZXING_READER]

Exits 0 when every check passed, 1 when any failed, 77 (skipped) when
LibreOffice, the uno module, pdftoppm, zbarimg or zint is missing, or the
ZXing reader is not built (what it can check without it is still checked).
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
from xml.etree import ElementTree

sys.dont_write_bytecode = True

from harness import SKIP, built_reader, verdict  # noqa: E402  (beside this file)
from print_path_test import check_pdf, print_host  # noqa: E402

LOCALE = "C.UTF-8"
MANIFEST_NS = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"

_NO_BARFONT_FONTCONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <cachedir>{cache}</cachedir>
  <!-- No barfont font but those an office unpacks from a document into its
       profile, under {offices}. -->
  <selectfont>
    <acceptfont><glob>{offices}/*</glob></acceptfont>
    <rejectfont>{families}</rejectfont>
  </selectfont>
</fontconfig>
"""


def property_value(name, value):
    from calc_session import _property
    return _property(name, value)


def hide_fonts(names, folder):
    """A fontconfig in `folder` under which no font of those family names is
    found, but in an office's own temporary profile; made current for the
    programs started from now on."""
    families = "".join(f'<pattern><patelt name="family"><string>{name}</string></patelt>'
                       "</pattern>" for name in names)
    path = os.path.join(folder, "no-barfont.conf")
    with open(path, "w", encoding="utf-8") as conf:
        conf.write(_NO_BARFONT_FONTCONFIG.format(
            cache=os.path.join(folder, "cache"), families=families,
            offices=os.path.join(tempfile.gettempdir(), "barfont-calc-*")))
    os.environ["FONTCONFIG_FILE"] = path
    listed = subprocess.run(["fc-list", ":", "family"], capture_output=True, timeout=120,
                            check=True).stdout.decode("utf-8", "replace")
    return [line for line in listed.splitlines() if "barfont" in line.lower()]


def save(doc, path, embed):
    import uno
    settings = doc.createInstance("com.sun.star.document.Settings")
    settings.EmbedFonts = embed
    settings.EmbedOnlyUsedFonts = True
    doc.storeToURL(uno.systemPathToFileUrl(path), (property_value("FilterName", "calc8"),))


def embedded_font_files(ods):
    """{file name in the .ods: SHA-256} of the fonts it carries and lists."""
    with zipfile.ZipFile(ods) as archive:
        manifest = ElementTree.fromstring(archive.read("META-INF/manifest.xml"))
        listed = {entry.get(f"{{{MANIFEST_NS}}}full-path")
                  for entry in manifest.iter(f"{{{MANIFEST_NS}}}file-entry")}
        return {name: hashlib.sha256(archive.read(name)).hexdigest()
                for name in archive.namelist()
                if name.startswith("Fonts/") and name in listed}


def sha256_of(path):
    with open(path, "rb") as font:
        return hashlib.sha256(font.read()).hexdigest()


def open_and_export(session, ods, pdf):
    import uno
    import print_sheet
    doc = session.desktop.loadComponentFromURL(
        uno.systemPathToFileUrl(ods), "_blank", 0, (property_value("Hidden", True),))
    print_sheet.export_pdf(doc, pdf)
    doc.close(True)


def main(argv):
    if len(argv) not in (5, 6):
        print(__doc__)
        return 2
    oxt, cli, fonts_dir, cases_tool = (os.path.abspath(a) for a in argv[1:5])
    reader = argv[5] if len(argv) == 6 and argv[5] else None
    soffice = print_host((("fc-list", "fontconfig"),))
    if soffice is None:
        return SKIP
    reader = built_reader(reader)
    from calc_session import CalcSession
    from print_cases import FONT_SIZES, SAMPLE, cases_of
    import print_sheet

    cases = cases_of(cases_tool, SAMPLE, shutil.which("zint"))
    rows = [(c.function, c.input, c.family, FONT_SIZES[c.family]) for c in cases]
    geometry = print_sheet.geometries(cli, [c.family for c in cases])
    names = sorted({geometry[c.family]["font_name"] for c in cases})
    work = tempfile.mkdtemp(prefix="barfont-travel-")
    embedded, control = os.path.join(work, "embedded.ods"), os.path.join(work, "control.ods")
    failures = []

    fontconfig = print_sheet.use_fonts(fonts_dir)
    session = None
    try:
        session = CalcSession.with_extension(soffice, oxt, LOCALE)
        session.start()
        doc = session.new_spreadsheet()
        _, printed = print_sheet.fill_pages(doc, rows, geometry, fonts_dir)
        save(doc, embedded, True)
        save(doc, control, False)
        doc.close(True)
    finally:
        if session is not None:
            session.stop()
        shutil.rmtree(fontconfig, ignore_errors=True)
    for (function, text, *_), (_, font_string, _) in zip(rows, printed):
        if not font_string:
            failures.append(f"{function}({text!r}) gave no FontString in the saving office")

    carried = embedded_font_files(embedded)
    built = {sha256_of(os.path.join(fonts_dir, f"barfont-{family}.ttf")): family
             for family in {c.family for c in cases}}
    for digest, family in sorted(built.items(), key=lambda item: item[1]):
        if digest not in carried.values():
            failures.append(f"the .ods does not carry barfont-{family}.ttf: it holds "
                            f"{sorted(carried) or 'no font'}")
    if embedded_font_files(control):
        failures.append(f"the control .ods, saved without EmbedFonts, holds fonts: "
                        f"{sorted(embedded_font_files(control))}")
    print(f"the .ods carries {len(carried)} fonts: {', '.join(sorted(carried))}")

    visible = hide_fonts(names, work)
    if visible:
        failures.append(f"the receiving office's fontconfig still lists {visible}")
    session = CalcSession(soffice, None, locale=LOCALE)
    pdf, control_pdf = os.path.join(work, "embedded.pdf"), os.path.join(work, "control.pdf")
    try:
        session.start()
        # The control first: once a document's fonts are in, the office
        # keeps them until it ends.
        open_and_export(session, control, control_pdf)
        open_and_export(session, embedded, pdf)
    finally:
        session.stop()
        del os.environ["FONTCONFIG_FILE"]

    in_control = print_sheet.embedded_fonts(control_pdf)
    if "barfont" in in_control.lower():
        failures.append("the control's PDF holds barfont fonts, so the receiving office "
                        f"found them without the document:\n{in_control}")
    failures += check_pdf(pdf, cases, printed, names, work, reader)

    return verdict(failures, work, reader=reader)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
