from common import *

OUTER = "M18 146 V78 Q18 14 80 14 Q142 14 142 78 V146 Z"
INNER = "M42 146 V82 Q42 38 80 38 Q118 38 118 82 V146 Z"

def arch(stone, hi, sh, inner_fill, defs_id=None, keystone=""):
    s = path(OUTER, stone)
    s += path("M112 24 Q142 40 142 78 V146 H118 V82 Q118 52 100 42 Z", sh)
    s += path("M24 80 Q24 30 66 20 Q34 36 32 82 V120 H24 Z", hi)
    s += outline_path(OUTER)
    # voussoir joints
    for a in (200, 232, 264, 296, 328):
        r0, r1 = 42, 64
        import math as m
        x0, y0 = 80 + r0 * m.cos(m.radians(a)), 80 + r0 * m.sin(m.radians(a))
        x1, y1 = 80 + r1 * m.cos(m.radians(a)), 80 + r1 * m.sin(m.radians(a))
        s += line(x0, y0, x1, y1, OL, 3, ' stroke-opacity="0.5"')
    for y in (100, 124):
        s += line(18, y, 42, y, OL, 3, ' stroke-opacity="0.5"') + line(118, y, 142, y, OL, 3, ' stroke-opacity="0.5"')
    s += path(INNER, inner_fill)
    s += outline_path(INNER)
    s += keystone
    # base step
    s += rect(10, 138, 140, 16, sh, 5, OL, 4)
    s += rect(16, 141, 60, 4, hi, 2)
    return s

def gate_locked():
    d = lingrad("lockin", [(0, "#2c2548"), (1, "#151027")])
    inner = "url(#lockin)"
    s = arch("#6d6890", "#8e89b0", "#4f4a70", inner)
    # bars
    for x in (58, 80, 102):
        s += line(x, 44 if x == 80 else 52, x, 138, OL, 9) + line(x, 44 if x == 80 else 52, x, 138, "#6d6a88", 4)
    s += line(44, 96, 116, 96, OL, 9) + line(44, 96, 116, 96, "#6d6a88", 4)
    s += poly([(72, 18), (88, 18), (84, 34), (76, 34)], "#8e89b0", OL, 3)
    return d, s

def gate_open():
    d = radgrad("openin", [(0, "#d8f4ff"), (0.35, "#8fd3ff"), (0.75, "#3f78d8"), (1, "#2a3a8a")], cy="60%")
    s = arch("#8c87b0", "#bcb7dc", "#5e5984", "url(#openin)",
             keystone=poly([(80, 4), (92, 20), (80, 38), (68, 20)], "#8fd3ff", OL, 3.5) + poly([(80, 8), (70, 20), (80, 22)], "#e4f8ff"))
    # swirl in the portal
    s += path("M80 126 C60 124 52 104 62 90 C72 78 92 82 94 96 C96 108 84 112 78 104", "none", "#ffffff", 4, ' stroke-opacity="0.6"')
    s += sparkle(56, 66, 6) + sparkle(106, 116, 5) + sparkle(26, 30, 7, "#8fd3ff") + sparkle(136, 36, 6, "#8fd3ff")
    return d, s

def gate_finished():
    d = radgrad("finin", [(0, "#ffe7a0"), (0.5, "#e0a040"), (1, "#8a4a1a")], cy="60%")
    s = arch("#9c96bc", "#c8c3e2", "#6a6490", "url(#finin)",
             keystone=poly(star_pts(80, 21, 16, 7, 5, -90), "#ffd35a", OL, 3.5) + poly(star_pts(80, 21, 7.5, 3.3, 5, -90), "#fff2b0"))
    # gold trim on the arch
    s += path("M30 138 V80 Q30 26 80 26 Q130 26 130 80 V138", "none", "#ffd35a", 3, ' stroke-opacity="0.8"')
    s += sparkle(30, 22, 6, "#fff2b0") + sparkle(132, 26, 5, "#fff2b0")
    return d, s

def boss_gate():
    d = radgrad("bossin", [(0, "#ffb0a0"), (0.4, "#ff5a4a"), (0.8, "#8a1a3a"), (1, "#3a0a2a")], cy="60%")
    s = ""
    # horns behind the arch
    s += path("M26 60 C8 50 4 30 12 12 C20 28 30 34 44 36 Z", "#efe6d8", OL, 4)
    s += path("M134 60 C152 50 156 30 148 12 C140 28 130 34 116 36 Z", "#efe6d8", OL, 4)
    s += path("M14 18 C18 30 28 38 40 38 L38 42 C26 40 16 32 14 18 Z", "#c0b29c")
    s += arch("#5d4a8a", "#8a78b8", "#3e2f66", "url(#bossin)",
              keystone=(poly([(60, 24), (62, 8), (72, 18), (80, 6), (88, 18), (98, 8), (100, 24)], "#ffd35a", OL, 3.5)
                        + rect(58, 18, 44, 10, "#ffd35a", 3, OL, 3.5) + circle(80, 23, 4, "#ee4350", OL, 2)))
    # glowing eyes in the portal
    s += ellipse(66, 96, 7, 9, "#fff2b0", OL, 3) + ellipse(94, 96, 7, 9, "#fff2b0", OL, 3)
    s += line(56, 82, 72, 88, OL, 4) + line(104, 82, 88, 88, OL, 4)
    return d, s

def gate_arrow():
    p = [(32, 76), (60, 44), (44, 44), (44, 6), (20, 6), (20, 44), (4, 44)]
    s = poly(p, "#ffd35a", OL, 4)
    s += poly([(32, 68), (14, 48), (26, 48), (26, 10), (32, 10)], "#fff2b0")
    s += poly([(32, 68), (50, 48), (40, 48), (40, 10), (36, 10), (36, 52)], "#e8a825")
    return s

def lock():
    s = path("M20 30 V22 Q20 8 32 8 Q44 8 44 22 V30", "none", OL, 11)
    s += path("M20 30 V22 Q20 8 32 8 Q44 8 44 22 V30", "none", "#b9b4d4", 5)
    s += rect(10, 28, 44, 32, "#ffd35a", 7, OL, 4)
    s += rect(36, 30, 16, 28, "#e8a825", 5)
    s += rect(14, 32, 14, 5, "#fff2b0", 2.5)
    s += circle(32, 42, 5, OL) + rect(30, 42, 4, 10, OL, 1.5)
    return s

def area_banner():
    """the plaque where an area's gates begin: glazed dark stone between two
    crystal clusters; the area's name is the game's own text on it"""
    d = lingrad("abface", [(0, "#4d4785"), (1, "#2c2752")])
    s = ""
    # crystals growing out from behind both ends
    for x, sgn in ((46, -1), (474, 1)):
        for ang, h, w, dx in ((sgn * 28, 74, 26, 0), (sgn * 6, 100, 30, sgn * 8), (sgn * 46, 50, 22, -sgn * 4)):
            g = f'<g transform="rotate({ang} {x + dx} 104)">'
            top = 104 - h
            body = [(x + dx - w / 2, 104), (x + dx - w / 2, top + w * 0.6), (x + dx, top), (x + dx + w / 2, top + w * 0.6), (x + dx + w / 2, 104)]
            g += poly(body, "#b08cff").rstrip("\n")
            g += poly([(x + dx, top), (x + dx + w / 2, top + w * 0.6), (x + dx + w / 2, 104), (x + dx + w * 0.1, 104)], "#7b5ad6").rstrip("\n")
            g += poly(body, "none", OL, 4).rstrip("\n")
            s += g + "</g>\n"
    # the plaque
    s += rect(40, 34, 440, 92, "#1b1733", 30, OL, 4)
    s += rect(40, 26, 440, 92, "url(#abface)", 30, OL, 4)
    s += rect(52, 38, 416, 68, "#2c2752", 22)
    s += rect(70, 38, 240, 6, "#6a62a8", 3)
    s += rect(54, 92, 412, 10, "#231f45", 5)
    # a gem set at each end of the face
    for x in (70, 450):
        s += poly([(x, 56), (x + 12, 72), (x, 88), (x - 12, 72)], "#8fd3ff", OL, 3)
        s += poly([(x, 60), (x - 7, 72), (x, 74)], "#e4f8ff")
    s += sparkle(106, 30, 8, "#e4f8ff") + sparkle(430, 124, 7, "#b08cff")
    return d, s

def area_sign():
    """the plate under the map's settings button pointing up to an area out
    of view: the arrow on top, the area's name below it in two lines; it
    stands in the strip at the right edge that no gate passes through"""
    s = rect(4, 12, 142, 204, "#1b1733", 26, OL, 4)
    s += rect(4, 6, 142, 204, "#3a3468", 26, OL, 4)
    s += rect(12, 14, 126, 188, "#2c2752", 20)
    s += rect(28, 14, 70, 5, "#5a5290", 2.5)
    s += rect(14, 188, 122, 12, "#231f45", 6)
    # the up arrow, as the gates' pointer turned over
    p = [(75, 20), (103, 52), (87, 52), (87, 88), (63, 88), (63, 52), (47, 52)]
    s += poly(p, "#ffd35a", OL, 4)
    s += poly([(75, 28), (57, 48), (69, 48), (69, 84), (75, 84)], "#fff2b0")
    s += poly([(75, 28), (93, 48), (83, 48), (83, 84), (79, 84), (79, 44)], "#e8a825")
    return s

def build():
    d, s = area_banner(); write("Map/AreaBanner.svg", 520, 150, s, d)
    write("Map/AreaSign.svg", 150, 220, area_sign())
    for name, fn in (("GateLocked", gate_locked), ("GateOpen", gate_open), ("GateFinished", gate_finished), ("BossGate", boss_gate)):
        d, s = fn()
        write(f"Map/{name}.svg", 160, 160, s, d)
    write("Map/GateArrow.svg", 64, 80, gate_arrow())
    write("Map/Lock.svg", 64, 64, lock())
