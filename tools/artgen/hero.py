from common import *

SKIN, SKIN_S, SKIN_H = "#ffd9b3", "#f0b286", "#fff0dc"
HAIR, HAIR_H, HAIR_S = "#7a4a2a", "#a8704a", "#55321c"
TUN, TUN_H, TUN_S = "#ee9a44", "#ffc888", "#bf6a2c"
BAND, BAND_S = "#e0454f", "#b02a3a"
BOOT, BOOT_H = "#6b3f24", "#8f5a36"
BELT = "#5a3620"
GOLD, GOLD_H, GOLD_S = "#ffd35a", "#fff0a8", "#d99a20"
WOOD, WOOD_H, WOOD_S = "#b5793f", "#dba66b", "#84512a"

BACK_HAND = (88, 80)
FRONT_HAND = (40, 84)

def stroked_line(x1, y1, x2, y2, w, fill, hi=None):
    s = line(x1, y1, x2, y2, OL, w + 8)
    s += line(x1, y1, x2, y2, fill, w)
    if hi:
        s += line(x1 - w * 0.2, y1, x2 - w * 0.2, y2, hi, max(1.5, w * 0.3))
    return s

def fist(x, y):
    return circle(x, y, 6.5, SKIN, OL, 3.5) + circle(x - 2, y - 2, 2, SKIN_H)

def hero():
    d, b = shadow(64, 113, 30, 6)
    s = b
    # back arm (behind body)
    s += stroked_line(78, 72, BACK_HAND[0], BACK_HAND[1] - 2, 9, TUN_S)
    s += fist(*BACK_HAND)
    # scarf tail behind
    s += path("M74 66 C86 64 96 66 104 74 C98 76 92 78 86 76 C90 80 92 84 90 88 C84 84 78 78 74 72 Z", BAND, OL, 3.5)
    s += path("M86 76 C90 80 92 84 90 88 C86 85 83 82 80 78 Z", BAND_S)
    # legs
    s += rect(65, 88, 12, 16, "#4b3a6a", 3, OL, 3.5)
    s += rect(49, 88, 12, 16, "#5b4a7e", 3, OL, 3.5)
    # boots (toes to the left)
    s += path("M64 100 H80 V110 H60 Q58 110 58 107 Q58 100 64 100 Z", BOOT, OL, 3.5)
    s += path("M48 100 H64 V110 H44 Q42 110 42 107 Q42 100 48 100 Z", BOOT, OL, 3.5)
    s += rect(47, 102, 10, 3, BOOT_H, 1.5)
    # torso / tunic
    tunic = "M50 66 H78 Q84 66 85 74 L88 94 Q88 98 84 98 H44 Q40 98 40 94 L43 74 Q44 66 50 66 Z"
    s += path(tunic, TUN)
    s += path("M78 68 Q84 68 85 74 L88 94 Q88 98 84 98 H70 Q80 94 80 84 Z", TUN_S)
    s += path("M48 70 Q46 72 45 78 L44 88 Q48 80 52 72 Z", TUN_H)
    s += outline_path(tunic, 3.5)
    # belt
    s += path("M41.5 85 H86.5 L87.2 91 H40.8 Z", BELT)
    s += rect(46, 83.5, 9, 9, GOLD, 2, OL, 2.5)
    s += rect(48.5, 86, 4, 4, BELT, 1)
    # scarf around neck
    s += path("M48 62 Q64 70 80 62 L82 68 Q64 76 46 68 Z", BAND, OL, 3.5)
    s += path("M70 68 Q76 67 81 65 L82 68 Q76 71 70 72 Z", BAND_S)
    # front arm
    s += stroked_line(50, 72, FRONT_HAND[0] + 2, FRONT_HAND[1] - 3, 9, TUN)
    s += fist(*FRONT_HAND)
    # head
    s += circle(62, 42, 24, SKIN)
    s += f'<polygon points="{crescent(62, 42, 24, -7, -6)}" fill="{SKIN_S}"/>\n'
    s += circle(62, 42, 24, "none", OL, 4)
    # ear (back side)
    s += ellipse(80, 46, 5, 6.5, SKIN, OL, 3)
    s += ellipse(80, 46, 2, 3, SKIN_S)
    # hair: cap over top and back, bangs in front
    hair = ("M38 40 C36 22 52 14 66 16 C80 17 90 28 88 44 C88 52 86 58 82 62 "
            "C82 54 80 50 76 48 C80 44 80 38 76 34 L70 38 L66 31 L60 38 L54 31 L48 40 L42 35 Z")
    s += path(hair, HAIR)
    s += path("M44 28 C50 20 60 17 68 18 C60 20 52 24 48 32 Z", HAIR_H)
    s += path("M84 34 C88 42 87 52 82 62 C82 54 80 50 76 48 C80 44 82 40 84 34 Z", HAIR_S)
    s += outline_path(hair, 3.5)
    # bandana across the forehead
    s += path("M40 33 C54 26 74 26 88 33 L87 40 C74 33 54 33 40 40 Z", BAND, OL, 3)
    s += path("M87 34 C94 30 100 32 102 36 C98 38 94 38 90 38 C94 40 96 44 96 48 C92 46 89 44 87 40 Z", BAND, OL, 3)
    s += path("M66 29 C74 29 82 30 87 33 L87 36 C80 33 72 31 66 31 Z", "#ff8a8f")
    # face
    s += ellipse(47, 47, 3.6, 5.2, OL)
    s += ellipse(61, 47, 3.6, 5.2, OL)
    s += circle(46, 45, 1.5, "#ffffff") + circle(60, 45, 1.5, "#ffffff")
    s += ellipse(44, 56, 4, 2.4, "#ff8a8f", extra=' fill-opacity="0.6"')
    s += ellipse(66, 56, 4, 2.4, "#ff8a8f", extra=' fill-opacity="0.6"')
    s += path("M51 57 Q54 60 57 57", "none", OL, 2.5)
    return d, s

def weapon_stick():
    s = stroked_line(84, 98, 100, 26, 7, WOOD, WOOD_H)
    s += circle(95, 48, 2, WOOD_S) + line(98.5, 38, 96, 36, WOOD_S, 2)
    s += fist(*BACK_HAND)
    return s

def num(v):
    """a width as the pictures write it: whole numbers without a decimal point"""
    return int(v) if v == int(v) else round(v, 2)

def iron_sword(hx=89.5, hy=72.5, k=1.0, dx=14, dy=-58, hand=True):
    """the sword at (hx, hy), its crossguard's centre, pointing along (dx, dy);
    k scales it (the outlines stay 4 px); hand: held in the hero's back hand"""
    import math as m
    L = m.hypot(dx, dy); ux, uy = dx / L, dy / L; nx, ny = -uy, ux
    w = 6 * k
    tip = (hx + ux * 56 * k, hy + uy * 56 * k)
    b0 = (hx + nx * w, hy + ny * w); b1 = (hx - nx * w, hy - ny * w)
    e0 = (tip[0] - ux * 12 * k + nx * w, tip[1] - uy * 12 * k + ny * w)
    e1 = (tip[0] - ux * 12 * k - nx * w, tip[1] - uy * 12 * k - ny * w)
    blade = [b0, e0, tip, e1, b1]
    s = ""
    # grip and pommel
    s += stroked_line(hx - ux * 4 * k, hy - uy * 4 * k, hx - ux * 22 * k, hy - uy * 22 * k, num(6 * k), "#6b3f24")
    s += circle(hx - ux * 25 * k, hy - uy * 25 * k, 5 * k, GOLD, OL, 3.5)
    s += poly(blade, "#dfe6f2", OL, 4)
    s += poly([(hx, hy), tip, e1, b1], "#9aa8c4")
    s += line(hx + ux * 4 * k, hy + uy * 4 * k, tip[0] - ux * 10 * k, tip[1] - uy * 10 * k, "#ffffff", num(2 * k))
    s += poly(blade, "none", OL, 4)
    # crossguard
    g0 = (hx + nx * 13 * k, hy + ny * 13 * k); g1 = (hx - nx * 13 * k, hy - ny * 13 * k)
    s += stroked_line(*g0, *g1, num(5 * k), GOLD)
    if hand:
        s += fist(*BACK_HAND)
    return s

def shield_plain():
    sh = "M22 66 H56 V86 Q56 102 39 110 Q22 102 22 86 Z"
    s = path(sh, WOOD)
    s += path("M39 66 H56 V86 Q56 102 39 110 Z", WOOD_S)
    s += path("M26 70 H34 V76 H26 Z", WOOD_H)
    s += line(33, 68, 33, 104, OL, 2, ' stroke-opacity="0.45"')
    s += line(45, 68, 45, 104, OL, 2, ' stroke-opacity="0.45"')
    s += path("M22.5 79 H55.5 V84 H22.5 Z", "#7d7896")
    s += circle(39, 82, 4.5, "#b9b4d4", OL, 2.5)
    s += outline_path(sh, 4)
    return s

def buckler(cx=38, cy=84, r=18):
    """the round shield at (cx, cy); its parts grow with r, the outlines stay"""
    k = r / 18
    s = circle(cx, cy, r, "#c8d0e2")
    s += f'<polygon points="{crescent(cx, cy, r, -6 * k, -6 * k)}" fill="#8d97b5"/>\n'
    s += circle(cx, cy, r - 5 * k, "none", GOLD, num(4 * k))
    s += circle(cx, cy, 7 * k, GOLD, OL, 3)
    s += circle(cx - 2 * k, cy - 2 * k, 2.5 * k, GOLD_H)
    for a in (0, 90, 180, 270):
        x = cx + (r - 5 * k) * math.cos(math.radians(a + 45)); y = cy + (r - 5 * k) * math.sin(math.radians(a + 45))
        s += circle(x, y, 2 * k, OL)
    s += ellipse(cx - 9 * k, cy - 10 * k, 5 * k, 3 * k, "#ffffff", rot=-40, extra=' fill-opacity="0.8"')
    s += circle(cx, cy, r, "none", OL, 4)
    return s

def item_icon(body):
    """a piece of equipment as an item: on its own, centred, with the items' shadow"""
    d, b = shadow(64, 112, 36, 6)
    return d, b + body

def slot_plate():
    return circle(32, 32, 28, "#3b3358", OL, 4) + circle(32, 32, 22, "none", "#6d6490", 2.5)

def icon_slot_weapon():
    # 64x64: empty weapon slot, a pale sword on a dark round plate
    s = slot_plate()
    s += line(20, 44, 42, 22, OL, 12) + line(20, 44, 42, 22, "#d9d2f0", 5)
    s += poly([(40, 18), (48, 16), (46, 24)], "#d9d2f0", OL, 3)
    s += line(16, 36, 28, 48, OL, 9) + line(16, 36, 28, 48, "#b9b0dc", 3.5)
    s += line(14, 50, 18, 46, OL, 9) + line(14, 50, 18, 46, "#b9b0dc", 3.5)
    return s

def icon_slot_shield():
    s = slot_plate()
    sh = "M18 18 H46 V32 Q46 44 32 52 Q18 44 18 32 Z"
    s += path(sh, "#d9d2f0", OL, 4)
    s += path("M32 18 H46 V32 Q46 44 32 52 Z", "#b9b0dc")
    s += path("M32 22 V46 M22 30 H42", "none", "#8d86b8", 3)
    s += outline_path(sh, 4)
    return s

BIG = '<g transform="translate(64 114) scale(1.1) translate(-64 -114)">\n'
def big(s): return BIG + s + "</g>\n"

def build():
    d, s = hero()
    s = big(s)
    write("Player/Hero.svg", 128, 128, s, d)
    write("Player/Weapon.svg", 128, 128, big(weapon_stick()))
    write("Player/Shield.svg", 128, 128, big(shield_plain()))
    write("Player/IronSword.svg", 128, 128, big(iron_sword()))
    write("Player/Buckler.svg", 128, 128, big(buckler()))
    # The same pieces as the blacksmith and the slots show them: centred, filling the picture
    # (the figure's pictures above sit where the hero holds them).
    d, s = item_icon(iron_sword(51, 73, 1.45, 1, -1, hand=False)); write("Items/IronSword.svg", 128, 128, s, d)
    d, s = item_icon(buckler(64, 62, 46)); write("Items/Buckler.svg", 128, 128, s, d)
    write("Icons/WeaponIcon.svg", 64, 64, icon_slot_weapon())
    write("Icons/ShieldIcon.svg", 64, 64, icon_slot_shield())
