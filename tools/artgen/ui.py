from common import *

WOOD, WOOD_H, WOOD_S, WOOD_D = "#7a5230", "#a8784a", "#5a3a20", "#472c18"
PARCH, PARCH_H, PARCH_S = "#f3e6c8", "#fff8e6", "#e0cca2"
GOLD, GOLD_H, GOLD_S = "#ffd35a", "#fff2b0", "#d99a20"
STONE, STONE_H, STONE_S, STONE_D = "#7d7896", "#a6a1bf", "#5c5876", "#46425e"

def stud(x, y, r=6):
    return circle(x, y, r, GOLD, OL, 2.5) + circle(x - r * 0.3, y - r * 0.3, r * 0.35, GOLD_H)

def button(gray=False):
    fr, frh, frs, frd = (STONE, STONE_H, STONE_S, STONE_D) if gray else (WOOD, WOOD_H, WOOD_S, WOOD_D)
    face, faceh, faces = ("#c9c5d8", "#e4e1ee", "#aaa5c0") if gray else (PARCH, PARCH_H, PARCH_S)
    s = rect(4, 12, 392, 124, frd, 36, OL, 4)
    s += rect(4, 4, 392, 122, fr, 36, OL, 4)
    s += rect(12, 8, 376, 6, frh, 3)
    s += rect(18, 18, 364, 94, face, 26, OL, 3)
    s += rect(22, 86, 356, 22, faces, 16)
    s += rect(22, 80, 356, 12, face)
    s += rect(34, 24, 200, 6, faceh, 3)
    if not gray:
        for x, y in ((30, 66), (370, 66)):
            s += stud(x - 18 if x < 200 else x + 18, y, 5)
    return s

def button_round():
    s = circle(70, 73, 62, WOOD_D, OL, 4)
    s += circle(70, 67, 62, WOOD, OL, 4)
    s += f'<path d="M22 48 A58 58 0 0 1 50 14" fill="none" stroke="{WOOD_H}" stroke-width="5" stroke-linecap="round"/>\n'
    s += circle(70, 68, 50, PARCH, OL, 3)
    s += f'<polygon points="{crescent(70, 68, 48, -6, -6, 48)}" fill="{PARCH_S}"/>\n'
    s += circle(70, 68, 50, "none", OL, 3)
    return s

def sline(x1, y1, x2, y2, w, fill, ow=8):
    return line(x1, y1, x2, y2, OL, w + ow) + line(x1, y1, x2, y2, fill, w)

def icon_sword():
    # one sword, pointing to the upper right, centred on (48,48) so that it can be rotated
    s = ""
    tip = (82, 14)
    base = (40, 56)
    import math as m
    dx, dy = tip[0] - base[0], tip[1] - base[1]
    L = m.hypot(dx, dy); ux, uy = dx / L, dy / L; nx, ny = -uy, ux
    w = 8
    p = [(base[0] + nx * w, base[1] + ny * w), (tip[0] - ux * 14 + nx * w, tip[1] - uy * 14 + ny * w), tip,
         (tip[0] - ux * 14 - nx * w, tip[1] - uy * 14 - ny * w), (base[0] - nx * w, base[1] - ny * w)]
    s += sline(base[0] - ux * 4, base[1] - uy * 4, base[0] - ux * 24, base[1] - uy * 24, 8, "#8f5a36")
    s += circle(base[0] - ux * 28, base[1] - uy * 28, 7, GOLD, OL, 3.5)
    s += poly(p, "#e8eef8")
    s += poly([base, tip, p[3], p[4]], "#a5b2cc")
    s += line(base[0] + ux * 6, base[1] + uy * 6, tip[0] - ux * 14, tip[1] - uy * 14, "#ffffff", 3)
    s += poly(p, "none", OL, 4)
    s += sline(base[0] + nx * 18, base[1] + ny * 18, base[0] - nx * 18, base[1] - ny * 18, 7, GOLD)
    return s

def icon_gear():
    cx = cy = 48
    p = []
    for i in range(8):
        a0 = i * 45
        for a, r in ((a0 - 13, 30), (a0 - 9, 40), (a0 + 9, 40), (a0 + 13, 30)):
            p.append((cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))))
    s = poly(p, "#b9b4d4", OL, 4)
    s += f'<polygon points="{crescent(48, 48, 30, -6, -6, 30)}" fill="#7d78a0"/>\n'
    s += poly(p, "none", OL, 4)
    s += circle(48, 48, 12, PARCH, OL, 4)
    s += f'<path d="M26 36 A24 24 0 0 1 36 26" fill="none" stroke="#e4e1f2" stroke-width="4" stroke-linecap="round"/>\n'
    return s

def icon_back():
    dd = "M40 14 L10 42 L40 70 V54 C62 52 76 60 84 80 C88 54 74 32 40 30 Z"
    s = path(dd, "#ffc93a")
    s += path("M40 54 C62 52 76 60 84 80 C80 66 66 60 48 60 L40 70 Z", GOLD_S)
    s += path("M36 22 L16 42 L22 42 L38 27 Z", GOLD_H)
    s += outline_path(dd)
    return s

def icon_camp():
    s = ellipse(48, 84, 38, 6, OL, extra=' fill-opacity="0.3"')
    t = "M48 12 L86 82 H10 Z"
    s += path(t, "#e06a4a")
    s += path("M48 12 L86 82 H62 Z", "#b5452e")
    s += path("M48 12 L20 66 L28 66 L48 24 Z", "#ff9a78")
    s += path("M48 36 L62 82 H34 Z", "#3a2240")
    s += outline_path(t)
    s += path("M48 36 L62 82 H34 Z", "none", OL, 3)
    s += line(48, 12, 42, 4, OL, 4) + line(48, 12, 56, 4, OL, 4)
    s += poly([(56, 4), (70, 8), (56, 12)], "#ffd35a", OL, 2.5)
    return s

def icon_cave():
    m = "M8 84 C8 42 26 14 48 14 C70 14 88 42 88 84 Z"
    s = path(m, "#8c87b0")
    s += path("M70 22 C82 36 88 56 88 84 H74 C76 60 74 40 70 22 Z", "#5e5984")
    s += path("M18 56 C22 38 32 24 44 18 C36 30 28 44 24 60 Z", "#bcb7dc")
    s += outline_path(m)
    hole = "M26 84 C26 56 36 40 48 40 C60 40 70 56 70 84 Z"
    s += path(hole, "#1c1430", OL, 3.5)
    s += poly([(40, 60), (44, 52), (48, 62)], "#8fd3ff", OL, 2) + poly([(52, 66), (57, 56), (60, 68)], "#8fd3ff", OL, 2)
    return s

def icon_build():
    # hammer, 64x64
    s = sline(16, 52, 40, 28, 7, "#b5793f")
    s += '<g transform="rotate(45 42 26)">' + rect(26, 16, 32, 20, "#b9b4d4", 4, OL, 3.5).rstrip("\n") + rect(29, 19, 14, 4, "#e4e1f2", 2).rstrip("\n") + rect(50, 19, 5, 14, "#7d78a0", 2).rstrip("\n") + "</g>\n"
    return s

def check_icon():
    s = path("M10 34 L26 50 L54 16", "none", OL, 16)
    s += path("M10 34 L26 50 L54 16", "none", "#2fc81a", 8)
    s += path("M12 34 L24 46", "none", "#a8f090", 2.5)
    return s

def cross_icon():
    s = line(16, 16, 48, 48, OL, 16) + line(48, 16, 16, 48, OL, 16)
    s += line(16, 16, 48, 48, "#cf220a", 8) + line(48, 16, 16, 48, "#cf220a", 8)
    return s

def panel():
    s = rect(4, 12, 792, 584, WOOD_D, 44, OL, 4)
    s += rect(4, 4, 792, 584, WOOD, 44, OL, 4)
    s += rect(24, 10, 520, 7, WOOD_H, 3.5)
    # wood grain on the frame
    for x0, y0, x1 in ((70, 26, 330), (420, 22, 700), (90, 566, 380), (460, 570, 740)):
        s += line(x0, y0, x1, y0, WOOD_S, 3, ' stroke-opacity="0.8"')
    for y0, y1 in ((120, 300), (360, 480)):
        s += line(20, y0, 20, y1, WOOD_S, 3, ' stroke-opacity="0.8"')
        s += line(780, y0 + 40, 780, y1 + 40, WOOD_S, 3, ' stroke-opacity="0.8"')
    s += rect(40, 40, 720, 512, WOOD_S, 20, OL, 3)
    s += rect(46, 46, 708, 500, PARCH, 16)
    s += rect(50, 490, 700, 52, PARCH_S, 14)
    s += rect(50, 482, 700, 20, PARCH)
    s += rect(62, 54, 420, 7, PARCH_H, 3.5)
    s += rect(58, 58, 684, 476, "none", 12, "#d8c193", 3)
    for x, y in ((22, 22), (778, 22), (22, 570), (778, 570)):
        s += stud(x, y, 9)
    return s

def panel_tall(w=900, h=1240):
    # the dialog panel's frame at another size, so the studs and grain stay round
    s = rect(4, 12, w - 8, h - 16, WOOD_D, 44, OL, 4)
    s += rect(4, 4, w - 8, h - 16, WOOD, 44, OL, 4)
    s += rect(24, 10, w * 0.6, 7, WOOD_H, 3.5)
    for x0, y0, x1 in ((70, 26, w * 0.4), (w * 0.52, 22, w - 100), (90, h - 34, w * 0.45), (w * 0.55, h - 30, w - 60)):
        s += line(x0, y0, x1, y0, WOOD_S, 3, ' stroke-opacity="0.8"')
    for y0 in range(120, h - 200, 300):
        s += line(20, y0, 20, y0 + 180, WOOD_S, 3, ' stroke-opacity="0.8"')
        s += line(w - 20, y0 + 40, w - 20, y0 + 220, WOOD_S, 3, ' stroke-opacity="0.8"')
    s += rect(40, 40, w - 80, h - 88, WOOD_S, 20, OL, 3)
    s += rect(46, 46, w - 92, h - 100, PARCH, 16)
    s += rect(50, h - 110, w - 100, 52, PARCH_S, 14)
    s += rect(50, h - 118, w - 100, 20, PARCH)
    s += rect(62, 54, w * 0.5, 7, PARCH_H, 3.5)
    s += rect(58, 58, w - 116, h - 124, "none", 12, "#d8c193", 3)
    for x, y in ((22, 22), (w - 22, 22), (22, h - 30), (w - 22, h - 30)):
        s += stud(x, y, 9)
    return s

def slider_track(w=560, h=48):
    # a groove cut into the parchment, shaded on its upper edge
    s = rect(2, 4, w - 4, h - 6, WOOD_S, (h - 6) / 2, OL, 4)
    s += rect(10, 10, w - 20, h - 20, "#c9b48a", (h - 20) / 2)
    s += rect(14, 10, w - 28, 6, "#a8916a", 3)
    return s

def slider_fill(w=560, h=28):
    # square ends: it is stretched to the value's length
    s = rect(0, 0, w, h, GOLD)
    s += rect(0, 0, w, h * 0.3, GOLD_H)
    s += rect(0, h * 0.72, w, h * 0.28, GOLD_S)
    return s

def slider_handle():
    s = circle(48, 52, 38, WOOD_D, OL, 4)
    s += circle(48, 47, 38, WOOD, OL, 4)
    s += f'<path d="M20 36 A32 32 0 0 1 38 16" fill="none" stroke="{WOOD_H}" stroke-width="5" stroke-linecap="round"/>\n'
    s += circle(48, 47, 16, GOLD, OL, 3)
    s += circle(43, 42, 5, GOLD_H)
    return s

def mask():
    return rect(0, 0, 16, 16, "#000000")

def red_point():
    s = circle(20, 20, 15, "#e8303a", "#ffffff", 3)
    s += circle(20, 20, 17, "none", OL, 3)
    s += ellipse(15, 14, 5, 3, "#ffa0a0", rot=-35)
    return s

def reward_tile():
    s = rect(6, 10, 148, 146, "#241d3e", 22, OL, 4)
    s += rect(6, 6, 148, 146, "#3b3358", 22, OL, 4)
    s += rect(18, 18, 124, 122, "#2c2548", 16)
    s += rect(22, 10, 80, 4, "#6d6490", 2)
    return s

RARITY = {"Normal": ("#c6c2d8", "#ffffff", "#8d89a6"), "Rare": ("#4aa4ff", "#bfe2ff", "#1f6fd0"),
          "Epic": ("#b46cff", "#e4c8ff", "#7a3ad0"), "Legendary": ("#ffa030", "#ffe08a", "#d0641a")}

def reward_border(kind):
    c, h, sh = RARITY[kind]
    d = ""
    s = ""
    if kind in ("Epic", "Legendary"):
        d = radgrad("rbglow", [(0, c, 0), (0.78, c, 0), (0.92, c, 0.5), (1, c, 0)])
        s += rect(0, 0, 160, 160, "url(#rbglow)", 30)
    s += f'<rect x="9" y="9" width="142" height="142" rx="24" fill="none" stroke="{OL}" stroke-width="14.0" stroke-linejoin="round"/>\n<rect x="9" y="9" width="142" height="142" rx="24" fill="none" stroke="{c}" stroke-width="7" stroke-linejoin="round"/>\n'
    s += rect(24, 6.5, 70, 4, h, 2)
    s += rect(66, 150, 70, 3.5, sh, 1.7)
    if kind != "Normal":
        for x, y in ((10, 10), (150, 10), (10, 150), (150, 150)):
            s += poly([(x, y - 8), (x + 8, y), (x, y + 8), (x - 8, y)], h, OL, 2.5)
    if kind == "Legendary":
        s += poly([(80, 0), (90, 9), (80, 18), (70, 9)], "#fff2b0", OL, 2.5)
    return d, s

def cell_back():
    s = rect(4, 10, 192, 186, WOOD_D, 26, OL, 4)
    s += rect(4, 4, 192, 186, WOOD, 26, OL, 4)
    s += rect(16, 8, 100, 5, WOOD_H, 2.5)
    s += rect(16, 16, 168, 162, PARCH, 18, OL, 3)
    s += rect(20, 140, 160, 34, PARCH_S, 14)
    s += rect(20, 136, 160, 14, PARCH)
    s += rect(26, 22, 90, 5, PARCH_H, 2.5)
    return s

def selected_frame():
    d = radgrad("selglow", [(0, "#fff2b0", 0), (0.75, "#fff2b0", 0), (0.9, "#ffd35a", 0.55), (1, "#ffd35a", 0)])
    s = rect(0, 0, 200, 200, "url(#selglow)", 36)
    s += ring(11, 11, 178, 178, 26, GOLD, 7, 3.5)
    s += rect(30, 8.5, 90, 4, GOLD_H, 2)
    for x, y in ((12, 12), (188, 12), (12, 188), (188, 188)):
        s += sparkle(x, y, 10, "#ffffff")
    return d, s

def speech_bubble(tail=True):
    """tail=False: the same bubble without its tail, for a bubble standing too
    far from what it speaks of to point at it"""
    if tail:
        body = ("M50 8 H590 Q632 8 632 50 V206 Q632 248 590 248 H150 L96 300 L104 248 H50 Q8 248 8 206 V50 Q8 8 50 8 Z")
        shade = "M50 16 H590 Q632 16 632 58 V214 Q632 256 590 256 H150 L96 308 L104 256 H50 Q8 256 8 214 V58 Q8 16 50 16 Z"
    else:
        body = "M50 8 H590 Q632 8 632 50 V206 Q632 248 590 248 H50 Q8 248 8 206 V50 Q8 8 50 8 Z"
        shade = "M50 16 H590 Q632 16 632 58 V214 Q632 256 590 256 H50 Q8 256 8 214 V58 Q8 16 50 16 Z"
    s = path(shade, OL, extra=' fill-opacity="0.35"')
    s += path(body, PARCH)
    s += path("M20 200 Q22 238 56 238 H584 Q620 238 622 200 V216 Q620 246 588 246 H52 Q18 246 18 214 Z", PARCH_S)
    s += rect(40, 20, 300, 8, PARCH_H, 4)
    s += outline_path(body, 5)
    return s

def focus_ring():
    """the tutorial's ring around what a bubble speaks of: a soft glow and a
    gold band with four glints, drawn over the target with its middle clear"""
    d = radgrad("frglow", [(0, GOLD, 0), (0.62, GOLD, 0), (0.8, GOLD, 0.45), (1, GOLD, 0)])
    s = circle(100, 100, 98, "url(#frglow)")
    s += circle(100, 100, 80, "none", OL, 18)
    s += circle(100, 100, 80, "none", GOLD, 10)
    s += f'<path d="M42 70 A64 64 0 0 1 70 42" fill="none" stroke="{GOLD_H}" stroke-width="4" stroke-linecap="round"/>\n'
    for x, y in ((100, 14), (186, 100), (100, 186), (14, 100)):
        s += sparkle(x, y, 13, GOLD_H, f' stroke="{OL}" stroke-width="3" stroke-linejoin="round"')
    return d, s

def tap_hint():
    s = poly([(12, 20), (52, 20), (32, 48)], GOLD, OL, 4)
    s += poly([(18, 24), (32, 24), (30, 36)], GOLD_H)
    return s

def pointing_hand():
    # fingertip at the centre of the canvas (64,62); the hand reaches down to the lower right
    SK, SKS, SKH = "#ffe0c2", "#f0b286", "#fff4e8"
    hand = ("M64 60 C60 62 58 68 62 72 L82 94 C78 96 76 102 80 106 C76 110 78 116 84 118 "
            "C86 122 92 124 96 120 L110 124 C118 126 124 118 122 108 L116 86 C114 78 106 74 98 76 "
            "L74 56 C70 52 66 56 64 60 Z")
    s = path(hand, SK)
    s += path("M116 86 L122 108 C124 118 118 126 110 124 L96 120 C104 118 112 114 112 104 Z", SKS)
    s += path("M66 60 C64 62 64 66 66 68 L76 78 L80 74 L70 62 Z", SKH)
    s += outline_path(hand)
    s += path("M82 94 C86 92 90 94 92 98", "none", OL, 3)
    s += path("M80 106 C84 104 88 106 90 110", "none", OL, 3)
    s += path("M84 118 C86 116 90 116 92 118", "none", OL, 3)
    # sleeve cuff
    s += path("M110 124 L124 102 L128 106 L116 128 Z", "#3f9bd8", OL, 3)
    return '<g transform="translate(64 62) scale(0.9) translate(-64 -62)">\n' + s + "</g>\n"

def vs_banner():
    d = lingrad("vsband", [(0, "#ff8a3a"), (0.45, "#ffb03a"), (0.55, "#7a4ad8"), (1, "#3a2a9a")], "0%", "0%", "100%", "0%")
    d += lingrad("vsfade", [(0, "#ffffff", 0.5), (0.5, "#ffffff", 0), (1, "#ffffff", 0)], "0%", "0%", "0%", "100%")
    band = "M0 150 L1080 40 V330 L0 440 Z"
    s = path("M0 132 L1080 22 V348 L0 458 Z", OL)
    s += path(band, "url(#vsband)")
    s += path(band, "url(#vsfade)")
    for i, (x, y, w) in enumerate(((60, 200, 260), (140, 360, 200), (700, 120, 280), (820, 270, 200), (320, 300, 160), (600, 230, 120))):
        yy = y
        s += line(x, yy, x + w, yy - w * 0.102, "#ffffff", 6, ' stroke-opacity="0.45"')
    s += path("M0 150 L1080 40", "none", "#fff2b0", 8)
    s += path("M0 440 L1080 330", "none", "#fff2b0", 8)
    return d, s

def vs_sign():
    d = radgrad("vsglow", [(0, "#fff2b0", 0.95), (0.5, "#ffb03a", 0.55), (1, "#ff6a3a", 0)])
    s = circle(200, 200, 196, "url(#vsglow)")
    s += poly(star_pts(200, 200, 170, 110, 12, -90), "#ffb03a", OL, 6)
    s += poly(star_pts(200, 200, 128, 86, 12, -75), "#ffe26a")
    # crossed swords
    def sword(a):
        g = f'<g transform="rotate({a} 200 200)">'
        g += rect(188, 40, 24, 200, "#e8eef8", 4, OL, 6).rstrip("\n")
        g += poly([(188, 42), (200, 14), (212, 42)], "#e8eef8", OL, 6).rstrip("\n")
        g += rect(200, 44, 10, 194, "#a5b2cc").rstrip("\n")
        g += rect(192, 46, 5, 180, "#ffffff").rstrip("\n")
        g += rect(150, 236, 100, 22, GOLD, 8, OL, 6).rstrip("\n")
        g += rect(190, 256, 20, 70, "#8f5a36", 6, OL, 6).rstrip("\n")
        g += circle(200, 338, 16, GOLD, OL, 6).rstrip("\n")
        return g + "</g>\n"
    s += sword(-40) + sword(40)
    # lightning bolt in the middle
    s += poly([(214, 120), (170, 214), (202, 214), (182, 292), (236, 182), (204, 182)], "#ffffff", OL, 6)
    return d, s

def win_banner():
    s = ""
    # ribbon tails
    s += path("M70 110 L10 120 L44 170 L10 222 L120 214 Z", "#b8283a", OL, 5)
    s += path("M930 110 L990 120 L956 170 L990 222 L880 214 Z", "#b8283a", OL, 5)
    s += path("M120 214 L150 250 L150 196 Z", "#7a1a28", OL, 4)
    s += path("M880 214 L850 250 L850 196 Z", "#7a1a28", OL, 4)
    band = "M90 70 Q500 20 910 70 L880 230 Q500 180 120 230 Z"
    s += path(band, "#ee4350")
    s += path("M120 200 Q500 150 880 200 L880 230 Q500 180 120 230 Z", "#b8283a")
    s += path("M98 80 Q500 32 902 80 L899 96 Q500 48 101 96 Z", "#ff8a90")
    s += outline_path(band, 5)
    s += path("M108 96 Q500 48 892 96", "none", GOLD, 5)
    s += path("M122 212 Q500 164 878 212", "none", GOLD, 5)
    return s

def lose_banner():
    s = ""
    s += path("M70 120 L14 130 L44 176 L14 224 L120 216 Z", "#4a4868", OL, 5)
    s += path("M930 120 L986 130 L956 176 L986 224 L880 216 Z", "#4a4868", OL, 5)
    band = ("M92 84 Q500 60 908 84 L884 226 Q700 214 620 220 L600 236 L580 218 Q500 214 330 222 L310 206 L290 224 Q200 226 118 226 Z")
    s += path(band, "#6d6a90")
    s += path("M116 200 Q500 186 886 200 L884 226 Q700 214 620 220 L600 236 L580 218 Q500 214 330 222 L310 206 L290 224 Q200 226 118 226 Z", "#4a4868")
    s += path("M100 94 Q500 72 900 94 L898 106 Q500 84 102 106 Z", "#9c99bc")
    s += outline_path(band, 5)
    s += path("M110 108 Q500 86 890 108", "none", "#a6a1bf", 4)
    return s

def crown_big(gray=False):
    g, gh, gs = ("#a6a1bf", "#d8d4ea", "#6d6a90") if gray else (GOLD, GOLD_H, GOLD_S)
    gem = "#7d7896" if gray else "#ee4350"
    gem2 = "#8d89a6" if gray else "#4aa4ff"
    p = [(30, 140), (20, 40), (76, 90), (120, 16), (164, 90), (220, 40), (210, 140)]
    s = poly(p, g)
    s += poly([(120, 16), (164, 90), (220, 40), (210, 140), (120, 140)], gs)
    s += poly([(120, 30), (96, 72), (106, 76), (120, 40)], gh)
    s += poly(p, "none", OL, 5)
    s += rect(24, 124, 192, 30, g, 8, OL, 5)
    s += rect(30, 128, 100, 6, gh, 3)
    for x, y in ((20, 40), (120, 16), (220, 40)):
        s += circle(x, y, 10, gh, OL, 4)
    s += circle(120, 139, 10, gem, OL, 4)
    s += circle(70, 139, 7, gem2, OL, 3.5) + circle(170, 139, 7, gem2, OL, 3.5)
    return s

def wing(left=True, gray=False):
    g, gh, gs = ("#a6a1bf", "#d8d4ea", "#6d6a90") if gray else (GOLD, GOLD_H, GOLD_S)
    s = ""
    # feathers drawn for the left wing (root at the right side), mirrored for the right
    feathers = [(280, 150, 30, 30, 20), (280, 150, 60, 70, 26), (280, 150, 90, 110, 28), (280, 150, 130, 150, 28), (280, 150, 180, 186, 26)]
    for i, (rx, ry, tx, ty, w) in enumerate(feathers):
        dd = f"M{rx} {ry - w} Q{(rx + tx) / 2} {min(ry, ty) - w - 20} {tx} {ty} Q{(rx + tx) / 2 + 10} {ty + w} {rx} {ry + w} Z"
        s += path(dd, gh if i % 2 == 0 else g, OL, 4)
    s += path("M290 108 Q236 112 226 150 Q236 196 290 192 Q300 150 290 108 Z", gs, OL, 4)
    s += path("M282 118 Q246 124 240 148 Q256 132 284 130 Z", gh)
    s = f'<g transform="translate(-16 0)">\n{s}</g>\n'
    if not left:
        s = f'<g transform="translate(300 0) scale(-1 1)">\n{s}</g>\n'
    return s

def result_border():
    d = ""
    s = ring(14, 14, 772, 472, 36, STONE, 16, 4)
    s += rect(40, 8, 400, 6, STONE_H, 3)
    for x, y in ((14, 14), (786, 14), (14, 486), (786, 486)):
        s += circle(x, y, 8, STONE_H, OL, 3)
    return s

def round_back():
    # white disc for tinting (the blueprint button colours it green when the cost is covered)
    s = circle(32, 32, 27, "#ffffff", OL, 4)
    s += f'<polygon points="{crescent(32, 32, 25, -4, -4, 25)}" fill="#d8d8d8"/>\n'
    s += circle(32, 32, 27, "none", OL, 4)
    return s

def icon_close():
    s = line(26, 26, 70, 70, OL, 22) + line(70, 26, 26, 70, OL, 22)
    s += line(26, 26, 70, 70, "#8f5a36", 12) + line(70, 26, 26, 70, "#8f5a36", 12)
    s += line(28, 28, 40, 40, "#c8905a", 4) + line(68, 28, 60, 36, "#c8905a", 4)
    return s

def dark_plate():
    # stretchable dark stone plate for small readouts on the cave (round counter, map hearts)
    s = rect(4, 8, 392, 88, "#1b1733", 26, OL, 4)
    s += rect(4, 4, 392, 88, "#3a3468", 26, OL, 4)
    s += rect(12, 12, 376, 72, "#2c2752", 20)
    s += rect(28, 12, 200, 5, "#5a5290", 2.5)
    s += rect(14, 70, 372, 12, "#231f45", 6)
    return s

def build():
    write("UI/DarkPlate.svg", 400, 100, dark_plate())
    write("UI/RoundBack.svg", 64, 64, round_back())
    write("UI/IconClose.svg", 96, 96, icon_close())
    write("UI/Button.svg", 400, 140, button(False))
    write("UI/ButtonGray.svg", 400, 140, button(True))
    write("UI/ButtonRound.svg", 140, 140, button_round())
    write("UI/IconSword.svg", 96, 96, icon_sword())
    write("UI/IconGear.svg", 96, 96, icon_gear())
    write("UI/IconBack.svg", 96, 96, icon_back())
    write("UI/IconCamp.svg", 96, 96, icon_camp())
    write("UI/IconCave.svg", 96, 96, icon_cave())
    write("UI/IconBuild.svg", 64, 64, icon_build())
    write("UI/Check.svg", 64, 64, check_icon())
    write("UI/Cross.svg", 64, 64, cross_icon())
    write("UI/Panel.svg", 800, 600, panel())
    write("UI/PanelTall.svg", 900, 1240, panel_tall())
    write("UI/SliderTrack.svg", 560, 48, slider_track())
    write("UI/SliderFill.svg", 560, 28, slider_fill())
    write("UI/SliderHandle.svg", 96, 96, slider_handle())
    write("UI/Mask.svg", 16, 16, mask())
    write("UI/RedPoint.svg", 40, 40, red_point())
    write("UI/RewardTile.svg", 160, 160, reward_tile())
    for k in RARITY:
        d, s = reward_border(k)
        write(f"UI/RewardBorder{k}.svg", 160, 160, s, d)
    write("UI/CellBack.svg", 200, 200, cell_back())
    d, s = selected_frame(); write("UI/Selected.svg", 200, 200, s, d)
    write("UI/SpeechBubble.svg", 640, 320, speech_bubble())
    write("UI/SpeechBubblePlain.svg", 640, 320, speech_bubble(False))
    write("UI/TapHint.svg", 64, 64, tap_hint())
    d, s = focus_ring(); write("UI/FocusRing.svg", 200, 200, s, d)
    write("UI/PointingHand.svg", 128, 128, pointing_hand())
    d, s = vs_banner(); write("UI/VsBanner.svg", 1080, 480, s, d)
    d, s = vs_sign(); write("UI/VsSign.svg", 400, 400, s, d)
    write("UI/WinBanner.svg", 1000, 260, win_banner())
    write("UI/LoseBanner.svg", 1000, 260, lose_banner())
    write("UI/Crown.svg", 240, 160, crown_big())
    write("UI/CrownGray.svg", 240, 160, crown_big(True))
    write("UI/WingLeft.svg", 300, 300, wing(True))
    write("UI/WingRight.svg", 300, 300, wing(False))
    write("UI/WingLeftGray.svg", 300, 300, wing(True, True))
    write("UI/WingRightGray.svg", 300, 300, wing(False, True))
    write("UI/ResultBorder.svg", 800, 500, result_border())
