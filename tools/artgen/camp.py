from common import *

WOOD, WOOD_H, WOOD_S, WOOD_D = "#b5793f", "#dba66b", "#84512a", "#5a3620"
ROOF, ROOF_H, ROOF_S = "#c8503a", "#e8806a", "#93352a"
STONE, STONE_H, STONE_S = "#8c87b0", "#bcb7dc", "#5e5984"
WIN, WIN_H = "#ffd35a", "#fff2b0"

def ground(gid="shadow", rx=110, ry=22, cy=228):
    return shadow(128, cy, rx, ry, gid)

def lot():
    d = radgrad("dirt", [(0, "#9a7a56"), (0.8, "#86664a"), (1, "#6e5238")])
    d2, b = ground(rx=120, ry=26, cy=200)
    s = b + ellipse(128, 190, 110, 44, "url(#dirt)", OL, 4)
    s += ellipse(110, 180, 60, 18, "#a8885e", extra=' fill-opacity="0.7"')
    for x, y, r in ((70, 196, 7), (180, 206, 6), (150, 172, 5), (96, 214, 4)):
        s += ellipse(x, y, r * 1.4, r, STONE, OL, 3) + ellipse(x - r * 0.4, y - r * 0.4, r * 0.5, r * 0.3, STONE_H)
    # stakes with a rope
    stakes = [(40, 178), (216, 178), (70, 222), (186, 222)]
    s += path("M40 160 Q128 176 216 160", "none", OL, 6) + path("M40 160 Q128 176 216 160", "none", "#e4c498", 3)
    for x, y in stakes:
        s += rect(x - 5, y - 34, 10, 38, WOOD, 2, OL, 3.5)
        s += poly([(x - 5, y - 34), (x, y - 42), (x + 5, y - 34)], WOOD_H, OL, 3)
    s += path("M70 194 Q128 206 186 194", "none", OL, 6) + path("M70 194 Q128 206 186 194", "none", "#e4c498", 3)
    # blank sign post
    s += rect(124, 96, 10, 84, WOOD_S, 2, OL, 3.5)
    s += rect(92, 92, 74, 40, WOOD, 6, OL, 4)
    s += rect(98, 96, 40, 5, WOOD_H, 2.5)
    s += line(100, 112, 158, 112, WOOD_S, 2) + line(100, 122, 150, 122, WOOD_S, 2)
    # grass tufts
    for x, y in ((30, 206), (226, 196), (120, 232)):
        s += path(f"M{x - 8} {y} L{x - 4} {y - 12} L{x} {y} L{x + 4} {y - 14} L{x + 8} {y}", "#6fcf4a", OL, 2.5)
    return d + d2, s

def chimney_smoke(x, y):
    s = ""
    for i, (dx, dy, r) in enumerate(((0, 0, 8), (14, -6, 9), (30, -8, 10))):
        s += circle(x + dx, y + dy, r, "#c8c4e0", extra=' fill-opacity="0.65"')
    return s

def window(x, y, w, h):
    s = rect(x, y, w, h, WIN, 4, OL, 3.5)
    s += rect(x + 3, y + 3, w * 0.4, h * 0.4, WIN_H, 2)
    s += line(x + w / 2, y, x + w / 2, y + h, OL, 3) + line(x, y + h / 2, x + w, y + h / 2, OL, 3)
    return s

def cabin():
    d, b = ground()
    s = b
    s += rect(168, 34, 22, 50, STONE, 3, OL, 4) + rect(164, 28, 30, 10, STONE_H, 3, OL, 3.5)
    s += chimney_smoke(180, 22)
    # log walls
    s += rect(44, 110, 168, 112, WOOD, 6)
    for y in range(116, 222, 18):
        s += rect(44, y, 168, 14, WOOD, 7)
        s += rect(44, y + 10, 168, 4, WOOD_S, 2)
        s += rect(50, y + 2, 80, 3, WOOD_H, 1.5)
    s += rect(44, 110, 168, 112, "none", 6, OL, 4)
    for x in (44, 212):
        for y in range(118, 222, 18):
            s += ellipse(x, y + 6, 7, 7, "#e8c48a", OL, 2.5)
    # roof
    roof = "M22 118 L128 34 L234 118 Z"
    s += path(roof, ROOF)
    s += path("M128 34 L234 118 H180 Z", ROOF_S)
    s += path("M128 44 L40 114 H56 L128 56 Z", ROOF_H)
    for y in (70, 94):
        s += line(128 - (y - 34) * 1.26 + 8, y, 128 + (y - 34) * 1.26 - 8, y, OL, 2, ' stroke-opacity="0.35"')
    s += outline_path(roof)
    # healing sign: green cross on a round plate
    s += circle(128, 88, 18, "#f3e6c8", OL, 4)
    s += path("M122 76 H134 V82 H140 V94 H134 V100 H122 V94 H116 V82 H122 Z", "#11a100", OL, 2.5)
    # door and windows
    s += path("M110 222 V170 Q110 154 128 154 Q146 154 146 170 V222 Z", WOOD_D, OL, 4)
    s += path("M114 222 V172 Q114 160 128 160 V222 Z", "#7a4a2a")
    s += circle(140, 192, 3, WIN, OL, 2)
    s += window(62, 148, 32, 30) + window(162, 148, 32, 30)
    # steps and a lantern glow
    s += rect(100, 218, 56, 10, STONE, 3, OL, 3.5)
    return d, s

def blacksmith():
    d, b = ground()
    glow = radgrad("forge", [(0, "#fff2b0", 1), (0.5, "#ffb03a", 0.9), (1, "#e0542a", 0.9)])
    s = b
    s += rect(170, 34, 30, 56, STONE, 3, OL, 4) + rect(166, 28, 38, 12, STONE_H, 3, OL, 3.5)
    s += chimney_smoke(186, 22)
    for x, y in ((160, 24), (172, 12), (150, 10)):
        s += sparkle(x, y, 5, "#ffd35a")
    # stone walls
    s += rect(34, 96, 188, 126, STONE, 8, OL, 4)
    s += rect(180, 100, 38, 118, STONE_S, 6)
    for y0 in range(104, 220, 22):
        off = 0 if (y0 // 22) % 2 else 20
        for x0 in range(40 + off, 180, 40):
            s += rect(x0, y0, 34, 16, "#9a95bd", 4, extra=' fill-opacity="0.8"')
            s += rect(x0 + 3, y0 + 2, 14, 3, STONE_H, 1.5)
    s += rect(34, 96, 188, 126, "none", 8, OL, 4)
    # slate roof / awning
    roof = "M16 104 L52 52 H204 L240 104 Z"
    s += path(roof, "#4a4670")
    s += path("M160 52 H204 L240 104 H190 Z", "#34304f")
    s += path("M52 56 H140 L130 64 H50 Z", "#7a75a8")
    s += outline_path(roof)
    # forge opening
    op = "M62 222 V156 Q62 124 98 124 Q134 124 134 156 V222 Z"
    s += path(op, "#2a1f3d")
    s += path("M70 222 V190 Q70 170 98 170 Q126 170 126 190 V222 Z", "url(#forge)")
    s += outline_path(op)
    # anvil in front
    anv = "M150 178 H214 Q212 192 196 194 V204 H206 V218 H158 V204 H168 V194 Q152 192 150 178 Z"
    s += path(anv, "#6d6a88")
    s += path("M184 180 H214 Q212 192 196 194 V218 H184 Z", "#4a4866")
    s += rect(156, 180, 40, 4, "#a6a3c0", 2)
    s += outline_path(anv)
    s += path("M150 178 L138 172 L150 186 Z", "#6d6a88", OL, 3)
    # hammer resting on the anvil
    s += line(170, 176, 196, 150, OL, 11) + line(170, 176, 196, 150, WOOD, 5)
    s += '<g transform="rotate(45 198 148)">' + rect(186, 140, 24, 16, "#b9b4d4", 3, OL, 3.5).rstrip("\n") + "</g>\n"
    return glow + d, s

def warehouse():
    d, b = ground()
    s = b
    s += rect(36, 104, 184, 118, WOOD, 6)
    for x in range(40, 220, 20):
        s += line(x, 108, x, 220, WOOD_S, 2.5, ' stroke-opacity="0.7"')
    s += rect(190, 106, 28, 114, WOOD_S, 4)
    s += rect(36, 104, 184, 118, "none", 6, OL, 4)
    roof = "M20 112 L60 54 H196 L236 112 Z"
    s += path(roof, "#7a5230")
    s += path("M160 54 H196 L236 112 H186 Z", "#5a3a20")
    s += path("M60 58 H150 L142 66 H56 Z", "#a8784a")
    for y in (72, 92):
        s += line(30 + (112 - y) * 0.2, y, 226 - (112 - y) * 0.2, y, OL, 2, ' stroke-opacity="0.35"')
    s += outline_path(roof)
    # big double door with cross braces
    s += rect(84, 134, 88, 88, "#84512a", 4, OL, 4)
    for x0 in (84, 128):
        s += path(f"M{x0 + 4} 138 L{x0 + 40} 218 M{x0 + 40} 138 L{x0 + 4} 218", "none", "#5a3620", 6)
    s += line(128, 134, 128, 222, OL, 4)
    s += rect(120, 170, 6, 14, "#ffd35a", 2, OL, 2) + rect(130, 170, 6, 14, "#ffd35a", 2, OL, 2)
    # crates and a sack
    for x, y, sz in ((30, 186, 40), (44, 152, 32)):
        s += rect(x, y, sz, sz, "#d08a48", 4, OL, 3.5)
        s += path(f"M{x + 4} {y + 4} L{x + sz - 4} {y + sz - 4} M{x + sz - 4} {y + 4} L{x + 4} {y + sz - 4}", "none", "#9a6232", 4)
        s += rect(x + 4, y + 3, sz * 0.5, 3, "#f0b070", 1.5)
    s += path("M184 224 Q176 196 196 184 Q206 176 214 184 Q234 196 226 224 Z", "#d8bf94", OL, 3.5)
    s += path("M196 184 Q204 178 214 184", "none", OL, 3)
    s += rect(74, 80, 108, 20, "#f3e6c8", 5, OL, 3)
    return d, s

def lucky_house():
    d, b = ground()
    s = b
    body = "M46 222 V140 Q46 120 66 118 H190 Q210 120 210 140 V222 Z"
    s += path(body, "#7e5ac8")
    s += path("M176 118 H190 Q210 120 210 140 V222 H176 Z", "#5a3ea0")
    s += outline_path(body)
    # onion dome roof
    dome = "M36 126 Q40 70 128 40 Q216 70 220 126 Z"
    s += path(dome, "#b08cff")
    s += path("M128 40 Q216 70 220 126 H170 Q170 80 128 40 Z", "#7b5ad6")
    s += path("M60 112 Q66 80 116 54 Q84 76 76 112 Z", "#dccbff")
    s += outline_path(dome)
    s += line(128, 40, 128, 28, OL, 5)
    s += poly(star_pts(128, 24, 15, 6.5, 5, -90), "#ffd35a", OL, 3.5)
    # door curtain and round window with a star
    s += path("M102 222 V170 Q102 150 128 150 Q154 150 154 170 V222 Z", "#ffd35a", OL, 4)
    s += path("M128 150 Q112 184 108 222 H102 V170 Q102 150 128 150 Z", "#e8a825")
    s += path("M128 150 Q144 184 148 222 H154 V170 Q154 150 128 150 Z", "#e8a825")
    s += circle(72, 164, 16, "#3a2a6a", OL, 3.5) + poly(star_pts(72, 165, 9, 4, 5, -90), WIN)
    s += circle(184, 164, 16, "#3a2a6a", OL, 3.5) + poly(star_pts(184, 165, 9, 4, 5, -90), WIN)
    # hanging lanterns
    for x in (60, 196):
        s += line(x, 122, x, 132, OL, 3) + ellipse(x, 140, 8, 10, "#ff8a3a", OL, 3) + ellipse(x - 2, 137, 3, 4, WIN_H)
    return d, s

def cloth_shop():
    d, b = ground()
    s = b
    s += rect(44, 112, 168, 110, "#c9a97c", 6)
    s += rect(178, 114, 32, 106, "#9a7c56", 4)
    s += rect(44, 112, 168, 110, "none", 6, OL, 4)
    roof = "M30 118 L128 44 L226 118 Z"
    s += path(roof, "#5d9a6a")
    s += path("M128 44 L226 118 H176 Z", "#3f7050")
    s += path("M128 54 L48 112 H62 L128 64 Z", "#8cc89a")
    s += outline_path(roof)
    # striped awning
    aw = "M36 130 H220 L208 156 H48 Z"
    s += path(aw, "#f3e6c8")
    for i in range(7):
        t0, t1 = (2 * i + 1) / 14, (2 * i + 2) / 14
        s += path(f"M{f1(36 + 184 * t0)} 130 H{f1(36 + 184 * t1)} L{f1(48 + 160 * t1)} 156 H{f1(48 + 160 * t0)} Z", "#d8434b")
    s += outline_path(aw)
    for i in range(7):
        x = 48 + i * 22.86
        s += path(f"M{f1(x)} 156 Q{f1(x + 11.4)} 168 {f1(x + 22.8)} 156", "#f3e6c8", OL, 3)
    # shop counter with cloth rolls
    s += rect(60, 186, 136, 36, WOOD, 4, OL, 4)
    s += rect(64, 190, 60, 4, WOOD_H, 2)
    for x, col in ((78, "#4aa4ff"), (110, "#ffd35a"), (142, "#86d95a"), (174, "#ee4350")):
        s += rect(x - 14, 172, 28, 16, col, 8, OL, 3)
        s += ellipse(x + 12, 180, 4, 8, "#ffffff", OL, 2.5)
    # spool sign
    s += circle(128, 90, 18, "#f3e6c8", OL, 4)
    s += rect(118, 80, 20, 20, "#d8434b", 3, OL, 2.5) + rect(114, 78, 28, 5, WOOD, 2, OL, 2) + rect(114, 97, 28, 5, WOOD, 2, OL, 2)
    return d, s

def smith():
    d, b = shadow(128, 236, 70, 12)
    SK, SKS, SKH = "#ffd0a8", "#e8a07a", "#fff0dc"
    s = b
    # legs / boots
    s += rect(90, 196, 30, 36, "#4b3a6a", 6, OL, 4) + rect(136, 196, 30, 36, "#4b3a6a", 6, OL, 4)
    s += path("M80 220 H122 V236 H74 Q70 236 72 228 Q74 220 80 220 Z", "#5a3620", OL, 4)
    s += path("M134 220 H176 Q182 220 184 228 Q186 236 180 236 H134 Z", "#5a3620", OL, 4)
    # body with leather apron
    body = "M62 124 Q64 96 100 92 H156 Q192 96 194 124 L198 198 Q198 208 188 208 H68 Q58 208 58 198 Z"
    s += path(body, "#3f9bd8")
    s += path("M170 98 Q192 102 194 124 L198 198 Q198 208 188 208 H168 Q182 160 170 98 Z", "#2a6fae")
    s += outline_path(body)
    apron = "M92 118 H164 V204 Q128 214 92 204 Z"
    s += path(apron, "#8f5a36")
    s += path("M146 118 H164 V204 Q156 206 146 208 Z", "#6b3f24")
    s += rect(98, 124, 30, 6, "#b5793f", 3)
    s += outline_path(apron, 3.5)
    s += rect(112, 150, 32, 22, "#6b3f24", 4, OL, 3)
    # arms: one fist on the hip, the other holding a big hammer up
    s += line(70, 120, 54, 170, OL, 30) + line(70, 120, 54, 170, "#3f9bd8", 22)
    s += circle(56, 176, 14, SK, OL, 4)
    s += line(186, 120, 206, 150, OL, 30) + line(186, 120, 206, 150, "#2a6fae", 22)
    s += line(208, 162, 220, 58, OL, 14) + line(208, 162, 220, 58, "#b5793f", 7)
    s += '<g transform="rotate(7 221 46)">' + rect(198, 26, 46, 38, "#8d89a6", 6, OL, 4).rstrip("\n") + rect(202, 30, 18, 7, "#c8c4de", 3).rstrip("\n") + rect(226, 30, 14, 30, "#5e5a78", 4).rstrip("\n") + "</g>\n"
    s += circle(208, 156, 15, SK, OL, 4)
    # head
    s += circle(128, 66, 38, SK)
    s += f'<polygon points="{crescent(128, 66, 38, -8, -8)}" fill="{SKS}"/>\n'
    s += circle(128, 66, 38, "none", OL, 4)
    s += ellipse(90, 70, 8, 11, SK, OL, 3.5) + ellipse(166, 70, 8, 11, SK, OL, 3.5)
    # headband and bald shine
    s += path("M90 50 Q128 34 166 50 L164 60 Q128 46 92 60 Z", "#e0454f", OL, 3.5)
    s += ellipse(112, 40, 10, 5, SKH, rot=-15)
    # big ginger beard
    beard = "M88 74 Q90 128 128 132 Q166 128 168 74 Q160 92 146 90 Q128 98 110 90 Q96 92 88 74 Z"
    s += path(beard, "#e07a2a")
    s += path("M150 90 Q160 88 168 74 Q166 128 128 132 Q150 116 150 90 Z", "#b5561a")
    s += path("M96 90 Q100 110 114 120 Q102 104 102 92 Z", "#ffa860")
    s += outline_path(beard)
    # moustache, nose, eyes, brows
    s += path("M104 88 Q116 78 128 86 Q140 78 152 88 Q140 96 128 92 Q116 96 104 88 Z", "#c8641e", OL, 3)
    s += ellipse(128, 78, 7, 6, "#f0a07a", OL, 3)
    s += ellipse(110, 64, 4.5, 6, OL) + ellipse(146, 64, 4.5, 6, OL)
    s += circle(109, 62, 1.8, "#ffffff") + circle(145, 62, 1.8, "#ffffff")
    s += path("M100 52 Q110 48 118 54", "none", "#b5561a", 5) + path("M138 54 Q146 48 156 52", "none", "#b5561a", 5)
    return d, s

def build():
    for name, fn in (("Lot", lot), ("Cabin", cabin), ("Blacksmith", blacksmith), ("Warehouse", warehouse),
                     ("LuckyHouse", lucky_house), ("ClothShop", cloth_shop), ("Smith", smith)):
        d, s = fn()
        write(f"Camp/{name}.svg", 256, 256, s, d)
