"""The post office cat, drawn on the same sheet as the people and with the same expressions."""

from .svg import (
    GOLD,
    WHITE,
    both_sides,
    brush,
    circle,
    clipped,
    ellipse,
    glow,
    line,
    placed,
    shape,
    symmetric,
    vertical,
)

INK, FUR, GINGER = "#6b4a3c", "#fff7ea", "#eeab62"
HEAD = symmetric("0,196 84,204! 130,150 176,128! 188,190 178,268! 200,350 176,430 96,476 0,486")


def cat(expression, lids):
    edge = {"stroke": INK, "stroke_width": 4}
    coat = vertical((0, FUR), (1, "#efdcc6"), between=(300, 950))
    tail = "150,900 270,860 300,740 262,650"
    paw = shape("22,700! 26,860 14,930 60,952 108,930 104,850 122,700!", coat) + line(
        "24,760 26,860 14,930 60,952 108,930 104,850 114,770", INK, 4
    )
    patch = shape("20,180 40,280 120,300 220,360! 220,100!", GINGER)
    stripes = "".join(brush([(x, 196), (x - 4, 256)], "#cf8040", 13, 0.2) for x in (52, 80))
    ear = shape("112,206! 166,156! 166,240!", "#f6b9b4")
    return (
        line(tail, INK, 62) + line(tail, GINGER, 54)
        + shape(symmetric("0,440 112,460 160,620 206,800 186,920 0,940"), coat, **edge)
        + shape("-156,622! -112,700 -136,810 -203,830! -202,790 -180,700", GINGER)
        + both_sides(paw + line("48,926 48,948", INK, 3) + line("76,926 76,948", INK, 3))
        + shape("-124,462! 124,462! 110,520 0,600! -110,520", "#3f8f86", **edge)
        + circle(0, 540, 25, GOLD, **edge) + line("0,544 0,562", INK, 4)
        + shape(HEAD, coat) + clipped(shape(HEAD, WHITE), patch, stripes) + shape(HEAD, "none", **edge)
        + both_sides(ear + brush("140,384 200,372 256,374", INK, 3) + brush("140,402 196,406 246,422", INK, 3))
        + _face(expression, lids)
    )  # fmt: skip


def _face(expression, lids):
    if lids == 0:
        eye = brush("-32,6 0,-12 32,6" if expression.cheeks else "-32,0 0,14 32,0", INK, 8)
    else:
        height = 30 * min(expression.eyes, 1.1) * lids
        iris = ellipse(0, 0, 28, height, vertical((0, "#2f6a58"), (1, "#b4e08a")), stroke=INK, stroke_width=4)
        eye = iris + ellipse(0, 0, 14, height * 0.75, "#2c2430") + circle(-9, -height / 3, 7, WHITE)
    is_open = expression.mouth in ("laugh", "round")
    mouth = shape("-18,408! 0,402! 18,408! 0,436", "#e2808a", stroke=INK, stroke_width=3) if is_open else ""
    cheek = glow(90, 396, 30, 18, "#f2708a", expression.blush + 0.2)
    nose = shape("-11,376! 11,376! 0,390!", "#e88d94", stroke="#e88d94", stroke_width=4)
    return (
        placed(eye, -76, 338)
        + placed(eye, 76, 338)
        + mouth
        + both_sides(cheek + line("0,390 6,404 20,410 34,400", INK, 3.5))
        + nose
    )
