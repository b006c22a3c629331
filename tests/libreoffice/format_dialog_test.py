#!/usr/bin/python3
"""The dialog of Format > Barcode, on screen: Calc with the extension on an
Xvfb display, the command dispatched without a print size on cells of
CODE128, EAN13 and QRCODE. The dialog must open, titled Format Barcode, and
show what the nominal sizes give each function (read through its
accessibility tree); Cancel must leave the cells alone, OK (the fields left
empty) format them at the nominal sizes. With a second argument the screenshot of the dialog is
written there as a PNG (docs/format-barcode-dialog.png).

usage: format_dialog_test.py OXT [SCREENSHOT]

Exits 0 when every check passed, 1 when any failed, and 77 (skipped) when
LibreOffice, the uno module, Xvfb or xwd is missing.
"""

import os
import sys
import threading
import time

sys.dont_write_bytecode = True

from harness import SKIP, office_on_screen, ready  # noqa: E402  (beside this file)

LOCALE = "C.UTF-8"
TITLE = "Format Barcode"
OPEN_TIMEOUT_S = 30
# What the nominal sizes give (docs/calc.md, Format > Barcode).
SUMMARY = ["CODE128: 37.4 pt, narrow bar 0.330 mm", "EAN13: 56.1 pt, module 0.330 mm",
           "QRCODE: 3 pt, module 0.529 mm"]


def accessible_names(accessible, found=None):
    """(name, context) of everything under an accessible object."""
    found = [] if found is None else found
    context = accessible.getAccessibleContext()
    found.append((context.getAccessibleName(), context))
    for index in range(context.getAccessibleChildCount()):
        accessible_names(context.getAccessibleChild(index), found)
    return found


def open_dialog(toolkit):
    """The Format Barcode dialog once it is shown, or None."""
    deadline = time.monotonic() + OPEN_TIMEOUT_S
    while time.monotonic() < deadline:
        for index in range(toolkit.getTopWindowCount()):
            window = toolkit.getTopWindow(index)
            try:
                if window.getTitle() == TITLE:
                    return window
            except AttributeError:
                pass
        time.sleep(0.2)
    return None


def run_dialog(session, doc, toolkit, answer, screenshot_to):
    """Dispatches the command, waits for the dialog, reads it, and ends it
    with `answer` ("OK" or "Cancel"). Gives (failures, the dispatch's result)."""
    from format_command_test import dispatch
    result = {}
    worker = threading.Thread(target=lambda: result.update(done=dispatch(session, doc, {})))
    worker.start()
    failures = []
    dialog = open_dialog(toolkit)
    if dialog is None:
        failures.append(f"no dialog titled {TITLE!r} within {OPEN_TIMEOUT_S} s")
    else:
        time.sleep(1)  # painted
        names = accessible_names(dialog)
        shown = "\n".join(name for name, _ in names)
        for line in SUMMARY:
            if line not in shown:
                failures.append(f"the dialog does not show {line!r}:\n{shown}")
        if screenshot_to:
            from harness import screenshot
            from sample_sheet import write_grey_png
            save_dialog(dialog, screenshot(session.display_name), screenshot_to, write_grey_png)
        button = next((context for name, context in names if name == answer), None)
        if button is None:
            failures.append(f"no {answer} button")
            dialog.endExecute()
        else:
            button.doAccessibleAction(0)
    worker.join(OPEN_TIMEOUT_S)
    if worker.is_alive():
        failures.append("the dispatch did not return")
    return failures, result.get("done")


def save_dialog(dialog, screen, path, write_grey_png):
    """The dialog's part of the screen, as a PNG."""
    width, height, pixels = screen
    box = dialog.getPosSize()
    left, top = max(box.X, 0), max(box.Y, 0)
    right, bottom = min(box.X + box.Width, width), min(box.Y + box.Height, height)
    part = b"".join(pixels[y * width + left:y * width + right] for y in range(top, bottom))
    write_grey_png(right - left, bottom - top, part, path)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__)
        return 2
    oxt = os.path.abspath(argv[1])
    screenshot_to = os.path.abspath(argv[2]) if len(argv) == 3 else None
    soffice = ready((("Xvfb", "xvfb"), ("xwd", "x11-apps")))
    if soffice is None:
        return SKIP
    failures = []
    with office_on_screen(soffice, oxt, LOCALE) as (session, display):
        session.display_name = display
        doc = session.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, ())
        sheet = doc.Sheets.getByIndex(0)
        sheet.getCellByPosition(0, 0).setString("Hello")
        for row, formula in enumerate(('=code128(A1)', '=ean13("590123412345")',
                                       '=qrcode("hi")')):
            sheet.getCellByPosition(1, row).FormulaLocal = formula
        doc.calculateAll()
        doc.CurrentController.select(sheet.getCellRangeByName("B1:B3"))
        toolkit = session.create("com.sun.star.awt.Toolkit")
        cell = sheet.getCellByPosition(1, 0)
        font = cell.CharFontName

        found, done = run_dialog(session, doc, toolkit, "Cancel", screenshot_to)
        failures += [f"Cancel: {f}" for f in found]
        if done != (False, "Cancelled") or cell.CharFontName != font:
            failures.append(f"Cancel: {done}, B1 in {cell.CharFontName!r}")
        found, done = run_dialog(session, doc, toolkit, "OK", None)
        failures += [f"OK: {f}" for f in found]
        if done != (True, "Formatted 3 barcode cells") or (
                cell.CharFontName, round(cell.CharHeight, 1)) != ("barfont Code 128", 37.4):
            failures.append(f"OK: {done}, B1 in {cell.CharFontName!r} {cell.CharHeight:g}")
        print(f"the dialog opened, showed {SUMMARY} and did as its buttons said")
        doc.close(True)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
