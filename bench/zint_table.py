#!/usr/bin/env python3
"""The medians of a benchmark of barfont beside zint as a Markdown table, in
registration order: the UPCE, ISBN and ISSN benchmark (runs named
Identifiers/CASE/WAY) and the ITF-14 and Intelligent Mail one (CASE/WAY).

usage: zint_table.py BENCH_JSON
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
        *names, way = run["run_name"].split("/")
        cases.setdefault(names[-1], {})[way] = run
    header("case", "barfont ns", "zint ns", "zint ÷ barfont", "allocations")
    for case, way in cases.items():
        ours = way["barfont"]["cpu_time"]
        zint = way["zint"]["cpu_time"] if "zint" in way else None
        print(f"| {case} | {ours:.0f} | {fmt(zint)} | {fmt(ratio(zint, ours), 1)} "
              f"| {way['barfont'].get('allocs', 0):.0f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
