#!/usr/bin/python3
"""A user's LibreOffice profile across the package's life: while the package
is installed, an office started on the profile lists the barfont functions
and a formula gives its FontString; after the purge, the same profile, used
before, lists none of them and the formula gives #NAME?.

usage: profile_check.py installed|purged LIBREOFFICE_TESTS PROFILE_FOLDER

Exits 0 when the office behaved as the package's state says, 1 otherwise,
77 when there is no office.
"""

import os
import sys

sys.dont_write_bytecode = True

SKIP = 77
LOCALE = "C.UTF-8"
ERROR_NAME = 525  # "#NAME?"


def main(argv):
    if len(argv) != 4 or argv[1] not in ("installed", "purged"):
        print(__doc__)
        return 2
    installed = argv[1] == "installed"
    sys.path.insert(0, os.path.abspath(argv[2]))
    root = os.path.abspath(argv[3])
    from calc_cases import CATALOGUE
    from calc_session import CalcSession
    from host_check import find_host

    soffice, why_not = find_host()
    if soffice is None:
        print(f"skipped: {why_not}")
        return SKIP
    os.makedirs(root, exist_ok=True)
    names = {row[0] for row in CATALOGUE}
    session = CalcSession(soffice, None, locale=LOCALE, root=root)
    try:
        session.start()
        descriptions = session.create("com.sun.star.sheet.FunctionDescriptions")
        listed = set()
        for index in range(descriptions.getCount()):
            entry = {p.Name: p.Value for p in descriptions.getByIndex(index)}
            if entry["Name"] in names:
                listed.add(entry["Name"])
        doc = session.new_spreadsheet()
        cell = doc.Sheets.getByIndex(0).getCellByPosition(0, 0)
        cell.setFormula('=CODE128("Hello")')
        doc.calculateAll()
        error, text = cell.getError(), cell.getString()
        doc.close(True)
    finally:
        session.stop(keep=True)
    state = "installed" if installed else "purged"
    print(f"{state}: the used profile lists {len(listed)} of the {len(names)} functions; "
          f"=CODE128(\"Hello\") gives {('error %d' % error) if error else repr(text)}")
    if installed:
        # The extension closes its FontStrings with a no-break space.
        return 0 if listed == names and not error and text == "\u00ccHellol\u00ce\u00a0" else 1
    return 0 if not listed and error == ERROR_NAME else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
