#!/usr/bin/env python3
"""The 2D benchmark's medians as a Markdown table, in registration order: our
share of a call (zint's modules to the FontString) against zint's own encode
of the same data. Information, without a target: the budget that
scripts/bench checks is the linear functions' (bench/budget.py).

usage: matrix_table.py BENCH_JSON
"""

import json
import sys


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    runs = json.load(open(argv[1], encoding="utf-8"))["benchmarks"]
    medians = {}
    for run in runs:
        if run.get("aggregate_name") == "median":
            function, case, way = run["run_name"].split("/")
            medians.setdefault(f"{function} {case}", {})[way] = run["cpu_time"]
    order = [" ".join(run["run_name"].split("/")[:2])
             for run in sorted(runs, key=lambda r: r["family_index"])]
    print("| 2D case | zint encode ns | ours ns | ours ÷ zint | whole call ns |")
    print("|---|--:|--:|--:|--:|")
    for case in dict.fromkeys(order):
        zint, ours, whole = (medians[case][way] for way in ("zint", "ours", "barfont"))
        share = ours / zint
        print(f"| {case} | {zint:.0f} | {ours:.0f} | {100 * share:.1f} % | {whole:.0f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
