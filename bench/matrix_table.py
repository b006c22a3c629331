#!/usr/bin/env python3
"""The 2D benchmark's medians as a Markdown table, in registration order: our
share of a call (zint's modules to the FontString) against zint's own encode
of the same data, which must stay at most 10 %.

usage: matrix_table.py BENCH_JSON
"""

import json
import sys

LIMIT = 0.10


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
    over = []
    for case in dict.fromkeys(order):
        zint, ours, whole = (medians[case][way] for way in ("zint", "ours", "barfont"))
        share = ours / zint
        if share > LIMIT:
            over.append(case)
        print(f"| {case} | {zint:.0f} | {ours:.0f} | {100 * share:.1f} % | {whole:.0f} |")
    if over:
        print(f"\nover {100 * LIMIT:.0f} % of zint's encode: {', '.join(over)}")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
