"""The functions of the registry, as the command lists them: `barfont --list`
names them, `barfont --list FUNCTION...` says for each its entry point,
description, result and the worksheet function's arguments as Calc lists
them (the extension's strict argument among them).
"""

import subprocess
from dataclasses import dataclass


@dataclass(frozen=True)
class Function:
    name: str
    entry_point: str      # "" for a function the legacy add-in does not have
    description: str
    result: str           # "linear", "2D" or "plain text"
    family: str           # the font family that draws it, "" for plain text
    arguments: tuple      # (name, description, optional), in order

    @property
    def legacy(self):
        return self.entry_point != ""


def _command(cli, *args):
    done = subprocess.run([cli, "--list", *args], capture_output=True, timeout=30, check=False)
    if done.returncode != 0:
        raise AssertionError(f"barfont --list {' '.join(args)}: status {done.returncode}, "
                             f"{done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8").splitlines()


def listed_functions(cli):
    """Every function, in the registry's order."""
    names = [line.split()[0] for line in _command(cli)]
    functions = []
    for line in _command(cli, *names):
        if not line.startswith(" "):
            name, entry, description = line.split(None, 2)
            functions.append({"name": name, "entry_point": "" if entry == "-" else entry,
                              "description": description, "arguments": []})
            continue
        way, text = line.split(None, 1)
        if way == "result":
            result, _, family = text.partition(", font family ")
            functions[-1].update(result=result, family=family)
        else:
            name, description = text.split(": ", 1)
            functions[-1]["arguments"].append((name, description, way != "TEXT"))
    listed = [Function(**{**f, "arguments": tuple(f["arguments"])}) for f in functions]
    if [f.name for f in listed] != names:
        raise AssertionError(f"barfont --list FUNCTION... lists {[f.name for f in listed]}, "
                             f"barfont --list {names}")
    return listed
