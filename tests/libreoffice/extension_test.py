#!/usr/bin/python3
"""The extension in the real host: a headless Calc under a UTF-8 locale, in a
fresh profile with no legacy add-in, gets barfont.oxt, lists every function
of `barfont --list` with the description and arguments it says, gives the
result of every one but the 2D ones (which have tests of their own) from
cells whatever the case of the name and whichever way the formula was
entered, and keeps every barcode through saving (as .ods, .xlsx
and .xls), quitting and loading the file in a new office: each cell as it was
saved, before any recalculation, and recalculated. A program over a bridge
calls the component with the extension's types from the .oxt's barfont.rdb
(bridge_client.py), and loses its bridge without them.

A second sheet calls every linear function with and without its strict
argument (as a number, TRUE(), an empty cell, a formula's own text), and
expects an error value exactly where `barfont --strict` refuses the text.

usage: extension_test.py OXT LIBRARY [CLI] [--installed]

LIBRARY is libbarfont.so, whose entry points give the expected FontStrings;
CLI the barfont command (by default the one on PATH), which lists the
functions and gives the strict sheet's FontStrings.
With --installed the extension is not added: the office must already have it
(installed for all users). Runs Debian's /usr/bin/python3 (the one
python3-uno serves). Exits 0 when every check passed, 1 when any failed, and
77 (skipped) when soffice or the uno module is missing.
"""

import os
import shutil
import sys
import time

sys.dont_write_bytecode = True

from calc_host_test import Checks  # noqa: E402  (beside this file)
from host_check import find_host  # noqa: E402

SKIP = 77
LOCALE = "C.UTF-8"
SERVICE = "ORG.BARFONT.BARCODES"
# Column A holds the input; each formula column enters the formula one way.
FORMULA_WAYS = [
    ("setFormula", str.upper), ("setFormula", str.lower), ("setFormula", str.capitalize),
    ("FormulaLocal", str.upper), ("FormulaLocal", str.lower), ("FormulaLocal", str.capitalize),
]
ISERROR_COLUMN = len(FORMULA_WAYS) + 1
# The file formats whose reload must keep every formula.
SAVED_AS = [("barcodes.ods", "calc8"), ("barcodes.xlsx", "Calc MS Excel 2007 XML"),
            ("barcodes.xls", "MS Excel 97")]


def shown(cell):
    """What a cell shows, as ("text", string) or ("error", code)."""
    error = cell.getError()
    return ("error", error) if error else ("text", cell.getString())


def check_function_list(session, checks, functions):
    """Every function of the registry in the function list, once, with its
    description and arguments."""
    descriptions = session.create("com.sun.star.sheet.FunctionDescriptions")
    names = {f.name for f in functions}
    seen = {}
    for index in range(descriptions.getCount()):
        entry = {p.Name: p.Value for p in descriptions.getByIndex(index)}
        if entry["Name"] in names:
            seen.setdefault(entry["Name"], []).append(entry)
    for function in functions:
        name = function.name
        entries = seen.get(name, [])
        checks.expect(len(entries) == 1, f"the function list shows {name} {len(entries)} times")
        if len(entries) != 1:
            continue
        entry = entries[0]
        checks.expect(entry["Description"] == function.description,
                      f"{name}: description {entry['Description']!r}, "
                      f"expected {function.description!r}")
        arguments = tuple((a.Name, a.Description, a.IsOptional) for a in entry["Arguments"])
        checks.expect(arguments == function.arguments,
                      f"{name}: arguments {arguments}, expected {function.arguments}")
    print(f"function list: {sum(len(e) for e in seen.values())} of our functions")


def split_stem(value):
    """A case's input and the text of its second argument, or None."""
    return value if isinstance(value, tuple) else (value, None)


def call_of(function, row, stem):
    """The call's text after the function name, as getFormula gives it."""
    second = "" if stem is None else ';"' + stem.replace('"', '""') + '"'
    return f"(A{row + 1}{second})"


def fill_sheet(sheet, cells):
    for row, (function, _, value, _) in enumerate(cells):
        source = sheet.getCellByPosition(0, row)
        value, stem = split_stem(value)
        if isinstance(value, float):
            source.setValue(value)
        elif value is not None:
            source.setString(value)
        for column, (way, case) in enumerate(FORMULA_WAYS, start=1):
            formula = f"={case(function)}{call_of(function, row, stem)}"
            cell = sheet.getCellByPosition(column, row)
            if way == "setFormula":
                cell.setFormula(formula)
            else:
                cell.FormulaLocal = formula
        sheet.getCellByPosition(ISERROR_COLUMN, row).FormulaLocal = f"=ISERROR(B{row + 1})"


def check_sheet(sheet, cells, checks, when):
    from extension_cases import ERROR, ERROR_ILLEGAL_ARGUMENT

    for row, (function, label, value, expected) in enumerate(cells):
        value, stem = split_stem(value)
        kept = sheet.getCellByPosition(0, row).getString()
        if isinstance(value, str) and kept != value:
            # ODF keeps a tab in a cell as a tab element, which Calc reads
            # back otherwise: the formulas then see another input.
            print(f"not checked {when}: {function} {label}: Calc keeps the input "
                  f"{value!r} as {kept!r}")
            continue
        want = ("error", ERROR_ILLEGAL_ARGUMENT) if expected is ERROR else ("text", expected)
        for column, (way, case) in enumerate(FORMULA_WAYS, start=1):
            cell = sheet.getCellByPosition(column, row)
            got = shown(cell)
            checks.expect(got == want,
                          f"{when}: {function} {label} (input {value!r}), {way} "
                          f"{case(function)}: expected {want!r}, got {got!r}")
            checks.expect(cell.getFormula() == f"={SERVICE}.{function}{call_of(function, row, stem)}",
                          f"{when}: {function} {label}, {way}: formula {cell.getFormula()!r}")
        caught = sheet.getCellByPosition(ISERROR_COLUMN, row).getValue() == 1.0
        checks.expect(caught == (expected is ERROR),
                      f"{when}: {function} {label}: ISERROR gives {caught}")


def check_changed_inputs(sheet, cells, legacy, checks, when):
    """A new text in the first input cell of every function changes its
    barcodes, computed by the reloaded formulas."""
    from extension_cases import changed_input

    done = set()
    for row, (function, *_) in enumerate(cells):
        if function in done:
            continue
        done.add(function)
        text, expected = changed_input(function, legacy)
        sheet.getCellByPosition(0, row).setString(text)
        for column in range(1, len(FORMULA_WAYS) + 1):
            got = shown(sheet.getCellByPosition(column, row))
            checks.expect(got == ("text", expected),
                          f"{when}: {function} of a new input {text}: got {got!r}, "
                          f"expected {expected!r}")
        local = sheet.getCellByPosition(4, row).FormulaLocal
        checks.expect(local == f"={function}(A{row + 1})",
                      f"{when}: {function} shows the formula {local!r}")


# The strict sheet: A the text, B an empty cell, then each formula with the
# argument it gets (None: left out) and whether it is strict.
STRICT_FORMULAS = [("A{n};1", True), ("A{n};0", False), ("A{n};B{n}", False),
                   ("A{n};TRUE()", True), ("A{n}", False), ("{literal};1", True),
                   ("{literal}", False)]


def strict_formula(function, arguments, n, text):
    literal = '"' + text.replace('"', '""') + '"'
    return f"={function}({arguments.format(n=n, literal=literal)})"


def fill_strict_sheet(sheet, cells):
    for row, (function, text, _, _) in enumerate(cells):
        sheet.getCellByPosition(0, row).setString(text)
        for column, (arguments, _) in enumerate(STRICT_FORMULAS, start=2):
            sheet.getCellByPosition(column, row).setFormula(
                strict_formula(function, arguments, row + 1, text))


def check_strict_sheet(sheet, cells, checks, when):
    """Each cell as the command says, and each formula as entered: one
    without the argument keeps its one argument."""
    from extension_cases import ERROR, ERROR_ILLEGAL_ARGUMENT

    for row, (function, text, loose, strict) in enumerate(cells):
        for column, (arguments, is_strict) in enumerate(STRICT_FORMULAS, start=2):
            expected = strict if is_strict else loose
            want = ("error", ERROR_ILLEGAL_ARGUMENT) if expected is ERROR else ("text", expected)
            cell = sheet.getCellByPosition(column, row)
            got = shown(cell)
            formula = strict_formula(f"{SERVICE}.{function}", arguments, row + 1, text)
            checks.expect(got == want, f"{when}: {formula[1:]} of {text!r}: expected {want!r}, "
                                       f"got {got!r}")
            checks.expect(cell.getFormula() == formula,
                          f"{when}: formula {cell.getFormula()!r}, expected {formula!r}")


def check_bridge_client(session, oxt, checks):
    """bridge_client.py, as docs/calc.md shows it, with and without the
    extension's types."""
    import subprocess
    import zipfile

    rdb = os.path.join(session.root, "barfont.rdb")
    with zipfile.ZipFile(oxt) as package, open(rdb, "wb") as out:
        out.write(package.read("barfont.rdb"))
    client = [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                           "bridge_client.py"), session.pipe]
    done = subprocess.run(client + [rdb], capture_output=True, timeout=60)
    lines = done.stdout.decode("utf-8").splitlines()
    want = [repr("\u00ccHellol\u00ce\u00a0"),
            "EAN13: the text holds 20 digits, more than the 12, the check digit and an add-on "
            "of 2 or 5 that the barcode carries",
            'EAN13: "1234567890123" will scan as "1234567890128"']
    checks.expect(done.returncode == 0 and lines == want,
                  f"bridge client with barfont.rdb: status {done.returncode}, {lines}, "
                  f"{done.stderr.decode(errors='replace')[-300:]}")
    done = subprocess.run(client, capture_output=True, timeout=60)
    checks.expect(done.returncode != 0 and b"disposed" in done.stderr,
                  f"bridge client without the types: status {done.returncode}")


def check_optional_arguments(doc, checks):
    """IMB's routing code as its second argument: a text, a number, a cell
    left empty, an argument left out, and a wrong length refused."""
    from extension_cases import ERROR_ILLEGAL_ARGUMENT, IMB_EXAMPLE, IMB_TRACKING_ONLY

    sheet = doc.Sheets.getByIndex(0)
    tracking = "01234567094987654321"
    # 12345 as a number: the ZIP code 12345.
    five = "DTDAATDAAAFAAFDAAFDTFFDTATTTFTFTAFADTTATDDFFFTATTTFDTTTTADAADDFTT"
    rows = [
        ("a text", "01234567891", f"\u00a0{IMB_EXAMPLE}\u00a0"),
        ("a number cell", 12345.0, f"\u00a0{five}\u00a0"),
        ("an empty cell", None, f"\u00a0{IMB_TRACKING_ONLY}\u00a0"),
        ("4 digits", "1234", ("error", ERROR_ILLEGAL_ARGUMENT)),
    ]
    for row, (_, routing, _) in enumerate(rows):
        sheet.getCellByPosition(0, row).setString(tracking)
        source = sheet.getCellByPosition(1, row)
        if isinstance(routing, float):
            source.setValue(routing)
        elif routing is not None:
            source.setString(routing)
        sheet.getCellByPosition(2, row).setFormula(f"=IMB(A{row + 1};B{row + 1})")
    left_out = sheet.getCellByPosition(3, 0)
    left_out.setFormula("=IMB(A1)")
    doc.calculateAll()
    for row, (label, _, expected) in enumerate(rows):
        want = expected if isinstance(expected, tuple) else ("text", expected)
        got = shown(sheet.getCellByPosition(2, row))
        checks.expect(got == want, f"IMB with the routing code as {label}: got {got!r}, "
                                   f"expected {want!r}")
    got = shown(left_out)
    checks.expect(got == ("text", f"\u00a0{IMB_TRACKING_ONLY}\u00a0"),
                  f"IMB with the routing code left out: got {got!r}")


def run(soffice, oxt, library, cli, installed, checks):
    import uno
    from calc_session import CalcSession, _property
    from extension_cases import Legacy, expected_cells, strict_cells
    from function_list import listed_functions

    functions = listed_functions(cli)
    legacy = Legacy(library, functions)
    cells = expected_cells(legacy, functions)
    strict = strict_cells(cli)
    if installed:
        session = CalcSession(soffice, None, locale=LOCALE)
    else:
        session = CalcSession.with_extension(soffice, oxt, LOCALE)
    saved = [(os.path.join(session.root, name), filter_name) for name, filter_name in SAVED_AS]
    outputs = []
    try:
        session.start()
        if not installed:
            checks.expect("org.barfont.extension" in session.extension_identifiers(),
                          "the extension manager does not list org.barfont.extension")
        check_function_list(session, checks, functions)
        if not installed:
            check_bridge_client(session, oxt, checks)
        doc = session.new_spreadsheet()
        sheet = doc.Sheets.getByIndex(0)
        fill_sheet(sheet, cells)
        doc.Sheets.insertNewByName("Strict", 1)
        fill_strict_sheet(doc.Sheets.getByName("Strict"), strict)
        doc.calculateAll()
        check_sheet(sheet, cells, checks, "entered")
        check_strict_sheet(doc.Sheets.getByName("Strict"), strict, checks, "entered")
        for path, filter_name in saved:
            doc.storeToURL(uno.systemPathToFileUrl(path), (_property("FilterName", filter_name),))
        doc.close(True)
        doc = session.new_spreadsheet()
        check_optional_arguments(doc, checks)
        doc.close(True)
    finally:
        session.stop(keep=True)
        outputs.append(session.output)

    session = CalcSession(soffice, None, locale=LOCALE, root=session.root)
    try:
        session.start()
        for path, _ in saved:
            doc = session.desktop.loadComponentFromURL(
                uno.systemPathToFileUrl(path), "_blank", 0, (_property("Hidden", True),))
            sheet = doc.Sheets.getByIndex(0)
            name = os.path.basename(path)
            check_sheet(sheet, cells, checks, f"loaded from {name}, before recalculation")
            check_strict_sheet(doc.Sheets.getByName("Strict"), strict, checks,
                               f"loaded from {name}, before recalculation")
            doc.calculateAll()
            check_sheet(sheet, cells, checks, f"reloaded from {name}")
            check_strict_sheet(doc.Sheets.getByName("Strict"), strict, checks,
                               f"reloaded from {name}")
            check_changed_inputs(sheet, cells, legacy, checks, os.path.basename(path))
            doc.close(True)
    finally:
        session.stop()
        outputs.append(session.output)
    print(f"{len(cells)} inputs, each through {len(FORMULA_WAYS)} formulas; "
          f"{len(strict)} texts, each through {len(STRICT_FORMULAS)} with or without strict")
    return "".join(outputs)


def main(argv):
    args = [a for a in argv[1:] if a != "--installed"]
    if len(args) not in (2, 3):
        print(__doc__)
        return 2
    oxt, library = (os.path.abspath(a) for a in args[:2])
    cli = os.path.abspath(args[2]) if len(args) == 3 else shutil.which("barfont")
    if cli is None:
        print("no barfont command on PATH, which the strict sheet needs")
        return 2
    soffice, why_not = find_host()
    if soffice is None:
        print(f"skipped: {why_not}")
        return SKIP
    from calc_cases import EAN8_REFUSAL

    checks = Checks()
    started = time.monotonic()
    output = ""
    try:
        output = run(soffice, oxt, library, cli, "--installed" in argv, checks)
    except Exception as error:  # a broken bridge or office ends the test, not the cleanup
        checks.expect(False, f"{type(error).__name__}: {error}")
    checks.expect(EAN8_REFUSAL.decode("ascii") not in output,
                  "the EAN-8 refusal message reached soffice's output")
    print(f"{checks.passed} checks passed, {len(checks.failures)} failed, "
          f"{time.monotonic() - started:.1f} s")
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
