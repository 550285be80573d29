#!/usr/bin/env python3
"""Draws the twenty emoticon pictures and the window icon of Mosaigram Generator.

Every picture is pixel art written below as text: one character per pixel,
looked up in a palette of RGBA colours ('.' is fully transparent).  The faces
share one drawn face (a big one, or a smaller one for the pictures that need
room above the head) and add their own features on top of it; in a feature
layer '-' keeps the pixel underneath.

    python3 assets/tools/draw_emoticons.py            # writes assets/emoticons/*.png, assets/icon.png
                                                       # and the desktop icons in assets/icons/
    python3 assets/tools/draw_emoticons.py --sheet /tmp/emoticon_sheet.png
                                                       # also writes an enlarged check sheet
    python3 assets/tools/draw_emoticons.py --text      # prints every finished grid

Only the Python 3 standard library is used; the output is byte-for-byte
deterministic.
"""

import argparse
import os
import struct
import sys
import zlib

SIZE = 19


def rgba(hex_colour, alpha=255):
    value = int(hex_colour.lstrip("#"), 16)
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255, alpha)


# ---------------------------------------------------------------------------
# Palette
# ---------------------------------------------------------------------------

PALETTE = {
    ".": (0, 0, 0, 0),
    # face
    "O": rgba("#6b3c00"),       # outline
    "o": rgba("#6b3c00", 90),   # outline, soft edge
    "h": rgba("#fffbe2"),       # highlight
    "l": rgba("#ffec6a"),       # light yellow
    "Y": rgba("#ffd52b"),       # yellow
    "S": rgba("#f7b21f"),       # shade
    "s": rgba("#e99414"),       # deep shade
    # features
    "K": rgba("#3b1f00"),       # eyes, mouth lines
    "k": rgba("#9c6a12"),       # feature soft edge
    "w": rgba("#ffffff"),       # teeth, shine
    "R": rgba("#8c1c12"),       # inside of a mouth
    "T": rgba("#ff6072"),       # tongue
    "t": rgba("#d93a4e"),       # tongue, darker
    "b": rgba("#ff9c82"),       # blush
    "B": rgba("#ff7f78"),       # blush, stronger
    "C": rgba("#2b86dc"),       # tear, edge
    "c": rgba("#a6dcff"),       # tear, light
    "G": rgba("#17181f"),       # sunglasses
    "g": rgba("#6d7c96"),       # sunglasses shine
    "A": rgba("#c4ecff"),       # halo, light
    "a": rgba("#3d97de"),       # halo, edge
    # heart
    "D": rgba("#6e0a16"),       # outline
    "d": rgba("#6e0a16", 90),   # outline, soft edge
    "H": rgba("#e8283b"),       # red
    "i": rgba("#ff6d79"),       # light red
    "j": rgba("#b5152a"),       # dark red
    # metal, rays
    "N": rgba("#40444d"),       # dark grey
    "M": rgba("#8d939e"),       # grey
    "m": rgba("#cfd4dc"),       # light grey
    "r": rgba("#ff9d1c"),       # orange
    "q": rgba("#e0700a"),       # dark orange
    # mosaic tiles of the icon
    "y": rgba("#ffcb22"),       # yellow, a little deeper
    "e": rgba("#eea920"),       # grout
    # cuff
    "U": rgba("#3f7ed6"),       # blue
    "u": rgba("#8cbcf2"),       # light blue
}

# colour sets that replace the yellow of a face
RED_FACE = {
    "O": rgba("#5e1204"),
    "o": rgba("#5e1204", 90),
    "h": rgba("#ffd9c6"),
    "l": rgba("#ff8c62"),
    "Y": rgba("#f4583a"),
    "S": rgba("#dc3a26"),
    "s": rgba("#bb2816"),
    "K": rgba("#3a0800"),
    "k": rgba("#8e2410"),
}

DEVIL_FACE = {
    "O": rgba("#420010"),
    "o": rgba("#420010", 90),
    "h": rgba("#ffc4cb"),
    "l": rgba("#f4606f"),
    "Y": rgba("#d81e34"),
    "S": rgba("#b41226"),
    "s": rgba("#8c0a1a"),
    "K": rgba("#260006"),
    "k": rgba("#7a1020"),
}

# ---------------------------------------------------------------------------
# The two faces that every emoticon face starts from
# ---------------------------------------------------------------------------

FACE = """
.....oOOOOOOOo.....
...oOOlllllllOOo...
..oOlhhhlllllllOo..
.oOlhhllllllllllOo.
.OYhYYYYYYYYYYYYYO.
oOYYYYYYYYYYYYYYYOo
OYYYYYYYYYYYYYYYYYO
OYYYYYYYYYYYYYYYYYO
OYYYYYYYYYYYYYYYYYO
OYYYYYYYYYYYYYYYYYO
OYYYYYYYYYYYYYYYYYO
OYYYYYYYYYYYYYYYYYO
OSYYYYYYYYYYYYYYYSO
oOSYYYYYYYYYYYYYSOo
.OSSYYYYYYYYYYYSSO.
.oOSSSYYYYYYYSSSOo.
..oOsSSSSSSSSSsOo..
...oOOsssssssOOo...
.....oOOOOOOOo.....
"""

SMALL_FACE = """
...................
...................
.....oOOOOOOOo.....
...oOOlllllllOOo...
..oOlhhhlllllllOo..
..OlhhllllllllllO..
.oOhYYYYYYYYYYYYOo.
.OYYYYYYYYYYYYYYYO.
.OYYYYYYYYYYYYYYYO.
.OYYYYYYYYYYYYYYYO.
.OYYYYYYYYYYYYYYYO.
.OYYYYYYYYYYYYYYYO.
.OYYYYYYYYYYYYYYYO.
.OSYYYYYYYYYYYYYSO.
.oOSYYYYYYYYYYYSOo.
..OSSYYYYYYYYYSSO..
..oOsSSSSSSSSSsOo..
...oOOsssssssOOo...
.....oOOOOOOOo.....
"""

# ---------------------------------------------------------------------------
# Features of the faces ('-' keeps the face underneath)
# ---------------------------------------------------------------------------

GRIN = """
-------------------
-------------------
-------------------
-------------------
-------------------
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
---KKKKKKKKKKKKK---
---KwwwwwwwwwwwK---
----KRRRRRRRRRK----
----KRRRTTTRRRK----
-----KRTTTTTRK-----
------KKKKKKK------
-------------------
-------------------
-------------------
"""

CONFUSED = """
-------------------
-------------------
-----------KKK-----
----KKKK--K---K----
-------------------
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
-------------------
-----KK------------
----K--K------KK---
---K----K----K-----
---------KKKK------
-------------------
-------------------
-------------------
-------------------
"""

COOL = """
-------------------
-------------------
-------------------
-------------------
-------------------
-GGGGGGGGGGGGGGGGG-
---GggGGG-GggGGG---
---GgGGGG-GgGGGG---
----GGGG---GGGG----
-------------------
-------------------
----K---------K----
-----KwwwwwwwK-----
------KKKKKKK------
-------------------
-------------------
-------------------
-------------------
-------------------
"""

SURPRISED = """
-------------------
-------------------
-------------------
----KKK-----KKK----
-------------------
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
--------KKK--------
-------KRRRK-------
-------KRRRK-------
-------KRRRK-------
--------KKK--------
-------------------
-------------------
-------------------
"""

SAD = """
-------------------
-------------------
------KK---KK------
----KK-------KK----
-------------------
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
-------------------
-------------------
-------KKKKK-------
-----KK-----KK-----
----K---------K----
-------------------
-------------------
-------------------
-------------------
"""

ANGRY = """
-------------------
-------------------
-------------------
----KK-------KK----
-----KKK---KKK-----
-------------------
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
-------------------
------KKKKKKK------
-----K-------K-----
----K---------K----
-------------------
-------------------
-------------------
-------------------
"""

BLUSH = """
-------------------
-------------------
-------------------
-------------------
-------------------
----wKK-----wKK----
----wKK-----wKK----
----wKK-----wKK----
-------------------
--bBBb-------bBBb--
--bBBb-------bBBb--
-------------------
-------K---K-------
--------KKK--------
-------------------
-------------------
-------------------
-------------------
-------------------
"""

SMILE = """
-------------------
-------------------
-------------------
-------------------
-------------------
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
-------------------
----K---------K----
-----KK-----KK-----
-------KKKKK-------
-------------------
-------------------
-------------------
-------------------
-------------------
"""

TONGUE = """
-------------------
-------------------
-------------------
-------------------
-------------------
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
-------------------
----K---------K----
-----KKKKKKKKK-----
---------KTTTK-----
---------KTtTK-----
----------KKK------
-------------------
-------------------
-------------------
"""

FLAT = """
-------------------
-------------------
-------------------
-------------------
-------------------
-------------------
----KKKK---KKKK----
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
-------------------
-------------------
------KKKKKKK------
-------------------
-------------------
-------------------
-------------------
-------------------
"""

WINK = """
-------------------
-------------------
-------------------
-------------------
-------------------
-----KK------------
-----KK-----KK-----
-----KK----K--K----
-------------------
-------------------
-------------------
----K---------K----
-----KK-----KK-----
-------KKKKK-------
-------------------
-------------------
-------------------
-------------------
-------------------
"""

DEVIL = """
--O-------------O--
-OlO-----------OlO-
-OllO---------OllO-
-OlYY---------YYlO-
--OY-----------YO--
-----KK-----KK-----
------KK---KK------
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
----K---------K----
----KKKKKKKKKKK----
-----KwwwwwwwK-----
------KKKKKKK------
-------------------
-------------------
-------------------
-------------------
"""

HALO = """
----aaaaaaaaaaa----
--aaAAAAAAAAAAAaa--
--aAAa.......aAAa--
---aaaaaaaaaaaaa---
-------------------
-------------------
-------------------
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-------------------
-------------------
----K---------K----
-----KK-----KK-----
-------KKKKK-------
-------------------
-------------------
-------------------
-------------------
"""

CRYING = """
-------------------
-------------------
------KK---KK------
----KK-------KK----
-------------------
-----KK-----KK-----
-----KK-----KK-----
-----KK-----KK-----
-----Cc-----cC-----
-----Cc-----cC-----
-----Cc-----cC-----
-----Cc-KKK-cC-----
-----CcKRRRKcC-----
-----CcKKKKKcC-----
-----Cc-----cC-----
----CccC---CccC----
-----CC-----CC-----
-------------------
-------------------
"""

# ---------------------------------------------------------------------------
# The other pictures
# ---------------------------------------------------------------------------

HEART = """
...................
...................
...DDDDD...DDDDD...
..DiiiiiD.DHHHHHD..
.DiiwwiiiDHHHHHHHD.
.DiwwiHHHHHHHHHHHD.
.DiiHHHHHHHHHHHHHD.
.DHHHHHHHHHHHHHHjD.
.DHHHHHHHHHHHHHHjD.
.DHHHHHHHHHHHHHjjD.
..DHHHHHHHHHHHjjD..
...DHHHHHHHHHjjD...
....DHHHHHHHjjD....
.....DHHHHHjjD.....
......DHHHjjD......
.......DHjjD.......
........DjD........
.........D.........
...................
"""

BULB = """
...................
.......OOOOO.......
.r...OOlllllOO...r.
..r.OlhhlllllYO.r..
...OlhhlllllllYO...
...OlhllllllllYO...
rr.OllllqqqlllYO.rr
...OlllqlllqllYO...
...OlllqlllqllSO...
....OllYqYqYlSO....
....OYYYqYqYYSO....
.....OYYqYqYSO.....
......NmmmmmN......
......NMMMMMN......
......NmmmmmN......
......NMMMMMN......
......NmmmmmN......
.......NNNNN.......
........NNN........
"""

STAR = """
.........O.........
........OlO........
........OlO........
.......OlhYO.......
.......OlhYO.......
......OllhYYO......
OOOOOOOllhYYOOOOOOO
.OllllllhYYYYYYYSO.
..OlllllYYYYYYYSO..
...OllYYYYYYYYSO...
....OlYYYYYYYSO....
.....OYYYYYYSO.....
.....OYYYYYYSO.....
....OlYYYYYYYSO....
....OlYYYOYYYSO....
...OlYYYO.OYYSSO...
...OlYOO...OOYSO...
..OlOO.......OOSO..
..OO...........OO..
"""

SUN = """
.........O.........
........OrO........
..OO....OrO....OO..
..OrO..OOOOO..OrO..
...OO.OllllYO.OO...
.....OlhhllYSO.....
....OlhlYYYYSSO....
.OO.OllYYYYYYSO.OO.
OrrrOYYYYYYYYSOrrrO
.OO.OYYYYYYYYSO.OO.
....OYYYYYYYSSO....
.....OYYYYYSSO.....
...OO.OSSSSSO.OO...
..OrO..OOOOO..OrO..
..OO....OrO....OO..
........OrO........
.........O.........
...................
...................
"""

THUMBS_DOWN = """
...................
...................
....OOOOOOOOOOO....
OOOOllllllllllSO...
OuUOYYYYYYYYYYYSO..
OuUOYYYYYYOOOOOOO..
OuUOYYYYYYlllllSO..
OuUOYYYYYYOOOOOOO..
OuUOYYYYYYllllSO...
OOOOSYYYYYYYYYSO...
...OSYYYYYSOOOO....
....OlYYYYSO.......
....OlYYYYSO.......
....OlYYYYSO.......
....OlYYYYSO.......
.....OlYYSO........
.....OlYYSO........
......OOOO.........
...................
"""

THUMBS_UP = """
...................
.......OO..........
......OlYO.........
......OlYO.........
.....OlYYO.........
.....OlYYO.........
....OlYYYYOOOOOOO..
OOOOlYYYYYlllllllO.
OuUOYYYYYYYYYYYYYSO
OuUOYYYYYYOOOOOOOO.
OuUOYYYYYYllllllllO
OuUOYYYYYYYYYYYYYSO
OuUOYYYYYYOOOOOOOO.
OuUOYYYYYYlllllllO.
OuUOYYYYYYYYYYYYSO.
OuUOSYYYYYOOOOOOO..
OuUOSSYYYYllllllO..
OOOOOOSSSSSSSSSSO..
......OOOOOOOOOOO..
"""


# ---------------------------------------------------------------------------
# Window icon (32 x 32): a big smiley laid out of small mosaic tiles
# ---------------------------------------------------------------------------

ICON = """
................................
...........ooOOOOOOOoo..........
.........oOOOYYYelllOOOo........
.......oOOlleYYYelllellOOo......
......oOeeeeeeeeeeeeeeeeeOo.....
.....oOlehhhelllellleYYYelOo....
....oOllehhhelllellleYYYellOo...
...oOlllehhhelllellleYYYelllOo..
...OeeeeeeeeeeeeeeeeeeeeeeeeeO..
..oOehhhelKKeYYYeYYYeKKYeyyyeOo.
..OlehhheKKKKYYYeYYYKKKKeyyyeYO.
.oOlehhheKKKKYYYeYYYKKKKeyyyeYOo
.oOeeeeeeKKKKeeeeeeeKKKKeeeeeeOo
.OYYeYYYeKKKKYYYeYYYKKKKeYYYeYYO
.OYYeYYYeKKKKYYYeYYYKKKKeYYYeYYO
.OYYeYYYeKKKKYYYeYYYKKKKeYYYeYYO
.OeeeeeeeeKKeeeeeeeeeKKeeeeeeeeO
.OYYeYKYeyYYYYYYeYYYYYYYeYKYeyyO
.OYYeYKKeyyyeYYYeYYYeYYYeKKYeyyO
.OYYeYKKKyyyeYYYeYYYeYYYKKKYeyyO
.oOeeeKKKKeeeeeeeeeeeeeKKKKeeeOo
.oOYeyyKKKKYeYYYeYYYeYKKKKyyeyOo
..OYeyyyeKKKKKYYeYYKKKKKeyyyeyO.
..oOeyyyeYKKKKKKKKKKKKKYeyyyeOo.
...OeeeeeeeeeKKKKKKKeeeeeeeeeO..
...oOSSSeYYYeyyyeYYYeYYYeSSSOo..
....oOSSeYYYeyyyeYYYeYYYeSSOo...
.....oOSeYYYeyyyeYYYeYYYeSOo....
......oOeeeeeeeeeeeeeeeeeOo.....
.......oOOSSeSSSeSSSeSSOOo......
.........oOOOSSSeSSSOOOo........
...........ooOOOOOOOoo..........
"""


# ---------------------------------------------------------------------------
# The same smiley redrawn for the small desktop icon sizes, where scaling the
# 32 x 32 one down would smear its tiles.  The 24 x 24 one keeps a transparent
# border of one pixel, so the 22 x 22 icon is its middle.
# ---------------------------------------------------------------------------

ICON16 = """
.....oOOOOo.....
...oOOOllOOOo...
..oOhellllelOo..
.oOhKKllllKKlOo.
.OlhKKllllKKllO.
oOeeKKeeeeKKeeOo
OOYYKKYYYYKKYYOO
OYYYYeYYYYeYYYYO
OYYYYeYYYYeYYYYO
OOYKYeYYYYeYKYOO
oOeKKeeeeeeKKeOo
.OYYKKKKKKKKYYO.
.oOSSeKKKKeSSOo.
..oOSeSSSSeSOo..
...oOOOSSOOOo...
.....oOOOOo.....
"""

ICON24 = """
........................
........ooOOOOoo........
......oOOOhhelOOOo......
.....oOlehhhellleOo.....
....OOeeeeeeeeeeeeOO....
...oOhhhelllelllellOo...
..oOehhkKkllelkKklllOo..
..OYehYKKKYYeYKKKYYYeO..
.oOeeeeKKKeeeeKKKeeeeOo.
.oOYeYYKKKYYeYKKKYYYeOo.
.OYYeYYKKKYYeYKKKYYYeYO.
.OYYeYYkKkYYeYkKkYYYeYO.
.OeeeeeeeeeeeeeeeeeeeeO.
.OYYKYYYeYYYeYYYeYYKeYO.
.oOYKKYYeYYYeYYYeYKKeOo.
.oOYeKKKeYYYeYYYKKKYeOo.
..OeeeKKKKKKKKKKKKeeeO..
..oOeYYYKKKKKKKKeYYYOo..
...oOSSSeSSSeSSSeSSOo...
....OOSSeSSSeSSSeSOO....
.....oOeeeeeeeeeeOo.....
......oOOOSSeSOOOo......
........ooOOOOoo........
........................
"""


# ---------------------------------------------------------------------------
# Drawing
# ---------------------------------------------------------------------------

def grid(text, width=SIZE, height=SIZE):
    rows = text.strip("\n").split("\n")
    if len(rows) != height:
        raise ValueError("expected %d rows, got %d" % (height, len(rows)))
    for row in rows:
        if len(row) != width:
            raise ValueError("row %r is %d wide, expected %d" % (row, len(row), width))
    return [list(row) for row in rows]


def layer(base, features):
    out = [row[:] for row in base]
    for y, row in enumerate(features):
        for x, ch in enumerate(row):
            if ch != "-":
                out[y][x] = ch
    return out


def to_pixels(cells, overrides=None):
    colours = dict(PALETTE)
    colours.update(overrides or {})
    return [[colours[ch] for ch in row] for row in cells]


def face(features, base=FACE, overrides=None):
    return layer(grid(base), grid(features)), overrides


def picture(text, overrides=None):
    return grid(text), overrides


def drawings():
    """The twenty pictures in their order, each as (cells, colour overrides)."""
    thumbs_up = grid(THUMBS_UP)
    thumbs_down = grid(THUMBS_DOWN)
    return [
        face(GRIN),                                   # 01 big grin
        face(CONFUSED),                               # 02 confused
        face(COOL),                                   # 03 sunglasses
        face(SURPRISED),                              # 04 surprised
        face(SAD),                                    # 05 sad
        face(ANGRY, overrides=RED_FACE),              # 06 angry
        face(BLUSH),                                  # 07 embarrassed
        face(SMILE),                                  # 08 smile
        face(TONGUE),                                 # 09 tongue out
        face(FLAT),                                   # 10 disappointed
        face(WINK),                                   # 11 wink
        face(DEVIL, SMALL_FACE, DEVIL_FACE),         # 12 devil
        face(HALO, SMALL_FACE),                       # 13 halo
        face(CRYING),                                 # 14 crying
        picture(HEART),                               # 15 heart
        picture(BULB),                                # 16 light bulb
        picture(STAR),                                # 17 star
        picture(SUN),                                 # 18 sun
        (thumbs_down, None),                          # 19 thumbs down
        (thumbs_up, None),                            # 20 thumbs up
    ]


def pictures():
    return [to_pixels(cells, overrides) for cells, overrides in drawings()]


def icon():
    return to_pixels(grid(ICON, 32, 32))


def scaled(pixels, factor):
    return [[colour for colour in row for _ in range(factor)]
            for row in pixels for _ in range(factor)]


def desktop_icons():
    """The application icon at every size of the hicolor theme: {size: pixels}.

    Sizes that are whole multiples of a drawing are that drawing scaled up; the
    others are drawn for their size.
    """
    icon16 = to_pixels(grid(ICON16, 16, 16))
    icon24 = to_pixels(grid(ICON24, 24, 24))
    icon32 = icon()
    return {
        16: icon16,
        22: [row[1:23] for row in icon24[1:23]],
        24: icon24,
        32: icon32,
        48: scaled(icon24, 2),
        64: scaled(icon32, 2),
        128: scaled(icon32, 4),
        256: scaled(icon32, 8),
    }


def svg_text(pixels):
    """The pixel art as a scalable picture: one square per run of equal pixels in a row."""
    height = len(pixels)
    width = len(pixels[0])
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>\n',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"'
        ' shape-rendering="crispEdges">\n' % (width, height, width, height),
    ]
    for y, row in enumerate(pixels):
        x = 0
        while x < width:
            colour = row[x]
            run = 1
            while x + run < width and row[x + run] == colour:
                run += 1
            r, g, b, a = colour
            if a:
                opacity = "" if a == 255 else ' fill-opacity="%.3f"' % (a / 255.0)
                parts.append('<rect x="%d" y="%d" width="%d" height="1" fill="#%02x%02x%02x"%s/>\n'
                             % (x, y, run, r, g, b, opacity))
            x += run
    parts.append("</svg>\n")
    return "".join(parts)


# ---------------------------------------------------------------------------
# PNG
# ---------------------------------------------------------------------------

def png_bytes(pixels):
    height = len(pixels)
    width = len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            if a == 0:
                r = g = b = 0
            raw.extend((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_png(path, pixels):
    with open(path, "wb") as f:
        f.write(png_bytes(pixels))


# ---------------------------------------------------------------------------
# Check sheet: everything enlarged, on a light and on a dark background
# ---------------------------------------------------------------------------

def blend(dst, src):
    r, g, b, a = src
    if a == 255:
        return (r, g, b, 255)
    if a == 0:
        return dst
    k = a / 255.0
    return tuple(int(round(d * (1 - k) + s * k)) for d, s in zip(dst[:3], (r, g, b))) + (255,)


def paste(canvas, pixels, left, top, scale):
    for y, row in enumerate(pixels):
        for x, colour in enumerate(row):
            for dy in range(scale):
                line = canvas[top + y * scale + dy]
                for dx in range(scale):
                    line[left + x * scale + dx] = blend(line[left + x * scale + dx], colour)


def fill(canvas, left, top, width, height, colour):
    for y in range(top, top + height):
        for x in range(left, left + width):
            canvas[y][x] = colour


def sheet(pics, icon_px):
    scale = 8
    cell = SIZE * scale + 16
    per_row = 10
    light, dark = (238, 238, 238, 255), (48, 50, 56, 255)
    big_rows = 2 * 2
    small_h = 2 * (SIZE * 2 + 8) + 2 * (SIZE + 8)
    width = per_row * cell
    height = big_rows * cell + small_h + 32 * scale + 32
    canvas = [[(255, 255, 255, 255)] * width for _ in range(height)]
    top = 0
    for background in (light, dark):
        fill(canvas, 0, top, width, 2 * cell, background)
        for i, pic in enumerate(pics):
            left = (i % per_row) * cell + 8
            paste(canvas, pic, left, top + (i // per_row) * cell + 8, scale)
        top += 2 * cell
    # the same at 2x and at 1x, as seen in the program
    for scale_small in (2, 1):
        for background in (light, dark):
            h = SIZE * scale_small + 8
            fill(canvas, 0, top, width, h, background)
            for i, pic in enumerate(pics):
                paste(canvas, pic, 8 + i * (SIZE * scale_small + 8), top + 4, scale_small)
            top += h
    fill(canvas, 0, top, width, 32 * scale + 32, light)
    paste(canvas, icon_px, 16, top + 16, scale)
    fill(canvas, 32 * scale + 32, top, 32 * scale + 32, 32 * scale + 32, dark)
    paste(canvas, icon_px, 32 * scale + 48, top + 16, scale)
    for i, bg in enumerate((light, dark)):
        paste(canvas, icon_px, 2 * (32 * scale + 32) + 16 + i * 48, top + 16, 1)
        paste(canvas, icon_px, 2 * (32 * scale + 32) + 16 + i * 80, top + 64, 2)
    return canvas


# ---------------------------------------------------------------------------

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", help="also write an enlarged check sheet to this file")
    parser.add_argument("--text", action="store_true", help="print the finished grids")
    args = parser.parse_args()

    if args.text:
        for number, (cells, _) in enumerate(drawings(), start=1):
            print("%02d" % number)
            print("\n".join("".join(row) for row in cells))
            print()
        for name, text in (("icon", ICON), ("icon 16", ICON16), ("icon 24", ICON24)):
            print(name)
            print(text.strip("\n"))
            print()
        return 0

    pics = pictures()
    icon_px = icon()
    for pic in pics:
        assert len(pic) == SIZE and all(len(row) == SIZE for row in pic)
        for x, y in ((0, 0), (SIZE - 1, 0), (0, SIZE - 1), (SIZE - 1, SIZE - 1)):
            assert pic[y][x][3] == 0, "corner pixels must be transparent"

    out_dir = os.path.join(assets, "emoticons")
    os.makedirs(out_dir, exist_ok=True)
    for number, pic in enumerate(pics, start=1):
        write_png(os.path.join(out_dir, "%02d.png" % number), pic)
    write_png(os.path.join(assets, "icon.png"), icon_px)

    icons_dir = os.path.join(assets, "icons")
    os.makedirs(icons_dir, exist_ok=True)
    for size, pixels in desktop_icons().items():
        assert len(pixels) == size and all(len(row) == size for row in pixels)
        write_png(os.path.join(icons_dir, "%dx%d.png" % (size, size)), pixels)
    with open(os.path.join(icons_dir, "scalable.svg"), "w", encoding="utf-8") as f:
        f.write(svg_text(icon_px))

    if args.sheet:
        write_png(args.sheet, sheet(pics, icon_px))
    return 0


if __name__ == "__main__":
    sys.exit(main())
