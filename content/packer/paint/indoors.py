"""The town's rooms: one shell with a window on the harbour, furnished three ways."""

import random

from .cat import cat
from .face import EXPRESSIONS
from .outdoors import HEIGHT, LAMP, WIDTH, Light, blossoms, foliage, harbour

from .svg import (
    GOLD,
    WHITE,
    blurred,
    circle,
    clipped,
    ellipse,
    glow,
    group,
    line,
    mix,
    path,
    placed,
    polygon,
    rect,
    shade,
    shape,
    text,
    tint,
    vertical,
)

FLOOR = 1010
WOOD = "#9a6844"
BOOKS = ["#a84a48", "#3f6480", "#d9b56a", "#5c8068", "#efe2c8", "#7a5480", "#c9805a", "#39455e"]
ROOM_LIGHT = Light((WHITE,) * 3, (), (), "#fff0d8", 0.04, (), True)


def _shell(wall, dice):
    parts = [rect(-40, -40, WIDTH + 80, FLOOR + 40, vertical((0, shade(wall, 0.2)), (0.4, wall)))]
    parts += [rect(x, 0, 22, 800, WHITE, opacity=0.08) for x in range(0, WIDTH, 56)]
    parts.append(rect(-40, 800, WIDTH + 80, FLOOR - 800, shade(WOOD, 0.1)))
    parts += [rect(x, 836, 116, 140, WOOD, stroke=shade(WOOD, 0.3), stroke_width=3) for x in range(10, WIDTH, 146)]
    parts += [rect(-40, 794, WIDTH + 80, 16, tint(WOOD, 0.2)), rect(-40, -40, WIDTH + 80, 110, shade(WOOD, 0.4))]
    for board in range(-10, 10):
        corners = [
            (525 + k * 66 * spread, y)
            for k, spread, y in (
                (board, 1, FLOOR),
                (board + 1, 1, FLOOR),
                (board + 1, 2.2, HEIGHT + 40),
                (board, 2.2, HEIGHT + 40),
            )
        ]
        parts.append(
            polygon(corners, mix("#b98558", "#8f5e3e", dice.random()), stroke=shade(WOOD, 0.4), stroke_width=2)
        )
    parts.append(rect(-40, FLOOR, WIDTH + 80, 120, vertical((0, "#2a1730", 0.4), (1, "#2a1730", 0))))
    return "".join(parts)


def _window(light, x, width):
    outline = f"M{x},780V{170 + width / 2}a{width / 2},{width / 2} 0 0 1 {width},0V780Z"
    view = clipped(path(outline, WHITE), placed(harbour(light), x - 40, 150, 0.6))
    bars = "".join(line([(x + width * k / 3, 186), (x + width * k / 3, 780)], "#f6ecdc", 8) for k in (1, 2))
    bars += "".join(line([(x, y), (x + width, y)], "#f6ecdc", 8) for y in (390, 590))
    return (
        view
        + bars
        + path(outline, "none", stroke="#f6ecdc", stroke_width=22)
        + rect(x - 30, 778, width + 60, 22, "#eadcc6", rx=4)
    )


# The post office cat, asleep on the room's sill: a story stands it among the people instead.
CAT_SCALE = 0.21


def _sleeping_cat(x, sill):
    """The cat on a few letters not yet sent, its paws on the sill at `sill`."""
    letters = envelope(x - 6, sill - 4, 0.8, -6) + envelope(x + 14, sill - 10, 0.7, 8, "#f6dcd8")
    shadow = glow(x, sill - 2, 120, 16, "#2a1730", 0.35)
    return shadow + letters + placed(cat(EXPRESSIONS["no"], 0), x, sill - 952 * CAT_SCALE - 12, CAT_SCALE)


def _pendant(x, y, colour):
    return (
        line([(x, 0), (x, y)], "#3a2c30", 4)
        + glow(x, y + 70, 200, 190, LAMP, 0.6)
        + circle(x, y + 54, 19, "#fff6d8")
        + path(
            f"M{x - 62},{y + 54}q6,-56 62,-58q56,2 62,58z", vertical((0, tint(colour, 0.2)), (1, shade(colour, 0.2)))
        )
    )


def _cabinet(x, top, width, bottom, step, fill_shelf):
    parts = [rect(x - 14, top - 18, width + 28, bottom - top + 30, WOOD, stroke=shade(WOOD, 0.4), stroke_width=3)]
    for y in range(top, bottom - step + 1, step):
        parts += [
            rect(x, y, width, step - 14, vertical((0, shade(WOOD, 0.7)), (1, shade(WOOD, 0.4)))),
            fill_shelf(x, y + step - 14, width),
        ]
    return "".join(parts)


def _books(x, y, width, dice):
    parts, left = [], x + 3
    while left < x + width - 26:
        thick, tall, colour = dice.uniform(13, 26), dice.uniform(66, 100), dice.choice(BOOKS)
        parts.append(rect(left, y - tall, thick - 1.5, tall, colour, rx=2))
        parts += [rect(left + 2, y - tall * k, thick - 5.5, 3, GOLD, opacity=0.8) for k in (0.85, 0.25)]
        left += thick + (dice.random() < 0.07) * 16
    return "".join(parts)


def _book_pile(x, y, count, dice):
    volumes = ((x + dice.uniform(-12, 12), y - 24 * (i + 1)) for i in range(count))
    return "".join(
        rect(a, b, 140, 23, dice.choice(BOOKS), rx=4) + rect(a + 10, b + 5, 130, 13, "#f6ecd6") for a, b in volumes
    )


def cup(x, y, scale, colour="#fbf6ec"):
    handle = line("22,-32 38,-28 34,-14 18,-10", colour, 5)
    bowl = path("M-26,-38H26Q26,-4 10,-2H-10Q-26,-4 -26,-38Z", colour) + ellipse(0, -38, 25, 4, "#6a4030")
    return placed(ellipse(0, -1, 38, 5, shade(colour, 0.1)) + handle + bowl, x, y, scale)


def _crockery(x, y, width, dice):
    parts = []
    for left in range(x + 38, x + width - 20, 72):
        if dice.random() < 0.5:
            parts.append(cup(left, y, 0.85, dice.choice(("#fbf6ec", "#a9cfd0", "#f0c0b0"))))
        else:
            parts += [
                rect(left - 22, y - 72, 44, 72, "#d8e6e4", rx=8, opacity=0.6),
                rect(left - 19, y - 48, 38, 45, dice.choice(("#5a3626", "#a8743c")), rx=6),
            ]
            parts += [rect(left - 18, y - 82, 36, 12, GOLD, rx=3), rect(left - 13, y - 38, 26, 18, "#f6ecd6")]
    return "".join(parts)


def envelope(x, y, scale, angle=0, paper="#fdf6e6"):
    edge = {"stroke": shade(paper, 0.3), "stroke_width": 1.6}
    folds = line("-50,32! -12,-2!", shade(paper, 0.2), 1.4) + line("50,32! 12,-2!", shade(paper, 0.2), 1.4)
    flap = polygon("-50,-32 50,-32 0,8", tint(paper, 0.5), **edge)
    seal = circle(0, 6, 10, "#c9485e") + circle(0, 6, 6, "none", stroke="#eb93a0", stroke_width=1.4)
    return placed(rect(-50, -32, 100, 64, paper, rx=3, **edge) + folds + flap + seal, x, y, scale, angle)


def _pigeonholes(x, y, width, dice):
    parts = []
    for left in range(x, x + width, 90):
        papers = (dice.choice(("#fdf6e6", "#f6dcd8", "#dce8f0")) for _ in range(dice.randrange(3)))
        parts += [
            envelope(left + 42, y - 26 - i * 3, 0.66, dice.uniform(-14, 14), paper) for i, paper in enumerate(papers)
        ]
        parts.append(rect(left + 84, y - 88, 8, 88, WOOD))
    return "".join(parts)


def _table(x, y, radius):
    legs = polygon(
        [(x - 12, y), (x + 12, y), (x + 16, y + 230), (x + 80, y + 260), (x - 80, y + 260), (x - 16, y + 230)],
        "#43302e",
    )
    top = ellipse(x, y + 14, radius, radius * 0.24, shade(WOOD, 0.35)) + ellipse(
        x, y, radius, radius * 0.24, vertical((0, "#d9a878"), (1, "#b07a4e"))
    )
    return glow(x, y + 262, radius * 1.2, 46, "#2a1730", 0.5) + legs + top


def _counter(x, y, width, colour):
    panels = "".join(
        rect(left, y + 64, 130, 240, tint(colour, 0.08), stroke=shade(colour, 0.3), stroke_width=4)
        for left in range(x + 26, x + width - 100, 160)
    )
    body = rect(x, y + 20, width, 330, vertical((0, shade(colour, 0.3)), (0.2, colour)))
    return (
        glow(x + width / 2, y + 350, width * 0.7, 50, "#2a1730", 0.6)
        + body
        + panels
        + rect(x - 24, y, width + 48, 30, vertical((0, "#d9a878"), (1, WOOD)), rx=6)
    )


def _vase(x, y, dice):
    return shape(
        [
            (x - 14, y - 80, True),
            (x + 14, y - 80, True),
            (x + 28, y - 24),
            (x + 16, y, True),
            (x - 16, y, True),
            (x - 28, y - 24),
        ],
        "#a9cfd8",
    ) + blossoms(ROOM_LIGHT, x, y - 112, 66, dice, count=30)


def _atmosphere(light, window_x, lamps):
    if light.is_night:
        return (
            rect(-40, -40, WIDTH + 80, HEIGHT + 80, "#2a1238", opacity=0.33)
            + lamps
            + glow(525, 1000, 620, 380, "#ffb060", 0.22)
        )
    shafts = (
        polygon(
            [(window_x + k, 380), (window_x + k + 90, 380), (window_x + k + 400, 1380), (window_x + k + 220, 1380)],
            vertical((0, "#fff6d8", 0.3), (1, "#fff6d8", 0.1)),
        )
        for k in (0, 140, 280)
    )
    return blurred(12, *shafts) + group(lamps)


# In the player's room, what stands on the floor moves aside, leaving the middle of it clear where the two figures
# stand: the counter starts here, and the table moves this far left.
ROOM_COUNTER_LEFT, ROOM_TABLE_SHIFT = 720, -130


def cafe(light, room=False):
    dice = random.Random(7)
    counter = ROOM_COUNTER_LEFT - 640 if room else 0
    table = ROOM_TABLE_SHIFT if room else 0
    menu = rect(650, 170, 330, 190, "#33433f", stroke=WOOD, stroke_width=14) + text("泊", 730, 290, 84, "#f3ead6")
    menu += "".join(
        text(item, 810, 228 + i * 46, 28, "#e6dcc4", anchor="start") for i, item in enumerate(("海鹽拿鐵", "手沖咖啡", "檸檬塔"))
    )
    return "".join(
        [
            _shell("#efdcc0", dice),
            _window(light, 100, 440),
            menu,
            _cabinet(640, 430, 380, 790, 120, lambda *shelf: _crockery(*shelf, dice)),
            foliage(ROOM_LIGHT, 40, 180, 130, dice, dabs=140),
            _counter(640 + counter, 880, 460, "#4f7a72"),
            cup(740 + counter, 882, 1.2),
            _vase(940 + counter, 882, dice),
            _table(230 + table, 1090, 220),
            cup(160 + table, 1100, 1.4),
            cup(320 + table, 1084, 1.25),
            _atmosphere(light, 110, _pendant(320, 110, "#3f7a72") + _pendant(600, 200, "#c98a4a")),
        ]
    )


def bookshop(light):
    dice = random.Random(8)
    shelves = "".join(_cabinet(x, 120, 290, 1080, 120, lambda *shelf: _books(*shelf, dice)) for x in (0, 760))
    ladder = "".join(line([(x, 240), (x + 60, 1180)], "#c9955e", 14) for x in (800, 900))
    ladder += "".join(
        line([(804 + i * 7.6, 310 + i * 120), (904 + i * 7.6, 310 + i * 120)], "#b8844e", 12) for i in range(7)
    )
    rug = ellipse(525, 1290, 470, 120, "#8f4448") + ellipse(
        525, 1290, 420, 98, "none", stroke=GOLD, stroke_width=6, stroke_dasharray="18 10"
    )
    return "".join(
        [
            _shell("#d9d4b4", dice),
            _window(light, 350, 350),
            shelves,
            ladder,
            rug,
            _vase(640, 780, dice),
            _book_pile(370, 780, 3, dice),
            _table(220, 1100, 200),
            _book_pile(90, 1108, 5, dice),
            cup(320, 1110, 1.3),
            foliage(ROOM_LIGHT, 290, 120, 100, dice, dabs=100),
            _atmosphere(light, 330, _pendant(525, 90, "#4f7a5c") + _pendant(170, 250, "#c98a4a")),
        ]
    )


def post(light, room=False):
    dice = random.Random(9)
    counter = ROOM_COUNTER_LEFT - 380 if room else 0
    board = rect(640, 130, 340, 110, "#3f7a66", rx=12, stroke=GOLD, stroke_width=5) + text(
        "慢郵局", 810, 208, 62, "#fbf0d6", letter_spacing=12
    )
    clock = circle(560, 200, 44, "#fbf6ec", stroke=WOOD, stroke_width=10) + line(
        "560,170! 560,200! 582,210!", "#43302e", 4
    )
    parcels = "".join(
        rect(x, y, w, h, "#d2a874", rx=4, stroke="#9a7448", stroke_width=2) + rect(x + w / 2 - 4, y, 8, h, "#b4553f")
        for x, y, w, h in ((40, 1080, 190, 140), (70, 990, 130, 90))
    )
    return "".join(
        [
            _shell("#e6e4cc", dice),
            _window(light, 70, 410),
            board,
            clock,
            _cabinet(580, 300, 450, 900, 100, lambda *shelf: _pigeonholes(*shelf, dice)),
            _vase(140, 780, dice),
            _sleeping_cat(300, 778) if room else "",
            glow(140, 1222, 170, 30, "#2a1730", 0.6),
            parcels,
            _counter(380 + counter, 960, 720, "#4f806c"),
            envelope(520 + counter, 930, 1.0, -8),
            envelope(600 + counter, 936, 0.9, 10, "#f6dcd8"),
            _book_pile(840 + counter, 962, 2, dice),
            cup(740 + counter, 962, 1.1),
            _atmosphere(light, 80, _pendant(280, 80, "#c98a4a") + glow(800, 560, 320, 320, LAMP, 0.25)),
        ]
    )
