import math, os
import os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites")
OL = "#2a1f3d"
WRITTEN = []

def svg(w, h, body, defs=""):
    s = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
    if defs:
        s += "<defs>\n" + defs.strip("\n") + "\n</defs>\n"
    s += body.strip("\n") + "\n</svg>\n"
    return s

def write(rel, w, h, body, defs=""):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(svg(w, h, body, defs))
    WRITTEN.append(rel)

def f1(v):
    s = f"{v:.1f}"
    if s.endswith(".0"): s = s[:-2]
    if s == "-0": s = "0"
    return s

def pts(p):
    return " ".join(f"{f1(x)},{f1(y)}" for x, y in p)

def shadow(cx=64, cy=112, rx=34, ry=7, gid="shadow"):
    d = (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
         f'<stop offset="0" stop-color="{OL}" stop-opacity="0.45"/>'
         f'<stop offset="0.7" stop-color="{OL}" stop-opacity="0.3"/>'
         f'<stop offset="1" stop-color="{OL}" stop-opacity="0"/></radialGradient>\n')
    b = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{gid})"/>\n'
    return d, b

def crescent(cx, cy, r, dx, dy, r2=None, n=28):
    """Part of circle (cx,cy,r) not covered by circle (cx+dx,cy+dy,r2)."""
    if r2 is None: r2 = r
    out = []
    for i in range(360 * 4):
        a = math.radians(i / 4)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        out.append(((x - cx - dx) ** 2 + (y - cy - dy) ** 2) > r2 * r2)
    # find start index where inside->outside
    start = None
    for i in range(len(out)):
        if out[i] and not out[i - 1]:
            start = i; break
    if start is None: return ""
    end = start
    while out[(end + 1) % len(out)]: end += 1
    a0, a1 = start / 4, end / 4
    p = []
    for k in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * k / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    # back along circle 2 (inside part), from angle of last point to first
    def ang2(x, y): return math.degrees(math.atan2(y - cy - dy, x - cx - dx))
    b0, b1 = ang2(*p[-1]), ang2(*p[0])
    # choose direction that stays inside circle1
    mid = (b0 + b1) / 2
    mx, my = cx + dx + r2 * math.cos(math.radians(mid)), cy + dy + r2 * math.sin(math.radians(mid))
    if (mx - cx) ** 2 + (my - cy) ** 2 > r * r:
        b1 = b1 + 360 if b1 < b0 else b1 - 360
    for k in range(1, n):
        a = math.radians(b0 + (b1 - b0) * k / n)
        p.append((cx + dx + r2 * math.cos(a), cy + dy + r2 * math.sin(a)))
    return pts(p)

def poly(p, fill, stroke=None, sw=4, extra=""):
    s = f'<polygon points="{pts(p)}" fill="{fill}"'
    if stroke: s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
    return s + extra + "/>\n"

def path(d, fill, stroke=None, sw=4, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke: s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra + "/>\n"

def outline_path(d, sw=4):
    return f'<path d="{d}" fill="none" stroke="{OL}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"/>\n'

def circle(cx, cy, r, fill, stroke=None, sw=4, extra=""):
    s = f'<circle cx="{f1(cx)}" cy="{f1(cy)}" r="{f1(r)}" fill="{fill}"'
    if stroke: s += f' stroke="{stroke}" stroke-width="{sw}"'
    return s + extra + "/>\n"

def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=4, extra="", rot=None):
    s = f'<ellipse cx="{f1(cx)}" cy="{f1(cy)}" rx="{f1(rx)}" ry="{f1(ry)}" fill="{fill}"'
    if stroke: s += f' stroke="{stroke}" stroke-width="{sw}"'
    s += extra + "/>\n"
    if rot is not None:
        s = f'<g transform="rotate({rot} {f1(cx)} {f1(cy)})">' + s.rstrip("\n") + "</g>\n"
    return s

def rect(x, y, w, h, fill, rx=0, stroke=None, sw=4, extra=""):
    s = f'<rect x="{f1(x)}" y="{f1(y)}" width="{f1(w)}" height="{f1(h)}"'
    if rx: s += f' rx="{f1(rx)}"'
    s += f' fill="{fill}"'
    if stroke: s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
    return s + extra + "/>\n"

def line(x1, y1, x2, y2, stroke=OL, sw=4, extra=""):
    return (f'<line x1="{f1(x1)}" y1="{f1(y1)}" x2="{f1(x2)}" y2="{f1(y2)}" stroke="{stroke}" '
            f'stroke-width="{sw}" stroke-linecap="round"{extra}/>\n')

def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    p = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p

def sparkle(cx, cy, r, fill="#ffffff", extra=""):
    """four-point glint"""
    q = r * 0.28
    d = (f"M{f1(cx)} {f1(cy-r)} Q{f1(cx+q)} {f1(cy-q)} {f1(cx+r)} {f1(cy)} "
         f"Q{f1(cx+q)} {f1(cy+q)} {f1(cx)} {f1(cy+r)} Q{f1(cx-q)} {f1(cy+q)} {f1(cx-r)} {f1(cy)} "
         f"Q{f1(cx-q)} {f1(cy-q)} {f1(cx)} {f1(cy-r)} Z")
    return f'<path d="{d}" fill="{fill}"{extra}/>\n'

def lingrad(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    s = f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
    for o, c, *a in stops:
        op = f' stop-opacity="{a[0]}"' if a else ""
        s += f'<stop offset="{o}" stop-color="{c}"{op}/>'
    return s + "</linearGradient>\n"

def radgrad(gid, stops, cx="50%", cy="50%", r="50%"):
    s = f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
    for o, c, *a in stops:
        op = f' stop-opacity="{a[0]}"' if a else ""
        s += f'<stop offset="{o}" stop-color="{c}"{op}/>'
    return s + "</radialGradient>\n"

def lerp(a, b, t): return a + (b - a) * t

def ring(x, y, w, h, rx, col, t, ow=4):
    """a rounded frame drawn as a stroke: outline, colour band, outline"""
    return (f'<rect x="{f1(x)}" y="{f1(y)}" width="{f1(w)}" height="{f1(h)}" rx="{f1(rx)}" fill="none" stroke="{OL}" stroke-width="{f1(t + 2 * ow)}" stroke-linejoin="round"/>\n'
            f'<rect x="{f1(x)}" y="{f1(y)}" width="{f1(w)}" height="{f1(h)}" rx="{f1(rx)}" fill="none" stroke="{col}" stroke-width="{f1(t)}" stroke-linejoin="round"/>\n')
