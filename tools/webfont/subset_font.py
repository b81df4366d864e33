#!/usr/bin/env python3
"""Cuts the game's font down to the characters its texts can show.

The browser build draws texts in the same font as the desktop (WenQuanYi
Micro Hei), but the whole font is 5 MB; the game's texts use a few hundred
characters. Every character of the content (assets/**/*.json) and of the
game's code (game/**, where texts are written in code) is kept, with all of
printable ASCII for numbers and names. A text that shows a character outside
these falls back to the browser's own font for that character.

With --metrics it also writes the font's vertical metrics as JSON (units
per em, ascender, descender and line height from its hhea table), from
which the page sizes lines as FreeType does on the desktop.

usage: subset_font.py --out FONT.woff2 [--metrics FONT.json] [--font FILE] REPO_ROOT
"""
import argparse
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def characters(root: pathlib.Path) -> set:
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= set("，。！？：；、“”‘’（）《》【】…—·×％")
    files = list((root / "assets").rglob("*.json"))
    for folder in ("game", "engine"):
        files += [p for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".h")]
    for f in files:
        for ch in f.read_text(encoding="utf-8", errors="replace"):
            if ord(ch) >= 0x80 and ch.isprintable():
                chars.add(ch)
    return chars


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--metrics")
    ap.add_argument("--font", default=FONT)
    ap.add_argument("root")
    a = ap.parse_args()
    chars = characters(pathlib.Path(a.root))
    collection = TTCollection(a.font)
    font = collection.fonts[0]
    hhea = font["hhea"]
    metrics = {
        "unitsPerEm": font["head"].unitsPerEm,
        "ascender": hhea.ascent,
        "descender": hhea.descent,
        "lineHeight": hhea.ascent - hhea.descent + hhea.lineGap,
    }
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    sub = subset.Subsetter(options)
    sub.populate(text="".join(sorted(chars)))
    sub.subset(font)
    out = pathlib.Path(a.out)
    out.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(out), options)
    if a.metrics:
        pathlib.Path(a.metrics).write_text(json.dumps(metrics) + "\n")
    print(f"font: {len(chars)} characters, {out.stat().st_size} bytes", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
