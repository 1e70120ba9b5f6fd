"""A small drawing kit. Outlines are written as "x,y x,y! ...": a smooth curve, with corners marked by "!"."""

import math
import zlib
from xml.sax.saxutils import escape

SERIF = "Noto Serif CJK TC"
SANS = "Noto Sans CJK TC"
# Every font family that the kit paints text with.
FAMILIES = (SERIF, SANS)
WHITE, IVORY, GOLD, ROSE, INK = "#ffffff", "#fffaf1", "#d2ac66", "#d9688a", "#4a3a48"


def mix(first, second, share):
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def shade(colour, share):
    """Shadows lean to violet, which looks livelier than black."""
    return mix(colour, "#1f1433", share)


def tint(colour, share):
    return mix(colour, "#fffaf2", share)


def tag(name, body=None, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{_value(value)}"' for key, value in attributes.items())
    return f"<{name}{text}/>" if body is None else f"<{name}{text}>{body}</{name}>"


def group(*parts, **attributes):
    return tag("g", "".join(parts), **attributes)


def placed(body, x=0, y=0, scale=1, angle=0, **attributes):
    return group(body, transform=f"translate({x:.1f} {y:.1f}) rotate({angle:.1f}) scale({scale:.4f})", **attributes)


def flipped(body):
    return group(body, transform="scale(-1 1)")


def both_sides(body):
    return body + flipped(body)


def document(width, height, body):
    return tag("svg", body, xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def rect(x, y, width, height, fill, **attributes):
    return _filled("rect", fill, x=x, y=y, width=width, height=height, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return _filled("ellipse", fill, cx=x, cy=y, rx=rx, ry=ry, **attributes)


def circle(x, y, radius, fill, **attributes):
    return ellipse(x, y, radius, radius, fill, **attributes)


def path(data, fill, **attributes):
    return _filled("path", fill, d=data, stroke_linejoin="round", stroke_linecap="round", **attributes)


def shape(outline, fill, **attributes):
    return path(_curve_data(points(outline), closed=True), fill, **attributes)


def polygon(corners, fill, **attributes):
    return path("M" + " ".join(f"{p[0]:.1f},{p[1]:.1f}" for p in points(corners)) + "Z", fill, **attributes)


def line(outline, colour, width, **attributes):
    return path(_curve_data(points(outline), closed=False), "none", stroke=colour, stroke_width=width, **attributes)


def brush(outline, colour, width, peak=0.5, **attributes):
    """A stroke that swells to `width` at `peak` and tapers to both ends, like a pen's."""
    spine = [bezier(segment, step / 6) for segment in _segments(points(outline), False) for step in range(6)]
    spine.append(points(outline)[-1][:2])
    left, right = edges(spine, lambda t: width * swell(t, peak))
    return polygon(left + right[::-1], colour, **attributes)


def gloss(colour):
    """A fill lit from above, as the wardrobe's clothes are."""
    return vertical((0, tint(colour, 0.35)), (1, shade(colour, 0.1)))


def edge(colour):
    """The inked outline of a filled shape, darker than its fill."""
    return {"stroke": shade(colour, 0.45), "stroke_width": 2.5}


def text(content, x, y, size, fill, family=SERIF, anchor="middle", weight="bold", **attributes):
    style = {"font_family": family, "font_size": size, "font_weight": weight, "text_anchor": anchor}
    return _filled("text", fill, escape(content), x=x, y=y, **style, **attributes)


def swell(t, peak):
    phase = t / peak if t < peak else (1 - t) / (1 - peak)
    return max(0.0, math.sin(phase * math.pi / 2)) ** 0.9


def edges(spine, width_at):
    """The two sides of a ribbon along `spine`."""
    left, right = [], []
    for index, (x, y) in enumerate(spine):
        before, after = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        reach = width_at(index / (len(spine) - 1)) / 2 / (math.hypot(dx, dy) or 1)
        left.append((x - dy * reach, y + dx * reach))
        right.append((x + dy * reach, y - dx * reach))
    return left, right


def bezier(controls, t):
    weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
    return tuple(sum(weight * point[axis] for weight, point in zip(weights, controls)) for axis in (0, 1))


def points(outline):
    if not isinstance(outline, str):
        return [(*point, False)[:3] for point in outline]
    return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in outline.split()]


def symmetric(half):
    """A whole outline from its right half, which runs from top to bottom."""
    right = points(half)
    return right + [(-x, y, corner) for x, y, corner in reversed(right) if x]


class Gradient:
    """A fill that brings its own definition. A stop is (offset, colour) or (offset, colour, opacity)."""

    def __init__(self, kind, stops, **geometry):
        body = "".join(tag("stop", offset=s[0], stop_color=s[1], stop_opacity=(*s, 1)[2]) for s in stops)
        self.id = _name(kind, body, geometry)
        self.definition = tag(kind, body, id=self.id, **geometry)


def vertical(*stops, between=None):
    if between:
        return Gradient("linearGradient", stops, gradientUnits="userSpaceOnUse", x2=0, y1=between[0], y2=between[1])
    return Gradient("linearGradient", stops, x2=0, y2=1)


def horizontal(*stops):
    return Gradient("linearGradient", stops)


def radial(*stops):
    return Gradient("radialGradient", stops)


def glow(x, y, rx, ry, colour, opacity=1):
    return ellipse(x, y, rx, ry, radial((0, colour, opacity), (0.4, colour, opacity * 0.45), (1, colour, 0)))


def clipped(mask, *parts):
    name = _name("clip", mask)
    return tag("clipPath", mask, id=name) + group(*parts, clip_path=f"url(#{name})")


def masked(mask, *parts):
    name = _name("mask", mask)
    return tag("mask", mask, id=name) + group(*parts, mask=f"url(#{name})")


def filtered(steps, *parts, margin=0.2, **attributes):
    name = _name("filter", steps, margin)
    region = {"x": -margin, "y": -margin, "width": 1 + 2 * margin, "height": 1 + 2 * margin}
    definition = tag("filter", steps, id=name, color_interpolation_filters="sRGB", **region)
    return definition + group(*parts, filter=f"url(#{name})", **attributes)


def blurred(radius, *parts, **attributes):
    return filtered(tag("feGaussianBlur", stdDeviation=radius), *parts, **attributes)


def sparkle(x, y, size, colour=WHITE, **attributes):
    star = path("M0,-10Q1,-1 10,0Q1,1 0,10Q-1,1 -10,0Q-1,-1 0,-10Z", colour)
    return placed(glow(0, 0, 9, 9, colour, 0.6) + star, x, y, size / 10, **attributes)


def heart(x, y, size, fill, **attributes):
    data = "M0,9C-16,-2 -9,-13 0,-5C9,-13 16,-2 0,9Z"
    return placed(path(data, fill, **attributes), x, y, size / 10)


def _filled(name, fill, body=None, **attributes):
    if isinstance(fill, Gradient):
        return fill.definition + tag(name, body, fill=f"url(#{fill.id})", **attributes)
    return tag(name, body, fill=fill, **attributes)


def _name(*parts):
    data = repr(parts).encode()
    return f"d{zlib.crc32(data):x}{zlib.adler32(data):x}"


def _value(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else value


def _segments(knots, closed):
    count = len(knots)

    def handle(index, towards):
        here = knots[index % count]
        if here[2] or (not closed and index in (0, count - 1)):
            return here[:2]
        ahead, behind = knots[(index + towards) % count], knots[(index - towards) % count]
        reach = math.dist(here[:2], ahead[:2]) / 3 / (math.dist(ahead[:2], behind[:2]) or 1)
        return here[0] + (ahead[0] - behind[0]) * reach, here[1] + (ahead[1] - behind[1]) * reach

    starts = range(count if closed else count - 1)
    return [(knots[i][:2], handle(i, 1), handle(i + 1, -1), knots[(i + 1) % count][:2]) for i in starts]


def _curve_data(knots, closed):
    curves = ("C" + " ".join(f"{x:.1f},{y:.1f}" for x, y in segment[1:]) for segment in _segments(knots, closed))
    return f"M{knots[0][0]:.1f},{knots[0][1]:.1f}" + "".join(curves) + ("Z" if closed else "")
