#!/usr/bin/env python3
"""The command benchmark's figures: the command's median CPU time over a
million EAN-13 lines against a plain C loop over the same library.
Information, without a target: what a cell gets, which the command runs for
every line, is held by the budget of scripts/bench (bench/budget.py).

usage: cli_table.py BENCH_JSON
"""
import sys

import bench_json


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    _, runs = bench_json.load(argv[1])
    # The benchmark reports each child's CPU time as its manual time.
    times = {run["run_name"].split("/")[0]: run["real_time"] for run in runs}
    loop, command = times["PlainLoop"], times["Command"]
    ratio = command / loop
    print(f"\n1,000,000 EAN-13 lines, median CPU time of 9 runs: plain C loop {loop:.0f} ms, "
          f"barfont EAN13 {command:.0f} ms ({command:.0f} ns a line): {ratio:.2f}x the loop")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
