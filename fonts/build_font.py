#!/usr/bin/python3
"""Builds one barfont TrueType font from the glyph geometry that
`barfont --glyphs FAMILY` prints.

usage: build_font.py --barfont PATH --family ID --version X.Y.Z --output FILE.ttf
       build_font.py --geometry DUMP.json --version X.Y.Z --output FILE.ttf

Each listed glyph sits at the code point of its byte (U+0020 to U+00FF), so
that a FontString read as Latin-1 text draws its barcode. Every advance and
every bar edge is a whole number of modules, UNITS_PER_MODULE font units
each, so the bars of neighbouring glyphs meet exactly. The full bar (for
Postnet the tall bar) is one em high, so the font size is the bar height.

A stacked (2D) family is lines of glyphs, one under the other: its em is a
glyph's height and its line height too (ascender one em, no descender, no
line gap, the typographic metrics marked for use), so that lines meet with
no gap; it is monospaced; and every dark rectangle reaches BLEED_PER_MODULE
of a module further right and down, over the seam that rasterisers leave
where two glyphs meet.
"""

import argparse
import datetime
import json
import subprocess
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

sys.dont_write_bytecode = True
import digits  # noqa: E402  (beside this script)

UNITS_PER_MODULE = 25
# Blank modules above the tallest bar and below the baseline, so that
# barcodes in neighbouring lines stay apart.
LINE_MARGIN_MODULES = 2
NOTDEF_ADVANCE_MODULES = 10
STACKED_UNITS_PER_MODULE = 500
BLEED_PER_MODULE = 0.1
USE_TYPO_METRICS = 0x80

# Fixed, so that a build of the same geometry gives the same bytes.
BUILD_TIME = datetime.datetime(2026, 1, 1, tzinfo=datetime.timezone.utc)
MAC_EPOCH = datetime.datetime(1904, 1, 1, tzinfo=datetime.timezone.utc)

COPYRIGHT = "Copyright (c) 2026, the barfont authors"
LICENSE = "This Font Software is licensed under the SIL Open Font License, Version 1.1."
LICENSE_URL = "https://openfontlicense.org"

FIRST_CODE, LAST_CODE = 0x20, 0xFF


class GeometryError(Exception):
    pass


def load_geometry(args):
    if args.geometry:
        with open(args.geometry, encoding="utf-8") as dump:
            return json.load(dump)
    done = subprocess.run([args.barfont, "--glyphs", args.family],
                          capture_output=True, check=False)
    if done.returncode != 0:
        raise GeometryError(f"{args.barfont} --glyphs {args.family} failed "
                            f"(status {done.returncode}): {done.stderr.decode(errors='replace')}")
    return json.loads(done.stdout.decode("utf-8"))


def bar_span(geometry, height_class):
    """Bottom and top of a bar of that height class, in modules."""
    bearer = geometry.get("bearer_height", 0)
    text = geometry["text_height"] + bearer
    top = text + geometry["bar_height"]
    tracker = (geometry.get("tracker_bottom", 0), geometry.get("tracker_top", 0))
    spans = {
        "full": (text, top),
        "frame": (0, top + bearer),
        "tracker": tracker,
        "ascender": (tracker[0], top),
        "descender": (0, tracker[1]),
        "guard": (top - geometry["guard_height"], top),
        "tall": (0, geometry["tall_height"]),
        "short": (0, geometry["short_height"]),
        "upper": (geometry["bar_height"] // 2, geometry["bar_height"]),
        "lower": (0, geometry["bar_height"] // 2),
    }
    if height_class not in spans:
        raise GeometryError(f"unknown height class {height_class!r}")
    bottom, top = spans[height_class]
    if not 0 <= bottom < top:
        raise GeometryError(f"{height_class} bars span {bottom}..{top} modules")
    return bottom, top


def merged_bars(glyph):
    """The glyph's bars as runs: bars of one height class that touch are one
    rectangle, so that no seam can show between them."""
    runs = []
    end = 0
    for x, width, height_class in sorted(glyph["bars"]):
        if width <= 0 or x < end or x + width > glyph["advance"]:
            raise GeometryError(f"byte {glyph['code']}: bar at {x} of width {width} "
                                "overlaps another or leaves the glyph")
        if runs and runs[-1][0] + runs[-1][1] == x and runs[-1][2] == height_class:
            runs[-1][1] += width
        else:
            runs.append([x, width, height_class])
        end = x + width
    return runs


def draw_rectangle(pen, x0, y0, x1, y1):
    # Clockwise, as TrueType wants outer contours.
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


def units_per_module(geometry):
    return STACKED_UNITS_PER_MODULE if geometry.get("stacked") else UNITS_PER_MODULE


def draw_glyph(geometry, glyph):
    unit = units_per_module(geometry)
    bleed = round(BLEED_PER_MODULE * unit) if geometry.get("stacked") else 0
    pen = TTGlyphPen(None)
    boxes = []
    bearer = geometry.get("bearer_height", 0) * unit
    # Bars reach into the bearers by a bleed, and the bearers a bleed into
    # the next glyph, so that no seam shows where they meet.
    bearer_bleed = round(BLEED_PER_MODULE * unit) if bearer else 0
    for x, width, height_class in merged_bars(glyph):
        bottom, top = bar_span(geometry, height_class)
        box = (x * unit, bottom * unit - bleed, (x + width) * unit + bleed, top * unit)
        if bearer and height_class == "full":
            box = (box[0], box[1] - bearer_bleed, box[2], box[3] + bearer_bleed)
        draw_rectangle(pen, *box)
        boxes.append(box)
    if bearer:
        advance = glyph["advance"] * unit
        top = (geometry["text_height"] + geometry["bar_height"]) * unit + 2 * bearer
        draw_rectangle(pen, 0, 0, advance + bearer_bleed, bearer)
        draw_rectangle(pen, 0, top - bearer, advance + bearer_bleed, top)
    if glyph["text"]:
        advance = glyph["advance"] * unit
        # Centred in the text area below the bars; a readable digit alone
        # (the EAN-13 leading digit, the UPC-A outer digits) stands on the
        # same line as the others, centred in its quiet zone.
        text_top = geometry["text_height"] * unit
        left = (advance - digits.WIDTH) // 2
        bottom = (text_top - digits.HEIGHT) // 2
        if left < 0 or bottom < 0:
            raise GeometryError(f"byte {glyph['code']}: no room for the digit "
                                f"{glyph['text']!r}")
        digit_box = (left, bottom, left + digits.WIDTH, bottom + digits.HEIGHT)
        if any(b[0] < digit_box[2] and digit_box[0] < b[2] and
               b[1] < digit_box[3] and digit_box[1] < b[3] for b in boxes):
            raise GeometryError(f"byte {glyph['code']}: the digit {glyph['text']!r} "
                                "would overlap a bar")
        digits.draw(pen, glyph["text"], left, bottom)
    return pen.glyph()


def draw_notdef(top, unit, advance_modules, inset):
    # A hollow box: an outer clockwise contour and an inner counter-clockwise one.
    pen = TTGlyphPen(None)
    x0, x1 = inset, advance_modules * unit - inset
    draw_rectangle(pen, x0, 0, x1, top)
    pen.moveTo((x0 + inset, inset))
    pen.lineTo((x1 - inset, inset))
    pen.lineTo((x1 - inset, top - inset))
    pen.lineTo((x0 + inset, top - inset))
    pen.closePath()
    return pen.glyph()


def glyph_top(geometry, glyph):
    tops = [bar_span(geometry, height_class)[1] for _, _, height_class in glyph["bars"]]
    if geometry.get("bearer_height", 0):
        tops.append(geometry["text_height"] + geometry["bar_height"] +
                    2 * geometry["bearer_height"])
    return max(tops, default=0) * units_per_module(geometry)


def build(geometry, version, output):
    listed = geometry["glyphs"]
    codes = [glyph["code"] for glyph in listed]
    if len(set(codes)) != len(codes):
        raise GeometryError("a byte is listed twice")
    if any(not FIRST_CODE <= code <= LAST_CODE for code in codes):
        raise GeometryError(f"a byte outside {FIRST_CODE}..{LAST_CODE}")

    stacked = bool(geometry.get("stacked"))
    unit = units_per_module(geometry)
    names = {glyph["code"]: "space" if glyph["code"] == 0x20 else f"uni{glyph['code']:04X}"
             for glyph in listed}
    glyphs = {names[glyph["code"]]: draw_glyph(geometry, glyph) for glyph in listed}
    top = max([glyph_top(geometry, glyph) for glyph in listed] +
              [geometry["text_height"] * unit])
    advances = {glyph["advance"] for glyph in listed}
    if stacked and len(advances) != 1:
        raise GeometryError(f"a stacked family with advances {sorted(advances)}")
    notdef_modules = advances.pop() if stacked else NOTDEF_ADVANCE_MODULES
    # A stacked family's box fits its one block; the others' is a module in.
    glyphs[".notdef"] = draw_notdef(top, unit, notdef_modules, unit // 5 if stacked else unit)
    metrics = {names[glyph["code"]]: (glyph["advance"] * unit, 0) for glyph in listed}
    metrics[".notdef"] = (notdef_modules * unit, 0)
    order = [".notdef"] + [names[code] for code in sorted(codes)]

    family = geometry["font_name"]
    if stacked:
        # One em from line to line: the next line's top row meets this
        # line's bottom row.
        ascent, descent = geometry["bar_height"] * unit, 0
    else:
        ascent = top + LINE_MARGIN_MODULES * unit
        descent = LINE_MARGIN_MODULES * unit

    # One em is the full bar: at a font size of S points a module is
    # S / bar_height points wide.
    units_per_em = geometry["bar_height"] * unit
    if not 16 <= units_per_em <= 16384:
        raise GeometryError(f"a bar height of {geometry['bar_height']} modules gives "
                            f"{units_per_em} units per em")
    builder = FontBuilder(units_per_em, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({code: names[code] for code in codes})
    builder.setupGlyf(glyphs)
    # Left side bearings as the outlines give them.
    glyf = builder.font["glyf"]
    builder.setupHorizontalMetrics(
        {name: (advance, getattr(glyf[name], "xMin", 0)) for name, (advance, _) in metrics.items()})
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)
    builder.setupNameTable({
        "copyright": COPYRIGHT,
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"{version};barfont;{family.replace(' ', '')}-Regular",
        "fullName": family,
        "version": f"Version {version}",
        "psName": family.replace(" ", "") + "-Regular",
        "description": f"Draws the FontStrings of the barfont worksheet functions: {family}.",
        "licenseDescription": LICENSE,
        "licenseInfoURL": LICENSE_URL,
    })
    builder.setupOS2(
        fsType=0,  # installable: documents may embed the font
        achVendID="NONE",
        version=4 if stacked else 3,
        fsSelection=0x40 | (USE_TYPO_METRICS if stacked else 0),  # regular
        sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
        usWinAscent=ascent, usWinDescent=descent,
        ulCodePageRange1=1,  # Latin 1
        usFirstCharIndex=min(codes), usLastCharIndex=max(codes))
    os2 = builder.font["OS/2"]
    os2.recalcUnicodeRanges(builder.font)
    os2.recalcAvgCharWidth(builder.font)
    builder.setupPost(isFixedPitch=1 if stacked else 0, keepGlyphNames=True)
    head = builder.font["head"]
    stamp = int((BUILD_TIME - MAC_EPOCH).total_seconds())
    head.created = head.modified = stamp
    head.fontRevision = float(".".join(version.split(".")[:2]))
    builder.save(output)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--barfont", help="the barfont command")
    source.add_argument("--geometry", help="a dump of barfont --glyphs")
    parser.add_argument("--family", help="the family id, with --barfont")
    parser.add_argument("--version", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args(argv)
    if args.barfont and not args.family:
        parser.error("--barfont needs --family")
    try:
        build(load_geometry(args), args.version, args.output)
    except (GeometryError, KeyError, ValueError) as error:
        print(f"build_font.py: {args.family or args.geometry}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
