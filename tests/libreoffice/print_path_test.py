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
FONT_SIZE_PT = 30
DPI = 300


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
    return sorted(symbols)


def read_pgm(path):
    with open(path, "rb") as image:
        data = image.read()
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    assert fields[0] == b"P5" and fields[3] == b"255", f"{path}: not an 8-bit PGM"
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1:position + 1 + width * height]
    return width, height, pixels


def dark_columns(width, height, pixels, row):
    line = pixels[row * width:(row + 1) * width]
    return [value < 128 for value in line]


def runs_of(flags):
    """(dark?, length) for each run, from the first dark pixel to the last."""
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


def trimmed_modules(bits):
    return bits[:bits.rindex("1") + 1]


def printed_msi(pgm):
    """The printed bars as modules ('1' dark), read along the middle row."""
    width, height, pixels = read_pgm(pgm)
    rows = [r for r in range(height) if any(dark_columns(width, height, pixels, r))]
    middle = (rows[0] + rows[-1]) // 2
    return dark_columns(width, height, pixels, middle), rows


def msi_matches(pgm, zint_bits):
    flags, _ = printed_msi(pgm)
    runs = runs_of(flags)
    expected = trimmed_modules(zint_bits)
    module = sum(length for _, length in runs) / len(expected)
    printed = "".join(("1" if dark else "0") * max(1, round(length / module))
                      for dark, length in runs)
    return printed == expected, printed, expected


def postnet_matches(pgm, zint):
    """Tall ('T') and short ('S') bars, left to right, against zint's two rows:
    the tops of the tall bars over all the bars."""
    width, height, pixels = read_pgm(pgm)
    rows = [r for r in range(height) if any(dark_columns(width, height, pixels, r))]
    bottom = rows[-1]
    flags = dark_columns(width, height, pixels, bottom - 1)
    classes = []
    heights = []
    x = 0
    while x < width:
        if not flags[x]:
            x += 1
            continue
        start = x
        while x < width and flags[x]:
            x += 1
        centre = (start + x) // 2
        top = bottom
        while top > 0 and pixels[(top - 1) * width + centre] < 128:
            top -= 1
        heights.append(bottom - top + 1)
    tallest = max(heights)
    classes = "".join("T" if h > tallest * 0.7 else "S" for h in heights)
    tops, bars = zint
    expected = "".join("T" if tops[i] == "1" else "S" for i, bit in enumerate(bars) if bit == "1")
    return classes == expected, classes, expected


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
    from print_cases import ROWS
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
    rows = [row for row in ROWS if row[0] in exported]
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
        sheet, _ = print_sheet.fill_sheet(doc, [row[:3] for row in rows], names, FONT_SIZE_PT,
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

    pngs = print_sheet.rasterise(pdf, os.path.join(work, "page"), DPI)
    pgms = print_sheet.rasterise(pdf, os.path.join(work, "gray"), DPI, "pgm")
    if len(pngs) != len(rows):
        failures.append(f"{len(pngs)} pages for {len(rows)} barcodes")
    for (function, text, _, check), png, pgm in zip(rows, pngs, pgms):
        what = f"{function}({text!r})"
        if check[0] == "decode":
            _, zbar_settings, zbar_expected, zxing_options, zxing_expected = check
            got = decoded_by_zbar(zbar_settings, png)
            status = "zbar " + ("ok" if got == sorted(zbar_expected) else "FAIL")
            if got != sorted(zbar_expected):
                failures.append(f"{what}: zbarimg read {got}, expected {zbar_expected}")
            if reader:
                got = decoded_by_zxing(reader, zxing_options, png)
                status += ", ZXing " + ("ok" if got == sorted(zxing_expected) else "FAIL")
                if got != sorted(zxing_expected):
                    failures.append(f"{what}: ZXing read {got}, expected {zxing_expected}")
        else:
            _, options, data = check
            zint = zint_rows(options, data)
            if function == "POSTNET":
                same, printed, expected = postnet_matches(pgm, zint)
            else:
                same, printed, expected = msi_matches(pgm, zint[0])
            status = "bars as zint's" if same else "FAIL"
            if not same:
                failures.append(f"{what}: printed bars {printed}, zint {expected}")
        print(f"{what:32} {status}")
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
