#!/usr/bin/python3
"""The built fonts against the glyph geometry they were made from: each byte
of the dump at its Latin-1 code point and nowhere else, advances of whole
modules, every bar a rectangle on the module grid at its height class, no
outline outside its advance, readable digits only in the text area, and the
names and embedding rights a user's office needs.

usage: font_geometry_test.py BARFONT_COMMAND FONTS_DIR

Runs Debian's /usr/bin/python3 (python3-fonttools). Exits 0 when every check
passed, 1 otherwise.
"""

import json
import os
import subprocess
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont

FAMILIES = ("code39", "code128", "i2of5", "codabar", "postnet", "msi", "eanupc", "imb", "itf14",
            "itf14frame")
# A tenth of a module: how far the ITF-14 bearers reach into the next glyph,
# and its bars into the bearers, so that no seam shows at any size.
BEARER_BLEED_PER_MODULE = 0.1
# Lines of 2 x 2 module blocks at "0"-"9", "A"-"F", each the hex digit of
# its dark modules: 1 top left, 2 top right, 4 bottom left, 8 bottom right.
STACKED_FAMILIES = ("matrix",)
BLOCK_BITS = {(0, 1): 1, (1, 1): 2, (0, 0): 4, (1, 0): 8}  # (column, row from the bottom)


def contours(glyph_set, name):
    """Each closed contour as its list of points."""
    pen = DecomposingRecordingPen(glyph_set)
    glyph_set[name].draw(pen)
    shapes, points = [], []
    for operator, operands in pen.value:
        if operator in ("moveTo", "lineTo"):
            points.append(operands[0])
        elif operator in ("closePath", "endPath"):
            shapes.append(points)
            points = []
        else:
            raise AssertionError(f"{name}: a {operator} segment; only straight lines expected")
    return shapes


def rectangle(points):
    xs, ys = {x for x, _ in points}, {y for _, y in points}
    if len(points) == 4 and len(xs) == 2 and len(ys) == 2:
        return min(xs), min(ys), max(xs), max(ys)
    return None


def expected_bars(geometry, glyph, unit):
    """The glyph's bars as rectangles in font units, touching bars of one
    height class joined; with bearers, the two bearers across the glyph and
    a bleed past it, and the bars reaching into them by the bleed."""
    bearer = geometry.get("bearer_height", 0)
    text = geometry["text_height"] + bearer
    top = text + geometry["bar_height"]
    tracker = (geometry.get("tracker_bottom", 0), geometry.get("tracker_top", 0))
    spans = {"full": (text, top), "guard": (top - geometry["guard_height"], top),
             "tall": (0, geometry["tall_height"]), "short": (0, geometry["short_height"]),
             "tracker": tracker, "ascender": (tracker[0], top), "descender": (0, tracker[1]),
             "frame": (0, top + bearer)}
    bleed = round(BEARER_BLEED_PER_MODULE * unit) if bearer else 0
    runs = []
    for x, width, height_class in sorted(glyph["bars"]):
        if runs and runs[-1][0] + runs[-1][1] == x and runs[-1][2] == height_class:
            runs[-1][1] += width
        else:
            runs.append([x, width, height_class])
    into = {"full": bleed}
    boxes = [(x * unit, spans[c][0] * unit - into.get(c, 0), (x + w) * unit,
              spans[c][1] * unit + into.get(c, 0)) for x, w, c in runs]
    if bearer:
        advance = glyph["advance"] * unit
        boxes += [(0, 0, advance + bleed, bearer * unit),
                  (0, (top + bearer - bearer) * unit, advance + bleed, (top + bearer) * unit)]
    return sorted(boxes)


def check_family(cli, fonts_dir, family, failures):
    done = subprocess.run([cli, "--glyphs", family], capture_output=True, timeout=30, check=True)
    geometry = json.loads(done.stdout)
    font = TTFont(os.path.join(fonts_dir, f"barfont-{family}.ttf"))
    unit = font["head"].unitsPerEm // geometry["bar_height"]

    def expect(condition, message):
        if not condition:
            failures.append(f"{family}: {message}")

    expect(unit * geometry["bar_height"] == font["head"].unitsPerEm,
           f"{font['head'].unitsPerEm} units per em for a bar of {geometry['bar_height']} modules")
    names = font["name"]
    expect(names.getDebugName(1) == geometry["font_name"],
           f"family name {names.getDebugName(1)!r}, expected {geometry['font_name']!r}")
    expect(font["OS/2"].fsType == 0, f"fsType {font['OS/2'].fsType}: embedding restricted")
    expect("Open Font License" in (names.getDebugName(13) or ""), "no licence in the name table")

    cmap = font.getBestCmap()
    listed = {glyph["code"]: glyph for glyph in geometry["glyphs"]}
    mapped = {code for code in cmap if 0x20 <= code <= 0xFF}
    expect(mapped == set(listed), f"maps {sorted(mapped ^ set(listed))} differently from the dump")
    expect(all(code <= 0xFF for code in cmap), "maps code points beyond U+00FF")

    glyph_set = font.getGlyphSet()
    hmtx = font["hmtx"]
    top = 0
    digit_shapes = {}
    for code, glyph in sorted(listed.items()):
        name = cmap.get(code)
        if name is None:
            continue
        what = f"byte {code}"
        advance = hmtx[name][0]
        expect(advance == glyph["advance"] * unit,
               f"{what}: advance {advance}, expected {glyph['advance']} modules")
        shapes = contours(glyph_set, name)
        rectangles = sorted(r for r in map(rectangle, shapes) if r)
        others = [s for s in shapes if not rectangle(s)]
        bars = expected_bars(geometry, glyph, unit)
        expect(rectangles == bars, f"{what}: bars {rectangles}, expected {bars}")
        points = [p for s in shapes for p in s]
        # The bearers alone reach past the advance, into the next glyph.
        reach = advance + (round(BEARER_BLEED_PER_MODULE * unit)
                           if geometry.get("bearer_height", 0) else 0)
        expect(all(0 <= x <= reach for x, _ in points), f"{what}: outline outside its advance")
        if glyph["text"]:
            expect(others, f"{what}: the digit {glyph['text']!r} is not drawn")
            text_top = geometry["text_height"] * unit
            expect(all(y <= text_top for s in others for _, y in s),
                   f"{what}: the digit reaches above the text area")
            left = min(x for s in others for x, _ in s)
            bottom = min(y for s in others for _, y in s)
            shape = tuple(sorted(tuple((x - left, y - bottom) for x, y in s) for s in others))
            digit_shapes.setdefault(glyph["text"], set()).add(shape)
        else:
            expect(not others, f"{what}: {len(others)} contours that are not bars")
        top = max([top] + [y for _, y in points])
    # One figure per digit, the same wherever it is drawn, and ten different.
    expect(all(len(shapes) == 1 for shapes in digit_shapes.values()),
           "a digit drawn in more than one way")
    figures = [next(iter(shapes)) for shapes in digit_shapes.values()]
    expect(len(set(figures)) == len(figures), "two digits drawn alike")
    expect(family != "eanupc" or sorted(digit_shapes) == list("0123456789"),
           f"readable digits {sorted(digit_shapes)}")
    expect(font["hhea"].ascent >= top and font["OS/2"].usWinAscent >= top,
           f"ascent {font['hhea'].ascent} below the tallest bar {top}")
    return len(listed)


def check_stacked_family(cli, fonts_dir, family, failures):
    """Metrics that stack lines with no gap, and blocks whose dark modules,
    grown right and down by the bleed, are the glyph's hex digit."""
    done = subprocess.run([cli, "--glyphs", family], capture_output=True, timeout=30, check=True)
    geometry = json.loads(done.stdout)
    font = TTFont(os.path.join(fonts_dir, f"barfont-{family}.ttf"))

    def expect(condition, message):
        if not condition:
            failures.append(f"{family}: {message}")

    em = font["head"].unitsPerEm
    hhea, os2, post = font["hhea"], font["OS/2"], font["post"]
    expect(geometry["stacked"] and geometry["bar_height"] == 2, "not a stacked family of 2 rows")
    expect((hhea.ascent, hhea.descent, hhea.lineGap) == (em, 0, 0),
           f"hhea {hhea.ascent}/{hhea.descent}/{hhea.lineGap}, expected {em}/0/0")
    expect((os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap) == (em, 0, 0),
           f"typo {os2.sTypoAscender}/{os2.sTypoDescender}/{os2.sTypoLineGap}")
    expect((os2.usWinAscent, os2.usWinDescent) == (em, 0),
           f"win {os2.usWinAscent}/{os2.usWinDescent}")
    expect(os2.version >= 4 and os2.fsSelection & 0x80, "USE_TYPO_METRICS not set")
    expect(post.isFixedPitch, "not marked monospaced")
    expect(os2.fsType == 0, f"fsType {os2.fsType}: embedding restricted")
    expect("Open Font License" in (font["name"].getDebugName(13) or ""), "no licence")
    expect(font["name"].getDebugName(1) == geometry["font_name"], "family name")

    cmap = font.getBestCmap()
    expect(set(cmap) == {ord(c) for c in "0123456789ABCDEF"}, f"maps {sorted(cmap)}")
    advances = {font["hmtx"][name][0] for name in font.getGlyphOrder()}
    expect(advances == {em}, f"advances {sorted(advances)}: a block is one em wide")
    module = em // 2
    glyph_set = font.getGlyphSet()
    for code, name in sorted(cmap.items()):
        what = f"{chr(code)!r}"
        shapes = contours(glyph_set, name)
        boxes = [rectangle(shape) for shape in shapes]
        expect(all(boxes), f"{what}: a contour that is not a rectangle")
        boxes = [box for box in boxes if box]
        bleeds = {x1 % module for _, _, x1, _ in boxes} | {-y0 % module for _, y0, _, _ in boxes}
        expect(all(x0 % module == 0 and y1 % module == 0 for x0, _, _, y1 in boxes),
               f"{what}: a module's top-left off the grid")
        expect(len(bleeds) <= 1 and all(0.05 * module <= b <= 0.15 * module for b in bleeds),
               f"{what}: bleeds {sorted(bleeds)}, expected one of about a tenth of a module")
        value = 0
        for (column, row), bit in BLOCK_BITS.items():
            cx, cy = column * module + module // 2, row * module + module // 2
            if any(x0 < cx < x1 and y0 < cy < y1 for x0, y0, x1, y1 in boxes):
                value |= bit
        expect(value == int(chr(code), 16), f"{what}: draws the modules of {value:X}")
    return len(cmap)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    cli, fonts_dir = argv[1], argv[2]
    failures = []
    for family in FAMILIES:
        count = check_family(cli, fonts_dir, family, failures)
        print(f"{family}: {count} glyphs")
    for family in STACKED_FAMILIES:
        count = check_stacked_family(cli, fonts_dir, family, failures)
        print(f"{family}: {count} glyphs")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
