#!/usr/bin/env python3
"""The extension benchmark's medians as a Markdown table, in catalogue order.

usage: extension_table.py BENCH_JSON [CALC_US_PER_CELL]

With CALC_US_PER_CELL (the extension's cost per cell in Calc, from
bench/calc_recalc.py), a last column gives the component's share of it.
"""

import sys

from bench_json import header, load


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__)
        return 2
    _, runs = load(argv[1])
    # Registered in catalogue order: legacy/NAME, then extension/NAME.
    times = {}
    for run in runs:
        way, function = run["run_name"].split("/", 1)
        times.setdefault(function, {})[way] = run["cpu_time"]
    per_cell_ns = float(argv[2]) * 1000 if len(argv) == 3 else None
    columns = ["Function", "legacy entry point ns", "extension body ns", "extension − legacy ns"]
    header(*columns + (["share of Calc's cell"] if per_cell_ns else []))
    for function, way in times.items():
        legacy, extension = way["legacy"], way["extension"]
        row = f"| {function} | {legacy:.1f} | {extension:.1f} | {extension - legacy:.1f} |"
        if per_cell_ns:
            row += f" {100 * extension / per_cell_ns:.1f} % |"
        print(row)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
