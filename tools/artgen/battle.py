from common import *

GOLD, GOLD_H, GOLD_S = "#ffd35a", "#fff2b0", "#d99a20"
WOUND = {"Blue": "#00baff", "Green": "#13d23c", "Red": "#ff1f00", "Yellow": "#ffde00", "None": "#8a85a8"}

def sline(x1, y1, x2, y2, w, fill, ow=8):
    return line(x1, y1, x2, y2, OL, w + ow) + line(x1, y1, x2, y2, fill, w)

def target_marker():
    d = radgrad("tmglow", [(0, "#ffffff", 0), (0.7, "#ffffff", 0), (0.86, "#fff2b0", 0.5), (1, "#fff2b0", 0)])
    s = circle(64, 64, 56, "url(#tmglow)")
    s += circle(64, 64, 44, "none", OL, 12)
    s += circle(64, 64, 44, "none", GOLD, 5)
    s += f'<path d="M30 44 A40 40 0 0 1 44 30" fill="none" stroke="{GOLD_H}" stroke-width="3" stroke-linecap="round"/>\n'
    for a in (0, 90, 180, 270):
        g = f'<g transform="rotate({a} 64 64)">'
        g += poly([(64, 30), (55, 12), (73, 12)], GOLD, OL, 3.5).rstrip("\n")
        g += poly([(64, 26), (59, 15), (64, 15)], GOLD_H).rstrip("\n")
        s += g + "</g>\n"
    return d, s

def attack_num_icon():
    # small sword, pointing up-right, beside the damage number (48x48)
    s = sline(10, 38, 34, 14, 6, "#e8eef8")
    s += poly([(31, 11), (40, 8), (37, 17)], "#e8eef8", OL, 3)
    s += sline(8, 28, 20, 40, 4, GOLD, 7)
    s += sline(6, 42, 11, 37, 4, "#8f5a36", 7)
    return '<g transform="translate(24 24) scale(0.88) translate(-24 -24)">\n' + s + "</g>\n"

def link_line():
    # 64x16, tileable along x; white so that the code can tint it
    s = rect(0, 1, 64, 14, OL, 0, extra=' fill-opacity="0.55"')
    s += rect(0, 3, 64, 10, "#ffffff", 0, extra=' fill-opacity="0.55"')
    s += rect(0, 5.5, 64, 5, "#ffffff")
    for x0 in (8, 40):
        s += poly([(x0, 2.5), (x0 + 8, 2.5), (x0 + 15, 8), (x0 + 8, 13.5), (x0, 13.5), (x0 + 7, 8)], "#ffffff")
    return s

def forbidden():
    s = circle(64, 64, 42, "#2a1f3d", extra=' fill-opacity="0.25"')
    s += circle(64, 64, 40, "none", OL, 16)
    s += line(36, 36, 92, 92, OL, 16)
    s += circle(64, 64, 40, "none", "#e8303a", 9)
    s += line(36, 36, 92, 92, "#e8303a", 9)
    s += f'<path d="M34 46 A36 36 0 0 1 46 34" fill="none" stroke="#ff9a9a" stroke-width="3" stroke-linecap="round"/>\n'
    return s

def status_plate():
    s = rect(2, 2, 92, 36, "#2a1f3d", 14, extra=' fill-opacity="0.88"')
    s += rect(5, 5, 86, 30, "none", 11, "#6a62a0", 2.5)
    s += rect(12, 8, 40, 3, "#8d87c0", 1.5, extra=' fill-opacity="0.7"')
    return s

def kill_mark():
    s = ""
    s += line(16, 16, 48, 48, OL, 18) + line(48, 16, 16, 48, OL, 18)
    s += line(16, 16, 48, 48, "#ff3b3b", 9) + line(48, 16, 16, 48, "#ff3b3b", 9)
    s += line(17, 17, 26, 26, "#ffb0b0", 3) + line(47, 17, 40, 24, "#ffb0b0", 3)
    return s

def attack_map_cell():
    s = rect(6, 6, 116, 116, "#cf220a", 16, extra=' fill-opacity="0.38"')
    s += rect(8, 8, 112, 112, "none", 14, "#ff6a50", 4, ' stroke-opacity="0.9"')
    s += rect(16, 16, 96, 96, "none", 10, "#ff6a50", 2, ' stroke-opacity="0.35"')
    return s

def attack_map_icon():
    s = ""
    for dx in (-22, 0, 22):
        dd = f"M{46 + dx} 28 Q{70 + dx} 60 {58 + dx} 100"
        s += path(dd, "none", OL, 14)
    for dx in (-22, 0, 22):
        dd = f"M{46 + dx} 28 Q{70 + dx} 60 {58 + dx} 100"
        s += path(dd, "none", "#ffffff", 6)
        s += path(f"M{47 + dx} 32 Q{60 + dx} 46 {63 + dx} 58", "none", "#ffd0c0", 2)
    return s

def arrow(up=True):
    p = [(32, 6), (58, 32), (42, 32), (42, 58), (22, 58), (22, 32), (6, 32)]
    if not up: p = [(x, 64 - y) for x, y in p]
    s = poly(p, "#ffc93a", OL, 4)
    if up:
        s += poly([(32, 12), (50, 30), (38, 30), (38, 54), (32, 54)], "#ffe58a")
    else:
        s += poly([(32, 52), (14, 34), (26, 34), (26, 10), (32, 10)], "#e8a020")
    return s

def weakness_panel():
    s = rect(2, 2, 396, 96, "#2a1f3d", 24, extra=' fill-opacity="0.85"')
    s += rect(7, 7, 386, 86, "none", 20, "#ffc93a", 3, ' stroke-opacity="0.8"')
    s += circle(50, 50, 32, "#3b3358", "#6a62a0", 3)
    return s

def wound_back(col, white=False):
    base = "#ffffff" if white else col
    s = circle(24, 24, 20, base, OL, 4)
    if not white:
        s += f'<polygon points="{crescent(24, 24, 18, -4, -4, 18)}" fill="{OL}" fill-opacity="0.22"/>\n'
        s += ellipse(16, 15, 6, 3.5, "#ffffff", rot=-40, extra=' fill-opacity="0.6"')
        s += circle(24, 24, 20, "none", OL, 4)
    return s

def block_popup():
    d = radgrad("bpglow", [(0, "#ffffff", 0.9), (0.5, "#bfe8ff", 0.5), (1, "#bfe8ff", 0)])
    s = circle(80, 80, 76, "url(#bpglow)")
    for i in range(12):
        a = i * 30
        g = f'<g transform="rotate({a} 80 80)">'
        g += poly([(80, 4), (87, 30), (73, 30)], "#ffffff" if i % 2 else "#bfe8ff", OL, 3).rstrip("\n")
        s += g + "</g>\n"
    sh = "M48 40 H112 V82 Q112 116 80 132 Q48 116 48 82 Z"
    s += path(sh, "#6fb8ff")
    s += path("M80 40 H112 V82 Q112 116 80 132 Z", "#3f86d8")
    s += path("M56 48 H74 V58 H56 Z", "#cde9ff")
    s += path("M80 52 V120 M58 78 H102", "none", "#ffffff", 6)
    s += outline_path(sh, 5)
    return d, s

def countdown_back():
    s = circle(32, 32, 26, "#ff7a2a", OL, 4)
    s += f'<polygon points="{crescent(32, 32, 24, -4, -4, 24)}" fill="#d2481a"/>\n'
    s += circle(32, 32, 19, "#3c1f2a")
    s += circle(32, 32, 26, "none", OL, 4)
    s += ellipse(22, 16, 6, 3, "#ffc08a", rot=-35)
    return s

def heart_path(s_=1.0):
    return ("M50 88 C38 78 10 62 10 36 C10 22 20 12 32 12 C40 12 46 16 50 24 "
            "C54 16 60 12 68 12 C80 12 90 22 90 36 C90 62 62 78 50 88 Z")

def heart_full():
    h = heart_path()
    s = path(h, "#ee4350")
    s += path("M86 30 C90 42 88 56 78 66 C70 74 58 82 50 88 C58 78 70 66 76 54 C82 44 84 38 86 30 Z", "#b8283a")
    s += path("M22 24 C28 18 36 18 40 22 C32 22 26 28 24 36 C22 40 18 30 22 24 Z", "#ffa0a8")
    s += circle(20, 42, 3, "#ffa0a8")
    s += outline_path(h, 5)
    return s

def heart_empty():
    h = heart_path()
    s = path(h, "#3b3358", extra=' fill-opacity="0.85"')
    s += path("M50 80 C40 72 18 58 18 37 C18 26 25 20 32 20 C40 20 45 26 50 34 C55 26 60 20 68 20 C75 20 82 26 82 37 C82 58 60 72 50 80 Z",
              "none", "#6d6490", 3)
    s += outline_path(h, 5)
    return s

def bar_back():
    s = rect(2, 4, 396, 32, "#1b1733", 15, OL, 4)
    s += rect(8, 9, 384, 8, "#0f0c22", 4, extra=' fill-opacity="0.8"')
    return s

def bar_fill():
    s = rect(0, 0, 400, 40, "#e4e4e4", 12)
    s += rect(0, 26, 400, 14, "#bdbdbd", 7)
    s += rect(0, 26, 400, 6, "#e4e4e4")
    s += rect(6, 5, 388, 8, "#ffffff", 4)
    return s

def bar_frame():
    s = f'<rect x="5.5" y="5.5" width="389" height="29" rx="14.5" fill="none" stroke="{OL}" stroke-width="10" stroke-linejoin="round"/>\n<rect x="5.5" y="5.5" width="389" height="29" rx="14.5" fill="none" stroke="#8d87b8" stroke-width="4" stroke-linejoin="round"/>\n'
    s += rect(20, 3.5, 200, 2.5, "#bdb8dc", 1.2)
    return s

def boss_icon():
    s = circle(48, 48, 44, "#3b3358", OL, 4)
    s += circle(48, 48, 37, "none", GOLD, 4)
    # little boss face: boxy orange slime with a crown
    s += rect(22, 40, 52, 40, "#ff9a4d", 10, OL, 3.5)
    s += rect(58, 44, 14, 34, "#d2682a", 6)
    s += rect(26, 46, 6, 14, "#ffcf9c", 3)
    s += ellipse(38, 58, 5, 6, "#ffffff", OL, 2.5) + ellipse(58, 58, 5, 6, "#ffffff", OL, 2.5)
    s += circle(37, 60, 3, OL) + circle(57, 60, 3, OL)
    s += path("M43 69 Q48 73 53 69", "none", OL, 2.5)
    s += poly([(30, 40), (28, 22), (38, 32), (48, 16), (58, 32), (68, 22), (66, 40)], GOLD, OL, 3)
    return s

def hourglass():
    s = rect(14, 6, 36, 7, "#b07440", 3, OL, 3) + rect(14, 51, 36, 7, "#b07440", 3, OL, 3)
    g = "M19 13 H45 Q45 26 34 32 Q45 38 45 51 H19 Q19 38 30 32 Q19 26 19 13 Z"
    s += path(g, "#cfeaff")
    s += path("M24 18 H40 Q38 25 32 28 Q26 25 24 18 Z", "#ffd35a")
    s += path("M22 49 Q24 40 32 37 Q40 40 42 49 Z", "#ffd35a")
    s += line(32, 30, 32, 44, "#ffd35a", 2)
    s += outline_path(g, 3.5)
    return s

def build():
    d, s = target_marker(); write("Battle/TargetMarker.svg", 128, 128, s, d)
    write("Battle/AttackNumIcon.svg", 48, 48, attack_num_icon())
    write("Battle/LinkLine.svg", 64, 16, link_line())
    write("Battle/Forbidden.svg", 128, 128, forbidden())
    write("Battle/StatusPlate.svg", 96, 40, status_plate())
    write("Battle/KillMark.svg", 64, 64, kill_mark())
    write("Battle/AttackMapCell.svg", 128, 128, attack_map_cell())
    write("Battle/AttackMapIcon.svg", 128, 128, attack_map_icon())
    write("Battle/WeakUp.svg", 64, 64, arrow(True))
    write("Battle/WeakDown.svg", 64, 64, arrow(False))
    write("Battle/WeaknessPanel.svg", 400, 100, weakness_panel())
    write("Battle/WoundBack.svg", 48, 48, wound_back("#ffffff", True))
    for k, c in WOUND.items():
        write(f"Battle/WoundBack{k}.svg", 48, 48, wound_back(c))
    d, s = block_popup(); write("Battle/BlockPopup.svg", 160, 160, s, d)
    write("Battle/CountdownBack.svg", 64, 64, countdown_back())
    write("UI/HeartFull.svg", 100, 100, heart_full())
    write("UI/HeartEmpty.svg", 100, 100, heart_empty())
    write("UI/PowerBarBack.svg", 400, 40, bar_back())
    write("UI/PowerBarFill.svg", 400, 40, bar_fill())
    write("UI/PowerBarFrame.svg", 400, 40, bar_frame())
    write("UI/BossIcon.svg", 96, 96, boss_icon())
    write("UI/Hourglass.svg", 64, 64, hourglass())
