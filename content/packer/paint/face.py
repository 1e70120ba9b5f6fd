"""The head without its hair. x is measured from the figure's centre line, y from the top of the picture."""

from dataclasses import dataclass

from .svg import (
    WHITE, both_sides, brush, circle, clipped, ellipse, flipped, glow, group, line, mix, placed, shade, shape,
    symmetric, tint, vertical,
)  # fmt: skip

OUTLINE = symmetric("0,110 92,135 123,215 124,300 118,358 101,406 62,447 23,469 0,473")
EYE_X, EYE_Y = 60, 320


@dataclass(frozen=True)
class Expression:
    mouth: str
    eyes: float = 1.0  # how far the upper lid is raised
    cheeks: float = 0.0  # how far a smile lifts the lower lid
    inner_brow: float = 0.0
    outer_brow: float = 0.0
    blush: float = 0.16
    gaze: float = 0.0


EXPRESSIONS = {
    "no": Expression("calm"),
    "sm": Expression("smile", 0.92, 3, -4, 1, 0.22),
    "fsm": Expression("laugh", 0.95, 5, -7, 0, 0.26),
    "se": Expression("firm", 0.86, 1, 8, -3, 0.1),
    "sad": Expression("down", 0.74, 0, -9, 7, 0.14, -3),
    "sur": Expression("round", 1.22, -1, -12, -9, 0.2),
    "shy": Expression("smile", 0.8, 3, -7, 4, 0.7, 7),
}


def skin_shadow(skin):
    return mix(skin, "#b9626e", 0.34)


def skin_line(skin):
    return mix(skin, "#6b2f3a", 0.7)


def head(look, hair_shadow):
    skin = look["skin"]
    shadow, ink = skin_shadow(skin), skin_line(skin)
    ear = shape(
        "116,305 134,288 145,306 141,345 126,376 112,378", mix(skin, shadow, 0.5), stroke=ink, stroke_width=2
    ) + brush("126,318 135,303 136,330 124,356", ink, 3, opacity=0.6)
    modelling = clipped(
        shape(OUTLINE, WHITE),
        shape("130,230 112,290 108,350 88,402 40,456 10,480! 140,480!", shadow, opacity=0.5),
        group(hair_shadow, opacity=0.8),
    )
    return (
        both_sides(ear)
        + shape(OUTLINE, vertical((0, skin), (0.6, tint(skin, 0.2)), (1, skin)))
        + modelling
        + both_sides(brush("124,300 118,358 101,406 62,447 23,469 -8,473", ink, 3.6, 0.7))
        + shape("3,338 7,366 13,383 2,391! 6,380", shadow, opacity=0.75)
        + brush("6,370 9,383 0,390", ink, 2.6, 0.6)
        + ellipse(-3, 376, 2.5, 5, WHITE, opacity=0.55)
    )


def features(look, expression, lids):
    """Eyes, cheeks and mouth. `lids` runs from 0 (shut) to 1 (as open as the expression has them)."""
    right, left = (placed(eye(look, expression, lids, side), EYE_X, EYE_Y, 1.04, -look["slant"]) for side in (1, -1))
    return cheeks(expression) + right + flipped(left) + placed(mouth(look, expression.mouth), 0, 421)


def cheeks(expression):
    cheek = glow(72, 368, 44, 22, "#f2708a", expression.blush)
    if expression.blush > 0.5:
        cheek += "".join(brush([(x + 5, 358), (x, 372)], "#d9566f", 1.8) for x in range(52, 96, 10))
    return both_sides(cheek)


def brows(look, expression):
    inner, outer = expression.inner_brow, expression.outer_brow - look["slant"] * 0.7
    arch = [(22, 282 + inner), (48, 276 + inner * 0.6), (80, 275 + outer * 0.7), (104, 283 + outer)]
    return both_sides(brush(arch, shade(look["hair"]["colour"], 0.5), 7, 0.3))


def eye(look, expression, lids, side):
    lash = shade(mix(look["hair"]["colour"], "#40202c", 0.6), 0.55)
    if lids == 0:
        dip = -9 if expression.mouth == "laugh" else 11
        return brush([(-32, 6), (-14, 3 + dip * 0.8), (10, 2 + dip), (40, 2)], lash, 5.5, 0.6) + brush(
            "-24,-8 2,-11 30,-8", skin_line(look["skin"]), 1.6, opacity=0.4
        )
    top = 8 - 24 * look["eye_height"] * expression.eyes * lids
    bottom = 16 - expression.cheeks
    upper = [(-31, 7, True), (-20, top * 0.62), (0, top), (22, top * 0.82), (36, 0, True)]
    white = upper + [(26, bottom - 4), (5, bottom), (-17, bottom - 2)]
    inside = clipped(
        shape(white, WHITE),
        group(_iris(look["eyes"]), transform=f"translate({expression.gaze * side - 1} 0) scale({side} 1)"),
        line([(x, y + 2) for x, y, *_ in upper], shade(look["eyes"], 0.7), 13, opacity=0.3),
    )
    lid = [(-34, 9), (-21, top * 0.62 - 1), (0, top - 1.5), (22, top * 0.82 - 1), (42, 2)]
    crease = [(-27, top * 0.5 - 6), (-4, top - 8), (18, top * 0.9 - 8), (35, top * 0.4 - 6)]
    return (
        glow(4, top - 2, 44, 16, skin_shadow(look["skin"]), 0.8)
        + shape(white, "#fcf8fa")
        + inside
        + brush(lid, lash, 7, 0.66)
        + brush([(24, top * 0.8), (36, top * 0.45), (45, top * 0.5 - 1)], lash, 3.5, 0.2)
        + brush([(37, -1), (32, 7), (24, bottom - 3)], lash, 2.6, 0.2, opacity=0.8)
        + brush([(26, bottom - 3), (6, bottom + 0.5), (-16, bottom - 1)], lash, 2, 0.3, opacity=0.7)
        + brush(crease, skin_line(look["skin"]), 1.9, opacity=0.75)
    )


def _iris(colour):
    depth = vertical((0.1, shade(colour, 0.72)), (0.55, colour), (1, tint(colour, 0.5)))
    return (
        ellipse(0, -2, 16, 18.5, depth, stroke=shade(colour, 0.7), stroke_width=1.8)
        + glow(0, 10, 13, 7, tint(colour, 0.8), 0.9)
        + ellipse(0, -3, 6.2, 8.2, shade(colour, 0.85))
        + ellipse(-7, -7, 4.6, 3.8, WHITE)
        + circle(8, 6, 1.9, WHITE, opacity=0.9)
    )


def mouth(look, kind):
    ink, shadow = skin_line(look["skin"]), skin_shadow(look["skin"])
    lip = glow(0, 6, 20, 7, "#e8808a", 0.3)
    closed = {
        "calm": "-22,-1 -9,1 6,1 23,-2",
        "smile": "-26,-5 -13,1 0,2.5 14,0.5 27,-6",
        "firm": "-20,2 -7,0 7,0 20,2",
        "down": "-19,4 -7,0 7,0 19,4",
    }
    if kind in closed:
        return lip + brush(closed[kind], ink, 3.2) + brush("-9,13 0,15 9,13", shadow, 3.6)
    opening = {"laugh": "-29,-8! 0,-4 30,-9! 18,9 0,16 -17,9", "round": "-10,0 0,-5 10,0 8,12 0,15 -8,12"}[kind]
    inside = clipped(shape(opening, WHITE), ellipse(0, 17, 17, 10, "#e58a8e"), ellipse(0, -7, 34, 8.5, WHITE))
    rim = shape(opening, "none", stroke=ink, stroke_width=1.8)
    return lip + shape(opening, "#96404f") + inside + rim + brush("-8,24 0,26 8,24", shadow, 3)
