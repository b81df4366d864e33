"""Area 2 of the stage map: the glazed depths above area 1's cave.

Backgrounds/Map2Near.svg stands directly above Backgrounds/MapNear.svg on the
near layer; its path starts where area 1's path leaves the top. Deeper in the
rock the walls are glazed: more crystal, a still crystal pool, violet light."""
from bgcommon import *
from backgrounds import (map_path, sample_path, side_walls, ceiling, map_near, SEAM_PATH_X, SEAM_PATH,
                         PATH_STONE, PATH_GLAZE, PATH_STEPS)

MAP_H = 3840
GATES = 12
BOSS = (11,)
ENTRY_X = SEAM_PATH_X  # where area 1's path leaves its top edge
# the path's own colours, taken on from area 1's over its first stretch
STONE, GLAZE, STEPS = "#8f84b8", "#b6a8dc", "#6f6496"
BLEND = 700

def gate_spots():
    pts = []
    for i in range(GATES):
        x = 540 + 260 * math.sin(i * 1.05 + 1.9)
        y = 3560 - i * 286
        pts.append((round(x), round(y)))
    return pts

def pool(x, y, rx, ry, gid):
    d = radgrad(gid, [(0, "#d8f4ff"), (0.4, "#8fd3ff"), (1, "#3f5fb8")], cy="40%")
    s = ellipse(x, y + 10, rx + 18, ry + 10, "#2a2550", OL, 4)
    s += ellipse(x, y, rx, ry, f"url(#{gid})", OL, 4)
    s += ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.16, "#ffffff", extra=' fill-opacity="0.6"')
    s += ellipse(x + rx * 0.25, y + ry * 0.2, rx * 0.2, ry * 0.1, "#ffffff", extra=' fill-opacity="0.35"')
    return d, s

def glaze_band(rng, y, left):
    """a glossy vein of glazed rock across a wall"""
    x0 = -20 if left else 1100
    x1 = rng.uniform(150, 230) if left else 1080 - rng.uniform(150, 230)
    mid = (x0 + x1) / 2
    dd = f"M{x0} {f1(y - 30)} Q{f1(mid)} {f1(y - 70)} {f1(x1)} {f1(y)} Q{f1(mid)} {f1(y + 40)} {x0} {f1(y + 30)} Z"
    s = path(dd, "#5b4fa0", OL, 4)
    s += path(f"M{x0} {f1(y - 18)} Q{f1(mid)} {f1(y - 50)} {f1(x1 - (12 if left else -12))} {f1(y - 2)}", "none", "#b08cff", 6, ' stroke-opacity="0.8"')
    return s

def map2_near():
    """area 2's near picture, and what of it reaches over its bottom edge into
    area 1's picture (drawn there again, moved up by this picture's height)"""
    rng = random.Random(57)
    W, H = 1080, MAP_H
    d, s = "", ""
    spill = []
    spots = gate_spots()
    s += side_walls(rng, W, -40, H + 40, 170, seams=(H,))
    for k in range(1, 7):
        s += glaze_band(rng, H - k * 540 + rng.uniform(-40, 40), k % 2 == 0)
    # the path, continuing area 1's
    entry = [(ENTRY_X, H - y) for y in reversed(SEAM_PATH)] + [(ENTRY_X, H - 200)]
    pts = entry + spots + [(spots[-1][0], 180)]
    # the path's colours, area 1's at the bottom edge, this area's from BLEND above it;
    # the gradient spans the path's height (its first point to its last)
    top, bottom = 180, entry[0][1]
    at = lambda y: f"{(y - top) / (bottom - top):.4f}"
    for gid, (mine, theirs), op in (("m2ps", (STONE, PATH_STONE), 1), ("m2pg", (GLAZE, PATH_GLAZE), 0.6)):
        d += lingrad(gid, [(0, mine, op), (at(H - BLEND), mine, op), (at(H), theirs, op), (1, theirs, op)])
    steps = lambda y: STEPS if y < H - BLEND else hex_lerp(STEPS, PATH_STEPS, min(1, (y - H + BLEND) / BLEND))
    s += map_path(pts, "url(#m2ps)", "url(#m2pg)", steps, lambda x, y: y < H - 10)
    trail = sample_path(pts, 30)
    def clear(x, y, r):
        return all(math.hypot(x - a, y - b) > r for a, b in trail) and all(math.hypot(x - a, y - 40 - b) > r + 60 for a, b in spots)
    # two still pools of glazed water beside the path
    for gid, y in enumerate((2900, 1300)):
        i = min(range(len(spots)), key=lambda j: abs(spots[j][1] - y))
        x = 250 if spots[i][0] > 540 else 830
        if clear(x, y, 150):
            dd, ss = pool(x, y, 150, 46, f"m2p{gid}")
            d += dd; s += ss
            for k in range(3):
                dd, ss = cluster(rng, x + (k - 1) * 120, y - 30, rng.uniform(0.7, 1.0), rng.choice([CYAN, VIOLET]), f"m2pc{gid}{k}", 3, 0)
                d += dd; s += ss
    # crystals grow thick on the glazed walls
    for gid in range(26):
        y = 90 + gid * 145 + rng.uniform(-30, 30)
        left = gid % 2 == 0
        x = rng.uniform(30, 120) if left else W - rng.uniform(30, 120)
        col = rng.choice([VIOLET, CYAN, VIOLET, PINK])
        k = rng.uniform(1.1, 1.8)
        dd, ss = cluster(rng, x, y, k, col, f"m2c{gid}", 5, 60 if left else -60)
        d += dd; s += ss
        if y + 100 * k > H: spill.append((dd, ss))
    for gid in range(9):
        y = 380 + gid * 380 + rng.uniform(-60, 60)
        i = min(range(len(spots)), key=lambda j: abs(spots[j][1] - y))
        x = spots[i][0] + (210 if spots[i][0] < 540 else -210)
        if not clear(x, y, 90): continue
        dd, ss = cluster(rng, x, y, rng.uniform(0.9, 1.3), rng.choice([VIOLET, CYAN]), f"m2g{gid}", 4, 0)
        d += dd; s += ss
    for gid in range(7):
        y = 260 + gid * 520 + rng.uniform(-40, 40)
        i = min(range(len(spots)), key=lambda j: abs(spots[j][1] - y))
        x = spots[i][0] + (190 if spots[i][0] < 540 else -190) + rng.uniform(-30, 30)
        if not clear(x, y, 110): continue
        s += rock(rng, x, y, rng.uniform(40, 70), rng.uniform(26, 40), "#5d5190", "#8d80c0", "#463c74", True, 8)
    # torches are rarer this deep
    for gid, i in enumerate((1, 5, 9)):
        x, y = spots[i]
        tx = x + (130 if x < 540 else -130)
        dd, ss = torch(tx, y - 10, f"m2t{gid}", 0.9)
        d += dd; s += ss
    # the roof of the known cave, hung with crystal
    s += ceiling(rng, W, 200)
    for gid, x in enumerate((160, 540, 920)):
        dd, ss = cluster(rng, x, 210, 1.4, VIOLET if gid != 1 else CYAN, f"m2r{gid}", 4, 180)
        d += dd; s += ss
    # gate platforms, the boss's on a red-lit dais
    for i, (x, y) in enumerate(spots):
        boss = i in BOSS
        rx = 118 if boss else 96
        if boss:
            gid = f"m2b{i}"
            d += radgrad(gid, [(0, "#ff5a4a", 0.5), (1, "#ff5a4a", 0)])
            s += ellipse(x, y + 40, 240, 140, f"url(#{gid})")
        s += ellipse(x, y + 62, rx, rx * 0.34, "#463c74", OL, 4)
        s += ellipse(x, y + 54, rx, rx * 0.34, "#b6a8dc" if not boss else "#b08c9c", OL, 4)
        s += ellipse(x - rx * 0.25, y + 48, rx * 0.45, rx * 0.1, "#e0d8f4", extra=' fill-opacity="0.7"')
    def edge(y, reach, m):
        if y + reach > H: spill.append(("", m))
    s += motes(rng, 0, 0, W, H, 90, "#b08cff", edge)
    return d, s, spill

def build():
    d, s, _ = map2_near()
    _, _, below = map_near()
    dd, ss = shifted(below, MAP_H)
    write("Backgrounds/Map2Near.svg", 1080, MAP_H, s + ss, d + dd)
    print("gates:", gate_spots())
