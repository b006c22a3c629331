#!/usr/bin/python3
"""barfont in the real host: LibreOffice Calc loads the built library as a
legacy add-in, lists the legacy catalogue's functions, and every function
gives its exact FontString from a cell; the host's limits hold as
docs/calc.md states them: upper-case names only, no input of 256 bytes, formulas lost through
saving and reloading (and the repair), and U+FFFD under a UTF-8 locale.

usage: calc_host_test.py LIBRARY BARFONT_COMMAND

Runs Debian's /usr/bin/python3 (the one python3-uno serves). Exits 0 when
every check passed, 1 when any failed, and 77 (skipped) when soffice or the
uno module is missing. Functions that the library does not export yet are
skipped with a message.
"""

import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

# The helper modules sit in the source tree, which stays free of bytecode.
sys.dont_write_bytecode = True

from host_check import find_host  # noqa: E402  (beside this file)

SKIP = 77

FORMULA_COLUMN = 1
# Calc's error codes, as the cell's getError() gives them.
ERROR_NAME = 525  # "#NAME?"
ERROR_STRING_OVERFLOW = 513  # "Err:513"
ERROR_OPERATOR_MISSING = 509  # "Err:509"

# Function names that are also cell addresses (column EAN) in a sheet of
# 16,384 columns: Calc's loader reads them as references.
ADDRESS_NAMES = ("EAN8", "EAN13")


def hex_bytes(data):
    return " ".join(f"{b:02x}" for b in data)


def expected_from_cli(cli, function, text):
    done = subprocess.run([cli, "--hex", function, text.encode("utf-8")],
                          capture_output=True, timeout=30, check=False)
    line = done.stdout.decode("ascii").strip()
    return bytes.fromhex(line) if line else b""


class Checks:
    def __init__(self):
        self.failures = []
        self.passed = 0

    def expect(self, condition, message):
        if condition:
            self.passed += 1
        else:
            self.failures.append(message)
            print("FAIL:", message)


def cell_text_as_bytes(text):
    try:
        return text.encode("latin-1")
    except UnicodeEncodeError:
        return None


def check_cells(session, checks, exported, cli, cases):
    from calc_cases import CATALOGUE, FROM_CLI

    doc = session.new_spreadsheet()
    sheet = doc.Sheets.getByIndex(0)
    rows = []
    row = 0
    for host_name, entry, *_ in CATALOGUE:
        if entry not in exported:
            print(f"skipped: {host_name}: the library does not export {entry} yet")
            continue
        for label, value, expected in cases[host_name]:
            if expected is FROM_CLI:
                expected = expected_from_cli(cli, host_name, value)
                checks.expect(expected != b"", f"{host_name} {label}: barfont --hex gave "
                              "no FontString to compare with")
            source = sheet.getCellByPosition(0, row)
            if isinstance(value, float):
                source.setValue(value)
            elif value is not None:
                source.setString(value)
            # Typed as a user types it: only then does Calc match the name to
            # a legacy add-in function.
            sheet.getCellByPosition(FORMULA_COLUMN, row).FormulaLocal = f"={host_name}(A{row + 1})"
            rows.append((row, host_name, label, value, expected))
            row += 1
    doc.calculateAll()
    for row, host_name, label, value, expected in rows:
        cell = sheet.getCellByPosition(FORMULA_COLUMN, row)
        what = f"{host_name} {label} (input {value!r}, formula {cell.FormulaLocal})"
        error = cell.getError()
        if error != 0:
            checks.expect(False, f"{what}: error {error} ({cell.getString()})")
            continue
        got = cell_text_as_bytes(cell.getString())
        shown = hex_bytes(got) if got is not None else f"{cell.getString()!r}, not Latin-1"
        checks.expect(got == expected,
                      f"{what}:\n  expected {hex_bytes(expected)}\n  got      {shown}")
    counted = {}
    for _, host_name, *_ in rows:
        counted[host_name] = counted.get(host_name, 0) + 1
    for host_name, count in counted.items():
        print(f"{host_name}: {count} cells")
    doc.close(True)


def check_host_limits(session, checks, exported):
    """The host's own limits, as docs/calc.md states them."""
    if "soCode39" not in exported:
        return
    doc = session.new_spreadsheet()
    sheet = doc.Sheets.getByIndex(0)
    sheet.getCellByPosition(0, 0).setString("abc")
    sheet.getCellByPosition(0, 1).setString("x" * 256)
    lower = sheet.getCellByPosition(1, 0)
    lower.FormulaLocal = "=code39(A1)"
    through_api = sheet.getCellByPosition(2, 0)
    through_api.setFormula("=CODE39(A1)")
    too_long = sheet.getCellByPosition(1, 1)
    too_long.FormulaLocal = "=CODE39(A2)"
    checks.expect(lower.getError() == ERROR_NAME,
                  f"a lower-case name: expected #NAME?, got {lower.getString()!r}")
    checks.expect(through_api.getError() == ERROR_NAME,
                  f"setFormula: expected #NAME?, got {through_api.getString()!r}")
    checks.expect(too_long.getError() == ERROR_STRING_OVERFLOW,
                  f"a 256-byte text: expected Err:513, got {too_long.getString()!r}")
    doc.close(True)


# Under a UTF-8 locale the host converts the add-in's texts as UTF-8, both
# ways: every result byte above 127 shows as U+FFFD, and "\xe9" reaches the
# add-in as two bytes (CODE128B's check character is then "<", not the "?"
# of Latin-1).
UTF8_CASES = [
    ("CODE128", "soCode128", "Hello", "\ufffdHellol\ufffd "),
    ("I2OF5", "soI2of5", "1234", "\ufffd-C\ufffd "),
    ("CODE128B", "soCode128B", "\xe9", "\ufffd\xe9<\ufffd "),
]


def check_utf8_locale(soffice, library, checks, exported):
    """The locale limit: the same library in an office started under C.UTF-8."""
    from calc_session import CalcSession

    cases = [case for case in UTF8_CASES if case[1] in exported]
    if not cases:
        return
    session = CalcSession(soffice, library, locale="C.UTF-8")
    try:
        session.start()
        doc = session.new_spreadsheet()
        sheet = doc.Sheets.getByIndex(0)
        for row, (host_name, _, value, _) in enumerate(cases):
            sheet.getCellByPosition(0, row).setString(value)
            sheet.getCellByPosition(FORMULA_COLUMN, row).FormulaLocal = f"={host_name}(A{row + 1})"
        doc.calculateAll()
        for row, (host_name, _, value, expected) in enumerate(cases):
            got = sheet.getCellByPosition(FORMULA_COLUMN, row).getString()
            checks.expect(got == expected, f"under C.UTF-8, {host_name}({value!r}) shows "
                          f"{ascii(got)}, expected {ascii(expected)}")
        doc.close(True)
    except Exception as error:
        checks.expect(False, f"under C.UTF-8: {type(error).__name__}: {error}")
    finally:
        session.stop()


def saved_formulas(path):
    with zipfile.ZipFile(path) as ods:
        content = ods.read("content.xml").decode("utf-8")
    return re.findall(r'table:formula="([^"]*)"', content)


def replace_in_formulas(cells, search, replacement):
    """Edit ▸ Find & Replace with its defaults: search in formulas, Match case off."""
    descriptor = cells.createReplaceDescriptor()
    descriptor.SearchString = search
    descriptor.ReplaceString = replacement
    descriptor.SearchCaseSensitive = False
    return cells.replaceAll(descriptor)


def check_reload(session, checks, exported):
    """A sheet saved and loaded again. The file keeps every formula as typed,
    but the loader does not match the names to the add-in: all but two come
    back in lower case, showing their saved value until a recalculation gives
    #NAME?; EAN8 and EAN13, read as cell addresses, show Err:509 at once.
    docs/calc.md's repair, one Find & Replace of NAME( by NAME( per function,
    gives every cell its value again."""
    import uno
    from calc_cases import CATALOGUE, CASES
    from calc_session import _property

    doc = session.new_spreadsheet()
    sheet = doc.Sheets.getByIndex(0)
    rows = []
    for host_name, entry, *_ in CATALOGUE:
        if entry not in exported:
            continue
        _, value, _ = next(c for c in CASES[host_name] if isinstance(c[1], str) and c[2])
        row = len(rows)
        sheet.getCellByPosition(0, row).setString(value)
        sheet.getCellByPosition(FORMULA_COLUMN, row).FormulaLocal = f"={host_name}(A{row + 1})"
        rows.append((row, host_name))
    if not rows:
        doc.close(True)
        return
    doc.calculateAll()
    computed = [sheet.getCellByPosition(FORMULA_COLUMN, row).getString() for row, _ in rows]
    folder = tempfile.mkdtemp(prefix="barfont-reload-")
    path = os.path.join(folder, "reload.ods")
    url = uno.systemPathToFileUrl(path)
    doc.storeToURL(url, (_property("FilterName", "calc8"),))
    doc.close(True)

    saved = saved_formulas(path)
    typed = [f"of:={host_name}([.A{row + 1}])" for row, host_name in rows]
    checks.expect(saved == typed, f"the file keeps the formulas {saved}, expected {typed}")

    doc = session.desktop.loadComponentFromURL(url, "_blank", 0,
                                               (_property("Hidden", True),))
    sheet = doc.Sheets.getByIndex(0)

    def cell(row):
        return sheet.getCellByPosition(FORMULA_COLUMN, row)

    def shown(row):
        return f"{cell(row).FormulaLocal} shows {cell(row).getString()!r}"

    for (row, host_name), value in zip(rows, computed):
        if host_name in ADDRESS_NAMES:
            checks.expect(cell(row).FormulaLocal == f"={host_name}(A{row + 1})"
                          and cell(row).getError() == ERROR_OPERATOR_MISSING,
                          f"reloaded {host_name}: {shown(row)}, expected Err:509")
        else:
            checks.expect(cell(row).FormulaLocal == f"={host_name.lower()}(A{row + 1})"
                          and cell(row).getError() == 0 and cell(row).getString() == value,
                          f"reloaded {host_name}: {shown(row)}, expected the name in lower "
                          "case and the saved value")
    doc.calculateAll()
    for row, host_name in rows:
        expected = ERROR_OPERATOR_MISSING if host_name in ADDRESS_NAMES else ERROR_NAME
        checks.expect(cell(row).getError() == expected,
                      f"reloaded {host_name}, recalculated: {shown(row)}, "
                      f"expected error {expected}")

    formulas = sheet.getCellRangeByPosition(FORMULA_COLUMN, 0, FORMULA_COLUMN, len(rows) - 1)
    for _, host_name in rows:
        replaced = replace_in_formulas(formulas, f"{host_name.lower()}(", f"{host_name}(")
        checks.expect(replaced == 1, f"Find & Replace of {host_name}( replaced {replaced} cells")
    doc.calculateAll()
    for (row, host_name), value in zip(rows, computed):
        checks.expect(cell(row).getError() == 0 and cell(row).getString() == value,
                      f"{host_name} after Find & Replace: {shown(row)}, expected {value!r}")
    doc.close(True)
    shutil.rmtree(folder, ignore_errors=True)
    print(f"reload: {len(rows)} functions saved, loaded and repaired")


def check_function_list(session, checks, exported):
    from calc_cases import CATALOGUE

    descriptions = session.create("com.sun.star.sheet.FunctionDescriptions")
    ours = {}
    for index in range(descriptions.getCount()):
        entry = {p.Name: p.Value for p in descriptions.getByIndex(index)}
        # The host appends the library's URL to the description of each of
        # its functions; that tells ours from Calc's own.
        field, marker, source = entry["Description"].partition("\n( AddIn: ")
        if marker:
            checks.expect(source == session.addin_url + " )",
                          f"{entry['Name']} comes from {source!r}, not our copy")
            ours[entry["Name"]] = (field, entry["Arguments"])
    names = [row[0] for row in CATALOGUE]
    checks.expect(sorted(ours) == sorted(names),
                  f"the function list shows {sorted(ours)}, expected {sorted(names)}")

    def same_up_to_padding(shown, text):
        # The host shows each 256-byte field whole: the text and its NUL bytes.
        return shown.rstrip("\0") == text and set(shown[len(text):]) <= {"\0"}

    for host_name, _, description, argument, argument_description in CATALOGUE:
        if host_name not in ours:
            continue
        shown, arguments = ours[host_name]
        checks.expect(same_up_to_padding(shown, description),
                      f"{host_name}: description {shown.rstrip(chr(0))!r}, "
                      f"expected {description!r}")
        checks.expect(len(arguments) == 1, f"{host_name}: {len(arguments)} arguments shown")
        if arguments:
            checks.expect(same_up_to_padding(arguments[0].Name, argument)
                          and same_up_to_padding(arguments[0].Description, argument_description)
                          and not arguments[0].IsOptional,
                          f"{host_name}: argument {arguments[0].Name.rstrip(chr(0))!r}: "
                          f"{arguments[0].Description.rstrip(chr(0))!r}, expected "
                          f"{argument!r}: {argument_description!r}")
    print(f"function list: {len(ours)} functions of the add-in")


def exported_entry_points(library):
    from calc_cases import CATALOGUE

    addin = ctypes.CDLL(library, mode=ctypes.RTLD_LOCAL)
    return {entry for _, entry, *_ in CATALOGUE if hasattr(addin, entry)}


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    library, cli = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    soffice, why_not = find_host()
    if soffice is None:
        print(f"skipped: {why_not}")
        return SKIP
    from calc_cases import CASES, EAN8_REFUSAL
    from calc_session import CalcSession
    exported = exported_entry_points(library)
    checks = Checks()
    started = time.monotonic()
    session = CalcSession(soffice, library)
    try:
        session.start()
        print(f"soffice ready after {time.monotonic() - started:.1f} s")
        check_function_list(session, checks, exported)
        check_cells(session, checks, exported, cli, CASES)
        check_host_limits(session, checks, exported)
        check_reload(session, checks, exported)
    except Exception as error:  # a broken bridge or office ends the test, not the cleanup
        checks.expect(False, f"{type(error).__name__}: {error}")
    finally:
        clean = session.stop()
    log = session.output
    checks.expect(clean, "soffice did not end through its desktop; it was killed")
    check_utf8_locale(soffice, library, checks, exported)
    if "soEAN8" in exported:
        # The refusal message goes to the host's standard output.
        checks.expect(EAN8_REFUSAL.decode("ascii") in log,
                      "the EAN-8 refusal message is missing from soffice's output")
    print(f"soffice output:\n{log}")
    print(f"{checks.passed} checks passed, {len(checks.failures)} failed, "
          f"{time.monotonic() - started:.1f} s")
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
