#!/usr/bin/env python3
"""The extension benchmark's medians as a Markdown table, in catalogue order.

usage: extension_table.py BENCH_JSON [CALC_US_PER_CELL]

With CALC_US_PER_CELL (the extension's cost per cell in Calc, from
bench/calc_recalc.py), a last column gives the component's share of it.
"""

import json
import sys


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__)
        return 2
    runs = json.load(open(argv[1], encoding="utf-8"))["benchmarks"]
    medians = {}
    for run in runs:
        if run.get("aggregate_name") == "median":
            way, function = run["run_name"].split("/", 1)
            medians.setdefault(function, {})[way] = run["cpu_time"]
    per_cell_ns = float(argv[2]) * 1000 if len(argv) == 3 else None
    print("| Function | legacy entry point ns | extension body ns | extension − legacy ns |"
          + (" share of Calc's cell |" if per_cell_ns else ""))
    print("|---|--:|--:|--:|" + ("--:|" if per_cell_ns else ""))
    # Registered in catalogue order, run in random order.
    order = [run["run_name"].split("/", 1)[1]
             for run in sorted(runs, key=lambda r: r["family_index"])
             if run["run_name"].startswith("legacy/")]
    for function in dict.fromkeys(order):
        legacy, extension = medians[function]["legacy"], medians[function]["extension"]
        row = f"| {function} | {legacy:.1f} | {extension:.1f} | {extension - legacy:.1f} |"
        if per_cell_ns:
            row += f" {100 * extension / per_cell_ns:.1f} % |"
        print(row)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
