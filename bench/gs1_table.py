#!/usr/bin/env python3
"""The GS1-128 benchmark's medians as a Markdown table, in registration order,
with the GS1 Digital Link URI of the same element strings written and read.

usage: gs1_table.py BENCH_JSON
"""

import sys

from bench_json import fmt, header, load, ratio


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    _, runs = load(argv[1])
    cases = {}
    for run in runs:
        function, case, way = run["run_name"].split("/")
        way = way if function == "GS1128" else "uri " + way
        cases.setdefault(case, {})[way] = run
    header("GS1128 case", "barfont ns", "zint ns", "zint ÷ barfont", "allocations",
           "URI write ns", "URI read ns")
    for case, way in cases.items():
        ours = way["barfont"]["cpu_time"]
        zint = way["zint"]["cpu_time"] if "zint" in way else None
        uri = " | ".join(fmt(way[w]["cpu_time"] if w in way else None)
                         for w in ("uri write", "uri read"))
        print(f"| {case} | {ours:.0f} | {fmt(zint)} | {fmt(ratio(zint, ours), 1)} "
              f"| {way['barfont'].get('allocs', 0):.0f} | {uri} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
