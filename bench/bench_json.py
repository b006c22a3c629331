"""What the table scripts share: the runs of a Google Benchmark JSON output,
and the pieces of a Markdown table."""
import json


def load(path):
    """The run's context and the runs that stand for each benchmark, in the
    order the benchmarks were registered (they may have run in random order):
    with repetitions the median, without them the run itself."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    runs = [run for run in data["benchmarks"]
            if run.get("run_type") != "aggregate" or run.get("aggregate_name") == "median"]
    runs.sort(key=lambda run: run.get("family_index", 0))
    return data.get("context", {}), runs


def header(*columns):
    """A Markdown table's first two lines: the first column left-aligned, the
    numbers after it right-aligned."""
    print("| " + " | ".join(columns) + " |")
    print("|---|" + "--:|" * (len(columns) - 1))


def fmt(value, digits=0):
    return "-" if value is None else f"{value:.{digits}f}"


def ratio(a, b):
    return a / b if a is not None and b else None

