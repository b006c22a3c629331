#!/usr/bin/env python3
"""Prints the benchmark's ratio tables (Markdown) from its JSON output and
checks the targets: every entry point at least 20 times faster than zint's
encode of the same data, a 250-character input at most 15 times the cost of a
25-character one, and no heap allocation inside an entry-point call.

Usage: bench_table.py BENCH.json   (exit status 1 when a target is missed)
"""
import sys

from bench_json import fmt, header, load, ratio

MIN_SPEEDUP = 20.0
MAX_GROWTH = 15.0
LENGTHS = ("len25", "len100", "len250")


def by_function(path):
    context, runs = load(path)
    functions = {}
    for run in runs:
        function, case, way = run["run_name"].split("/")
        functions.setdefault(function, {}).setdefault(case, {})[way] = run
    return context, functions


def ns(run):
    return run["cpu_time"] if run and "error_occurred" not in run else None


def cut(zint_run):
    """zint took only part of the text: its limits cut it, or it cannot carry
    the separators or the frame characters that we drop."""
    return zint_run is not None and zint_run.get("whole", 1.0) < 0.5


def main(path):
    context, runs = by_function(path)
    misses = []
    header("Function", "barfont ns", "zint ns", "zint ÷ barfont",
           "lowest zint ÷ barfont, whole lengths", "barfont ÷ floor", "25 ch ns", "100 ch ns",
           "250 ch ns", "250 ÷ 25", "allocations")
    # The benchmark names the catalogue's order in the run's context.
    order = context.get("functions", "").split()
    ordered = sorted(runs, key=lambda f: order.index(f) if f in order else len(order))
    for function in ordered:
        cases = runs[function]
        typical = cases.get("typical", {})
        ours = ns(typical.get("barfont"))
        zint = ns(typical.get("zint"))
        speedups = []  # typical data, and every length that zint took whole
        for case in ("typical",) + LENGTHS:
            c = cases.get(case, {})
            s = ratio(ns(c.get("zint")), ns(c.get("barfont")))
            if s is not None and (case == "typical" or not cut(c.get("zint"))):
                speedups.append((s, case))
        # What the 20x check judged at the lengths: the lowest, and where.
        lowest_long = min((s for s in speedups if s[1] != "typical"), default=None)
        long_text = ("-" if lowest_long is None
                     else f"{fmt(lowest_long[0], 1)} ({lowest_long[1].removeprefix('len')})")
        lengths = [ns(cases.get(case, {}).get("barfont")) for case in LENGTHS]
        growth = ratio(lengths[2], lengths[0])
        allocations = max((cases[c]["barfont"].get("allocs", 0.0) for c in cases
                           if "barfont" in cases[c] and ns(cases[c]["barfont"]) is not None),
                          default=None)
        print(f"| {function} | {fmt(ours, 1)} | {fmt(zint)} | {fmt(ratio(zint, ours), 1)} | {long_text} "
              f"| {fmt(ratio(ours, ns(typical.get('floor'))), 1)} | {fmt(lengths[0], 1)} "
              f"| {fmt(lengths[1], 1)} | {fmt(lengths[2], 1)} | {fmt(growth, 2)} "
              f"| {fmt(allocations, 0)} |")

        if any(ns(cases.get(c, {}).get("barfont")) is None for c in ("typical",) + LENGTHS):
            misses.append(f"{function}: a run failed (see the benchmark's output)")
        for s, case in speedups:
            if s < MIN_SPEEDUP:
                misses.append(f"{function} {case}: {s:.1f}x faster than zint, short of "
                              f"{MIN_SPEEDUP:.0f}x by {MIN_SPEEDUP / s:.2f}x")
        if growth is not None and growth > MAX_GROWTH:
            misses.append(f"{function}: 250 characters cost {growth:.1f}x 25 characters "
                          f"(at most {MAX_GROWTH:.0f}x)")
        if allocations:
            misses.append(f"{function}: {allocations:g} heap allocations per call")

    print()
    print("zint ÷ barfont and 250 ÷ 25 compare CPU times of one run. The lowest ratio at the "
          "lengths of 25, 100 and 250 characters counts only those at which zint took the whole "
          "text, as the 20x check does, and names that length; \"-\" where zint took none whole "
          "(its length limits, or separators it cannot carry). Allocations: the most counted in "
          "any one call.")
    if context.get("skipped"):
        print(f"No workload, skipped: {context['skipped']}")
    print()
    if misses:
        print("Targets missed:")
        for miss in misses:
            print(f"- {miss}")
        return 1
    print(f"Targets hold: every function at least {MIN_SPEEDUP:.0f}x faster than zint, "
          f"250 characters at most {MAX_GROWTH:.0f}x the cost of 25, no allocation.")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
