from bgcommon import *

FAR0, FAR1 = "#1b1733", "#2c2752"
NEAR, NEAR_H, NEAR_S = "#3a3468", "#4d4785", "#2a2550"

def cave_base(rng, W, H, gid="cavebg"):
    d = lingrad(gid, [(0, FAR0), (0.45, FAR1), (0.7, FAR1), (1, FAR0)])
    s = rect(0, 0, W, H, f"url(#{gid})")
    # far rock shapes, soft, no outline
    for _ in range(int(H / 160)):
        x = rng.choice([rng.uniform(-60, 260), rng.uniform(820, 1140)])
        y = rng.uniform(0, H)
        s += path(smooth_closed(blob_pts(rng, x, y, rng.uniform(120, 220), rng.uniform(160, 300), 8, 0.25)), "#241f45", extra=' fill-opacity="0.9"')
    return d, s

# Where the walls stand at an edge that meets the next picture of the map,
# so the two pictures' walls join there.
SEAM_WALL = 80

def side_walls(rng, W, y0, y1, step=140, seams=()):
    """`seams`: heights (0 or the picture's height) at which the walls run
    straight at SEAM_WALL from the wall's end across the edge, so the picture
    above or below joins them"""
    def anchored(points, edge_x):
        out = [p for p in points if all(abs(p[1] - e) > 80 for e in seams)]
        for e in seams:
            out += [(edge_x, e - 40), (edge_x, e + 40)]
        return sorted(out, key=lambda p: p[1])
    s = ""
    # left wall
    pts_l = []
    y = y0
    while y < y1:
        pts_l.append((rng.uniform(40, 120), y + step / 2))
        y += step
    pts_l = anchored(pts_l, SEAM_WALL)
    d = "M-20 " + f1(y0) + " " + " ".join(f"L{f1(x)} {f1(yy)}" for x, yy in pts_l) + f" L-20 {f1(y1)} Z"
    s += path(d, NEAR, OL, 4)
    s += path("M-20 " + f1(y0) + " " + " ".join(f"L{f1(x * 0.55)} {f1(yy)}" for x, yy in pts_l) + f" L-20 {f1(y1)} Z", NEAR_H)
    pts_r = []
    y = y0
    while y < y1:
        pts_r.append((W - rng.uniform(40, 120), y + step / 2))
        y += step
    pts_r = anchored(pts_r, W - SEAM_WALL)
    d = f"M{W + 20} {f1(y0)} " + " ".join(f"L{f1(x)} {f1(yy)}" for x, yy in pts_r) + f" L{W + 20} {f1(y1)} Z"
    s += path(d, NEAR, OL, 4)
    s += path(f"M{W + 20} {f1(y0)} " + " ".join(f"L{f1(W - (W - x) * 0.5)} {f1(yy)}" for x, yy in pts_r) + f" L{W + 20} {f1(y1)} Z", NEAR_S)
    return s

def ceiling(rng, W, depth=180):
    p = [(-20, -20), (-20, depth)]
    x = 0
    while x < W:
        x += rng.uniform(90, 150)
        p.append((x, depth + rng.uniform(-50, 40)))
    p += [(W + 20, depth), (W + 20, -20)]
    d = "M" + " L".join(f"{f1(a)} {f1(b)}" for a, b in p) + " Z"
    s = path(d, NEAR)
    s += path("M" + " L".join(f"{f1(a)} {f1(b - 26 if 0 < i < len(p) - 1 else b)}" for i, (a, b) in enumerate(p)) + " Z", NEAR_S)
    s += path(d, "none", OL, 4)
    # stalactites
    xs = sorted(rng.uniform(40, W - 40) for _ in range(9))
    for x in xs:
        s += stalactite(x, depth - 30, rng.uniform(40, 70), rng.uniform(60, 150), NEAR, NEAR_S)
    return s

def floor(rng, W, H, top):
    p = [(-20, H + 20), (-20, top)]
    x = 0
    while x < W:
        x += rng.uniform(100, 170)
        p.append((x, top + rng.uniform(-40, 40)))
    p += [(W + 20, top), (W + 20, H + 20)]
    d = "M" + " L".join(f"{f1(a)} {f1(b)}" for a, b in p) + " Z"
    s = path(d, NEAR)
    s += path("M" + " L".join(f"{f1(a)} {f1(b + 22 if 0 < i < len(p) - 1 else b)}" for i, (a, b) in enumerate(p)) + " Z", NEAR_S)
    s += path("M" + " L".join(f"{f1(a)} {f1(b + 6)}" for a, b in p[1:-1]), "none", NEAR_H, 6)
    s += path(d, "none", OL, 4)
    for x in sorted(rng.uniform(60, W - 60) for _ in range(6)):
        s += stalactite(x, top + 20, rng.uniform(40, 70), rng.uniform(50, 110), NEAR, NEAR_S, up=True)
    return s

def column(rng, x, w, y0, y1, col="#2a2552", hi="#332d60"):
    """a far pillar where a stalactite meets a stalagmite"""
    n = 8
    left, right = [], []
    for i in range(n + 1):
        y = y0 + (y1 - y0) * i / n
        t = abs(i / n - 0.5) * 2
        ww = w * (0.35 + 0.65 * t ** 1.5) / 2
        left.append((x - ww + rng.uniform(-14, 14), y))
        right.append((x + ww + rng.uniform(-14, 14), y))
    p = left + right[::-1]
    d = "M" + " L".join(f"{f1(a)} {f1(b)}" for a, b in p) + " Z"
    s = path(d, col, extra=' fill-opacity="0.85"')
    s += path("M" + " L".join(f"{f1(a)} {f1(b)}" for a, b in left) + " " + " L".join(f"{f1(a + 18)} {f1(b)}" for a, b in left[::-1]) + " Z", hi, extra=' fill-opacity="0.8"')
    return s

def battle_cave(border=False):
    rng = random.Random(7)
    W, H = 1080, 1920
    d, s = cave_base(rng, W, H, "bcbg")
    # mid-distance rock pillars
    for x, w in ((230, 200), (850, 220), (520, 120)):
        s += column(rng, x, w, 100, 1850)
    for gid, (cx, cy, sc, col, ang) in enumerate(((40, 1000, 1.4, CYAN, 70), (1040, 900, 1.4, VIOLET, -70), (60, 560, 1.1, VIOLET, 60), (1030, 1450, 1.2, CYAN, -60))):
        dd, ss = cluster(rng, cx, cy, sc, col, f"bcw{gid}", 4, ang)
        d += dd; s += ss
    s += side_walls(rng, W, 120, 1800)
    for gid, (x, y) in enumerate(((84, 1470), (996, 1470))):
        dd, ss = torch(x, y, f"bct{gid}", 1.0)
        d += dd; s += ss
    s += ceiling(rng, W, 190)
    for gid, (cx, cy, sc, col, ang) in enumerate(((70, 200, 1.5, CYAN, 180), (1010, 190, 1.5, VIOLET, 180), (540, 175, 0.9, CYAN, 180))):
        dd, ss = cluster(rng, cx, cy, sc, col, f"bcg{gid}", 5, ang)
        d += dd; s += ss
    s += floor(rng, W, H, 1770)
    for gid, (cx, cy, sc, col, ang) in enumerate(((130, 1850, 2.0, VIOLET, 0), (950, 1870, 2.1, CYAN, 0), (560, 1900, 1.2, CYAN, 0), (330, 1890, 1.0, PINK, 0))):
        dd, ss = cluster(rng, cx, cy, sc, col, f"bcf{gid}", 5, ang)
        d += dd; s += ss
    s += motes(rng, 60, 200, 1020, 1780, 50)
    if border:
        d += lingrad("pbglow", [(0, "#8fd3ff", 0), (0.5, "#8fd3ff", 0.35), (1, "#8fd3ff", 0)], "0%", "0%", "0%", "100%")
        # glowing frame around the power bar: centre (540, 310), inner opening 840 x 64
        s += rect(80, 246, 920, 128, "url(#pbglow)", 64)
        s += f'<rect x="110" y="270" width="860" height="80" rx="40" fill="none" stroke="{OL}" stroke-width="24" stroke-linejoin="round"/>\n<rect x="110" y="270" width="860" height="80" rx="40" fill="none" stroke="{NEAR_H}" stroke-width="14" stroke-linejoin="round"/>\n'
        s += rect(160, 265, 460, 6, "#8a84c0", 3)
        s += rect(152, 278, 776, 64, "#120e26", 30, extra=' fill-opacity="0.6"')
        for cx, ang in ((104, -62), (976, 62)):
            s += crystal(cx, 330, 90, 36, ang, CYAN)
            s += crystal(cx, 330, 62, 26, ang + (34 if ang < 0 else -34), VIOLET)
    return d, s

def board_back():
    W = 1080
    rng = random.Random(3)
    d = lingrad("bbface", [(0, "#342e62"), (1, "#2a2550")])
    s = rect(8, 14, 1064, 1060, "#1e1a3c", 56, OL, 6)
    s += rect(8, 8, 1064, 1056, "url(#bbface)", 56, OL, 6)
    s += path("M64 14 H760 Q740 30 700 30 H70 Q30 30 24 70 V700 Q10 690 14 640 V64 Q14 14 64 14 Z", "#4d4785")
    s += path("M1066 300 V1008 Q1066 1058 1016 1058 H300 Q320 1044 360 1044 H1008 Q1050 1044 1052 1000 V360 Q1064 340 1066 300 Z", "#201c40")
    s += rect(44, 44, 992, 992, "#221d44", 30, OL, 4)
    s += rect(52, 52, 976, 976, "none", 24, "#3a3468", 3)
    for _ in range(60):
        x, y = rng.uniform(60, 1020), rng.uniform(60, 1020)
        s += circle(x, y, rng.uniform(2, 5), "#3a3468", extra=' fill-opacity="0.5"')
    for x, y in ((26, 26), (1054, 26), (26, 1054), (1054, 1054)):
        s += poly([(x, y - 18), (x + 14, y), (x, y + 18), (x - 14, y)], "#8fd3ff", OL, 3.5)
        s += poly([(x, y - 18), (x - 14, y), (x, y)], "#e4f8ff")
    return d, s

def build():
    d, s = battle_cave(False); write("Backgrounds/BattleCave.svg", 1080, 1920, s, d)
    d, s = battle_cave(True); write("Backgrounds/BattleCaveBorder.svg", 1080, 1920, s, d)
    d, s = board_back(); write("Backgrounds/BoardBack.svg", 1080, 1080, s, d)

def logo():
    rng = random.Random(11)
    W, H = 1080, 1920
    d = lingrad("lgbg", [(0, "#120f26"), (0.35, "#1b1733"), (0.7, "#2c2752"), (1, "#1b1733")])
    s = rect(0, 0, W, H, "url(#lgbg)")
    d += radgrad("lgtitle", [(0, "#8fd3ff", 0.22), (0.6, "#6a5ad0", 0.08), (1, "#6a5ad0", 0)])
    s += ellipse(540, 430, 560, 300, "url(#lgtitle)")
    s += motes(rng, 40, 60, 1040, 800, 45, "#8fd3ff")
    for x, w in ((120, 180), (960, 200)):
        s += column(rng, x, w, 0, 1500)
    # hanging crystals in the top corners, leaving the middle free for the title
    for gid, (cx, cy, sc, col) in enumerate(((60, 0, 1.6, CYAN), (1020, 0, 1.6, VIOLET), (220, 0, 0.9, VIOLET), (860, 0, 0.9, CYAN))):
        dd, ss = cluster(rng, cx, cy + 10, sc, col, f"lgc{gid}", 4, 180)
        d += dd; s += ss
    # the rock mass with the cave entrance
    mass = ("M-20 1920 L-20 1180 C60 1060 160 980 260 950 C330 860 420 800 540 800 C660 800 760 860 820 950 "
            "C930 980 1030 1060 1100 1180 L1100 1920 Z")
    s += path(mass, NEAR)
    s += path("M820 950 C930 980 1030 1060 1100 1180 L1100 1920 L900 1920 C980 1600 960 1200 820 950 Z", NEAR_S)
    s += path("M260 950 C330 860 420 800 540 800 C480 830 400 880 330 960 C260 1040 200 1080 120 1100 C160 1040 200 980 260 950 Z", NEAR_H)
    s += path(mass, "none", OL, 5)
    for x0, y0, x1, y1 in ((120, 1240, 220, 1320), (880, 1180, 960, 1260), (300, 1000, 360, 1060), (720, 1010, 780, 1050)):
        s += path(f"M{x0} {y0} L{(x0 + x1) / 2} {(y0 + y1) / 2 + 14} L{x1} {y1}", "none", OL, 3, ' stroke-opacity="0.5"')
    d += radgrad("lgmouth", [(0, "#8fd3ff", 0.95), (0.35, "#4f78d8", 0.9), (0.8, "#1c1440"), (1, "#120c28")], cy="75%")
    mouth = "M300 1560 C300 1260 400 1070 540 1070 C680 1070 780 1260 780 1560 Z"
    s += path(mouth, "url(#lgmouth)")
    s += path("M330 1560 C330 1290 420 1110 540 1110 C450 1150 380 1300 370 1560 Z", "#120c28", extra=' fill-opacity="0.55"')
    for gid, (cx, cy, sc, col) in enumerate(((460, 1520, 0.8, CYAN), (630, 1530, 0.7, VIOLET), (545, 1490, 0.5, CYAN))):
        dd, ss = cluster(rng, cx, cy, sc, col, f"lgm{gid}", 3, 0)
        d += dd; s += ss
    s += path(mouth, "none", OL, 6)
    # arch stones around the mouth
    for i in range(11):
        a = math.radians(180 + i * 18)
        x0, y0 = 540 + 250 * math.cos(a), 1330 + 270 * math.sin(a)
        x1, y1 = 540 + 300 * math.cos(a), 1330 + 320 * math.sin(a)
        if y0 > 1330: continue
        s += line(x0, y0, x1, y1, OL, 4, ' stroke-opacity="0.55"')
    # path leading into the cave
    road = "M300 1920 C380 1760 440 1640 470 1560 H610 C640 1640 700 1760 780 1920 Z"
    s += path(road, "#8d86a8")
    s += path("M610 1560 C640 1640 700 1760 780 1920 H690 C660 1780 630 1660 600 1560 Z", "#6d6890")
    s += path(road, "none", OL, 5)
    for y, w in ((1610, 40), (1690, 56), (1790, 72), (1880, 90)):
        s += ellipse(540 + (y - 1700) * 0.05, y, w, w * 0.28, "#a8a2c4", OL, 3)
    # torches beside the entrance
    for gid, (x, y) in enumerate(((250, 1330), (830, 1330))):
        dd, ss = torch(x, y, f"lgt{gid}", 1.4)
        d += dd; s += ss
    # big crystal clusters and foreground
    for gid, (cx, cy, sc, col) in enumerate(((130, 1620, 2.4, VIOLET), (960, 1600, 2.6, CYAN), (80, 1900, 1.8, CYAN), (1000, 1910, 1.9, PINK))):
        dd, ss = cluster(rng, cx, cy, sc, col, f"lgf{gid}", 5, 0)
        d += dd; s += ss
    for gid, (x, y, sc) in enumerate(((260, 1800, 1.6), (830, 1780, 1.3), (200, 1850, 1.0))):
        dd, ss = mushroom(x, y, sc, "#ff9ad8" if gid % 2 == 0 else "#8fd3ff", f"lgmu{gid}")
        d += dd; s += ss
    return d, s

def catmull(points):
    d = f"M{f1(points[0][0])} {f1(points[0][1])}"
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]; p1 = points[i]; p2 = points[i + 1]; p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f1(c1[0])} {f1(c1[1])} {f1(c2[0])} {f1(c2[1])} {f1(p2[0])} {f1(p2[1])}"
    return d

def sample_path(points, step):
    """points spaced about `step` apart along the same curve as catmull()"""
    out, acc, last = [], 0.0, None
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]; p1 = points[i]; p2 = points[i + 1]; p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for k in range(41):
            t = k / 40
            x = (1-t)**3*p1[0] + 3*(1-t)**2*t*c1[0] + 3*(1-t)*t*t*c2[0] + t**3*p2[0]
            y = (1-t)**3*p1[1] + 3*(1-t)**2*t*c1[1] + 3*(1-t)*t*t*c2[1] + t**3*p2[1]
            if last is not None:
                acc += math.hypot(x - last[0], y - last[1])
                if acc >= step:
                    out.append((x, y)); acc = 0.0
            last = (x, y)
    return out

def map_path(pts, stone="#8d86a8", glaze="#a8a2c4", steps="#6d6890", keep_step=lambda x, y: True):
    """the map's winding path through `pts`, with stepping stones along its
    middle; `steps` may be a function of the height, `keep_step` leaves out
    stones that an edge would cut"""
    pd = catmull(pts)
    s = f'<path d="{pd}" fill="none" stroke="{OL}" stroke-width="104" stroke-linecap="round" stroke-linejoin="round"/>\n'
    s += f'<path d="{pd}" fill="none" stroke="{stone}" stroke-width="92" stroke-linecap="round" stroke-linejoin="round"/>\n'
    # A gradient glaze carries its 0.6 in its stops: SDL_image ignores stroke-opacity on gradients.
    glaze_op = "" if glaze.startswith("url(") else ' stroke-opacity="0.6"'
    s += f'<path d="{pd}" fill="none" stroke="{glaze}" stroke-width="56" stroke-linecap="round" stroke-linejoin="round"{glaze_op}/>\n'
    for (x, y) in sample_path(pts, 80):
        if keep_step(x, y):
            s += ellipse(x, y, 14, 7, steps(y) if callable(steps) else steps)
    return s

# The path crosses from area 1's picture into area 2's straight up at this x,
# between these heights of area 1's picture (area 2's: plus its height).
SEAM_PATH_X = 806
SEAM_PATH = (100, -100, -200)
PATH_STONE, PATH_GLAZE, PATH_STEPS = "#8d86a8", "#a8a2c4", "#6d6890"

MAP_H = 3840
def gate_spots():
    pts = []
    for i in range(22):
        x = 540 + 270 * math.sin(i * 0.95 + 0.3)
        y = 3650 - i * 164
        pts.append((round(x), round(y)))
    return pts

BOSS_SPOTS = (9, 19)
AREA1_GATES = 21

def map_far():
    rng = random.Random(21)
    W, H = 1080, MAP_H
    d = lingrad("mfbg", [(0, "#141129"), (0.25, "#221d44"), (0.5, "#1b1733"), (0.75, "#2c2752"), (1, "#1b1733")])
    s = rect(0, 0, W, H, "url(#mfbg)")
    for _ in range(26):
        x, y = rng.uniform(-100, 1180), rng.uniform(0, H)
        s += path(smooth_closed(blob_pts(rng, x, y, rng.uniform(150, 260), rng.uniform(200, 360), 8, 0.25)), "#241f45", extra=' fill-opacity="0.9"')
    for x, y0 in ((160, 0), (900, 300), (420, 1400), (780, 1900), (200, 2500), (940, 3000), (520, 3300)):
        s += column(rng, x, rng.uniform(140, 220), y0, y0 + rng.uniform(900, 1300), "#221d46", "#2a2552")
    for gid in range(14):
        cx, cy = rng.uniform(60, 1020), rng.uniform(150, H - 50)
        col = rng.choice([CYAN, VIOLET, PINK])
        dd, ss = cluster(rng, cx, cy, rng.uniform(0.8, 1.5), col, f"mfc{gid}", 3, rng.choice([0, 0, 180, 60, -60]))
        d += dd
        s += f'<g opacity="0.55">\n{ss}</g>\n'
    s += motes(rng, 0, 0, W, H, 120)
    return d, s

def map_near():
    """area 1's near picture, and what of it reaches over its top edge into
    area 2's picture (drawn there again, moved by that picture's height)"""
    rng = random.Random(33)
    spill = []
    W, H = 1080, MAP_H
    d = ""
    s = ""
    spots = gate_spots()
    # side walls running the whole height
    s += side_walls(rng, W, -40, H + 40, 180, seams=(0,))
    # rock ledges that split the cave into chambers (left or right, away from the path)
    for k in range(1, 6):
        y = H - k * 640 + 40
        side = k % 2
        if side:
            dd = f"M-20 {y - 70} C120 {y - 100} 200 {y - 40} 240 {y} C200 {y + 50} 120 {y + 80} -20 {y + 60} Z"
        else:
            dd = f"M1100 {y - 70} C960 {y - 100} 880 {y - 40} 840 {y} C880 {y + 50} 960 {y + 80} 1100 {y + 60} Z"
        s += path(dd, NEAR, OL, 4)
    # winding path through the chambers
    pts = [(spots[0][0], H + 60)] + spots + [(SEAM_PATH_X, y) for y in SEAM_PATH]
    s += map_path(pts, PATH_STONE, PATH_GLAZE, PATH_STEPS, lambda x, y: y > 10)
    trail = sample_path(pts, 30)
    def clear(x, y, r):
        return all(math.hypot(x - a, y - b) > r for a, b in trail) and all(math.hypot(x - a, y - 40 - b) > r + 60 for a, b in spots)
    # decorations along the walls
    for gid in range(18):
        y = 120 + gid * 205 + rng.uniform(-40, 40)
        left = gid % 2 == 0
        x = rng.uniform(40, 110) if left else W - rng.uniform(40, 110)
        col = rng.choice([CYAN, VIOLET, CYAN, PINK])
        k = rng.uniform(1.0, 1.6)
        dd, ss = cluster(rng, x, y, k, col, f"mnc{gid}", 4, 60 if left else -60)
        d += dd; s += ss
        if y - 175 * k < 0: spill.append((dd, ss))
    for gid in range(10):
        y = 300 + gid * 350 + rng.uniform(-60, 60)
        i = min(range(len(spots)), key=lambda j: abs(spots[j][1] - y))
        x = spots[i][0] + (220 if spots[i][0] < 540 else -220)
        if not clear(x, y, 90): continue
        dd, ss = mushroom(x, y, rng.uniform(1.0, 1.6), rng.choice(["#ff9ad8", "#8fd3ff", "#b08cff"]), f"mnm{gid}")
        d += dd; s += ss
    for gid in range(8):
        y = 200 + gid * 460 + rng.uniform(-40, 40)
        i = min(range(len(spots)), key=lambda j: abs(spots[j][1] - y))
        x = spots[i][0] + (200 if spots[i][0] < 540 else -200) + rng.uniform(-30, 30)
        if not clear(x, y, 110): continue
        s += rock(rng, x, y, rng.uniform(40, 70), rng.uniform(26, 40), "#5e5984", "#8c87b0", "#47426c", True, 8)
    # a torch near every fourth gate for warm light
    for gid, i in enumerate(range(1, 22, 4)):
        x, y = spots[i]
        tx = x + (130 if x < 540 else -130)
        dd, ss = torch(tx, y - 10, f"mnt{gid}", 0.9)
        d += dd; s += ss
        if y - 10 - 300 * 0.9 < 0: spill.append((dd, ss))
    # round stone platforms where area 1's gates stand; the path goes on up
    # into area 2's section (map2.py)
    for i, (x, y) in enumerate(spots[:AREA1_GATES]):
        boss = i in BOSS_SPOTS
        rx = 118 if boss else 96
        if boss:
            gid = f"mnb{i}"
            d += radgrad(gid, [(0, "#ff5a4a", 0.5), (1, "#ff5a4a", 0)])
            s += ellipse(x, y + 40, 230, 130, f"url(#{gid})")
        s += ellipse(x, y + 62, rx, rx * 0.34, "#47426c", OL, 4)
        s += ellipse(x, y + 54, rx, rx * 0.34, "#a8a2c4" if not boss else "#b08c9c", OL, 4)
        s += ellipse(x - rx * 0.25, y + 48, rx * 0.45, rx * 0.1, "#d0cbe6", extra=' fill-opacity="0.7"')
    return d, s, spill

CAMP_PLACES = {"Cabin": (270, 760), "Blacksmith": (810, 760), "ClothShop": (540, 560),
               "Warehouse": (270, 1300), "LuckyHouse": (810, 1300)}

def camp():
    rng = random.Random(44)
    W, H = 1080, 1920
    d = lingrad("cpbg", [(0, "#1b1733"), (0.3, "#2c2752"), (1, "#1b1733")])
    s = rect(0, 0, W, H, "url(#cpbg)")
    for x, w in ((150, 200), (930, 220)):
        s += column(rng, x, w, 0, 1500)
    # warm lit ground
    d += radgrad("cpground", [(0, "#a07a5a"), (0.55, "#7a5a56"), (1, "#4a3c5e")])
    ground = "M-20 520 C200 420 880 420 1100 520 V1640 C880 1720 200 1720 -20 1640 Z"
    s += path(ground, "url(#cpground)")
    s += path(ground, "none", OL, 5)
    d += radgrad("cpfire", [(0, "#ffd27a", 0.6), (0.45, "#ff9a3a", 0.25), (1, "#ff7a2a", 0)])
    s += ellipse(540, 1040, 560, 420, "url(#cpfire)")
    # dirt clearings for the buildings
    for k, (x, y) in CAMP_PLACES.items():
        s += ellipse(x, y + 100, 170, 52, "#6a4e40", extra=' fill-opacity="0.55"')
        s += ellipse(x - 30, y + 92, 90, 20, "#b08a68", extra=' fill-opacity="0.4"')
    # stones and grass on the ground
    for _ in range(26):
        x, y = rng.uniform(40, 1040), rng.uniform(560, 1640)
        if any(abs(x - px) < 190 and abs(y + 100 - py) < 90 for px, py in CAMP_PLACES.values()): continue
        if abs(x - 540) < 120 and abs(y - 1040) < 90: continue
        if rng.random() < 0.5:
            r = rng.uniform(8, 16)
            s += ellipse(x, y, r * 1.4, r, "#8c87b0", OL, 3) + ellipse(x - r * 0.4, y - r * 0.4, r * 0.5, r * 0.3, "#bcb7dc")
        else:
            s += path(f"M{f1(x - 10)} {f1(y)} L{f1(x - 5)} {f1(y - 16)} L{f1(x)} {f1(y)} L{f1(x + 5)} {f1(y - 18)} L{f1(x + 10)} {f1(y)}", "#6fcf4a", OL, 2.5)
    # small tents at the back and log seats by the fire
    for x, y, col, sh in ((110, 560, "#e06a4a", "#b5452e"), (975, 570, "#5d9a6a", "#3f7050")):
        s += path(f"M{x} {y - 110} L{x + 80} {y} H{x - 80} Z", col, OL, 4)
        s += path(f"M{x} {y - 110} L{x + 80} {y} H{x + 30} Z", sh)
        s += path(f"M{x} {y - 60} L{x + 24} {y} H{x - 24} Z", "#3a2240", OL, 3)
        s += path(f"M{x} {y - 110} L{x + 80} {y} H{x - 80} Z", "none", OL, 4)
        s += line(x, y - 110, x - 8, y - 128, OL, 4)
    for x, y, a in ((420, 1150, -12), (660, 1150, 12)):
        s += f'<g transform="rotate({a} {x} {y})">' + rect(x - 60, y - 14, 120, 30, "#9a6232", 14, OL, 4).rstrip("\n") + rect(x - 50, y - 10, 60, 6, "#c08248", 3).rstrip("\n") + ellipse(x + 58, y + 1, 10, 14, "#e8c48a", OL, 3).rstrip("\n") + "</g>\n"
    # campfire in the middle
    s += ellipse(540, 1080, 80, 24, "#3a2a30", OL, 4)
    for a in (-25, 25, 90):
        s += f'<g transform="rotate({a} 540 1070)">' + rect(490, 1060, 100, 20, "#84512a", 8, OL, 4).rstrip("\n") + "</g>\n"
    for i in range(8):
        a = math.radians(i * 45)
        s += ellipse(540 + 84 * math.cos(a), 1080 + 26 * math.sin(a), 18, 12, "#8c87b0", OL, 3)
    flame = "M540 930 C590 980 600 1030 575 1062 C560 1078 520 1078 505 1062 C480 1030 490 980 540 930 Z"
    s += path(flame, "#ff7a2a", OL, 4)
    s += path("M540 970 C566 1000 572 1034 558 1056 C548 1066 532 1066 522 1056 C508 1034 514 1000 540 970 Z", "#ffb03a")
    s += path("M540 1008 C552 1022 556 1040 548 1052 C544 1058 536 1058 532 1052 C524 1040 528 1022 540 1008 Z", "#fff2b0")
    for x, y in ((500, 900), (590, 880), (560, 840)):
        s += sparkle(x, y, 8, "#ffd35a")
    # cave ceiling and the ledge at the bottom for the UI
    s += ceiling(rng, W, 230)
    for gid, (cx, cy, sc, col) in enumerate(((90, 230, 1.6, CYAN), (990, 220, 1.5, VIOLET))):
        dd, ss = cluster(rng, cx, cy, sc, col, f"cpc{gid}", 4, 180)
        d += dd; s += ss
    for gid, (x, y) in enumerate(((60, 900), (1020, 900), (60, 1460), (1020, 1460))):
        dd, ss = torch(x, y, f"cpt{gid}", 1.1)
        d += dd; s += ss
    s += floor(rng, W, H, 1660)
    for gid, (cx, cy, sc, col) in enumerate(((80, 1900, 1.6, VIOLET), (1000, 1900, 1.7, CYAN))):
        dd, ss = cluster(rng, cx, cy, sc, col, f"cpf{gid}", 4, 0)
        d += dd; s += ss
    return d, s

def build2():
    d, s = logo(); write("Backgrounds/Logo.svg", 1080, 1920, s, d)
    d, s = map_far(); write("Backgrounds/MapFar.svg", 1080, MAP_H, s, d)
    import map2
    d, s, _ = map_near()
    _, _, above = map2.map2_near()
    dd, ss = shifted(above, -map2.MAP_H)
    write("Backgrounds/MapNear.svg", 1080, MAP_H, s + ss, d + dd)
    d, s = camp(); write("Backgrounds/Camp.svg", 1080, 1920, s, d)

_build1 = build
def build():
    _build1(); build2()
