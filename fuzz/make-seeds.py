#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into seeds/NAME/, in each target's input format
(described at the top of fuzz_NAME.cpp). Run it again after changing a format."""

import pathlib
import shutil
import struct

HERE = pathlib.Path(__file__).resolve().parent

# Indexes into fuzzLayoutValue's table (fuzzsupport.h).
OFF, ON, FIVE, MINUS_ONE, NAN, INF = 0, 1, 2, 3, 4, 5
# Indexes into the engine target's emoticon picks.
PICK_1, PICK_6, PICK_20, PICK_0, PICK_21, PICK_MIN = 0, 1, 2, 3, 4, 12


def utf16(text):
    """UTF-16 code units, low byte first; surrogates written as they are (lone ones too)."""
    return text.encode("utf-16-le", "surrogatepass")


def engine(layout=(OFF, OFF, ON, OFF), picks=(PICK_1, PICK_6), convert=1, text=""):
    return bytes([*layout, *picks, convert]) + utf16(text)


def splitter_cells(style=0, fg=6, bg=1, custom=None):
    if custom is not None:
        fg_text, bg_text = custom
        return bytes([3, len(fg_text)]) + utf16(fg_text) + bytes([len(bg_text)]) + utf16(bg_text)
    return bytes([style, fg, bg])


def splitter(source, cells, classic, limit, rest):
    kind, value = limit
    limit_bytes = {0: bytes([0, value]), 1: bytes([1]) + struct.pack("<H", value),
                   2: bytes([2, value]), 3: bytes([3])}[kind]
    return bytes([source]) + cells + bytes([classic]) + limit_bytes + rest


def raw_cells(rows):
    """Cells of a raw grid: 0 and 1, CR LF (with bit 7: a new text line) and x."""
    code = {"0": 0, "1": 1, "x": 5}
    out = bytearray()
    for i, row in enumerate(rows):
        if i:
            out.append(2 | (0x80 if row.startswith("|") else 0))
        out.extend(code[c] for c in row.lstrip("|"))
    return bytes(out)


def picture(source, picks=(1, 6), scale=1, transparent=0, colour=(255, 255, 255), rest=b""):
    return bytes([source, *picks, scale, transparent, *colour]) + rest


def settings(ini, spelling=0, key=0, value=0):
    return bytes([spelling, key, value]) + ini


def cli(arguments, stdin=b"", stored=0):
    head = bytes([len(arguments) | stored << 3])
    return head + b"".join(a + b"\0" for a in arguments) + stdin


SEEDS = {
    "engine": {
        "hi": engine(text="HI"),
        "love": engine((ON, ON, ON, OFF), text="I LOVE YOU"),
        "lines-crlf": engine(convert=0, text="AB\r\nCD\r\n"),
        "lines-lf": engine(text="HELLO\nWORLD\n\nX"),
        "lone-breaks": engine((ON, FIVE, ON, OFF), convert=0, text="A\rB\nC\n\rD"),
        "widest": engine((ON, ON, ON, OFF), text="M" * 50),
        "tallest": engine((ON, ON, ON, OFF), text="\r" * 50),
        "refused": engine(text="W" * 51),
        "empty": engine((ON, ON, OFF, OFF)),
        "surrogates": engine(text="A\ud800B\udc00C\U0001F600"),
        "unrecognised": engine(picks=(PICK_0, PICK_21), text="h\u00e9llo 123!\u2028z"),
        "extended": engine((ON, ON, ON, ON), text="I \u2665 2 C!\r\n3+4=7? #1"),
        "odd-layout": engine((FIVE, NAN, MINUS_ONE, OFF), (PICK_20, PICK_MIN), text="ODD\nLAYOUT"),
        "infinite-layout": engine((INF, FIVE, NAN, OFF), text="INF"),
    },
    "splitter": {
        "hi-classic": splitter(0, splitter_cells(), 1, (0, 0), bytes([OFF, OFF, ON, OFF]) + utf16("HI")),
        "two-lines-emoji": splitter(0, splitter_cells(1, 15, 17), 0, (0, 5),
                                    bytes([ON, ON, ON, OFF]) + utf16("I LOVE\r\nYOU SO")),
        "tall-line-small-limit": splitter(0, splitter_cells(2, 3, 4), 0, (2, 200),
                                          bytes([ON, ON, ON, OFF]) + utf16("WWWW\r\n\r\nM")),
        "row-over-limit": splitter(0, splitter_cells(), 1, (2, 20),
                                   bytes([OFF, OFF, ON, OFF]) + utf16("MMMMMM")),
        "preset": splitter(1, splitter_cells(), 1, (0, 0), bytes([0])),
        "preset-custom-limit": splitter(1, splitter_cells(1, 6, 1), 0, (1, 0), bytes([2])),
        "custom-texts": splitter(0, splitter_cells(custom=("#", ".")), 0, (2, 30),
                                 bytes([OFF, ON, ON, OFF]) + utf16("AB\r\nC")),
        "empty-custom": splitter(0, splitter_cells(custom=("", "\ud83d")), 1, (3, 0),
                                 bytes([ON, OFF, OFF, OFF]) + utf16("E")),
        "raw": splitter(2, splitter_cells(custom=("ab", "c")), 0, (2, 9),
                        bytes([0, 0]) + raw_cells(["0110", "1001", "", "|111", "x0", "|", "1"])),
        "raw-mismatched": splitter(2, splitter_cells(), 1, (2, 12),
                                   bytes([3, 1]) + raw_cells(["01", "10", "|11", ""])),
        # Once found by fuzzing: two lines of characters without a glyph, which fit.
        "only-empty-lines": splitter(0, splitter_cells(), 0, (0, 0),
                                     bytes([OFF, OFF, ON, OFF]) + utf16("\u00e9\r\n\u00e9")),
    },
    "picture": {
        "hi": picture(0, rest=bytes([OFF, OFF, ON, OFF]) + utf16("HI")),
        "two-lines-scaled": picture(0, (15, 17), 3, 0, (10, 20, 30),
                                    bytes([ON, ON, ON, ON]) + utf16("A1\r\n\u2665")),
        "transparent": picture(0, (6, 1), 2, 1, rest=bytes([OFF, FIVE, ON, OFF]) + utf16("W")),
        "preset": picture(1, (4, 15), 1, 0, (0, 0, 0), bytes([2])),
        "raw-short-rows": picture(2, (20, 2), 2, 1, rest=bytes([1, 0, 1, 2, 1, 2, 2, 0, 3, 4, 1])),
        "bad-scale": picture(0, (1, 6), 9, rest=bytes([OFF, OFF, ON, OFF]) + utf16("X")),
        "bad-pick": picture(1, (0, 21), 1, rest=bytes([0])),
        "too-large": picture(2, (1, 6), 8, rest=bytes([1]) * 3000),
        "nothing": picture(2),
    },
    "settings": {
        "options": settings(b"[Options]\nDef_FGEmoti=6\nDef_BGEmoti=1\nShowLeft_Space=1\n"
                            b"ShowTop_Space=0\nSpaceBetween_Line=1\nPrev_BgColour=16777215\n"),
        "other-case": settings(b"[options]\r\ndef_fgemoti=15\r\nSHOWTOP_SPACE=5\r\n", 4, 1, 1),
        "both-spellings": settings(b"[Options]\nDef_FGEmoti=3\ndef_fgemoti=4\n[OPTIONS]\n"
                                   b"Def_BGEmoti=2\n", 8, 6, 2),
        "list-value": settings(b"[Options]\nPrev_BgColour=1, 2,3\nShowLeft_Space=\"1,0\"\n", 0, 2, 5),
        "escapes": settings(b"[Options]\nShow%4Ceft_Space=1\nDef_FGEmoti=\\x41\\n\\t\n"
                            b"Def_BGEmoti=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n", 1, 3, 6),
        "variants": settings(b"[Options]\nDef_FGEmoti=@Invalid()\nDef_BGEmoti=@ByteArray(12)\n"
                             b"ShowTop_Space=@Rect(1 2 3 4)\n", 2, 4, 3),
        "no-section": settings(b"Def_FGEmoti=6\n[General]\nShowLeft_Space=1\n"),
        "bom-comments": settings(b"\xef\xbb\xbf; a comment\n[Options]\n# another\n"
                                 b"SpaceBetween_Line = 0 ; trailing\n", 5, 4, 0),
        "broken": settings(b"[Options\n=1\n[]\nDef_FGEmoti\n\xff\xfe\x00[Options]]=\n", 7, 0, 4),
        "empty": settings(b""),
        # Once found by fuzzing: a section name holding a slash, an equals sign and a bracket.
        # Once found by fuzzing: an empty value on the last line, without a line break.
        "empty-value-at-end": settings(b"[Options]\nDef_BGEmoti=3\nDef_FGEmoti="),
        # Once found by fuzzing: a line continued at the very end, after a byte not UTF-8.
        "continued-at-end": settings(b"[Options\nPrev_BgColour=Al]i5\\0\xf3\\\n", 7, 3, 0),
        "slash-in-section": settings(b"[i/n=x\x04[options]\rTop\r[options]\ndef_fgemoti=15\r\n", 4, 1, 1),
    },
    "cli": {
        "stdin": cli([], b"HI\n"),
        "argument": cli([b"HI"]),
        "grid": cli([b"--grid", b"--no-line-space"], b"HI\nTHERE\n"),
        "json-preset": cli([b"--preset", b"1", b"--json"]),
        "codes-stored": cli([b"--fg", b"(L)", b"I LOVE YOU"], stored=1),
        "odd-stored": cli([b"--top-margins", b"--json"], b"ODD\r\n", stored=2),
        "list": cli([b"--list"]),
        "version": cli([b"--version"]),
        "help": cli([b"--help"]),
        "not-utf8": cli([], b"\xff\xfeH\x00"),
        "not-utf8-argument": cli([b"\xc3("]),
        "too-long": cli([], b"A" * 51),
        "empty": cli([], b"\n", stored=3),
        "bad-position": cli([b"--bg", b"99", b"X"]),
        "dash": cli([b"--", b"-DASH"]),
        "png": cli([b"--png", b"out.png", b"--scale", b"2", b"--transparent", b"HI"]),
        "extended": cli([b"--extended", b"--json"], "I \u2665 2!".encode()),
        "share": cli([b"--style", b"emoji", b"--chat", b"mastodon", b"I LOVE YOU\nSO MUCH"]),
        "share-custom": cli([b"--fg-text", b"#", b"--bg-text", b".", b"--limit", b"40", b"--part",
                             b"2", b"HI\nHI"]),
        "contradiction": cli([b"--side-margins", b"--no-side-margins", b"--preset=2"]),
    },
}


def main():
    for target, seeds in SEEDS.items():
        folder = HERE / "seeds" / target
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
