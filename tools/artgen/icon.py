"""The app icon for a phone's home screen: a faceted blue gem in front of
glazed crystals on the cave's deep blue-violet. Full bleed (a launcher may cut
it to any shape), the figure inside the middle 80% that every mask keeps."""
from common import *
from gems import blue_gem


def crystal(x, y, w, h, tilt, base, shade, hi):
    """A crystal standing on (x, y): a pointed column, lit from the upper left."""
    top = (x + tilt, y - h)
    left, right = (x - w / 2, y), (x + w / 2, y)
    shoulder_l, shoulder_r = (x - w / 2 + tilt * 0.6, y - h * 0.72), (x + w / 2 + tilt * 0.6, y - h * 0.72)
    ridge = (x + tilt * 0.55 + w * 0.06, y - h * 0.7)
    s = poly([left, shoulder_l, top, ridge, (x + w * 0.06, y)], hi)
    s += poly([(x + w * 0.06, y), ridge, top, shoulder_r, right], shade)
    s += poly([left, shoulder_l, top, shoulder_r, right], "none", OL, 4)
    s += line(*ridge, *top, sw=2, extra=' stroke-opacity="0.4"')
    s += line(*ridge, x + w * 0.06, y, sw=2, extra=' stroke-opacity="0.4"')
    return s


def icon():
    defs = lingrad("cave", [("0", "#2c2752"), ("1", "#1b1733")])
    defs += radgrad("glow", [("0", "#8fd3ff", "0.55"), ("1", "#8fd3ff", "0")])
    body = rect(0, 0, 128, 128, "url(#cave)")
    body += circle(64, 62, 50, "url(#glow)", extra="")
    # The near cave floor.
    body += path("M0 104 Q32 94 64 100 T128 98 L128 128 L0 128 Z", "#3a3468")
    body += crystal(30, 100, 18, 52, -6, "#5d4fa8", "#3a3468", "#8fd3ff")
    body += crystal(98, 100, 16, 44, 5, "#5d4fa8", "#3a3468", "#8fd3ff")
    body += crystal(44, 104, 12, 30, -3, "#5d4fa8", "#3a3468", "#b6e6ff")
    body += '<g transform="translate(28 22) scale(0.56)">\n' + blue_gem() + "</g>\n"
    body += sparkle(96, 34, 5, extra=' fill-opacity="0.9"')
    body += sparkle(24, 40, 3.5, extra=' fill-opacity="0.7"')
    return body, defs


def build():
    body, defs = icon()
    write("App/Icon.svg", 128, 128, body, defs)
