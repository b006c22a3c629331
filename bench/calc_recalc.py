#!/usr/bin/python3
"""Times a hard recalculation (calculateAll) of a sheet of 20,000 formula
cells in a headless Calc, per cell: the extension's CODE128, the legacy
add-in's CODE128, and Calc's own UPPER() and T() on the same texts, as the
floor of a text function in a cell; then the extension's 2D functions
(QRCODE, DATAMATRIX, AZTEC) of a typical URL, with T() of the same URL.
Prints a Markdown table.

usage: calc_recalc.py OXT LIBRARY [CELLS [CELLS_2D]]
       calc_recalc.py --linear WORKLOADS --json OUT OXT [CELLS]

With --linear, the cell of every linear function instead: a sheet of CELLS
cells of `=FUNCTION(A1)` for each line "FUNCTION<tab>TEXT" of WORKLOADS
(`barfont_bench --list-workloads` prints them: each function's typical
text), and `=T(A1)` of the first text; the µs per cell go to OUT as JSON
({"cells", "repeats", "functions": {FUNCTION: µs}, "T": µs}) and to
standard output as a table. scripts/bench sets our share of each cell
against them.

The extension runs in a profile of its own under C.UTF-8, the legacy add-in
in another under C (it needs a Latin-1 character type): never both in one
office. Each figure is the median of 5 recalculations after one warm-up.
"""

import json
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "libreoffice"))

from host_check import find_host  # noqa: E402

TEXT = "Hello 1234567890"
# A QR Code of version 3 (29 x 29 modules, 37 with its quiet zone): 19
# lines of 19 glyphs.
URL = "https://example.com/products/12345"
REPEATS = 5


def per_cell_us(session, formula, cells, typed=False, text=TEXT):
    """`typed`: enter each formula as a user types it (FormulaLocal), the
    only way Calc matches a legacy add-in's name."""
    doc = session.new_spreadsheet()
    sheet = doc.Sheets.getByIndex(0)
    sheet.getCellRangeByName(f"A1:A{cells}").setDataArray(tuple((text,) for _ in range(cells)))
    if typed:
        for row in range(cells):
            sheet.getCellByPosition(1, row).FormulaLocal = formula.format(row=row + 1)
    else:
        # The first formula filled down, as a user would: the same cells as
        # setting each, in a hundredth of the time.
        from com.sun.star.sheet.FillDirection import TO_BOTTOM

        sheet.getCellByPosition(1, 0).setFormula(formula.format(row=1))
        sheet.getCellRangeByName(f"B1:B{cells}").fillAuto(TO_BOTTOM, 1)
    doc.calculateAll()
    times = []
    for _ in range(REPEATS):
        started = time.perf_counter()
        doc.calculateAll()
        times.append(time.perf_counter() - started)
    check = sheet.getCellByPosition(1, cells - 1)
    if check.getError():
        raise RuntimeError(f"{formula}: the cells show error {check.getError()}")
    doc.close(True)
    return statistics.median(times) / cells * 1e6


def linear(argv):
    """--linear WORKLOADS --json OUT OXT [CELLS]"""
    if len(argv) not in (6, 7) or argv[1] != "--linear" or argv[3] != "--json":
        print(__doc__)
        return 2
    with open(argv[2], encoding="latin-1") as f:
        workloads = [line.rstrip("\n").split("\t", 1) for line in f if line.strip()]
    out, oxt = argv[4], os.path.abspath(argv[5])
    cells = int(argv[6]) if len(argv) == 7 else 20000
    soffice, why_not = find_host()
    if soffice is None:
        print(f"skipped: {why_not}")
        return 77
    from calc_session import CalcSession

    results = {}
    session = CalcSession.with_extension(soffice, oxt, "C.UTF-8")
    try:
        session.start()
        for function, text in workloads:
            results[function] = per_cell_us(session, f"={function}(A{{row}})", cells, text=text)
        floor = per_cell_us(session, "=T(A{row})", cells, text=workloads[0][1])
    finally:
        session.stop()
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"cells": cells, "repeats": REPEATS, "functions": results, "T": floor}, f,
                  indent=1)
    print(f"Hard recalculation of {cells} cells of each function's typical text, "
          f"median of {REPEATS}:\n")
    print("| Formula | µs per cell |")
    print("|---|--:|")
    for function, us in results.items():
        print(f"| extension `={function}(A1)` | {us:.2f} |")
    print(f"| `=T(A1)` | {floor:.2f} |")
    return 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--linear":
        return linear(argv)
    if len(argv) not in (3, 4, 5):
        print(__doc__)
        return 2
    oxt, library = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    cells = int(argv[3]) if len(argv) >= 4 else 20000
    cells_2d = int(argv[4]) if len(argv) == 5 else cells
    soffice, why_not = find_host()
    if soffice is None:
        print(f"skipped: {why_not}")
        return 77
    from calc_session import CalcSession

    results = []
    session = CalcSession.with_extension(soffice, oxt, "C.UTF-8")
    try:
        session.start()
        results.append(("extension `=code128(A1)`", per_cell_us(session, "=code128(A{row})",
                                                                  cells)))
        results.append(("`=UPPER(A1)`", per_cell_us(session, "=UPPER(A{row})", cells)))
        results.append(("`=T(A1)`", per_cell_us(session, "=T(A{row})", cells)))
        results_2d = [(f"extension `={name}(A1)`",
                       per_cell_us(session, f"={name}(A{{row}})", cells_2d, text=URL))
                      for name in ("qrcode", "datamatrix", "aztec")]
        results_2d.append(("`=T(A1)`", per_cell_us(session, "=T(A{row})", cells_2d, text=URL)))
    finally:
        session.stop()
    session = CalcSession(soffice, library, locale="C")
    try:
        session.start()
        results.append(("legacy add-in `=CODE128(A1)`",
                        per_cell_us(session, "=CODE128(A{row})", cells, typed=True)))
    finally:
        session.stop()

    print(f"Hard recalculation of {cells} cells of `{TEXT}`, median of {REPEATS}:\n")
    print("| Formula | µs per cell |")
    print("|---|--:|")
    for label, us in results:
        print(f"| {label} | {us:.2f} |")
    print(f"\nHard recalculation of {cells_2d} cells of `{URL}`, median of {REPEATS}:\n")
    print("| Formula | µs per cell |")
    print("|---|--:|")
    for label, us in results_2d:
        print(f"| {label} | {us:.2f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
