from common import *
from gems import GEMS

def small_shadow(gid="shadow", cx=64, cy=112, rx=36, ry=6):
    return shadow(cx, cy, rx, ry, gid)

def item_gem(kind):
    d, b = small_shadow(rx=30)
    sc = 0.76
    s = b + f'<g transform="translate({f1(64 - 64 * sc)} {f1(58 - 64 * sc)}) scale({sc})">\n' + GEMS[kind]() + "</g>\n"
    s += sparkle(100, 26, 9) + sparkle(24, 86, 6)
    return d, s

def wood():
    d, b = small_shadow(rx=48)
    s = b
    def log(x0, y0, x1, y1, r):
        # log lying along x from x0 to x1 (end cap at x0)
        body = f"M{x0} {y0 - r} H{x1} Q{x1 + r * 0.6} {y0} {x1} {y0 + r} H{x0} Z"
        o = path(body, "#b5793f")
        o += path(f"M{x0} {y0 + r * 0.35} H{x1 + r * 0.45} Q{x1 + r * 0.3} {y0 + r} {x1} {y0 + r} H{x0} Z", "#84512a")
        o += rect(x0 + 10, y0 - r + 4, (x1 - x0) * 0.6, 4, "#dba66b", 2)
        o += outline_path(body)
        o += ellipse(x0, y0, r * 0.6, r, "#e8c48a", OL, 4)
        o += ellipse(x0, y0, r * 0.35, r * 0.6, "none", "#b5793f", 2.5)
        o += ellipse(x0, y0, r * 0.12, r * 0.2, "#b5793f")
        return o
    s += log(30, 88, 104, 0, 17)
    s += log(22, 50, 92, 0, 17)
    s += log(50, 88, 112, 0, 0) if False else ""
    s += path("M70 70 L82 64", "none", "#3f7a2a", 4) + ellipse(86, 62, 7, 4, "#6fcf4a", OL, 2.5, rot=-30)
    return d, s

def stone_item():
    d, b = small_shadow(rx=44)
    top = [(24, 44), (70, 30), (108, 42), (62, 58)]
    left = [(24, 44), (62, 58), (62, 104), (24, 88)]
    right = [(62, 58), (108, 42), (108, 86), (62, 104)]
    s = b + poly(left, "#8c87b0") + poly(right, "#5e5984") + poly(top, "#bcb7dc")
    s += poly([(24, 44), (70, 30), (108, 42), (108, 86), (62, 104), (24, 88)], "none", OL, 4)
    s += line(62, 58, 62, 104, OL, 3, ' stroke-opacity="0.7"') + line(24, 44, 62, 58, OL, 3, ' stroke-opacity="0.7"') + line(62, 58, 108, 42, OL, 3, ' stroke-opacity="0.7"')
    s += path("M36 62 L44 70 L42 80", "none", OL, 2.5, ' stroke-opacity="0.45"')
    s += path("M84 66 L90 74", "none", OL, 2.5, ' stroke-opacity="0.45"')
    return d, s

def mucus():
    d, b = small_shadow(rx=34)
    s = b
    jar = "M36 46 Q32 50 32 60 V96 Q32 110 46 110 H82 Q96 110 96 96 V60 Q96 50 92 46 Z"
    s += path(jar, "#d8f0ff", extra=' fill-opacity="0.55"')
    goo = "M35 70 Q46 62 56 70 Q66 78 76 68 Q86 60 93 68 V96 Q93 107 82 107 H46 Q35 107 35 96 Z"
    s += path(goo, "#86d95a")
    s += path("M80 70 Q86 64 93 68 V96 Q93 107 82 107 H64 Q86 100 84 84 Z", "#52a83a")
    s += circle(50, 84, 4, "#c8f5a2") + circle(62, 94, 2.5, "#c8f5a2") + circle(74, 80, 3, "#c8f5a2")
    s += rect(40, 56, 6, 30, "#ffffff", 3, extra=' fill-opacity="0.7"')
    s += outline_path(jar)
    s += rect(34, 38, 60, 12, "#a8784a", 4, OL, 3.5)
    s += rect(40, 24, 48, 16, "#c89a6a", 5, OL, 3.5)
    s += rect(44, 27, 16, 4, "#e4c498", 2)
    # ooze over the rim
    s += path("M70 38 Q74 44 72 52 Q70 58 66 52 Q64 46 66 38 Z", "#86d95a", OL, 3)
    return d, s

def cloth():
    d, b = small_shadow(rx=46)
    s = b
    for i, (y, col, sh) in enumerate(((80, "#b59a76", "#8a7052"), (62, "#d8bf94", "#a88c64"), (44, "#c9a97c", "#9a7c56"))):
        body = f"M18 {y} Q18 {y - 12} 30 {y - 12} H98 Q110 {y - 12}110 {y} V{y + 10} Q110 {y + 22} 98 {y + 22} H30 Q18 {y + 22} 18 {y + 10} Z"
        s += path(body, col)
        s += path(f"M18 {y + 8} H110 V{y + 10} Q110 {y + 22} 98 {y + 22} H30 Q18 {y + 22} 18 {y + 10} Z", sh)
        s += rect(30, y - 9, 50, 3, "#f0e0c0", 1.5)
        s += outline_path(body, 3.5)
        s += path(f"M26 {y + 4} H102", "none", "#f3e6c8", 2, ' stroke-opacity="0.8"')
    # tie band
    s += rect(58, 28, 12, 80, "#d8434b", 2, OL, 3)
    s += rect(60, 30, 3, 76, "#ff8a8f", 1)
    return d, s

def coin():
    d, b = small_shadow(rx=34)
    s = b + ellipse(64, 66, 42, 42, "#e8a825", OL, 4)
    s += ellipse(60, 62, 40, 40, "#ffd35a", OL, 4)
    s += circle(60, 62, 30, "none", "#e8a825", 4)
    s += f'<polygon points="{crescent(60, 62, 38, -6, -6, 38)}" fill="#f0b830"/>\n'
    # four-leaf clover
    for a in (0, 90, 180, 270):
        s += f'<g transform="rotate({a} 60 62)">' + path("M60 62 C52 54 50 44 56 42 C59 41 60 44 60 46 C60 44 61 41 64 42 C70 44 68 54 60 62 Z", "#6fcf4a", OL, 2.5).rstrip("\n") + "</g>\n"
    s += path("M60 62 Q66 72 64 82", "none", OL, 5) + path("M60 62 Q66 72 64 82", "none", "#4fa83a", 2.5)
    s += ellipse(42, 40, 8, 4, "#fff2b0", rot=-45)
    s += sparkle(100, 28, 8)
    return d, s

def iron_stone():
    d, b = small_shadow(rx=40)
    rock = "M22 96 C14 80 20 58 36 46 C44 34 62 28 78 34 C96 38 108 54 108 72 C110 88 100 100 86 104 C64 110 38 108 22 96 Z"
    s = b + path(rock, "#5d5874")
    s += path("M108 72 C110 88 100 100 86 104 C64 110 38 108 22 96 C52 98 86 94 96 82 C102 76 106 74 108 72 Z", "#3e3a54")
    s += path("M32 56 C40 44 54 36 68 36 C56 42 46 50 40 60 Z", "#8681a2")
    s += outline_path(rock)
    for cx, cy, r, rot in ((56, 64, 15, 10), (84, 58, 10, -20), (74, 86, 9, 30), (38, 82, 7, 0)):
        p = [(cx + r * math.cos(math.radians(a + rot)), cy + r * 0.8 * math.sin(math.radians(a + rot))) for a in range(0, 360, 60)]
        s += poly(p, "#c5cfe4", OL, 3)
        s += poly([p[3], p[4], p[5], (cx, cy)], "#8892b0")
        s += poly([p[0], p[5], (cx, cy)], "#e8eef8")
    return d, s

def copper():
    d, b = small_shadow(rx=46)
    top = [(30, 56), (90, 48), (108, 60), (48, 70)]
    front = [(30, 56), (48, 70), (48, 96), (22, 82)]
    side = [(48, 70), (108, 60), (104, 86), (48, 96)]
    s = b + poly(side, "#c8682e") + poly(front, "#e8884a") + poly(top, "#ffb37a")
    s += poly([(30, 56), (90, 48), (108, 60), (104, 86), (48, 96), (22, 82)], "none", OL, 4)
    s += line(48, 70, 48, 96, OL, 3, ' stroke-opacity="0.6"') + line(30, 56, 48, 70, OL, 3, ' stroke-opacity="0.6"') + line(48, 70, 108, 60, OL, 3, ' stroke-opacity="0.6"')
    s += line(50, 58, 84, 53, "#ffe0c0", 3)
    s += sparkle(92, 38, 8)
    return d, s

def broken_emblem():
    d, b = small_shadow(rx=36)
    s = b
    em = "M64 16 L100 30 Q104 70 64 108 Q24 70 28 30 Z"
    s += path(em, "#c88a4a")
    s += path("M64 16 L100 30 Q104 70 64 108 Z", "#9a6232")
    s += path("M64 28 L90 38 Q92 66 64 94 Q36 66 38 38 Z", "#e8b070", OL, 3)
    s += poly([(64, 44), (74, 58), (64, 72), (54, 58)], "#4aa4ff", OL, 3)
    s += poly([(64, 44), (54, 58), (64, 60)], "#bfe2ff")
    s += outline_path(em)
    # crack and a missing chip
    s += path("M100 30 L84 46 L90 56 L74 66 L80 76", "none", OL, 4)
    s += path("M100 30 L104 46 L96 52 L90 40 Z", "#2a1f3d", extra=' fill-opacity="0"')
    s += poly([(92, 80), (100, 74), (104, 86), (96, 90)], "#9a6232", OL, 3)
    return d, s

def bat_claw():
    d, b = small_shadow(rx=38)
    s = b
    # the claws curl to the right, so they stand a little left of the middle
    for i, (x, y, a) in enumerate(((33, 96, -20), (57, 100, 0), (81, 96, 20))):
        g = f'<g transform="rotate({a} {x} {y})">'
        claw = f"M{x - 8} {y} C{x - 10} {y - 30} {x - 2} {y - 56} {x + 14} {y - 66} C{x + 6} {y - 48} {x + 8} {y - 24} {x + 8} {y} Z"
        g += path(claw, "#efe6d8").rstrip("\n")
        g += path(f"M{x + 2} {y} C{x + 2} {y - 26} {x + 6} {y - 48} {x + 14} {y - 66} C{x + 6} {y - 48} {x + 8} {y - 24} {x + 8} {y} Z", "#c0b29c").rstrip("\n")
        g += outline_path(claw).rstrip("\n")
        s += g + "</g>\n"
    s += rect(26, 92, 76, 18, "#6d519a", 8, OL, 4)
    s += rect(32, 95, 40, 4, "#a07cc8", 2)
    return d, s

def bat_wing():
    d, b = small_shadow(rx=42)
    w = ("M24 40 C44 34 70 30 104 22 C100 40 104 56 110 70 C100 68 92 72 90 82 C82 76 72 78 68 88 "
         "C60 82 50 84 46 94 C40 76 30 58 24 40 Z")
    s = b + path(w, "#7d5aa8")
    s += path("M24 40 C44 34 70 30 104 22 C80 34 56 40 34 50 Z", "#9d7cc8")
    s += path("M110 70 C100 68 92 72 90 82 C82 76 72 78 68 88 C60 82 50 84 46 94 C52 80 80 70 108 60 Z", "#5a3f80")
    s += outline_path(w)
    for dd in ("M26 42 L104 24", "M28 46 L108 68", "M30 50 L88 80", "M32 54 L66 86"):
        s += path(dd, "none", OL, 3, ' stroke-opacity="0.6"')
    s += circle(26, 42, 6, "#a07cc8", OL, 3)
    s += poly([(22, 36), (16, 28), (28, 34)], "#efe6d8", OL, 2.5)
    return d, s

# ---------- blueprints ----------
BP, BP_H, BP_S, BP_L = "#3f78d8", "#6a9cf0", "#2a56a8", "#e4f0ff"

def blueprint_sheet(drawing):
    d, b = small_shadow(rx=46)
    sheet = "M18 24 H102 Q110 24 110 32 V100 Q110 108 102 108 H26 Q18 108 18 100 Z"
    s = b + path(sheet, BP)
    s += path("M110 32 V100 Q110 108 102 108 H26 Q18 108 18 100 V98 H104 V32 Z", BP_S)
    # grid
    for x in range(34, 104, 16):
        s += line(x, 28, x, 104, BP_L, 1, ' stroke-opacity="0.25"')
    for y in range(40, 104, 16):
        s += line(22, y, 106, y, BP_L, 1, ' stroke-opacity="0.25"')
    s += outline_path(sheet)
    # curled top with a rolled edge
    s += rect(12, 14, 104, 16, BP_H, 8, OL, 4)
    s += rect(18, 17, 60, 4, "#b8d0ff", 2)
    s += f'<g fill="none" stroke="{BP_L}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round">\n{drawing}</g>\n'
    return d, s

BLUEPRINTS = {
    "CabinBlueprint": '<path d="M34 66 L64 42 L94 66 M40 62 V96 H88 V62"/><path d="M64 64 V84 M54 74 H74"/>\n',
    "BlacksmithBlueprint": '<path d="M36 58 H92 Q90 70 76 72 V82 H86 V92 H42 V82 H52 V72 Q40 70 36 58 Z"/><path d="M86 46 L70 56 M92 52 L78 60"/>\n',
    "LuckyHouseBlueprint": '<path d="M38 96 V64 L64 44 L90 64 V96 Z"/><path d="M64 62 L68 72 L78 72 L70 78 L73 88 L64 82 L55 88 L58 78 L50 72 L60 72 Z"/>\n',
    "ClothHouseBlueprint": '<path d="M44 50 H76 M44 90 H76 M48 50 V90 M72 50 V90"/><path d="M48 62 H72 M48 70 H72 M48 78 H72"/><path d="M82 44 L96 92 M84 44 Q92 44 88 52"/>\n',
    "IronSwordBlueprint": '<path d="M40 92 L82 50 L92 44 L86 54 L44 96 Z"/><path d="M40 76 L60 96 M36 100 L42 94"/>\n',
    "MinerSwordBlueprint": '<path d="M40 94 L80 54"/><path d="M62 40 Q84 38 96 60 Q82 50 70 54 Q66 46 62 40 Z"/><path d="M38 80 L54 96"/>\n',
    "BucklerBlueprint": '<circle cx="64" cy="70" r="26"/><circle cx="64" cy="70" r="16"/><circle cx="64" cy="70" r="5"/>\n',
}

def camp_blueprint_roll():
    d, b = small_shadow(rx=44)
    s = b
    s += '<g transform="rotate(-30 64 64)">\n'
    s += rect(18, 48, 92, 34, BP, 14, OL, 4).rstrip("\n") + "\n"
    s += rect(18, 70, 92, 12, BP_S, 6).rstrip("\n") + "\n"
    s += rect(26, 52, 60, 5, BP_H, 2.5).rstrip("\n") + "\n"
    s += rect(18, 48, 92, 34, "none", 14, OL, 4).rstrip("\n") + "\n"
    s += ellipse(18, 65, 9, 17, BP_H, OL, 4).rstrip("\n") + "\n"
    s += ellipse(18, 65, 3.5, 7, BP_S).rstrip("\n") + "\n"
    s += rect(58, 44, 10, 42, "#d8434b", 3, OL, 3).rstrip("\n") + "\n"
    s += "</g>\n"
    s += path("M66 92 Q60 104 52 108 M68 92 Q76 104 84 106", "none", OL, 6)
    s += path("M66 92 Q60 104 52 108 M68 92 Q76 104 84 106", "none", "#d8434b", 3)
    s += '<path d="M40 70 L56 60 M52 76 L70 66" fill="none" stroke="#e4f0ff" stroke-width="2.5" stroke-linecap="round"/>\n'
    return d, s

MATERIALS = {
    "Wood": wood, "Stone": stone_item, "Mucus": mucus, "Cloth": cloth, "Coin": coin,
    "IronStone": iron_stone, "Copper": copper, "BrokenEmblem": broken_emblem, "BatClaw": bat_claw, "BatWing": bat_wing,
}

def build():
    for k in ("Blue", "Red", "Yellow", "Green"):
        d, s = item_gem(k)
        write(f"Items/{k}Gem.svg", 128, 128, s, d)
    for k, fn in MATERIALS.items():
        d, s = fn()
        write(f"Items/{k}.svg", 128, 128, s, d)
    for k, dr in BLUEPRINTS.items():
        d, s = blueprint_sheet(dr)
        write(f"Items/{k}.svg", 128, 128, s, d)
    d, s = camp_blueprint_roll()
    write("Camp/Blueprint.svg", 128, 128, s, d)
