from common import *

GEMC = {
    "Blue":   dict(hi="#9be0ff", base="#00a6ff", shade="#0075ff", deep="#0052c2", table="#33b8ff"),
    "Green":  dict(hi="#b8ffc2", base="#00ff2c", shade="#13d23c", deep="#0a9431", table="#4dff68"),
    "Red":    dict(hi="#ffc9cd", base="#ff6672", shade="#e8404f", deep="#b82a3f", table="#ff8a94"),
    "Yellow": dict(hi="#ffffff", base="#ffff92", shade="#ffde00", deep="#d9a800", table="#ffffb8"),
}

def facet_gem(outer, inner, tones, c, glint):
    """outer/inner polygons (same vertex count); tones[i] colour key of facet i
    (between outer[i] and outer[i+1])."""
    s = ""
    n = len(outer)
    s += poly(outer, c["base"])
    for i in range(n):
        j = (i + 1) % n
        s += poly([outer[i], outer[j], inner[j], inner[i]], c[tones[i]])
    s += poly(inner, c["table"])
    # facet edges
    for i in range(n):
        s += line(*outer[i], *inner[i], stroke=OL, sw=2, extra=' stroke-opacity="0.35"')
    s += poly(inner, "none", OL, 2, ' stroke-opacity="0.35"')
    s += poly(outer, "none", OL, 4)
    s += glint
    return s

def blue_gem():
    c = GEMC["Blue"]
    cx, cy = 64, 64
    outer = [(cx + 50 * math.cos(math.radians(a)), cy + 50 * math.sin(math.radians(a))) for a in (-90, -30, 30, 90, 150, 210)]
    inner = [(cx + 27 * math.cos(math.radians(a)), cy - 2 + 27 * math.sin(math.radians(a))) for a in (-90, -30, 30, 90, 150, 210)]
    # facets: 0 top-right, 1 right, 2 bottom-right, 3 bottom-left, 4 left, 5 top-left
    tones = ["base", "shade", "deep", "shade", "base", "hi"]
    glint = sparkle(50, 48, 9) + circle(72, 44, 2.5, "#ffffff", extra=' fill-opacity="0.8"')
    return facet_gem(outer, inner, tones, c, glint)

def green_gem():
    c = GEMC["Green"]
    outer = [(64, 14), (116, 108), (12, 108)]
    g = (64, 76.7)
    inner = [(lerp(g[0], x, 0.48), lerp(g[1], y, 0.48)) for x, y in outer]
    tones = ["shade", "deep", "hi"]   # right, bottom, left
    glint = sparkle(56, 66, 8) + circle(70, 58, 2.2, "#ffffff", extra=' fill-opacity="0.8"')
    return facet_gem(outer, inner, tones, c, glint)

def yellow_gem():
    c = GEMC["Yellow"]
    outer = [(64, 8), (116, 64), (64, 120), (12, 64)]
    inner = [(64, 38), (88, 64), (64, 90), (40, 64)]
    tones = ["base", "shade", "deep", "hi"]  # upper-right, lower-right, lower-left?, upper-left
    tones = ["base", "deep", "shade", "hi"]
    glint = sparkle(54, 54, 8, fill="#ffffff") + circle(72, 50, 2.2, "#ffffff")
    return facet_gem(outer, inner, tones, c, glint)

def red_gem():
    c = GEMC["Red"]
    s = circle(64, 64, 48, c["base"])
    s += f'<polygon points="{crescent(64, 64, 48, -9, -9)}" fill="{c["shade"]}"/>\n'
    s += f'<polygon points="{crescent(64, 64, 48, -3, -3, 44)}" fill="{c["deep"]}" fill-opacity="0.0"/>\n'
    # inner dome ring
    s += circle(62, 62, 32, c["table"], extra=' fill-opacity="0.55"')
    # big soft highlight on upper left
    s += ellipse(46, 44, 15, 9, c["hi"], rot=-40)
    s += circle(38, 60, 3.5, c["hi"])
    s += sparkle(50, 42, 7)
    s += circle(64, 64, 48, "none", OL, 4)
    return s

GEMS = {"Blue": blue_gem, "Green": green_gem, "Red": red_gem, "Yellow": yellow_gem}

def gem_group(kind, tx, ty, sc):
    return f'<g transform="translate({f1(tx)} {f1(ty)}) scale({sc})">\n' + GEMS[kind]() + "</g>\n"

def build():
    for k, fn in GEMS.items():
        write(f"Gems/{k}Gem.svg", 128, 128, fn())
