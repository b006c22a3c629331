"""The readable digits of the EAN/UPC font: seven-segment figures of our own.

Each segment is a pointed hexagon along one edge or the middle of the digit's
box; segments stop short of each other by GAP, so no two contours overlap.
Sizes are font units (25 to a module): a digit is about 4.6 modules wide and
7 high, which fits the text area of 9 modules under the bars of a 7-module
digit glyph.
"""

WIDTH = 116
HEIGHT = 176
STROKE = 22
GAP = 3

_HALF = STROKE // 2
_LEFT, _RIGHT = _HALF, WIDTH - _HALF
_BOTTOM, _MIDDLE, _TOP = _HALF, HEIGHT // 2, HEIGHT - _HALF

# Segment name: (horizontal?, fixed coordinate, from, to) along the centre line.
_SEGMENTS = {
    "a": (True, _TOP, _LEFT, _RIGHT),
    "g": (True, _MIDDLE, _LEFT, _RIGHT),
    "d": (True, _BOTTOM, _LEFT, _RIGHT),
    "f": (False, _LEFT, _MIDDLE, _TOP),
    "e": (False, _LEFT, _BOTTOM, _MIDDLE),
    "b": (False, _RIGHT, _MIDDLE, _TOP),
    "c": (False, _RIGHT, _BOTTOM, _MIDDLE),
}

_LIT = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def _hexagon(horizontal, fixed, start, end):
    a, b = start + GAP, end - GAP
    along = [(a, fixed), (a + _HALF, fixed - _HALF), (b - _HALF, fixed - _HALF),
             (b, fixed), (b - _HALF, fixed + _HALF), (a + _HALF, fixed + _HALF)]
    points = along if horizontal else [(y, x) for x, y in along]
    # Clockwise (negative area), as TrueType wants outer contours.
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return points if area < 0 else points[::-1]


def draw(pen, digit, left, bottom):
    """Draws the digit ("0" to "9") with its box's lower left corner at
    (left, bottom)."""
    for name in _LIT[digit]:
        points = _hexagon(*_SEGMENTS[name])
        pen.moveTo((left + points[0][0], bottom + points[0][1]))
        for x, y in points[1:]:
            pen.lineTo((left + x, bottom + y))
        pen.closePath()
