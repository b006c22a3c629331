#!/usr/bin/env python3
"""The GS1-128 benchmark's medians as a Markdown table, in registration order,
with the GS1 Digital Link URI of the same element strings written and read.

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
            function, case, way = run["run_name"].split("/")
            way = way if function == "GS1128" else "uri " + way
            medians.setdefault(case, {})[way] = run["cpu_time"]
            if way == "barfont":
                allocations[case] = run.get("allocs", 0)
    order = [run["run_name"].split("/")[1]
             for run in sorted(runs, key=lambda r: r["family_index"])]
    print("| GS1128 case | barfont ns | zint ns | zint ÷ barfont | allocations "
          "| URI write ns | URI read ns |")
    print("|---|--:|--:|--:|--:|--:|--:|")
    for case in dict.fromkeys(order):
        ours, zint = medians[case]["barfont"], medians[case].get("zint")
        theirs = f"{zint:.0f} | {zint / ours:.1f}" if zint else "- | -"
        uri = " | ".join(f"{medians[case][way]:.0f}" if way in medians[case] else "-"
                         for way in ("uri write", "uri read"))
        print(f"| {case} | {ours:.0f} | {theirs} | {allocations[case]:.0f} | {uri} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
