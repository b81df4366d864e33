from common import *

def eyes(lx, rx, y, ry=10, rx_=8.5, look=-2, angry=False, red=False, size=1.0):
    s = ""
    for x in (lx, rx):
        if red:
            s += ellipse(x, y, rx_ * size, ry * size * 0.8, "#ff3b3b", OL, 3)
            s += ellipse(x + look * 0.5, y, rx_ * size * 0.35, ry * size * 0.5, "#ffd0d0")
        else:
            s += ellipse(x, y, rx_ * size, ry * size, "#ffffff", OL, 3)
            s += ellipse(x + look, y + 2 * size, 5 * size, 6.5 * size, OL)
            s += circle(x + look - 1.8 * size, y - 0.5 * size, 2 * size, "#ffffff")
    if angry:
        s += line(lx - 9 * size, y - 14 * size, lx + 6 * size, y - 9 * size, OL, 4)
        s += line(rx + 9 * size, y - 14 * size, rx - 6 * size, y - 9 * size, OL, 4)
    return s

def blush(lx, rx, y, size=1.0):
    return (ellipse(lx, y, 6 * size, 3.5 * size, "#ff7f9e", extra=' fill-opacity="0.55"') +
            ellipse(rx, y, 6 * size, 3.5 * size, "#ff7f9e", extra=' fill-opacity="0.55"'))

def smile(cx, y, w=5, open_=False):
    if open_:
        return path(f"M{cx-w} {y} Q{cx} {y+w*1.6} {cx+w} {y} Z", "#8a2846", OL, 2.5)
    return path(f"M{cx-w} {y} Q{cx} {y+w} {cx+w} {y}", "none", OL, 3)

# ---------- round slimes ----------
BLOB = ("M18 100 C14 74 30 48 54 38 C57 32 58 27 56 22 C66 24 72 30 73 37 "
        "C96 44 114 70 110 100 C110 108 98 110 64 110 C30 110 18 108 18 100 Z")
BLOB_SHADE = ("M98 56 C108 68 112 86 110 100 C110 108 98 110 64 110 C44 110 30 109 24 105 "
              "C52 106 86 102 96 92 C104 82 104 68 98 56 Z")
BLOB_HI = "M34 62 C38 52 46 45 54 42 C50 48 44 56 40 66 C38 70 32 70 34 62 Z"

def slime_round(c, extra_top="", extra_front="", scale=1.08, cy=0, face=None):
    d, b = shadow(64, 111, 42 * scale, 7 * scale)
    g0 = f'<g transform="translate({f1(64 - 64 * scale)} {f1(110 - 110 * scale + cy)}) scale({scale})">\n'
    s = b + g0 + extra_top
    s += path(BLOB, c[0])
    s += path(BLOB_SHADE, c[2])
    s += path(BLOB_HI, c[1])
    s += circle(44, 76, 3, c[1])
    s += outline_path(BLOB)
    s += face if face is not None else (eyes(50, 78, 72) + blush(40, 90, 86) + smile(64, 88))
    s += extra_front + "</g>\n"
    return d, s

NORMAL = ("#86d95a", "#c8f5a2", "#52a83a")
BLUE = ("#4fb6ff", "#b5e3ff", "#2a7bdb")
RED = ("#ff7878", "#ffc4bd", "#d6465a")
WHITE = ("#efeaff", "#ffffff", "#b8aee0")
SMALL = ("#cde86a", "#f2fbc0", "#97b83a")
SQUARE = ("#b08cff", "#ddcdff", "#7b5ad6")
BIGSQ = ("#ff9a4d", "#ffcf9c", "#d2682a")
ANC = ("#6b5ad0", "#aa9ef2", "#44389a")

def normal_slime():
    return slime_round(NORMAL)

def blue_slime():
    drop = path("M64 13 C70 22 75 27 75 33 C75 40 70 43 64 43 C58 43 53 40 53 33 C53 27 58 22 64 13 Z", "#8fd8ff", OL, 3.5)
    drop += ellipse(59.5, 32, 2.8, 4.5, "#ffffff", rot=20)
    # water ring around the tip instead of the curl
    return slime_round(BLUE, extra_top="", extra_front=drop)

def red_slime():
    horns = (path("M36 56 C30 44 30 34 34 26 C40 34 46 42 50 48 Z", "#fff1d6", OL, 3.5) +
             path("M92 56 C98 44 98 34 94 26 C88 34 82 42 78 48 Z", "#fff1d6", OL, 3.5) +
             path("M34 30 C38 36 42 42 46 47 L42 50 C38 44 35 38 34 30 Z", "#e8cfa8"))
    face = eyes(50, 78, 72, angry=True) + blush(40, 90, 86) + smile(64, 91, 7, open_=True) + poly([(59.5, 91.5), (62, 95), (64, 91.5)], "#ffffff")
    return slime_round(RED, extra_top=horns, face=face)

def white_slime():
    crystal = (poly([(64, 12), (73, 24), (70, 38), (58, 38), (55, 24)], "#8fe6ff", OL, 3.5) +
               poly([(64, 12), (73, 24), (70, 38), (64, 38)], "#4fc0f0") +
               poly([(64, 16), (58.5, 24), (62, 34)], "#ffffff", extra=' fill-opacity="0.8"'))
    face = eyes(50, 78, 72) + blush(40, 90, 86) + smile(64, 88)
    return slime_round(WHITE, extra_front=crystal, face=face)

def small_slime():
    leaf = (path("M64 40 C64 32 62 26 58 22", "none", "#3f7a2a", 4) +
            path("M58 24 C50 14 40 16 36 20 C42 28 52 28 58 24 Z", "#6fcf4a", OL, 3) +
            path("M60 24 C66 12 78 12 82 16 C78 26 68 28 60 24 Z", "#8ee06a", OL, 3))
    face = eyes(50, 78, 74, size=1.1) + blush(40, 90, 88) + smile(64, 90)
    return slime_round(SMALL, extra_front=leaf, scale=0.74, face=face)

# ---------- boxy slimes ----------
def box_paths(x0, y0, x1, y1, r=18):
    w = x1 - x0
    top = (f"M{x0} {y1-8} V{y0+r} Q{x0} {y0} {x0+r} {y0} "
           f"Q{x0 + w*0.3} {y0-4} {x0 + w/2} {y0} Q{x0 + w*0.7} {y0+4} {x1-r} {y0} Q{x1} {y0} {x1} {y0+r} "
           f"V{y1-8} Q{x1} {y1} {x1-10} {y1} H{x0+10} Q{x0} {y1} {x0} {y1-8} Z")
    shade = (f"M{x1-6} {y0+r+4} Q{x1} {y0+r} {x1} {y0+r+8} V{y1-8} Q{x1} {y1} {x1-10} {y1} "
             f"H{x0+14} Q{x0+6} {y1} {x0+4} {y1-5} H{x1-12} Q{x1-6} {y1-6} {x1-6} {y1-14} Z")
    hi = f"M{x0+7} {y0+r+18} V{y0+r+2} Q{x0+7} {y0+8} {x0+r+8} {y0+7} Q{x0+14} {y0+14} {x0+13} {y0+r+16} Q{x0+10} {y0+r+24} {x0+7} {y0+r+18} Z"
    return top, shade, hi

def box_slime(c, x0, y0, x1, y1, extra_top="", extra_front="", eyey=None, drips=True):
    d, b = shadow(64, 111, (x1 - x0) / 2 + 6, 7)
    top, sh, hi = box_paths(x0, y0, x1, y1)
    s = b + extra_top + path(top, c[0]) + path(sh, c[2]) + path(hi, c[1])
    if drips:
        s += path(f"M{x0+18} {y1} Q{x0+22} {y1+5} {x0+26} {y1} Z", c[2])
    s += outline_path(top)
    cx = (x0 + x1) / 2
    ey = eyey if eyey else (y0 + y1) / 2 + 2
    sp = (x1 - x0) * 0.17
    s += eyes(cx - sp, cx + sp, ey) + blush(cx - sp - 12, cx + sp + 12, ey + 14) + smile(cx, ey + 16)
    s += extra_front
    return d, s

def square_slime():
    return box_slime(SQUARE, 18, 40, 110, 110)

def crown(cx, top, w, h, gem="#ff6672"):
    x0, x1 = cx - w / 2, cx + w / 2
    yb = top + h
    p = [(x0, yb), (x0 - 2, top + h * 0.25), (x0 + w * 0.25, top + h * 0.55), (cx, top),
         (x1 - w * 0.25, top + h * 0.55), (x1 + 2, top + h * 0.25), (x1, yb)]
    s = poly(p, "#ffd34d", OL, 3.5)
    s += poly([(cx, top + 4), (x1 - w * 0.25, top + h * 0.55 + 2), (x1 + 1, top + h * 0.3), (x1 - 1, yb - 2), (cx, yb - 2)], "#e8a825")
    s += rect(x0 - 2, yb - 8, w + 4, 10, "#ffd34d", 3, OL, 3.5)
    s += rect(x0 + 2, yb - 6, w * 0.35, 3, "#fff2b0", 1.5)
    for px, py in ((x0 - 2, top + h * 0.25), (cx, top), (x1 + 2, top + h * 0.25)):
        s += circle(px, py, 3.5, "#fff2b0", OL, 2.5)
    s += circle(cx, yb - 3, 4.5, gem, OL, 2.5)
    return s

def big_square_slime():
    cr = crown(64, 6, 56, 34)
    return box_slime(BIGSQ, 10, 34, 118, 112, extra_front=cr, eyey=76)

def ancient_slime():
    d, b = shadow(64, 113, 54, 8)
    body = ("M10 104 C6 70 24 36 64 32 C104 36 122 70 118 104 C118 112 104 114 64 114 C24 114 10 112 10 104 Z")
    shade = ("M102 52 C114 66 120 86 118 104 C118 112 104 114 64 114 C42 114 26 113 18 108 "
             "C52 110 94 104 104 90 C110 80 108 64 102 52 Z")
    hi = "M22 76 C24 62 34 50 46 44 C40 54 34 64 30 78 C28 84 20 84 22 76 Z"
    s = b + path(body, ANC[0]) + path(shade, ANC[2]) + path(hi, ANC[1]) + outline_path(body)
    rune = "#8ff6ff"
    # runes: glowing marks on the body
    gl = ' stroke-opacity="0.35"'
    for dd in ("M30 92 L36 84 L42 92 M36 84 V98",
               "M86 92 L92 86 L98 92 L92 98 Z",
               "M104 78 L108 84 L102 88",
               "M24 70 L30 74 L26 80"):
        s += f'<path d="{dd}" fill="none" stroke="{rune}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"{gl}/>\n'
        s += f'<path d="{dd}" fill="none" stroke="{rune}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>\n'
    # stone crown with crystals
    s += poly([(36, 40), (40, 20), (50, 30), (58, 10), (64, 24), (70, 10), (78, 30), (88, 20), (92, 40)], "#8f89b8", OL, 3.5)
    s += poly([(64, 24), (70, 10), (78, 30), (88, 20), (92, 40), (64, 40)], "#615b8f")
    s += poly([(58, 14), (64, 26), (58, 36), (52, 26)], "#8ff6ff", OL, 2.5)
    s += poly([(70, 14), (76, 26), (70, 36), (64, 26)], "#4fd8f0", OL, 2.5)
    s += rect(34, 36, 60, 10, "#8f89b8", 3, OL, 3.5)
    s += rect(38, 38, 20, 3, "#bdb8dc", 1.5)
    s += circle(64, 41, 3.5, "#8ff6ff", OL, 2)
    s += eyes(48, 80, 70, size=1.2, angry=True)
    s += path("M56 90 Q64 96 72 90", "none", OL, 3.5)
    s += path("M60 91.5 L62 95 L64 92", "#ffffff", OL, 1.5)
    return d, s

# ---------- bats ----------
def bat(body, wing, belly, red=False, scale=1.0):
    d, b = shadow(64, 114, 24, 5)
    s = b + f'<g transform="translate({f1(64 - 64*scale)} {f1(60 - 60*scale)}) scale({scale})">\n'
    lw = ("M50 56 C40 40 24 34 8 38 C12 46 12 52 10 58 C16 56 22 58 24 64 C28 60 34 60 38 66 "
          "C42 62 46 62 50 66 Z")
    rw = ("M78 56 C88 40 104 34 120 38 C116 46 116 52 118 58 C112 56 106 58 104 64 C100 60 94 60 90 66 "
          "C86 62 82 62 78 66 Z")
    for w in (lw, rw):
        s += path(w, wing[0])
    s += path("M50 56 C40 40 24 34 8 38 C20 38 34 44 44 56 Z", wing[1])
    s += path("M78 56 C88 40 104 34 120 38 C108 40 96 46 88 58 C86 62 82 62 78 66 Z", wing[1])
    s += path("M24 64 C28 60 34 60 38 66 C42 62 46 62 50 66 L50 60 C40 56 30 58 24 64 Z", wing[2])
    s += path("M104 64 C100 60 94 60 90 66 C86 62 82 62 78 66 L78 60 C88 56 98 58 104 64 Z", wing[2])
    for w in (lw, rw):
        s += outline_path(w, 3.5)
    # wing fingers
    for dd in ("M48 58 L26 42", "M46 60 L16 50", "M80 58 L102 42", "M82 60 L112 50"):
        s += path(dd, "none", OL, 2.5, ' stroke-opacity="0.6"')
    # ears
    s += poly([(46, 44), (44, 22), (58, 36)], body[0], OL, 3.5)
    s += poly([(82, 44), (84, 22), (70, 36)], body[0], OL, 3.5)
    s += poly([(48, 40), (47, 29), (54, 36)], "#ff9fc0" if not red else "#8a3050")
    s += poly([(80, 40), (81, 29), (74, 36)], "#ff9fc0" if not red else "#8a3050")
    # body
    s += ellipse(64, 58, 22, 22, body[0])
    s += f'<polygon points="{crescent(64, 58, 22, -6, -6)}" fill="{body[2]}"/>\n'
    s += ellipse(64, 66, 12, 11, belly)
    s += ellipse(54, 46, 6, 4, body[1], rot=-35)
    s += ellipse(64, 58, 22, 22, "none", OL, 4)
    # feet
    s += path("M58 80 L56 86 M58 80 L60 86", "none", OL, 3)
    s += path("M70 80 L68 86 M70 80 L72 86", "none", OL, 3)
    s += eyes(56, 72, 54, ry=7, rx_=6, size=0.85, red=red)
    s += path("M58 64 Q64 68 70 64", "none", OL, 2.5)
    s += poly([(60, 65), (62, 70), (64, 66)], "#ffffff", OL, 1.5)
    s += poly([(68, 65), (66, 70), (64, 66)], "#ffffff", OL, 1.5)
    s += "</g>\n"
    return d, s

def cave_bat():
    return bat(("#a07cc8", "#cdb4ee", "#6f4f9e"), ("#7d5aa8", "#9d7cc8", "#5a3f80"), "#e8d4f4")

def black_bat():
    return bat(("#3e3856", "#6a6488", "#25203a"), ("#332d4a", "#4e4770", "#1f1a30"), "#5b5478", red=True)

# ---------- slime cave ----------
def slime_cave():
    d, b = shadow(64, 112, 54, 8)
    rock = ("M8 108 C6 88 12 70 24 58 C26 46 36 36 48 36 C54 24 70 20 80 28 C94 28 104 40 106 54 "
            "C116 64 122 84 120 108 Z")
    sh = "M106 54 C116 64 122 84 120 108 H92 C104 96 110 76 100 58 Z"
    hi = "M24 60 C26 48 36 40 46 40 C40 46 36 52 34 62 Z"
    s = b + path(rock, "#77729c") + path(sh, "#4f4a75") + path(hi, "#a6a1cc")
    s += path("M54 30 C62 26 70 26 76 30 C70 30 62 32 58 34 Z", "#a6a1cc")
    s += outline_path(rock)
    # cracks and moss
    s += path("M30 78 L38 84 L36 92", "none", OL, 2.5, ' stroke-opacity="0.5"')
    s += path("M96 72 L90 78 L94 86", "none", OL, 2.5, ' stroke-opacity="0.5"')
    s += path("M40 38 C46 34 52 36 54 32 C60 34 64 30 70 32 C76 30 80 32 84 36 C76 36 70 38 64 36 C58 40 48 38 40 40 Z", "#7fc95a", OL, 2.5)
    # mouth
    mouth = "M36 108 C36 84 48 70 64 70 C80 70 92 84 92 108 Z"
    s += path(mouth, "#1c1430")
    s += path("M40 108 C40 90 50 78 64 78 C78 78 88 90 88 108 Z", "#2c2048")
    s += ellipse(64, 104, 22, 6, "#86d95a", extra=' fill-opacity="0.35"')
    s += outline_path(mouth)
    # slime oozing over the lip of the mouth, with drips hanging in
    ooze = ("M30 104 C30 80 44 64 64 64 C84 64 98 80 98 104 L92 104 C92 98 90 96 90 92 "
            "C88 82 80 74 72 72 C70 78 72 84 68 86 C64 88 62 82 62 76 L62 72 C52 73 44 80 40 88 "
            "C40 94 38 98 36 98 C34 98 34 104 34 104 Z")
    s += path(ooze, "#86d95a", OL, 3)
    s += path("M36 88 C38 78 48 68 62 66 C50 70 42 78 40 86 Z", "#c8f5a2")
    # eyes glowing in the dark
    s += ellipse(54, 96, 4.5, 5.5, "#d8ff7a") + ellipse(74, 96, 4.5, 5.5, "#d8ff7a")
    s += circle(53, 95, 1.6, "#ffffff") + circle(73, 95, 1.6, "#ffffff")
    return d, s

KINDS = {
    "NormalSlime": normal_slime, "BlueSlime": blue_slime, "RedSlime": red_slime,
    "WhiteSlime": white_slime, "SmallSlime": small_slime, "SquareSlime": square_slime,
    "BigSquareSlime": big_square_slime, "AncientSlime": ancient_slime,
    "CaveBat": cave_bat, "BlackBat": black_bat, "SlimeCave": slime_cave,
}

def build():
    for k, fn in KINDS.items():
        d, s = fn()
        write(f"Enemies/{k}.svg", 128, 128, s, d)
