from common import *
import random

def smooth_closed(p):
    n = len(p)
    mids = [((p[i][0] + p[(i + 1) % n][0]) / 2, (p[i][1] + p[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{f1(mids[-1][0])} {f1(mids[-1][1])}"
    for i in range(n):
        d += f" Q{f1(p[i][0])} {f1(p[i][1])} {f1(mids[i][0])} {f1(mids[i][1])}"
    return d + " Z"

def blob_pts(rng, cx, cy, rx, ry, n=9, jit=0.18, flat_bottom=False):
    p = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.15, 0.15)
        k = 1 + rng.uniform(-jit, jit)
        x, y = cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)
        if flat_bottom and y > cy: y = cy + ry * 0.55
        p.append((x, y))
    return p

def rock(rng, cx, cy, rx, ry, base, hi, sh, outline=True, n=9, sw=4, flat_bottom=False):
    p = blob_pts(rng, cx, cy, rx, ry, n, flat_bottom=flat_bottom)
    d = smooth_closed(p)
    s = path(d, base)
    # shade: lower-right part, hi: upper-left part (smaller offset copies inside)
    ps = [(cx + (x - cx) * 0.82 + rx * 0.12, cy + (y - cy) * 0.82 + ry * 0.12) for x, y in p]
    s += path(smooth_closed(ps), sh) if sh else ""
    pb = [(cx + (x - cx) * 0.78 - rx * 0.05, cy + (y - cy) * 0.78 - ry * 0.05) for x, y in p]
    s += path(smooth_closed(pb), base)
    ph = [(cx + (x - cx) * 0.42 - rx * 0.3, cy + (y - cy) * 0.35 - ry * 0.38) for x, y in p]
    s += path(smooth_closed(ph), hi) if hi else ""
    if outline:
        s += f'<path d="{d}" fill="none" stroke="{OL}" stroke-width="{sw}" stroke-linejoin="round"/>\n'
    return s

def crystal(cx, cy, h, w, ang, col=("#8fd3ff", "#d8f4ff", "#4f9fe0"), sw=4):
    """one prism standing at (cx,cy) pointing along angle ang (degrees from up)."""
    g = f'<g transform="rotate({f1(ang)} {f1(cx)} {f1(cy)})">'
    top = cy - h
    p = [(cx - w / 2, cy), (cx - w / 2, top + w * 0.6), (cx, top), (cx + w / 2, top + w * 0.6), (cx + w / 2, cy)]
    g += poly(p, col[0]).rstrip("\n")
    g += poly([(cx, top), (cx + w / 2, top + w * 0.6), (cx + w / 2, cy), (cx + w * 0.1, cy)], col[2]).rstrip("\n")
    g += poly([(cx - w / 2 + w * 0.15, cy - h * 0.1), (cx - w / 2 + w * 0.15, top + w * 0.7), (cx - w * 0.05, top + w * 0.25), (cx - w * 0.05, cy - h * 0.2)], col[1], extra=' fill-opacity="0.8"').rstrip("\n")
    g += poly(p, "none", OL, sw).rstrip("\n")
    return g + "</g>\n"

CYAN = ("#8fd3ff", "#e4f8ff", "#4f9fe0")
VIOLET = ("#b08cff", "#eadfff", "#7b5ad6")
PINK = ("#ff9ad8", "#ffe0f4", "#d05aa8")

def cluster(rng, cx, cy, scale=1.0, col=CYAN, glow_id=None, n=4, base_ang=0):
    s = ""
    d = ""
    if glow_id:
        d = radgrad(glow_id, [(0, col[0], 0.45), (0.5, col[0], 0.18), (1, col[0], 0)])
        s += ellipse(cx, cy - 40 * scale, 150 * scale, 130 * scale, f"url(#{glow_id})")
    specs = []
    for i in range(n):
        ang = base_ang + rng.uniform(-38, 38)
        h = rng.uniform(60, 120) * scale
        w = rng.uniform(22, 34) * scale
        specs.append((abs(ang - base_ang), ang, h, w))
    specs.sort(key=lambda t: -t[0])
    for _, ang, h, w in specs:
        s += crystal(cx + rng.uniform(-14, 14) * scale, cy, h, w, ang, col, max(2.5, 4 * min(1, scale)))
    return d, s

def stalactite(x, top, w, h, base, sh, sw=4, up=False):
    if up:
        p = [(x - w / 2, top), (x - w * 0.15, top - h * 0.6), (x, top - h), (x + w * 0.2, top - h * 0.55), (x + w / 2, top)]
    else:
        p = [(x - w / 2, top), (x - w * 0.15, top + h * 0.6), (x, top + h), (x + w * 0.2, top + h * 0.55), (x + w / 2, top)]
    s = poly(p, base)
    s += poly([(x, p[2][1]), (p[3][0], p[3][1]), (x + w / 2, top), (x + w * 0.05, top)], sh)
    s += poly(p, "none", OL, sw)
    return s

def torch(x, y, gid, scale=1.0):
    d = radgrad(gid, [(0, "#ffd27a", 0.55), (0.4, "#ff9a3a", 0.22), (1, "#ff7a2a", 0)])
    s = circle(x, y - 40 * scale, 260 * scale, f"url(#{gid})")
    s += rect(x - 7 * scale, y - 10 * scale, 14 * scale, 70 * scale, "#7a5230", 4 * scale, OL, 4)
    s += rect(x - 14 * scale, y - 20 * scale, 28 * scale, 16 * scale, "#6d6a88", 4 * scale, OL, 4)
    flame = (f"M{f1(x)} {f1(y - 80 * scale)} C{f1(x + 22 * scale)} {f1(y - 52 * scale)} {f1(x + 20 * scale)} {f1(y - 24 * scale)} "
             f"{f1(x)} {f1(y - 20 * scale)} C{f1(x - 20 * scale)} {f1(y - 24 * scale)} {f1(x - 22 * scale)} {f1(y - 52 * scale)} {f1(x)} {f1(y - 80 * scale)} Z")
    s += path(flame, "#ff8a2a", OL, 4)
    s += path(f"M{f1(x)} {f1(y - 62 * scale)} C{f1(x + 11 * scale)} {f1(y - 46 * scale)} {f1(x + 10 * scale)} {f1(y - 28 * scale)} {f1(x)} {f1(y - 26 * scale)} "
              f"C{f1(x - 10 * scale)} {f1(y - 28 * scale)} {f1(x - 11 * scale)} {f1(y - 46 * scale)} {f1(x)} {f1(y - 62 * scale)} Z", "#ffe27a")
    return d, s

def motes(rng, x0, y0, x1, y1, n, col="#8fd3ff", spill=None):
    """`spill(y, reach, svg)` is told of every mote, for pictures that meet another's edge"""
    s = ""
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(3, 9)
        if rng.random() < 0.35:
            m = sparkle(x, y, r * 1.6, col, ' fill-opacity="0.8"')
        else:
            m = circle(x, y, r * 0.5, col, extra=f' fill-opacity="{rng.uniform(0.3, 0.7):.2f}"')
        s += m
        if spill: spill(y, r * 1.6 + 2, m)
    return s

def hex_lerp(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(lerp(x, y, t)):02x}" for x, y in zip(ca, cb))

def shifted(items, dy):
    """(defs, svg) items moved down by dy, for drawing another picture's spill"""
    d = "".join(dd for dd, _ in items)
    s = "".join(ss for _, ss in items)
    return d, (f'<g transform="translate(0 {f1(dy)})">\n{s}</g>\n' if s else "")

def mushroom(x, y, s_=1.0, cap="#ff9ad8", glow_id=None):
    d = ""
    s = ""
    if glow_id:
        d = radgrad(glow_id, [(0, cap, 0.4), (1, cap, 0)])
        s += circle(x, y - 20 * s_, 70 * s_, f"url(#{glow_id})")
    s += rect(x - 5 * s_, y - 24 * s_, 10 * s_, 26 * s_, "#f3e6c8", 4 * s_, OL, 3)
    s += path(f"M{f1(x - 22 * s_)} {f1(y - 20 * s_)} Q{f1(x)} {f1(y - 52 * s_)} {f1(x + 22 * s_)} {f1(y - 20 * s_)} Z", cap, OL, 3)
    s += circle(x - 8 * s_, y - 30 * s_, 3 * s_, "#ffffff", extra=' fill-opacity="0.8"')
    return d, s
