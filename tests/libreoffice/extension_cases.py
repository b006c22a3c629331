"""What Calc must show for the extension's functions, in any locale.

Every case of the legacy host test (calc_cases.CASES), plus what only the
extension can be given: a text with a character above U+00FF, a text of 256
characters, a number cell with every digit of a 15-digit number. Each cell is
expected to hold the legacy entry point's FontString, each byte b as the
character U+00bb, or an error value where the legacy entry point gives the
empty text for a non-empty input (a refusal).

`expected_cells(legacy)` lists (function, label, value, expected), where
value is a text, a float (a number cell) or None (an empty cell), and
expected is the cell's text or ERROR.
"""

import contextlib
import ctypes
import os
import sys

from calc_cases import CASES, CATALOGUE, FROM_CLI

ERROR = object()
# Calc's error code for an add-in that raised IllegalArgumentException.
ERROR_ILLEGAL_ARGUMENT = 502

FUNCTIONS = [row[0] for row in CATALOGUE]
ENTRY_POINTS = {row[0]: row[1] for row in CATALOGUE}

# Literal results for typical data, in U+00xx form.
TYPICAL = {
    "CODE128": ("Hello", "\u00ccHellol\u00ce "),
    "EAN13": ("1234567890128", "V(23E5GH*STKLMS( "),
    "I2OF5": ("1234", "\u00cb-C\u00cc "),
}

EXTRA = [
    ("a character above U+00FF", "12\u20ac34", ERROR),
    ("256 characters", "1" * 256, ERROR),
    ("a 15-digit number cell", 123456789012345.0, None),
    ("a number cell", 4006381333931.0, None),
]


class Legacy:
    """The legacy entry points of libbarfont.so, called as the legacy host
    calls them."""

    def __init__(self, library):
        self._library = ctypes.CDLL(library, mode=ctypes.RTLD_LOCAL)

    def font_string(self, function, data):
        result = ctypes.create_string_buffer(256)
        getattr(self._library, ENTRY_POINTS[function])(result, data)
        return result.value


def number_as_text(value):
    """A whole number as Calc passes it to a text argument: its digits."""
    return f"{value:.0f}" if value == int(value) else repr(value)


@contextlib.contextmanager
def _stdout_discarded():
    """The legacy EAN8 writes its refusal message to descriptor 1."""
    sys.stdout.flush()
    saved = os.dup(1)
    null = os.open(os.devnull, os.O_WRONLY)
    os.dup2(null, 1)
    os.close(null)
    try:
        yield
    finally:
        os.dup2(saved, 1)
        os.close(saved)


def expected_cells(legacy):
    with _stdout_discarded():
        return _expected_cells(legacy)


def _expected_cells(legacy):
    cells = []
    for function in FUNCTIONS:
        rows = [(label, value) for label, value, _ in CASES[function]]
        rows += [(label, value) for label, value, _ in EXTRA]
        literal = {label: expected for label, _, expected in CASES[function]
                   if expected is not FROM_CLI}
        for label, value in rows:
            if value is None:
                cells.append((function, label, value, ""))
                continue
            text = number_as_text(value) if isinstance(value, float) else value
            if len(text) > 255 or any(ord(c) > 0xFF for c in text):
                cells.append((function, label, value, ERROR))
                continue
            font_string = legacy.font_string(function, text.encode("latin-1"))
            if label in literal and literal[label] != font_string:
                raise AssertionError(f"{function} {label}: the legacy library gives "
                                     f"{font_string!r}, the case says {literal[label]!r}")
            expected = font_string.decode("latin-1") if font_string else ERROR
            cells.append((function, label, value, expected))
        if function in TYPICAL:
            text, shown = TYPICAL[function]
            cells.append((function, "typical, literal", text, shown))
    return cells
