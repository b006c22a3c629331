#!/usr/bin/env python3
"""The GS1-128 benchmark's medians as a Markdown table, in registration order,
with the GS1 Digital Link URI of the same element strings written and read.

usage: gs1_table.py BENCH_JSON
"""

import sys

from bench_json import ZINT_COLUMNS, fmt, header, load, zint_row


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
    header("GS1128 case", *ZINT_COLUMNS, "URI write ns", "URI read ns")
    for case, ways in cases.items():
        zint_row(case, ways, *(fmt(ways[w]["cpu_time"] if w in ways else None)
                               for w in ("uri write", "uri read")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
