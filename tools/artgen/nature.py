from common import *
from gems import GEMC, GEMS

def bomb_body(base, hi, shade, emblem=""):
    d, b = shadow(62, 112, 34, 6)
    s = b
    # fuse
    s += path("M88 40 C94 30 92 24 100 20", "none", OL, 8)
    s += path("M88 40 C94 30 92 24 100 20", "none", "#e8d2a0", 3.5)
    # spark
    s += poly(star_pts(103, 17, 12, 5, 8, -90), "#ffb03a", OL, 2.5)
    s += poly(star_pts(103, 17, 7, 3, 8, -68), "#fff4a0")
    # body
    s += circle(60, 72, 38, base)
    s += f'<polygon points="{crescent(60, 72, 38, -8, -8)}" fill="{shade}"/>\n'
    s += emblem
    s += ellipse(44, 56, 11, 7, hi, rot=-40)
    s += circle(36, 70, 3, hi)
    s += circle(60, 72, 38, "none", OL, 4)
    # metal cap
    s += '<g transform="rotate(40 84 46)">' + rect(74, 38, 20, 14, "#a9a4c8", 3, OL, 3.5).rstrip("\n") + \
         rect(77, 41, 6, 4, "#dedaf2", 1.5).rstrip("\n") + "</g>\n"
    return d, s

def bomb():
    return bomb_body("#3c3758", "#77719c", "#262238")

def color_bomb(kind):
    c = GEMC[kind]
    em = f'<g transform="translate(38 50) scale(0.34)" opacity="0.45">\n' + GEMS[kind]() + "</g>\n"
    return bomb_body(c["base"], c["hi"], c["shade"], em)

def barrel():
    d, b = shadow(64, 112, 36, 7)
    body = "M32 26 Q24 66 32 106 Q64 114 96 106 Q104 66 96 26 Q64 18 32 26 Z"
    s = b + path(body, "#c08248")
    s += path("M80 22 Q92 24 96 26 Q104 66 96 106 Q88 108 78 110 Q90 66 80 22 Z", "#8e5a2e")
    s += path("M38 34 Q34 56 36 80 Q40 56 44 34 Z", "#e0ac72")
    for x in (48, 64, 80):
        s += path(f"M{x} 22 Q{x + (x-64)*0.35} 66 {x} 110", "none", OL, 2, ' stroke-opacity="0.4"')
    s += outline_path(body)
    for y, q in ((40, 4), (92, 4)):
        s += path(f"M29 {y} Q64 {y+8} 99 {y} L100 {y+9} Q64 {y+17} 28 {y+9} Z", "#7e7a9c", OL, 3)
        s += path(f"M32 {y+3} Q48 {y+7} 58 {y+8} L58 {y+11} Q46 {y+10} 32 {y+7} Z", "#b4b0d0")
    # lid
    s += ellipse(64, 24, 32, 7, "#d79a5c", OL, 3.5)
    s += ellipse(64, 24, 22, 4, "#b07440")
    return d, s

def barrel_broken():
    d, b = shadow(64, 112, 42, 7)
    s = b
    # loose staves lying on the ground
    s += '<g transform="rotate(-68 28 98)">' + rect(20, 76, 14, 44, "#c08248", 5, OL, 3.5).rstrip("\n") + rect(23, 80, 4, 30, "#e0ac72", 2).rstrip("\n") + "</g>\n"
    s += '<g transform="rotate(72 100 96)">' + rect(93, 72, 14, 44, "#b07440", 5, OL, 3.5).rstrip("\n") + rect(96, 76, 4, 30, "#d79a5c", 2).rstrip("\n") + "</g>\n"
    # lower half of the barrel with a jagged broken top
    rem = ("M36 66 L42 58 L48 66 L54 54 L60 64 L66 52 L72 62 L78 56 L84 66 L92 60 "
           "Q96 84 92 106 Q64 113 36 106 Q32 84 36 66 Z")
    s += path(rem, "#c08248")
    s += path("M80 60 L84 66 L92 60 Q96 84 92 106 Q86 108 78 110 Q86 84 80 60 Z", "#8e5a2e")
    s += path("M40 70 Q38 84 40 98 Q43 84 45 70 Z", "#e0ac72")
    for x in (50, 64, 78):
        s += path(f"M{x} 62 Q{x + (x-64)*0.2} 86 {x} 110", "none", OL, 2, ' stroke-opacity="0.4"')
    s += outline_path(rem)
    s += path("M33 90 Q64 98 95 90 L95.5 99 Q64 107 32.5 99 Z", "#7e7a9c", OL, 3)
    s += path("M36 93 Q48 97 58 98 L58 101 Q46 100 36 96 Z", "#b4b0d0")
    # dark inside of the barrel
    s += path("M42 62 L48 68 L54 58 L60 66 L66 56 L72 64 L78 60 L84 68 Q64 74 44 68 Z", "#5a3620")
    # the broken hoop ring sprung loose and splinters
    s += path("M30 60 Q30 40 54 36", "none", OL, 9)
    s += path("M30 60 Q30 40 54 36", "none", "#7e7a9c", 4)
    for x, y, a in ((78, 34, 30), (100, 52, -25), (60, 28, 75)):
        s += f'<g transform="rotate({a} {x} {y})">' + rect(x - 3, y - 7, 6, 14, "#e0ac72", 2, OL, 2.5).rstrip("\n") + "</g>\n"
    return d, s

def rock_shape(base, hi, shade, pts_, hi_d, sh_d):
    dd = "M" + " L".join(f"{x} {y}" for x, y in pts_) + " Z"
    return path(dd, base) + path(sh_d, shade) + path(hi_d, hi) + outline_path(dd)

STONE_PTS = [(18, 104), (14, 80), (24, 56), (44, 40), (66, 34), (90, 42), (108, 62), (114, 86), (108, 106)]

def stone():
    d, b = shadow(64, 110, 48, 7)
    s = b + path("M18 104 C12 86 14 68 26 54 C38 40 54 34 68 34 C86 34 102 44 110 62 C116 76 116 92 108 106 C80 112 46 112 18 104 Z", "#8c87b0")
    s += path("M110 62 C116 76 116 92 108 106 C80 112 46 112 18 104 C50 104 84 100 96 88 C104 80 108 72 110 62 Z", "#5e5984")
    s += path("M28 62 C36 50 48 42 62 40 C52 46 42 54 36 66 C32 72 24 70 28 62 Z", "#bcb7dc")
    s += outline_path("M18 104 C12 86 14 68 26 54 C38 40 54 34 68 34 C86 34 102 44 110 62 C116 76 116 92 108 106 C80 112 46 112 18 104 Z")
    s += path("M58 56 L66 66 L62 76 L70 86", "none", OL, 3, ' stroke-opacity="0.55"')
    s += path("M86 58 L92 66", "none", OL, 3, ' stroke-opacity="0.55"')
    s += circle(46, 86, 3, "#5e5984") + circle(84, 78, 2.5, "#5e5984")
    return d, s

def iron_ore():
    d, b = shadow(64, 110, 48, 7)
    rock = "M16 104 C10 84 16 62 32 50 C40 36 58 30 74 34 C92 36 106 48 112 66 C118 82 116 96 110 106 C80 112 44 112 16 104 Z"
    s = b + path(rock, "#5d5874")
    s += path("M112 66 C118 82 116 96 110 106 C80 112 44 112 16 104 C50 104 86 100 98 88 C106 80 110 74 112 66 Z", "#3e3a54")
    s += path("M30 58 C38 46 52 38 66 38 C54 44 44 52 38 62 C34 68 26 66 30 58 Z", "#8681a2")
    s += outline_path(rock)
    # metal nuggets
    for cx, cy, r, rot in ((50, 70, 14, 10), (82, 62, 11, -20), (72, 92, 9, 30), (34, 90, 7, 0)):
        p = [(cx + r * math.cos(math.radians(a + rot)), cy + r * 0.8 * math.sin(math.radians(a + rot))) for a in range(0, 360, 60)]
        s += poly(p, "#c5cfe4", OL, 3)
        s += poly([p[3], p[4], p[5], (cx, cy)], "#8892b0")
        s += poly([p[0], p[5], (cx, cy)], "#e8eef8")
    s += circle(62, 52, 3, "#c07a4a") + circle(96, 84, 3.5, "#c07a4a") + circle(26, 76, 2.5, "#c07a4a")
    return d, s

def wall():
    s = ""
    s += rect(10, 14, 108, 102, "#5c5685", 10)
    # top face
    s += path("M10 32 V24 Q10 14 20 14 H108 Q118 14 118 24 V32 Z", "#8d87b8")
    s += rect(18, 18, 40, 4, "#b7b1da", 2)
    # bricks
    rows = [(34, 60), (60, 86), (86, 112)]
    for i, (y0, y1) in enumerate(rows):
        off = 0 if i % 2 == 0 else 18
        xs = [10] + [x for x in range(10 + 36 - off if off else 46, 118, 36)] + [118]
        xs = sorted(set(xs))
        for a, bb in zip(xs, xs[1:]):
            if bb - a < 6: continue
            s += rect(a + 3, y0 + 2, bb - a - 6, y1 - y0 - 4, "#736da0", 3)
            s += rect(a + 5, y0 + 4, (bb - a - 6) * 0.5, 3, "#948ec0", 1.5)
            s += rect(a + 3, y1 - 6, bb - a - 6, 4, "#544e7c", 1.5)
    s += rect(10, 14, 108, 102, "none", 10, OL, 4)
    s += line(12, 32, 116, 32, OL, 3, ' stroke-opacity="0.6"')
    return "", s

def hidden():
    d, b = shadow(64, 110, 46, 7)
    s = b
    # chest peeking out
    s += rect(40, 46, 52, 40, "#b5713a", 6, OL, 3.5)
    s += path("M40 60 Q40 44 66 44 Q92 44 92 60 Z", "#d08a48", OL, 3.5)
    s += rect(40, 58, 52, 6, "#ffd35a", 0, OL, 2.5)
    s += rect(61, 56, 10, 12, "#ffd35a", 2, OL, 2.5)
    s += circle(66, 62, 2, OL)
    # rubble in front
    for cx, cy, rx, ry, col in ((36, 94, 22, 14, "#8c87b0"), (90, 96, 24, 13, "#7d78a4"), (62, 102, 20, 10, "#9792bb"),
                                (24, 80, 10, 8, "#7d78a4"), (104, 78, 9, 8, "#8c87b0")):
        s += ellipse(cx, cy, rx, ry, col, OL, 3.5)
        s += ellipse(cx - rx * 0.35, cy - ry * 0.35, rx * 0.35, ry * 0.3, "#bcb7dc")
    s += sparkle(86, 40, 9, "#fff4a0") + sparkle(30, 58, 6, "#ffffff")
    return d, s

def fountain():
    d, b = shadow(64, 112, 48, 7)
    s = b
    # basin
    s += path("M18 78 Q20 104 40 108 H88 Q108 104 110 78 Z", "#8c87b0", OL, 4)
    s += path("M92 80 H110 Q108 104 88 108 H70 Q94 100 92 80 Z", "#5e5984")
    s += ellipse(64, 78, 46, 13, "#a9a4cc", OL, 4)
    s += ellipse(64, 79, 37, 8.5, "#4fc3ff")
    s += ellipse(56, 77, 20, 3.5, "#b5e8ff")
    # pillar
    s += rect(56, 44, 16, 34, "#8c87b0", 3, OL, 3.5)
    s += rect(66, 46, 5, 30, "#5e5984", 2)
    s += ellipse(64, 44, 22, 7, "#a9a4cc", OL, 3.5)
    s += ellipse(64, 44, 15, 3.5, "#4fc3ff")
    # water arcs and jet
    s += path("M64 38 C64 26 64 20 64 14", "none", "#8fdcff", 6)
    s += path("M64 36 C50 30 38 40 34 70", "none", OL, 7.5, ' stroke-opacity="0.9"')
    s += path("M64 36 C50 30 38 40 34 70", "none", "#8fdcff", 3.5)
    s += path("M64 36 C78 30 90 40 94 70", "none", OL, 7.5, ' stroke-opacity="0.9"')
    s += path("M64 36 C78 30 90 40 94 70", "none", "#8fdcff", 3.5)
    s += circle(64, 12, 4, "#d8f4ff", OL, 2.5)
    s += sparkle(40, 28, 6) + sparkle(90, 24, 5)
    return d, s

def heal_icon():
    s = circle(32, 32, 27, "#11a100", OL, 4)
    s += f'<polygon points="{crescent(32, 32, 27, -5, -5, 27)}" fill="#0a7a00"/>\n'
    s += circle(32, 32, 27, "none", OL, 4)
    s += path("M26 14 H38 V26 H50 V38 H38 V50 H26 V38 H14 V26 H26 Z", "#ffffff", OL, 3)
    s += ellipse(20, 20, 5, 3, "#8ff08a", rot=-40)
    return s

# ---------- effects ----------
def blast_flash():
    d = radgrad("flash", [(0, "#ffffff", 1), (0.35, "#fff4a0", 0.95), (0.7, "#ffb03a", 0.5), (1, "#ff6a3a", 0)])
    s = circle(64, 64, 60, "url(#flash)")
    s += poly(star_pts(64, 64, 54, 20, 8, -90), "#fff4a0", OL, 3)
    s += poly(star_pts(64, 64, 34, 14, 8, -68), "#ffffff")
    return d, s

def blast_ring():
    d = radgrad("ringglow", [(0, "#ffb03a", 0), (0.55, "#ffb03a", 0), (0.75, "#ffd36a", 0.85), (0.88, "#ff7a3a", 0.7), (1, "#ff5a2a", 0)])
    s = circle(128, 128, 124, "url(#ringglow)")
    # flame spikes around a thick ring
    for i in range(16):
        a = i * 22.5
        g = f'<g transform="rotate({a} 128 128)">'
        g += poly([(128, 4), (144, 44), (112, 44)], "#ffb03a", OL, 4).rstrip("\n")
        g += poly([(128, 14), (134, 40), (122, 40)], "#fff0a0").rstrip("\n")
        s += g + "</g>\n"
    s += circle(128, 128, 82, "none", OL, 34)
    s += circle(128, 128, 82, "none", "#ffb03a", 26)
    s += circle(128, 128, 84, "none", "#fff0a0", 10)
    return d, s

def blast_puff():
    s = ""
    for cx, cy, r in ((44, 74, 24), (80, 70, 26), (62, 50, 24), (62, 86, 22)):
        s += circle(cx, cy, r, "#8a84a8", OL, 4)
    for cx, cy, r in ((44, 74, 24), (80, 70, 26), (62, 50, 24), (62, 86, 22)):
        s += circle(cx, cy, r - 4, "#8a84a8")
    s += circle(54, 44, 9, "#c8c4e0") + circle(36, 66, 7, "#c8c4e0")
    s += poly(star_pts(64, 68, 26, 11, 7, -90), "#ff9a3a", OL, 3)
    s += poly(star_pts(64, 68, 14, 6, 7, -70), "#fff4a0")
    return "", s

def droplet():
    return path("M16 2 C20 10 27 15 27 21 C27 27 22 31 16 31 C10 31 5 27 5 21 C5 15 12 10 16 2 Z", "#ffffff") + \
        ellipse(12, 21, 2.5, 4, "#ffffff", extra=' fill-opacity="0"')

def spark():
    d = radgrad("sg", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
    s = circle(16, 16, 15, "url(#sg)") + sparkle(16, 16, 15, "#ffffff")
    return d, s

def power_ball():
    d = radgrad("pb", [(0, "#ffffff", 1), (0.3, "#ffffff", 0.95), (0.55, "#ffffff", 0.45), (1, "#ffffff", 0)])
    s = circle(32, 32, 31, "url(#pb)") + circle(32, 32, 11, "#ffffff")
    return d, s

def smoke():
    d = radgrad("sm", [(0, "#ffffff", 0.85), (0.6, "#ffffff", 0.6), (1, "#ffffff", 0)])
    s = circle(16, 16, 15, "url(#sm)")
    return d, s

def star_particle():
    return poly(star_pts(16, 17, 15, 6.5, 5, -90), "#ffffff")

def build():
    for name, fn in (("Bomb", bomb), ("Barrel", barrel), ("BarrelBroken", barrel_broken), ("Stone", stone),
                     ("IronOre", iron_ore), ("Wall", wall), ("Hidden", hidden), ("Fountain", fountain)):
        d, s = fn()
        write(f"Nature/{name}.svg", 128, 128, s, d)
    for k in ("Blue", "Green", "Red", "Yellow"):
        d, s = color_bomb(k)
        write(f"Nature/ColorBomb{k}.svg", 128, 128, s, d)
    write("Nature/HealIcon.svg", 64, 64, heal_icon())
    d, s = blast_flash(); write("Effects/BlastFlash.svg", 128, 128, s, d)
    d, s = blast_ring(); write("Effects/BlastRing.svg", 256, 256, s, d)
    d, s = blast_puff(); write("Effects/BlastPuff.svg", 128, 128, s, d)
    write("Effects/Droplet.svg", 32, 32, droplet())
    d, s = spark(); write("Effects/Spark.svg", 32, 32, s, d)
    d, s = power_ball(); write("Effects/PowerBall.svg", 64, 64, s, d)
    d, s = smoke(); write("Effects/Smoke.svg", 32, 32, s, d)
    write("Effects/Star.svg", 32, 32, star_particle())
