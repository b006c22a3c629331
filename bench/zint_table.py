#!/usr/bin/env python3
"""The medians of a benchmark of barfont beside zint as a Markdown table, in
registration order: the UPCE, ISBN and ISSN benchmark (runs named
Identifiers/CASE/WAY) and the ITF-14 and Intelligent Mail one (CASE/WAY).

usage: zint_table.py BENCH_JSON
"""

import sys

from bench_json import ZINT_COLUMNS, header, load, zint_row


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    _, runs = load(argv[1])
    cases = {}
    for run in runs:
        *names, way = run["run_name"].split("/")
        cases.setdefault(names[-1], {})[way] = run
    header("case", *ZINT_COLUMNS)
    for case, ways in cases.items():
        zint_row(case, ways)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
