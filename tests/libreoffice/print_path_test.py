#!/usr/bin/python3
"""The real print path: a Calc sheet of barfont formulas for the legacy
catalogue's functions, each cell in its barfont font, exported by LibreOffice to PDF, one
barcode a page, rasterised by pdftoppm; zbarimg and the ZXing reader must read
every barcode as its data, and the printed Postnet and MSI bars must match
zint's. The data are the scan test's: its table at the sizes of print_cases,
and random data (BARFONT_PRINT_RANDOM per function, default 5, from
BARFONT_SCAN_SEED) at three quarters of them.

usage: print_path_test.py [--extension OXT] LIBRARY BARFONT_COMMAND FONTS_DIR SCAN_CASES
                          [ZXING_READER]

With --extension, the formulas (in lower case) go to the extension OXT,
installed into a fresh profile of an office under the UTF-8 locale
C.UTF-8, instead of the legacy add-in LIBRARY under LC_ALL=C; the
extension's own GS1128 is printed too, and ZXing must see GS1 content.
The texts the extension refuses (an error value) are not printed; the
command must refuse each of them under --strict too (it would not scan as
typed). The sheet is then saved as .xlsx, .ods and .xls, and each file,
loaded again without recalculation, must show every FontString as it was
saved and print every barcode again, to be read the same way.

Exits 0 when every check passed, 1 when any failed, and 77 (skipped) when
LibreOffice, the uno module, pdftoppm, zbarimg, zint or the ZXing reader is
missing; what can be checked without a missing decoder is still checked.
"""

import base64
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time
from xml.etree import ElementTree

sys.dont_write_bytecode = True

from harness import SKIP, built_reader, ready  # noqa: E402  (beside this file)

DPI = 300
# Random data print at three quarters of the sizes of print_cases, where a
# narrow bar is 2.5 pixels and most bar edges fall inside a pixel.
RANDOM_SCALE = 0.75
VERBOSE = bool(os.environ.get("BARFONT_PRINT_VERBOSE"))
MARGIN_PT = 20


def decoded_by_zbar(settings, png):
    """(type, bytes) of each symbol zbarimg finds."""
    command = ["zbarimg", "--nodbus", "--xml", "-q", "-Sdisable"]
    done = subprocess.run(command + [f"-S{s}" for s in settings] + [png],
                          capture_output=True, timeout=60, check=False)
    symbols = []
    for element in ElementTree.fromstring(done.stdout or b"<barcodes/>").iter():
        if element.tag.endswith("}symbol"):
            data = next(e for e in element if e.tag.endswith("}data"))
            text = data.text or ""
            value = (base64.b64decode(text) if data.get("format") == "base64"
                     else text.encode("latin-1"))
            symbols.append((element.get("type"), value))
    return sorted(symbols)


def zbar_raw(png):
    """What zbarimg reads, as bytes (--raw: its XML spoils bytes above 127)."""
    done = subprocess.run(["zbarimg", "--nodbus", "-q", "--raw", "-Sdisable", "-Sqrcode.enable",
                           png], capture_output=True, timeout=60, check=False)
    return done.stdout[:-1] if done.stdout.endswith(b"\n") else done.stdout


def escaped(data):
    """As the ZXing reader writes a text: printable ASCII but the backslash
    as it is, every other byte as \\xNN."""
    return "".join(chr(b) if 32 <= b < 127 and b != 92 else f"\\x{b:02x}" for b in data)


def decoded_by_zxing(reader, options, png):
    """(format, escaped text) of each symbol the ZXing reader finds."""
    done = subprocess.run([reader] + options + [png], capture_output=True, timeout=60,
                          check=False)
    symbols = []
    for line in done.stdout.decode("latin-1").splitlines():
        _, symbology, text = line.split("\t", 2)
        if symbology != "-":
            symbols.append((symbology, text))
    if done.returncode != 0:
        # ZXing 1.4 aborts on some images; that must not pass for "no symbol".
        symbols.append(("exit status", str(done.returncode)))
    return sorted(symbols)


def dark_flags(width, pixels, row):
    return [value < 128 for value in pixels[row * width:(row + 1) * width]]


def runs_of(flags):
    """[dark?, length] of each run, from the first dark pixel to the last."""
    first = flags.index(True)
    last = len(flags) - 1 - flags[::-1].index(True)
    runs = []
    for flag in flags[first:last + 1]:
        if runs and runs[-1][0] == flag:
            runs[-1][1] += 1
        else:
            runs.append([flag, 1])
    return runs


def msi_matches(pgm, zint_bits):
    """The printed bars as modules ('1' dark), read along the middle row,
    against zint's."""
    from print_sheet import dark_box, read_pgm

    width, _, pixels = read_pgm(pgm)
    _, top, _, bottom = dark_box(pgm)
    runs = runs_of(dark_flags(width, pixels, (top + bottom) // 2))
    expected = zint_bits[:zint_bits.rindex("1") + 1]
    module = sum(length for _, length in runs) / len(expected)
    printed = "".join(("1" if dark else "0") * max(1, round(length / module))
                      for dark, length in runs)
    return printed == expected, printed, expected


def postnet_matches(pgm, zint):
    """Tall ('T') and short ('S') bars, left to right, against zint's two rows:
    the tops of the tall bars over all the bars."""
    from print_sheet import dark_box, read_pgm

    width, _, pixels = read_pgm(pgm)
    _, top, _, bottom = dark_box(pgm)
    heights = []
    x = 0
    flags = dark_flags(width, pixels, bottom - 1)
    while x < width:
        if not flags[x]:
            x += 1
            continue
        start = x
        while x < width and flags[x]:
            x += 1
        centre = (start + x) // 2
        y = bottom - 1
        while y > top and pixels[(y - 1) * width + centre] < 128:
            y -= 1
        heights.append(bottom - y)
    printed = "".join("T" if h > max(heights) * 0.7 else "S" for h in heights)
    tops, bars = zint
    expected = "".join("T" if tops[i] == "1" else "S" for i, bit in enumerate(bars) if bit == "1")
    return printed == expected, printed, expected


def check_page(case, pdf, page, box, work, reader):
    """The barcode on page `page` (from 1) of the PDF, inside `box`, read by
    the decoders (Postnet and MSI: against zint's bars): what went wrong, if
    anything, and the line to print."""
    import print_sheet

    # The decoders get the barcode with white around it, not the whole
    # page: ZXing 1.4 aborts on some pages of linear symbols.
    image = os.path.join(work, f"page{page:03}")
    if box is None:
        return ["its page is blank"], "FAIL"
    if case.decoders:
        png = print_sheet.rasterise(pdf, page, box, DPI, MARGIN_PT, image)
        return check_decoders(case, png, reader)
    pgm = print_sheet.rasterise(pdf, page, box, DPI, MARGIN_PT, image, "pgm")
    return check_bars(case, pgm)


def check_pdf(pdf, cases, printed, font_names, work, reader):
    """A PDF of one barcode a page (fill_pages): it embeds the fonts named
    and every page reads as its case's data. Gives the failures."""
    import print_sheet

    failures = []
    in_pdf = print_sheet.embedded_fonts(pdf).replace(" ", "")
    for name in font_names:
        if name.replace(" ", "") not in in_pdf:
            failures.append(f"the PDF does not embed {name}:\n{in_pdf}")
    boxes = print_sheet.printed_boxes(pdf, work)
    if len(boxes) != len(cases):
        failures.append(f"{len(boxes)} pages for {len(cases)} barcodes")
    for page, (case, (size, _, _), box) in enumerate(zip(cases, printed, boxes), start=1):
        problems, status = check_page(case, pdf, page, box, work, reader)
        print(f"{case.function} {case.input!r} at {size:g} pt: {status}")
        failures += [f"{case.function} {case.input!r}: {problem}" for problem in problems]
    return failures


PRINT_PROGRAMS = (("pdftoppm", "poppler-utils"), ("pdffonts", "poppler-utils"),
                  ("zbarimg", "zbar-tools"), ("zint", "zint"))


def print_host(more=()):
    """soffice when the office and every program a printout's check needs
    (and `more`) are here; else None, having said why the test is skipped."""
    return ready(PRINT_PROGRAMS + tuple(more))


def exported_entry_points(library):
    from calc_cases import CATALOGUE

    addin = ctypes.CDLL(library, mode=ctypes.RTLD_LOCAL)
    return {host for host, entry, *_ in CATALOGUE if hasattr(addin, entry)}


def check_decoders(case, png, reader):
    """What went wrong, if anything, and the line to print."""
    problems = []
    # Where zbar reads no UPC-E (number system 1), it still reads the add-on.
    wanted = [(case.zbar_type, case.zbar_text)] if case.zbar_reads else []
    if case.add_on:
        wanted.append(("EAN-2" if len(case.add_on) == 2 else "EAN-5", case.add_on.encode()))
    got = decoded_by_zbar(case.zbar_settings, png)
    status = "zbar ok" if got == sorted(wanted) else "zbar FAIL"
    if got != sorted(wanted):
        problems.append(f"zbarimg read {got}, expected {wanted}")
    if reader is None:
        return problems, status
    if not case.zxing_reads:
        return problems, status + ", too short for ZXing"
    text = escaped(case.zxing_text)
    accepted = [[(case.zxing_format, text)]]
    if case.function in ("UPCA", "UPCE") and case.add_on:
        # ZXing looks for an add-on at most 3.5 guard widths (10.5 modules)
        # after the symbol; UPC-A's and UPC-E's stand 11 modules after it,
        # behind the readable check digit, within the 7 to 12 that the
        # standard allows.
        # ZXing finds it or not as the pixels round.
        accepted.append([(case.zxing_format, text.split(" ")[0])])
    got = decoded_by_zxing(reader, case.zxing_options, png)
    if got == accepted[0]:
        status += ", ZXing ok"
    elif got in accepted:
        status += ", ZXing ok without the add-on"
    else:
        status += ", ZXing FAIL"
        problems.append(f"ZXing read {got}, expected {accepted[0]}")
    return problems, status


def check_bars(case, pgm):
    if not case.zint_rows:
        return ["zint gave no symbol"], "FAIL"
    if case.function == "POSTNET":
        same, printed, expected = postnet_matches(pgm, case.zint_rows)
    else:
        same, printed, expected = msi_matches(pgm, case.zint_rows[-1])
    if same:
        return [], "bars as zint's"
    return [f"printed bars {printed}, zint {expected}"], "FAIL"


# The formats the extension's sheet is printed from after saving and
# loading: the extension, file name, filter.
ROUND_TRIPS = [("xlsx", "Calc MS Excel 2007 XML"), ("ods", "calc8"), ("xls", "MS Excel 97")]


def refused_by_the_extension(session, rows, cli):
    """The rows whose formula shows an error value, each checked against the
    command: it must refuse the text under --strict. Gives the row indexes
    and the failures."""
    doc = session.new_spreadsheet()
    sheet = doc.Sheets.getByIndex(0)
    for row, (case, _) in enumerate(rows):
        sheet.getCellByPosition(0, row).setString(case.input)
        sheet.getCellByPosition(1, row).FormulaLocal = f"={case.function.lower()}(A{row + 1})"
    doc.calculateAll()
    refused = {row for row in range(len(rows)) if sheet.getCellByPosition(1, row).getError()}
    doc.close(True)
    failures = []
    for row in sorted(refused):
        case = rows[row][0]
        done = subprocess.run([cli, "--strict", case.function, case.input], capture_output=True,
                              timeout=30)
        if done.returncode == 0:
            failures.append(f"{case.function} {case.input!r}: the extension refuses a text "
                            f"that the command encodes without a warning")
        elif VERBOSE:
            print(f"{case.function} {case.input!r}: refused, as by the command: "
                  f"{done.stderr.decode(errors='replace').strip()}")
    return refused, failures


def reloaded_pdfs(session, doc, printed, work):
    """Saves `doc` in every ROUND_TRIPS format, loads each file and exports
    it to PDF without recalculating. Gives (label, PDF, inputs as loaded)
    triples and the failures: cells whose FontString changed on the way
    while their input did not (.ods keeps no control character in a text,
    and Calc computes such a row again)."""
    import uno
    from calc_session import _property
    import print_sheet

    pdfs, failures = [], []
    for extension, filter_name in ROUND_TRIPS:
        path = os.path.join(work, f"sheet.{extension}")
        doc.storeToURL(uno.systemPathToFileUrl(path), (_property("FilterName", filter_name),))
        loaded = session.desktop.loadComponentFromURL(
            uno.systemPathToFileUrl(path), "_blank", 0, (_property("Hidden", True),))
        sheet = loaded.Sheets.getByIndex(0)
        inputs = [sheet.getCellByPosition(0, row).getString() for row in range(len(printed))]
        for row, (_, font_string, entered) in enumerate(printed):
            kept = sheet.getCellByPosition(1, row).getString()
            if kept != font_string and inputs[row] == entered:
                failures.append(f"row {row + 1} loaded from .{extension}: {kept!r}, saved as "
                                f"{font_string!r}")
        pdf = os.path.join(work, f"sheet-{extension}.pdf")
        print_sheet.export_pdf(loaded, pdf)
        loaded.close(True)
        pdfs.append((f"loaded from .{extension}", pdf, inputs))
    return pdfs, failures


def check_printout(pdf, label, rows, printed, inputs, geometry, work, reader, counts):
    """Every page of `pdf` against its row's case, where the input cell holds
    the case's text (`inputs`); counts what read per function. Gives the
    failures."""
    import print_sheet

    failures = []
    fonts_in_pdf = print_sheet.embedded_fonts(pdf).replace(" ", "")
    for name in sorted({g["font_name"] for g in geometry.values()}):
        if name.replace(" ", "") not in fonts_in_pdf:
            failures.append(f"{label}: the PDF does not embed {name}:\n{fonts_in_pdf}")

    # The pages of each PDF in a folder of their own.
    work = os.path.join(work, label.replace(" ", "-").replace(".", ""))
    os.makedirs(work, exist_ok=True)
    boxes = print_sheet.printed_boxes(pdf, work)
    if len(boxes) != len(rows):
        failures.append(f"{label}: {len(boxes)} pages for {len(rows)} barcodes")
    for page, ((case, _), (size, _, _), kept, box) in enumerate(
            zip(rows, printed, inputs, boxes), start=1):
        what = f"{case.function} {case.input!r} at {size:g} pt"
        if label != "entered":
            what += f", {label}"
        if kept != case.input:
            # Not what the scan test encoded: the host changed the text.
            print(f"{what}: not checked, the cell keeps the text as {kept!r}")
            continue
        problems, status = check_page(case, pdf, page, box, work, reader)
        failures += [f"{what}: {problem}" for problem in problems]
        passed, total = counts.get(case.function, (0, 0))
        counts[case.function] = (passed + (not problems), total + 1)
        if problems or VERBOSE:
            print(f"{what}: {status}")
    return failures


def new_session(soffice, library, oxt):
    from calc_session import CalcSession

    if oxt is None:
        return CalcSession(soffice, library)
    return CalcSession.with_extension(soffice, oxt, "C.UTF-8")


def main(argv):
    oxt = None
    if len(argv) > 2 and argv[1] == "--extension":
        oxt = os.path.abspath(argv[2])
        argv = argv[:1] + argv[3:]
    if len(argv) not in (5, 6):
        print(__doc__)
        return 2
    library, cli, fonts_dir, cases_tool = (os.path.abspath(a) for a in argv[1:5])
    reader = argv[5] if len(argv) == 6 and argv[5] else None
    soffice = print_host()
    if soffice is None:
        return SKIP
    from print_cases import FONT_SIZES, scan_cases
    import print_sheet
    missing = []
    reader = built_reader(reader)
    if reader is None:
        missing.append("ZXing: the ZXing reader is not built (needs libzxing-dev and libpng-dev)")

    random_count = int(os.environ.get("BARFONT_PRINT_RANDOM", "5"))
    seed = int(os.environ.get("BARFONT_SCAN_SEED", "20261222"))
    zint = shutil.which("zint")
    table = scan_cases(cases_tool, 0, seed, zint)
    with_random = scan_cases(cases_tool, random_count, seed, zint)
    # The random cases follow each function's table.
    randoms = [c for c in with_random if c not in table]
    exported = exported_entry_points(library)
    from function_list import listed_functions
    own = {f.name for f in listed_functions(cli) if not f.legacy}
    if oxt:
        exported |= own
    rows = [(case, FONT_SIZES[case.family] * scale)
            for cases, scale in ((table, 1), (randoms, RANDOM_SCALE))
            for case in cases if case.function in exported]
    for function in sorted({case.function for case in table} - exported - own):
        print(f"skipped: {function}: the library does not export it yet")
    print(f"{len(table)} table cases and {len(randoms)} random ones "
          f"(BARFONT_PRINT_RANDOM={random_count}, BARFONT_SCAN_SEED={seed})")
    geometry = print_sheet.geometries(cli, [case.family for case, _ in rows])

    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="barfont-print-")
    fontconfig = print_sheet.use_fonts(fonts_dir)
    failures = []
    session = new_session(soffice, library, oxt)
    pdfs = []
    try:
        session.start()
        if oxt:
            refused, failures = refused_by_the_extension(session, rows, cli)
            print(f"{len(refused)} texts refused by the extension (an error value), "
                  f"each checked against the command's --strict")
            rows = [r for i, r in enumerate(rows) if i not in refused]
        doc = session.new_spreadsheet()
        # The extension takes its names in any case; the legacy add-in only
        # in upper case.
        name = str.lower if oxt else str.upper
        _, printed = print_sheet.fill_pages(
            doc, [(name(c.function), c.input, c.family, size) for c, size in rows], geometry,
            fonts_dir)
        pdf = os.path.join(work, "sheet.pdf")
        print_sheet.export_pdf(doc, pdf)
        pdfs.append(("entered", pdf, [kept for _, _, kept in printed]))
        if oxt:
            reloaded, changed = reloaded_pdfs(session, doc, printed, work)
            pdfs += reloaded
            failures += changed
        doc.close(True)
    finally:
        session.stop()
        shutil.rmtree(fontconfig, ignore_errors=True)
    print(f"Calc exported {len(rows)} barcodes in {time.monotonic() - started:.1f} s")

    counts = {}
    for label, pdf, inputs in pdfs:
        failures += check_printout(pdf, label, rows, printed, inputs, geometry, work, reader,
                                   counts)
    shrunk = sum(1 for (_, wanted), (size, *_) in zip(rows, printed) if size != wanted)
    if shrunk:
        print(f"{shrunk} barcodes set smaller to fit the page's width")
    for function, (passed, total) in counts.items():
        print(f"{function:12} {passed} of {total} printed barcodes read as their data")
    if failures:
        print(f"the PDF and its pages are kept in {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    print(f"print path: {len(rows)} barcodes in {time.monotonic() - started:.1f} s")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    for reason in missing:
        print("skipped:", reason)
    return SKIP if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
