"""A Calc sheet of barfont formulas in the barfont fonts, exported to PDF and
rasterised: the path a user's printout takes.

The office finds the fonts through fontconfig: a configuration of our own
(FONTCONFIG_FILE) adds the folder of built fonts to the system's, and keeps
out any other copy of them, with a cache in a temporary folder.
"""

import json
import math
import os
import subprocess
import tempfile

from calc_session import _property

CENTRED = 2  # com.sun.star.table.CellVertJustify2.CENTER
# A line of the default 10 pt font, in 1/100 mm.
MIN_ROW_HEIGHT = 500

_FONTCONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <!-- Before the system's: fontconfig writes its cache into the first
       writable cachedir, and the system's is writable by root. -->
  <cachedir>{cache}</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>{fonts}</dir>
  <!-- Installed copies, perhaps older, must not stand in for the built fonts. -->
  <selectfont>
    <acceptfont><glob>{fonts}/*</glob></acceptfont>
    <rejectfont><glob>*/barfont-*.ttf</glob></rejectfont>
  </selectfont>
</fontconfig>
"""


def use_fonts(fonts_dir):
    """Makes the fonts in `fonts_dir` visible to programs started from now on
    (soffice among them); gives the temporary folder to remove afterwards."""
    folder = tempfile.mkdtemp(prefix="barfont-fontconfig-")
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w", encoding="utf-8") as conf:
        conf.write(_FONTCONFIG.format(fonts=os.path.abspath(fonts_dir),
                                      cache=os.path.join(folder, "cache")))
    os.environ["FONTCONFIG_FILE"] = path
    return folder


def geometries(cli, families):
    """The glyph geometry of each family (barfont --glyphs), with each glyph's
    advance by byte under "advances"."""
    found = {}
    for family in set(families):
        done = subprocess.run([cli, "--glyphs", family], capture_output=True, timeout=30,
                              check=True)
        geometry = json.loads(done.stdout)
        geometry["advances"] = {g["code"]: g["advance"] for g in geometry["glyphs"]}
        found[family] = geometry
    return found


def width_in_points(geometry, font_string, size):
    """How wide the FontString prints at that size: one em is the bar height."""
    modules = sum(geometry["advances"].get(ord(c), 0) for c in font_string)
    return modules * size / geometry["bar_height"]


def row_height(fonts_dir, family, font_size):
    """The font's line height at that size, in Calc's 1/100 mm, with 0.5 mm to
    spare, and room for a line of text in the default font."""
    from fontTools.ttLib import TTFont

    font = TTFont(os.path.join(fonts_dir, f"barfont-{family}.ttf"))
    line = font["hhea"].ascent - font["hhea"].descent
    points = font_size * line / font["head"].unitsPerEm
    return max(math.ceil(points * 2540 / 72) + 50, MIN_ROW_HEIGHT)


def fill_sheet(doc, rows, geometry, fonts_dir, label_column=None, max_width=None):
    """Writes one row per (function, input, family, font size in points): the
    input in column A, the formula beside it in its font, and, with
    `label_column`, a label after it. A barcode wider than `max_width` points
    is set smaller, to fit. Gives, for each row, the font size, the FontString
    and the input as the cell keeps it (Calc turns a carriage return into a
    line feed)."""
    sheet = doc.Sheets.getByIndex(0)
    formula_column = 1
    cells, sources = [], []
    for row, (function, text, family, size) in enumerate(rows):
        name = geometry[family]["font_name"]
        source = sheet.getCellByPosition(0, row)
        source.setString(text)
        source.VertJustify = CENTRED
        sources.append(source)
        cell = sheet.getCellByPosition(formula_column, row)
        # Typed as a user types it: only then does Calc find the add-in's name.
        cell.FormulaLocal = f"={function}(A{row + 1})"
        cell.CharFontName = name
        cell.CharHeight = size
        cell.VertJustify = CENTRED
        if label_column:
            label = sheet.getCellByPosition(label_column, row)
            label.setString(f"{function}, font {name}")
            label.VertJustify = CENTRED
        cells.append(cell)
    doc.calculateAll()
    printed = []
    sheet_rows = sheet.getRows()
    for row, ((_, _, family, size), cell, source) in enumerate(zip(rows, cells, sources)):
        font_string = cell.getString()
        width = width_in_points(geometry[family], font_string, size)
        if max_width and width > max_width:
            size = math.floor(size * max_width / width * 10) / 10
            cell.CharHeight = size
        # Headless Calc sizes every row as for its default font, so each row
        # is given the line height of its barcode font.
        sheet_rows.getByIndex(row).Height = row_height(fonts_dir, family, size)
        printed.append((size, font_string, source.getString()))
    columns = sheet.getColumns()
    for index in range(3):
        columns.getByIndex(index).OptimalWidth = True
    return sheet, printed


def fill_pages(doc, rows, geometry, fonts_dir):
    """fill_sheet on A4 landscape pages without the input column, one
    barcode a page, each at most the page's width."""
    plain_pages(doc, landscape=True)
    sheet, printed = fill_sheet(doc, rows, geometry, fonts_dir,
                                max_width=printable_width(doc) - 20)
    sheet.getColumns().getByIndex(0).IsVisible = False
    page_per_row(sheet, len(rows))
    return sheet, printed


def page_per_row(sheet, count):
    rows = sheet.getRows()
    for row in range(1, count):
        rows.getByIndex(row).IsStartOfNewPage = True


def plain_pages(doc, one_page=False, landscape=False):
    """No header or footer, and the cells alone: only the barcodes are printed.
    With `one_page`, the sheet is scaled down to fit one page."""
    styles = doc.StyleFamilies.getByName("PageStyles")
    style = styles.getByName(doc.Sheets.getByIndex(0).PageStyle)
    style.HeaderIsOn = False
    style.FooterIsOn = False
    style.PrintGrid = False
    if one_page:
        style.ScaleToPages = 1
    if landscape and style.Size.Width < style.Size.Height:
        size = style.Size
        size.Width, size.Height = size.Height, size.Width
        style.IsLandscape = True
        style.Size = size


def printable_width(doc):
    """The page's width inside its margins, in points."""
    styles = doc.StyleFamilies.getByName("PageStyles")
    style = styles.getByName(doc.Sheets.getByIndex(0).PageStyle)
    return (style.Size.Width - style.LeftMargin - style.RightMargin) * 72 / 2540


def export_pdf(doc, pdf_path):
    import uno
    doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(pdf_path)),
                   (_property("FilterName", "calc_pdf_Export"),))


def read_pgm(path):
    """Width, height and the bytes of an 8-bit PGM (P5) image."""
    with open(path, "rb") as image:
        data = image.read()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P5" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit PGM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position + 1:position + 1 + width * height]


_DARK = bytes(1 if value < 128 else 0 for value in range(256))


def dark_box(pgm):
    """Left, top, right and bottom (exclusive) of the dark pixels, or None."""
    width, height, pixels = read_pgm(pgm)
    dark = pixels.translate(_DARK)
    rows = [y for y in range(height) if 1 in dark[y * width:(y + 1) * width]]
    if not rows:
        return None
    columns = [x for x in range(width) if 1 in dark[x::width]]
    return columns[0], rows[0], columns[-1] + 1, rows[-1] + 1


def printed_boxes(pdf_path, folder):
    """For each page, the box around what is printed on it, in points (None
    for a blank page)."""
    prefix = os.path.join(folder, "points")
    subprocess.run(["pdftoppm", "-r", "72", "-gray", pdf_path, prefix], check=True,
                   timeout=120, capture_output=True)
    pages = sorted(f for f in os.listdir(folder) if f.startswith("points-"))
    return [dark_box(os.path.join(folder, f)) for f in pages]


def rasterise(pdf_path, page, box, dpi, margin, output, extension="png"):
    """Page `page` (from 1) at `dpi`, grey, cut to `box` (points) widened by
    `margin` points on every side; a PNG or a PGM. Gives the file's path."""
    scale = dpi / 72
    left, top = max(box[0] - margin, 0), max(box[1] - margin, 0)
    width, height = box[2] + margin - left, box[3] + margin - top
    command = ["pdftoppm", "-r", str(dpi), "-gray", "-f", str(page), "-l", str(page),
               "-singlefile", "-x", str(int(left * scale)), "-y", str(int(top * scale)),
               "-W", str(int(width * scale)), "-H", str(int(height * scale))]
    if extension == "png":
        command.append("-png")
    subprocess.run(command + [pdf_path, output], check=True, timeout=120, capture_output=True)
    return f"{output}.{extension}"


def embedded_fonts(pdf_path):
    done = subprocess.run(["pdffonts", pdf_path], capture_output=True, timeout=30, check=True)
    return done.stdout.decode("latin-1")
