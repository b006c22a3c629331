#!/usr/bin/python3
"""Format > Barcode in Calc's cell context menu, on screen: Calc with the
extension on an Xvfb display, a right click (xdotool) on a cell of CODE128.
The menu must hold Barcode... right after Format Cells..., and choosing it
must run the command: its dialog opens, and OK formats the cell. The row
header's context menu, which is not a cell's, must not hold it.

usage: context_menu_test.py OXT

Exits 0 when every check passed, 1 when any failed, and 77 (skipped) when
LibreOffice, the uno module, Xvfb, xwd or xdotool is missing.
"""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True

from harness import SKIP, office_on_screen, ready  # noqa: E402  (beside this file)

LOCALE = "C.UTF-8"
ENTRY = "Barcode..."
OPEN_TIMEOUT_S = 30


def popup_menu(toolkit):
    """The names of the entries of the open context menu and its accessible
    context, or (None, None) when none opens."""
    from com.sun.star.accessibility.AccessibleRole import POPUP_MENU
    deadline = time.monotonic() + OPEN_TIMEOUT_S
    while time.monotonic() < deadline:
        for index in range(toolkit.getTopWindowCount()):
            context = toolkit.getTopWindow(index).getAccessibleContext()
            if context.getAccessibleRole() == POPUP_MENU:
                children = [context.getAccessibleChild(i).getAccessibleContext()
                            for i in range(context.getAccessibleChildCount())]
                return [child.getAccessibleName() for child in children], children
        time.sleep(0.2)
    return None, None


def cell_box(frame_window, row, column):
    """(x, y, width, height) of a cell on the screen, through the
    spreadsheet's accessible table."""
    from com.sun.star.accessibility.AccessibleRole import TABLE
    pending = [frame_window.getAccessibleContext()]
    while pending:
        context = pending.pop()
        if context.getAccessibleRole() == TABLE:
            cell = context.getAccessibleCellAt(row, column).getAccessibleContext()
            where, size = cell.getLocationOnScreen(), cell.getSize()
            return where.X, where.Y, size.Width, size.Height
        pending += [context.getAccessibleChild(i).getAccessibleContext()
                    for i in range(min(context.getAccessibleChildCount(), 200))]
    raise RuntimeError("no accessible table in the Calc window")


def xdotool(display, *arguments):
    subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display), check=True,
                   timeout=30)


def close_menu(display):
    xdotool(display, "key", "Escape")
    time.sleep(1)


def check_menus(session, doc, display):
    from format_dialog_test import accessible_names, open_dialog
    failures = []
    toolkit = session.create("com.sun.star.awt.Toolkit")
    cell = doc.Sheets.getByIndex(0).getCellByPosition(1, 1)
    x, y, width, height = cell_box(doc.CurrentController.Frame.ContainerWindow, 1, 1)

    # Left of column A: the row header of row 2.
    xdotool(display, "mousemove", str(x - width - 8), str(y + height // 2), "click", "3")
    names, _ = popup_menu(toolkit)
    if names is None or ENTRY in names or "Row Height..." not in names:
        failures.append(f"row header's context menu: {names}")
    close_menu(display)

    xdotool(display, "mousemove", str(x + width // 2), str(y + height // 2), "click", "3")
    names, entries = popup_menu(toolkit)
    if names is None:
        return failures + ["no context menu on B2"]
    if ENTRY not in names or names.index(ENTRY) != names.index("Format Cells...") + 1:
        close_menu(display)
        return failures + [f"{ENTRY!r} not after 'Format Cells...' in the cell's menu: {names}"]
    if names.count(ENTRY) != 1:
        failures.append(f"{ENTRY!r} {names.count(ENTRY)} times in the cell's menu")
    entries[names.index(ENTRY)].doAccessibleAction(0)
    dialog = open_dialog(toolkit)
    if dialog is None:
        return failures + [f"{ENTRY!r} opened no Format Barcode dialog"]
    time.sleep(1)
    button = next((context for name, context in accessible_names(dialog) if name == "OK"), None)
    if button is None:
        dialog.endExecute()
        return failures + ["no OK button in the dialog"]
    button.doAccessibleAction(0)
    deadline = time.monotonic() + OPEN_TIMEOUT_S
    while cell.CharFontName != "barfont Code 128" and time.monotonic() < deadline:
        time.sleep(0.2)
    if cell.CharFontName != "barfont Code 128":
        failures.append(f"after OK, B2 is in {cell.CharFontName!r}")
    return failures


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    oxt = os.path.abspath(argv[1])
    soffice = ready((("Xvfb", "xvfb"), ("xwd", "x11-apps"), ("xdotool", "xdotool")))
    if soffice is None:
        return SKIP
    with office_on_screen(soffice, oxt, LOCALE) as (session, display):
        doc = session.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, ())
        doc.Sheets.getByIndex(0).getCellByPosition(1, 1).FormulaLocal = '=code128("Hello")'
        doc.calculateAll()
        time.sleep(1)  # painted
        failures = check_menus(session, doc, display)
        doc.close(True)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"{ENTRY!r} follows Format Cells... in the cell's context menu only, and runs the command")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
