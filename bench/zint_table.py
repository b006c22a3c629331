#!/usr/bin/env python3
"""Information, without a target: each linear function's encoder beside
libzint's encode of the same symbol (create, encode, delete, without
rendering) on its typical text, from barfont_bench's JSON output, in
registry order.

usage: zint_table.py BENCH_JSON
"""

import sys

from bench_json import fmt, header, load, ratio


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    context, runs = load(argv[1])
    times, notes = {}, {}
    for run in runs:
        function, way, case = run["run_name"].split("/")
        if case == "typical" and "error_occurred" not in run:
            times[(function, way)] = run["cpu_time"]
            if run.get("label"):
                notes[function] = run["label"]
    print("Information: the encoder (row.encode) beside zint's encode of the same symbol, "
          "typical text.\n")
    header("Function", "encoder ns", "zint ns", "zint ÷ encoder", "where zint differs")
    for function in context.get("functions", "").split():
        ours, zint = times.get((function, "encode")), times.get((function, "zint"))
        print(f"| {function} | {fmt(ours)} | {fmt(zint)} | {fmt(ratio(zint, ours), 1)} "
              f"| {notes.get(function, '-')} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
