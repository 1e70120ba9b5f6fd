"""Item icons, each drawn around the origin within 60 units."""

import math

from .indoors import cup, envelope
from .outdoors import LIGHTS, lantern, tower

from .svg import (
    GOLD, WHITE, both_sides, brush, circle, clipped, document, ellipse, glow, heart, line, path, placed, polygon, rect,
    shade, shape, sparkle, tint, vertical,
)  # fmt: skip

SIZE = 128


def icon(kind, colour):
    halo = glow(0, 0, 64, 64, tint(colour, 0.55), 0.8)
    return document(SIZE, SIZE, placed(halo + drawing(kind, colour) + sparkle(42, -42, 11), SIZE / 2, SIZE / 2))


def drawing(kind, colour):
    """The icon's drawing alone, around the origin, for a picture that sets it among other things."""
    return DRAWINGS[kind](colour)


def _gloss(colour):
    return vertical((0, tint(colour, 0.45)), (1, shade(colour, 0.08)))


def _edge(colour):
    return {"stroke": shade(colour, 0.42), "stroke_width": 2.5}


def _gem(colour):
    facets = [("-28,-36 -48,-10 -18,-10", 0.55), ("-28,-36 0,-36 -18,-10", 0.25), ("0,-36 18,-10 -18,-10", 0.7),
              ("28,-36 48,-10 18,-10", 0.3), ("-18,-10 18,-10 0,48", 0.35)]  # fmt: skip
    stone = polygon("-28,-36 28,-36 48,-10 0,48 -48,-10", colour, **_edge(colour))
    return stone + "".join(polygon(corners, tint(colour, light)) for corners, light in facets)


def _coin(colour):
    anchor = line("0,-18 0,24", shade(colour, 0.35), 5) + line("-11,-8 11,-8", shade(colour, 0.35), 4)
    anchor += line("-20,8 -13,20 0,25 13,20 20,8", shade(colour, 0.35), 5) + circle(0, -22, 5, "none", **_edge(colour))
    return (
        circle(0, 0, 46, _gloss(colour), **_edge(colour))
        + circle(0, 0, 36, "none", stroke=tint(colour, 0.7), stroke_width=3)
        + anchor
    )


def _medal(colour):
    straps = both_sides(polygon("4,-10 30,-54 10,-54 -8,-18", "#d9688a", **_edge("#d9688a")))
    return straps + circle(0, 16, 36, _gloss(colour), **_edge(colour)) + sparkle(0, 16, 26)


def _ticket(colour):
    paper = path("M-52,-30H52V-9a9,9 0 0 0 0,18V30H-52V9a9,9 0 0 0 0,-18Z", _gloss(colour), **_edge(colour))
    marks = rect(-36, -21, 54, 42, "none", rx=4, stroke=WHITE, stroke_width=2) + heart(-9, 0, 15, WHITE)
    return placed(paper + marks + line("28,-25 28,25", WHITE, 2.5, stroke_dasharray="2 7"), angle=-16)


def _key(colour):
    shaft = path("M-5,-10H5V26H20V34H5V40H16V48H5V54H-5Z", _gloss(GOLD), **_edge(GOLD))
    return placed(
        shaft + heart(0, -28, 29, _gloss(GOLD), stroke=shade(GOLD, 0.42), stroke_width=0.9) + heart(0, -28, 15, colour),
        angle=35,
    )


def _bottle(colour):
    glass = "-12,-40! 12,-40! 12,-20! 36,6 30,40 0,50 -30,40 -36,6 -12,-20!"
    inside = clipped(shape(glass, WHITE), rect(-40, -4, 80, 60, _gloss(colour)))
    cork = rect(-15, -54, 30, 17, "#c9955e", rx=4, **_edge("#c9955e"))
    return (
        shape(glass, "#f2fafc")
        + inside
        + shape(glass, "none", **_edge(colour))
        + cork
        + heart(0, 22, 14, WHITE)
        + brush("-20,-4 -28,12 -24,30", WHITE, 5)
    )


def _hourglass(colour):
    glass = path(
        "M-26,-42C-26,-10 -5,-8 -5,0S-26,10 -26,42H26C26,10 5,8 5,0S26,-10 26,-42Z", "#eef8fc", **_edge("#8fb4cc")
    )
    sand = polygon("-17,-22 17,-22 0,-2", colour) + polygon("0,16 23,41 -23,41", colour)
    return placed(
        glass + sand + "".join(rect(-34, y, 68, 10, _gloss(GOLD), rx=4, **_edge(GOLD)) for y in (-51, 41)), angle=12
    )


def _bread(colour):
    cuts = "".join(brush([(x - 7, -18), (x, -4), (x + 3, 10)], "#fff0cc", 8) for x in (-24, 0, 24))
    return placed(
        shape("-54,8 -36,-22 0,-30 36,-22 54,8 34,28 -34,28", _gloss(colour), **_edge(colour)) + cuts, angle=-18
    )


def _coffee(colour):
    steam = "".join(brush([(x, -20), (x - 6, -32), (x + 4, -44), (x, -56)], "#b9a08c", 5) for x in (-14, 8))
    return cup(-4, 44, 1.45, colour) + steam


def _gift(colour):
    box = rect(-38, -10, 76, 58, _gloss(colour), rx=4, **_edge(colour)) + rect(
        -44, -24, 88, 20, tint(colour, 0.3), rx=4, **_edge(colour)
    )
    return (
        box
        + rect(-7, -24, 14, 72, "#ffe6a8")
        + both_sides(shape("0,-25! 14,-48 32,-44 26,-28", "#ffe6a8", **_edge(GOLD)))
    )


def _shell(colour):
    ribs = "".join(line([(0, 40), (x, -38 + x * x / 62)], shade(colour, 0.25), 2) for x in (-40, -22, 0, 22, 40))
    return (
        shape("0,44! -50,0 -34,-30 0,-42 34,-30 50,0", _gloss(colour), **_edge(colour))
        + ribs
        + circle(0, 30, 14, _gloss("#e6e0f4"), **_edge("#e6e0f4"))
    )


def _book(colour):
    cover = rect(-34, -46, 72, 92, "#fbf2dc", rx=5, **_edge(colour)) + rect(
        -38, -48, 70, 88, _gloss(colour), rx=5, **_edge(colour)
    )
    return placed(
        cover + rect(-24, -36, 46, 64, "none", stroke="#ffe6a8", stroke_width=2) + heart(-1, -4, 15, "#ffe6a8"), angle=8
    )


def _photo(colour):
    view = (
        rect(-38, -38, 76, 62, vertical((0, colour), (1, "#ffd9a0")))
        + rect(-38, 8, 76, 16, "#5c8cc0")
        + tower(LIGHTS["day"], 12, 14, 0.075)
    )
    return placed(rect(-45, -45, 90, 92, WHITE, rx=3, **_edge("#e0d4c4")) + view, angle=-8)


def _hat(colour):
    crown = path("M-28,8Q-30,-36 0,-36T28,8Q0,20 -28,8Z", _gloss(colour), **_edge(colour))
    return placed(
        ellipse(0, 12, 56, 22, _gloss(colour), **_edge(colour)) + crown + line("-26,0 0,7 26,0", "#d9688a", 10),
        angle=-10,
    )


def _dress(colour):
    cloth = shape(
        "-20,-52! -10,-52! 0,-38! 10,-52! 20,-52! 15,-12! 46,44! 0,54 -46,44! -15,-12!", _gloss(colour), **_edge(colour)
    )
    return cloth + line("-14,-12 14,-12", WHITE, 7) + line("-40,38 0,46 40,38", WHITE, 3, stroke_dasharray="1 7")


def _bow(colour):
    side = polygon("4,4 36,44 20,42 14,54 -2,8", shade(colour, 0.1), **_edge(colour)) + shape(
        "4,-8! 44,-36 52,-6 42,16 4,4!", _gloss(colour), **_edge(colour)
    )
    return both_sides(side) + rect(-10, -14, 20, 24, tint(colour, 0.2), rx=7, **_edge(colour))


def _star(x, y, outer, inner, fill, **attributes):
    """A five-pointed star, its top point up."""
    corners = []
    for index in range(10):
        radius = outer if index % 2 == 0 else inner
        angle = math.pi * (index / 5 - 0.5)
        corners.append(f"{x + radius * math.cos(angle):.1f},{y + radius * math.sin(angle):.1f}")
    return polygon(" ".join(corners), fill, **attributes)


def _star_shell(colour):
    """A shell with a star on its back, as the tide leaves them."""
    return _shell(colour) + _star(0, -6, 15, 6.5, "#fff6d8", stroke=shade(colour, 0.3), stroke_width=1.5)


def _bellflower(colour):
    """Two bellflowers on one stem, as the florist cuts them in the afternoon."""
    leaves = shape("0,30! -26,14 -30,0 -8,18", "#7fb069", **_edge("#7fb069")) + shape(
        "2,12! 28,-4 34,8 10,22", "#8cc276", **_edge("#8cc276")
    )
    stem = brush([(0, 54), (-2, 20), (-12, -16), (-20, -30)], "#5f8f4e", 6) + brush(
        [(-2, 20), (10, -4), (22, -14)], "#5f8f4e", 5
    )
    flowers = _star(-22, -30, 24, 13, _gloss(colour), **_edge(colour)) + _star(
        24, -16, 18, 10, _gloss(tint(colour, 0.2)), **_edge(colour)
    )
    hearts = circle(-22, -30, 5, "#fff2b0") + circle(24, -16, 4, "#fff2b0")
    return leaves + stem + flowers + hearts


def _slip(colour):
    """A paper slip with a whisper on it, tied to hang under a lantern."""
    paper = rect(-18, -36, 36, 86, _gloss(colour), rx=3, **_edge(colour))
    words = "".join(line(f"{x},-18 {x},{end}", shade(colour, 0.35), 2.5) for x, end in ((-6, 34), (6, 20)))
    knot = circle(0, -28, 4, "#fffaf0", **_edge(colour))
    string = line("0,-28 -8,-48 0,-56 8,-48 0,-28", "#d9485e", 3)
    return placed(string + paper + knot + words + heart(0, 42, 8, "#d9485e"), angle=-10)


def _paper(colour):
    """A stack of coloured paper for folding lanterns, one sheet half folded."""
    sheets = "".join(
        placed(rect(-34, -34, 68, 68, _gloss(fill), rx=3, **_edge(fill)), dx, dy, angle=angle)
        for fill, dx, dy, angle in (("#9fc7e8", -8, 8, -14), ("#ffd58a", 6, 2, 8), (colour, 0, -4, -2))
    )
    fold = polygon("0,-38 34,-4 0,-4", tint(colour, 0.45), **_edge(colour))
    return sheets + fold + lantern_mark(colour)


def lantern_mark(colour):
    """A small lantern drawn on paper."""
    return ellipse(-8, 10, 12, 15, "none", stroke=shade(colour, 0.4), stroke_width=2.5) + line(
        "-8,-8 -8,-5", shade(colour, 0.4), 2.5
    )


def _bouquet(colour):
    """A small bouquet in a paper cone, tied with a bow."""
    blooms = "".join(
        circle(x, y, r, _gloss(fill), **_edge(fill)) + circle(x, y, r * 0.35, "#fff2b0")
        for x, y, r, fill in ((-20, -26, 15, colour), (16, -30, 14, "#f6c97a"), (-2, -44, 13, "#c8a0e8"))
    )
    cone = polygon("-36,-18 36,-18 0,54", _gloss("#fdf0dc"), **_edge("#d9b88a"))
    leaves = both_sides(shape("6,-16! 38,-36 30,-14", "#8cc276", **_edge("#8cc276")))
    return leaves + blooms + cone + both_sides(shape("0,14! 18,4 20,20", "#e8607e", **_edge("#e8607e")))


DRAWINGS = {
    "gem": _gem, "coin": _coin, "medal": _medal, "ticket": _ticket, "key": _key, "bottle": _bottle,
    "hourglass": _hourglass, "bread": _bread, "coffee": _coffee, "gift": _gift, "shell": _shell, "book": _book,
    "photo": _photo, "hat": _hat, "dress": _dress, "bow": _bow, "star_shell": _star_shell, "bellflower": _bellflower,
    "slip": _slip, "paper": _paper, "bouquet": _bouquet,
    "letter": lambda colour: envelope(0, 0, 1.05, -10, colour),
    "lantern": lambda colour: lantern(LIGHTS["day"], 0, -56, 1.35, colour),
}  # fmt: skip
