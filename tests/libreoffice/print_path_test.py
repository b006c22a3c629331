#!/usr/bin/python3
"""The real print path: a Calc sheet with a barfont formula for each of the
fourteen functions, each cell in its barfont font, exported by LibreOffice to
PDF, rasterised by pdftoppm; zbarimg and the ZXing reader must read every
barcode as its data, and the printed Postnet and MSI bars must match zint's.

usage: print_path_test.py LIBRARY BARFONT_COMMAND FONTS_DIR [ZXING_READER]

Exits 0 when every check passed, 1 when any failed, and 77 (skipped) when
LibreOffice, the uno module, pdftoppm, zbarimg, zint or the ZXing reader is
missing; what can be checked without a missing decoder is still checked.
"""

import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True

SKIP = 77
DPI = 300
# Each barcode at the sizes of print_cases and at three quarters of them,
# where a module is 2.5 pixels and most bar edges fall inside a pixel.
SCALES = (1, 0.75)
MARGIN_PT = 20


def decoded_by_zbar(settings, png):
    command = ["zbarimg", "--quiet"] + [f"-S{s}" for s in settings] + [png]
    done = subprocess.run(command, capture_output=True, timeout=60, check=False)
    return sorted(line for line in done.stdout.decode("latin-1").splitlines() if line)


def decoded_by_zxing(reader, options, png):
    done = subprocess.run([reader] + options + [png], capture_output=True, timeout=60,
                          check=False)
    symbols = []
    for line in done.stdout.decode("latin-1").splitlines():
        _, symbology, text = line.split("\t", 2)
        if symbology != "-":
            symbols.append(f"{symbology}:{text}")
    if done.returncode != 0:
        # ZXing 1.4 aborts on some images; that must not pass for "no symbol".
        symbols.append(f"(the reader's exit status {done.returncode})")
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


def zint_rows(options, data):
    done = subprocess.run(["zint", "--dump"] + options + ["-d", data], capture_output=True,
                          timeout=30, check=True)
    rows = []
    for line in done.stdout.decode("ascii").splitlines():
        bits = "".join(f"{int(byte, 16):08b}"[:8] for byte in line.split())
        rows.append(bits)
    return rows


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


def exported_entry_points(library):
    from calc_cases import CATALOGUE

    addin = ctypes.CDLL(library, mode=ctypes.RTLD_LOCAL)
    return {host for host, entry, *_ in CATALOGUE if hasattr(addin, entry)}


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__)
        return 2
    library, cli, fonts_dir = (os.path.abspath(a) for a in argv[1:4])
    reader = argv[4] if len(argv) == 5 and argv[4] else None
    try:
        import uno  # noqa: F401  (python3-uno)
    except ImportError as error:
        print(f"skipped: no UNO bridge for {sys.executable} ({error}); "
              "install python3-uno (scripts/deps)")
        return SKIP
    from calc_session import CalcSession, find_soffice
    from print_cases import FONT_SIZES, ROWS
    import print_sheet

    soffice = find_soffice()
    if soffice is None:
        print("skipped: no soffice found; install libreoffice-calc (scripts/deps)")
        return SKIP
    for program, package in (("pdftoppm", "poppler-utils"), ("pdffonts", "poppler-utils"),
                             ("zbarimg", "zbar-tools"), ("zint", "zint")):
        if shutil.which(program) is None:
            print(f"skipped: no {program}; install {package} (scripts/deps)")
            return SKIP
    missing = []
    if reader is not None and not os.access(reader, os.X_OK):
        reader = None
    if reader is None:
        missing.append("ZXing: the ZXing reader is not built (needs libzxing-dev and libpng-dev)")

    exported = exported_entry_points(library)
    rows = [(function, text, family, check, FONT_SIZES[family] * scale)
            for scale in SCALES for function, text, family, check in ROWS
            if function in exported]
    for function in sorted({row[0] for row in ROWS} - exported):
        print(f"skipped: {function}: the library does not export it yet")
    names = print_sheet.font_names(cli, [row[2] for row in rows])

    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="barfont-print-")
    fontconfig = print_sheet.use_fonts(fonts_dir)
    failures = []
    session = CalcSession(soffice, library)
    try:
        session.start()
        doc = session.new_spreadsheet()
        sheet, _ = print_sheet.fill_sheet(doc, [row[:3] + row[4:] for row in rows], names,
                                          label_column=None, fonts_dir=fonts_dir)
        print_sheet.plain_pages(doc)
        # Only the formulas are printed, one to a page.
        sheet.getColumns().getByIndex(0).IsVisible = False
        print_sheet.page_per_row(sheet, len(rows))
        pdf = os.path.join(work, "sheet.pdf")
        print_sheet.export_pdf(doc, pdf)
        doc.close(True)
    finally:
        session.stop()
        shutil.rmtree(fontconfig, ignore_errors=True)
    print(f"Calc exported {len(rows)} barcodes in {time.monotonic() - started:.1f} s")

    fonts_in_pdf = print_sheet.embedded_fonts(pdf)
    for family in sorted(set(names.values())):
        if family.replace(" ", "") not in fonts_in_pdf.replace(" ", ""):
            failures.append(f"the PDF does not embed {family}:\n{fonts_in_pdf}")

    boxes = print_sheet.printed_boxes(pdf, work)
    if len(boxes) != len(rows):
        failures.append(f"{len(boxes)} pages for {len(rows)} barcodes")
    for page, ((function, text, _, check, size), box) in enumerate(zip(rows, boxes), start=1):
        what = f"{function}({text!r}) at {size:g} pt"
        if box is None:
            failures.append(f"{what}: page {page} is blank")
            continue
        # The decoders get the barcode with white around it, not the whole
        # page: ZXing 1.4 aborts on some pages of linear symbols.
        image = os.path.join(work, f"page{page:02}")
        if check[0] == "decode":
            _, zbar_settings, zbar_expected, zxing_options, zxing_expected = check
            png = print_sheet.rasterise(pdf, page, box, DPI, MARGIN_PT, image)
            got = decoded_by_zbar(zbar_settings, png)
            status = "zbar " + ("ok" if got == sorted(zbar_expected) else "FAIL")
            if got != sorted(zbar_expected):
                failures.append(f"{what}: zbarimg read {got}, expected {zbar_expected}")
            if reader:
                got = decoded_by_zxing(reader, zxing_options, png)
                accepted = [sorted(zxing_expected)]
                if function == "UPCA" and " " in zxing_expected[0]:
                    # ZXing looks for an add-on at most 3.5 guard widths (10.5
                    # modules) after the symbol; UPC-A's stands 11 modules
                    # after it, behind the readable check digit, within the
                    # 7 to 12 that the standard allows. ZXing finds it or not
                    # as the pixels round.
                    accepted.append([zxing_expected[0].split(" ")[0]])
                status += ", ZXing " + ("ok" if got in accepted else "FAIL")
                if got != accepted[0] and got in accepted:
                    status += " (without the add-on)"
                if got not in accepted:
                    failures.append(f"{what}: ZXing read {got}, expected {zxing_expected}")
        else:
            _, options, data = check
            pgm = print_sheet.rasterise(pdf, page, box, DPI, MARGIN_PT, image, "pgm")
            zint = zint_rows(options, data)
            if function == "POSTNET":
                same, printed, expected = postnet_matches(pgm, zint)
            else:
                same, printed, expected = msi_matches(pgm, zint[0])
            status = "bars as zint's" if same else "FAIL"
            if not same:
                failures.append(f"{what}: printed bars {printed}, zint {expected}")
        print(f"{what:44} {status}")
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
