#!/usr/bin/env python3
"""The budget of the linear functions, from one run of scripts/bench, and
whether each of its three figures holds:

1. our whole share of a Calc cell (the UNO component's method, which runs
   the encoder and cell::Evaluate) is at most 5 % of what the cell costs
   Calc to recalculate with that function, on its typical text;
2. no heap allocation in row.encode or cell::Evaluate (Check::kScans), on
   the typical, long and refused texts;
3. a 250-character text costs cell::Evaluate at most 15 times a
   25-character one.

usage: budget.py BENCH_JSON [--extension EXTENSION_JSON] [--calc CALC_JSON]

BENCH_JSON is barfont_bench's output, EXTENSION_JSON barfont_extension_bench's,
CALC_JSON bench/calc_recalc.py --linear's. Without the last two the first
figure is skipped (and said so), not missed. Exit status 1 when a figure
misses.
"""
import json
import sys

from bench_json import fmt, header, load

MAX_SHARE = 0.05
MAX_GROWTH = 15.0


def verdict(holds):
    return "holds" if holds else "misses"


def bench_times(path):
    """The run's context, the functions in registry order, and the median
    CPU time of each FUNCTION/WAY/CASE (None for a run that failed)."""
    context, runs = load(path)
    times = {}
    for run in runs:
        function, way, case = run["run_name"].split("/")
        times[(function, way, case)] = (None if "error_occurred" in run else run["cpu_time"])
    # The functions the run timed (a --benchmark_filter leaves some out).
    functions = [f for f in context.get("functions", "").split()
                 if any(key[0] == f for key in times)]
    return context, functions, times


def share_figure(functions, times, extension_path, calc_path):
    """Prints the table of the first figure; returns its summary and whether
    it misses (None when skipped)."""
    extension = {}
    if extension_path:
        _, runs = load(extension_path)
        extension = {run["run_name"].split("/")[0]: run["cpu_time"] for run in runs
                     if "error_occurred" not in run}
    calc = {}
    if calc_path:
        with open(calc_path, encoding="utf-8") as f:
            calc = json.load(f)["functions"]
    print(f"1. Our share of a Calc cell, at most {100 * MAX_SHARE:.0f} %: the component's "
          "method (Calc's text in, cell::Evaluate, the OUString out) against the "
          "hard recalculation of a cell of the same function and text in Calc.\n")
    header("Function", "encoder ns", "cell::Evaluate ns", "our share ns", "Calc cell µs",
           "share", "")
    shares = []
    for function in functions:
        ours = extension.get(function)
        cell = calc.get(function)
        share = ours / (cell * 1000) if ours is not None and cell else None
        if share is not None:
            shares.append((share, function))
        print(f"| {function} | {fmt(times.get((function, 'encode', 'typical')))} "
              f"| {fmt(times.get((function, 'cell', 'typical')))} | {fmt(ours)} "
              f"| {fmt(cell, 2)} | {'-' if share is None else f'{100 * share:.1f} %'} "
              f"| {'-' if share is None else verdict(share <= MAX_SHARE)} |")
    print()
    if not extension or not calc:
        missing = ("the component is not timed (no LibreOffice SDK, so no extension)"
                   if not extension else "no Calc cells measured (no LibreOffice to run them)")
        return f"skipped: {missing}", None
    lacking = [f for f in functions if f not in extension or f not in calc]
    over = [f"{f} {100 * s:.1f} %" for s, f in shares if s > MAX_SHARE]
    highest, where = max(shares, default=(0.0, "-"))
    summary = f"highest {100 * highest:.1f} % ({where})"
    if over:
        summary = f"{len(over)} of {len(functions)} over: " + ", ".join(over)
    if lacking:
        summary += "; not measured: " + " ".join(lacking)
    return summary, bool(over or lacking)


def allocation_figure(context, functions):
    print("2. No heap allocation: row.encode and cell::Evaluate (Check::kScans), two calls "
          "each, on the typical, 25-, 100- and 250-character and refused texts.\n")
    header("Function", "allocations", "where", "")
    missed = []
    for function in functions:
        count = int(context.get(f"allocations/{function}", "-1"))
        where = context.get(f"allocations/{function}/where", "")
        if count != 0:
            missed.append(f"{function} ({where or 'not counted'})")
        print(f"| {function} | {count if count >= 0 else '-'} | {where or '-'} "
              f"| {verdict(count == 0)} |")
    print()
    return ("in " + ", ".join(missed)) if missed else "none in any call", bool(missed)


def growth_figure(functions, times):
    print(f"3. A long text: 250 characters cost cell::Evaluate at most {MAX_GROWTH:.0f} times "
          "25 characters.\n")
    header("Function", "25 ch ns", "100 ch ns", "250 ch ns", "250 ÷ 25", "")
    growths, missed = [], []
    for function in functions:
        lengths = [times.get((function, "cell", f"len{n}")) for n in (25, 100, 250)]
        growth = lengths[2] / lengths[0] if None not in lengths else None
        if growth is None or growth > MAX_GROWTH:
            missed.append(f"{function} {fmt(growth, 1)}x")
        else:
            growths.append((growth, function))
        print(f"| {function} | {fmt(lengths[0])} | {fmt(lengths[1])} | {fmt(lengths[2])} "
              f"| {fmt(growth, 2)} | {verdict(growth is not None and growth <= MAX_GROWTH)} |")
    print()
    if missed:
        return "over: " + ", ".join(missed), True
    highest, where = max(growths)
    return f"highest {highest:.1f}x ({where})", False


def main(argv):
    if len(argv) not in (2, 4, 6):
        print(__doc__)
        return 2
    options = dict(zip(argv[2::2], argv[3::2]))
    if set(options) - {"--extension", "--calc"}:
        print(__doc__)
        return 2
    context, functions, times = bench_times(argv[1])
    print("## The budget of the linear functions\n")
    figures = [
        (f"our share of a Calc cell at most {100 * MAX_SHARE:.0f} %",
         share_figure(functions, times, options.get("--extension"), options.get("--calc"))),
        ("no heap allocation", allocation_figure(context, functions)),
        (f"250 characters at most {MAX_GROWTH:.0f}x the cost of 25",
         growth_figure(functions, times)),
    ]
    problems = context.get("workload problems")
    print("The budget, this run:")
    for number, (name, (summary, missed)) in enumerate(figures, start=1):
        state = "skipped" if missed is None else verdict(not missed)
        print(f"  {number}. {name}: {state.upper()}, {summary.removeprefix('skipped: ')}")
    if problems:
        print(f"  The benchmark's data does not suit: {problems}")
    return 1 if problems or any(missed for _, (_, missed) in figures) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
