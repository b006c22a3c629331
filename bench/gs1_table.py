#!/usr/bin/env python3
"""The GS1-128 benchmark's medians as a Markdown table, in registration order.

usage: gs1_table.py BENCH_JSON
"""

import json
import sys


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    runs = json.load(open(argv[1], encoding="utf-8"))["benchmarks"]
    medians, allocations = {}, {}
    for run in runs:
        if run.get("aggregate_name") == "median":
            _, case, way = run["run_name"].split("/")
            medians.setdefault(case, {})[way] = run["cpu_time"]
            if way == "barfont":
                allocations[case] = run.get("allocs", 0)
    order = [run["run_name"].split("/")[1]
             for run in sorted(runs, key=lambda r: r["family_index"])]
    print("| GS1128 case | barfont ns | zint ns | zint ÷ barfont | allocations |")
    print("|---|--:|--:|--:|--:|")
    for case in dict.fromkeys(order):
        ours, zint = medians[case]["barfont"], medians[case].get("zint")
        theirs = f"{zint:.0f} | {zint / ours:.1f}" if zint else "- | -"
        print(f"| {case} | {ours:.0f} | {theirs} | {allocations[case]:.0f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
