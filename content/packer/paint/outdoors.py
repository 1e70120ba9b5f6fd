"""The town's outdoor places, each of which can be painted in any light."""

import math
import random
from dataclasses import dataclass

from .svg import (
    WHITE,
    blurred,
    brush,
    circle,
    clipped,
    ellipse,
    filtered,
    glow,
    group,
    horizontal,
    line,
    mix,
    path,
    placed,
    polygon,
    rect,
    shade,
    shape,
    sparkle,
    tag,
    text,
    tint,
    vertical,
)

WIDTH, HEIGHT = 1050, 1400
LAMP = "#ffd68a"
WALLS = ["#f7eddc", "#f2d9c0", "#e9eef0", "#f3cfc4", "#d9e6dc", "#f6e3b0", "#cfdcea"]
ROOFS = ["#c0604c", "#b4553f", "#4f7391", "#d0825a", "#5c8580"]
BLOOMS = ["#f08aae", "#f7b6cc", "#e4628f", "#ffd9e4"]


@dataclass(frozen=True)
class Light:
    sky: tuple  # top, middle, horizon
    sea: tuple  # far, near
    cloud: tuple  # lit side, shadow side
    ambient: str
    dimness: float
    sun: tuple  # x, height above the horizon, colour
    lamps: bool

    def on(self, colour, distance=0.0):
        """How `colour` looks in this light through `distance` of haze."""
        return mix(mix(colour, self.ambient, self.dimness), self.sky[2], distance)

    @property
    def is_night(self):
        return self.dimness > 0.5


LIGHTS = {
    "day": Light(
        ("#3f8fe0", "#8cc8f2", "#e4f4f8"),
        ("#6fc0dc", "#1f7fb0"),
        ("#ffffff", "#bcd2ee"),
        "#fff4dc",
        0.05,
        (180, 640, "#fffbe6"),
        False,
    ),
    "dusk": Light(
        ("#55549c", "#e78fa4", "#ffd9a0"),
        ("#f2b09c", "#4b4a8a"),
        ("#ffd9b8", "#a874a8"),
        "#9a4a66",
        0.3,
        (330, 70, "#fff0c0"),
        True,
    ),
    "night": Light(
        ("#0b1238", "#23306e", "#5d5c9e"),
        ("#3c4688", "#0d1538"),
        ("#6c74b4", "#262e66"),
        "#1a2360",
        0.63,
        (260, 520, "#e6ecff"),
        True,
    ),
}


def roughened(*parts, amount=14, grain=0.03, blur=0.6):
    """Breaks up clean edges, as a brush would."""
    steps = (
        tag("feTurbulence", type="fractalNoise", baseFrequency=grain, numOctaves=2, seed=3)
        + tag("feDisplacementMap", **{"in": "SourceGraphic"}, scale=amount, xChannelSelector="R", yChannelSelector="G")
        + tag("feGaussianBlur", stdDeviation=blur)
    )
    return filtered(steps, *parts, margin=0.08)


def sky(light, horizon, dice):
    top, middle, low = light.sky
    x, height, colour = light.sun
    y = horizon - height
    parts = [rect(-40, -40, WIDTH + 80, horizon + 44, vertical((0, top), (0.58, middle), (1, low)))]
    if light.is_night:
        parts += [glow(300 + step * 150, 460 - step * 100, 220, 170, "#9a8fe0", 0.22) for step in range(5)]
        for _ in range(240):
            spot = (dice.uniform(0, WIDTH), dice.uniform(0, horizon - 60))
            parts.append(circle(*spot, dice.uniform(0.6, 2), WHITE, opacity=dice.uniform(0.3, 1)))
        parts += [sparkle(dice.uniform(0, WIDTH), dice.uniform(0, horizon - 200), 9) for _ in range(9)]
    parts += [glow(x, y, 210 if light.is_night else 520, 210 if light.is_night else 400, colour, 0.75)]
    parts += [circle(x, y, 40, colour)] if light.lamps else []
    banks = [
        (840, horizon - 130, 330, 190),
        (90, horizon - 50, 240, 70),
        (700, 190, 260, 60),
        (120, horizon - 380, 200, 50),
    ]
    clouds = "".join(_cloud(light, *bank, dice) for bank in banks)
    return "".join(parts) + group(
        roughened(clouds, amount=44, grain=0.022, blur=2), opacity=0.5 if light.is_night else 0.92
    )


def _cloud(light, x, y, width, height, dice):
    lit, shadow = light.cloud
    puffs = []
    for _ in range(46):
        across = dice.uniform(-1, 1)
        rise = dice.random() * (1 - abs(across)) ** 1.2
        puffs.append((y - rise * height * 1.5, x + across * width, (16 + height * 0.26) * (1.2 - abs(across) * 0.8)))
    fill = vertical((0, lit), (0.45, mix(lit, shadow, 0.2)), (1, mix(lit, shadow, 0.75)))
    base = ellipse(x, y + height * 0.14, width * 1.2, 10 + height * 0.1, mix(lit, shadow, 0.6))
    return base + "".join(ellipse(px, py, radius * 1.35, radius, fill) for py, px, radius in sorted(puffs))


def sea(light, horizon, dice):
    far, near = light.sea
    sun_x, _, glitter = light.sun
    parts = [rect(-40, horizon, WIDTH + 80, HEIGHT - horizon + 40, vertical((0, far), (0.7, near)))]
    parts.append(glow(sun_x, horizon + 90, 170, 110, glitter, 0.4))
    for index in range(520):
        depth = dice.random() ** 1.8
        y, length = horizon + 4 + depth * (HEIGHT - horizon), (8 + depth * 70) * dice.uniform(0.5, 1.4)
        if index % 3:
            x, colour, opacity = dice.uniform(0, WIDTH), dice.choice((tint(far, 0.3), shade(near, 0.2))), 0.3
        else:
            x, colour, opacity = dice.gauss(sun_x, 36 + depth * 110), glitter, 0.75
        parts.append(ellipse(x, y, length, 0.8 + depth * 3, colour, opacity=opacity))
    return "".join(parts)


def islands(light, horizon):
    far = [(-40, horizon + 2, True), (60, horizon - 44), (150, horizon - 26), (260, horizon + 2, True)]
    return shape(far, light.on("#5c86a4", 0.5))


def foliage(light, x, y, radius, dice, colours=("#3f7550", "#5c9a5c", "#9cc874"), distance=0.0, dabs=60):
    """A mass of leaves: dark dabs first, lighter ones towards the upper left."""
    parts = [ellipse(x, y, radius * 0.85, radius * 0.62, light.on(shade(colours[0], 0.15), distance))]
    for index in range(dabs):
        level = index * len(colours) // dabs
        angle, reach = dice.uniform(0, math.tau), radius * math.sqrt(dice.random()) * (1 - level * 0.13)
        spot = (
            x + reach * math.cos(angle) - level * radius * 0.06,
            y + reach * math.sin(angle) * 0.72 - level * radius * 0.1,
        )
        size = radius * dice.uniform(0.9, 1.7) / math.sqrt(dabs)
        parts.append(
            placed(
                ellipse(0, 0, size, size * 0.62, light.on(colours[level], distance)), *spot, 1, dice.uniform(-50, 50)
            )
        )
    return "".join(parts)


def blossoms(light, x, y, radius, dice, colours=BLOOMS, count=40):
    parts = [foliage(light, x, y, radius, dice, dabs=90)]
    for _ in range(count):
        spot = (dice.gauss(x, radius * 0.42), dice.gauss(y - radius * 0.1, radius * 0.3))
        colour = light.on(dice.choice(colours))
        petals = "".join(circle(5 * math.cos(a * 1.257), 5 * math.sin(a * 1.257), 4.2, colour) for a in range(5))
        parts.append(
            placed(
                petals + circle(0, 0, 2, light.on("#fff0b0")),
                *spot,
                radius / 110 * dice.uniform(0.6, 1.3),
                dice.uniform(0, 70),
            )
        )
    return "".join(parts)


def _house(light, x, y, size, dice, distance):
    wall, roof = dice.choice(WALLS), dice.choice(ROOFS)
    width, height = dice.uniform(56, 84), dice.uniform(44, 72)
    parts = [
        rect(0, -height, width, height + 20, light.on(wall, distance)),
        rect(width, -height, 20, height + 20, light.on(shade(wall, 0.24), distance)),
        rect(0, -height, width, 7, light.on(shade(wall, 0.3), distance)),
        polygon(
            [(-6, -height), (8, -height - 20), (width + 10, -height - 20), (width + 26, -height)],
            light.on(roof, distance),
        ),
    ]
    for row in range(int(height // 24)):
        for column in range(int(width // 20)):
            left, top = 7 + column * 20, 13 - height + row * 23
            if light.lamps and dice.random() < 0.55:
                parts += [glow(left + 4, top + 6, 20, 20, LAMP, 0.5), rect(left, top, 9, 12, LAMP)]
            else:
                parts.append(rect(left, top, 9, 12, light.on("#56708c", distance)))
    return placed("".join(parts), x, y, size)


def hill_town(light, shore, dice):
    ridge = [
        (330, shore, True),
        (480, shore - 120),
        (700, shore - 270),
        (900, shore - 370),
        (1100, shore - 400, True),
        (1100, shore, True),
    ]
    parts = [shape(ridge, light.on("#5f9470", 0.3))]
    for row in range(8):
        y, distance = shore - 320 + row * 44, 0.34 - row * 0.04
        x = 860 - row * 68
        while x < WIDTH:
            parts.append(foliage(light, x - 6, y - 26, 40, dice, distance=distance, dabs=18))
            parts.append(_house(light, x, y + dice.uniform(-12, 12), 0.6 + row * 0.055, dice, distance))
            x += dice.uniform(72, 104) + row * 3
    return "".join(parts)


def tower(light, x, y, scale):
    """The lighthouse, standing on (x, y)."""
    white = horizontal((0, light.on("#ffffff")), (0.45, light.on("#f6f1ea")), (1, light.on("#a9b0cc")))
    red = horizontal((0, light.on("#e8705f")), (1, light.on("#9c3c48")))
    iron, outline = light.on("#39445e"), "-78,0 -48,-470 48,-470 78,0"
    bands = "".join(path(f"M-90,{top}q90,16 180,0v74q-90,16 -180,0z", red) for top in (-370, -210))
    rails = "".join(line([(post, -486), (post, -522)], iron, 3) for post in range(-70, 71, 14))
    windows = "".join(rect(-9, top, 18, 32, LAMP if light.lamps else iron, rx=8) for top in (-430, -272))
    parts = [
        polygon(outline, white),
        clipped(polygon(outline, WHITE), bands),
        windows,
        rect(-20, -70, 40, 70, light.on("#56708c"), rx=14),
        polygon("-48,-462 -74,-486 74,-486 48,-462", iron),
        rect(-38, -570, 76, 84, "#fff3c4" if light.lamps else light.on("#bfe2ee"), stroke=iron, stroke_width=5),
        line("-13,-570 -13,-486", iron, 3),
        line("13,-570 13,-486", iron, 3),
        rails,
        line("-72,-522 72,-522", iron, 4),
        path("M-50,-568Q-40,-618 0,-626Q40,-618 50,-568Z", red),
        line("0,-626 0,-660", iron, 4),
        circle(0, -632, 8, iron),
    ]
    if light.lamps:
        beam = horizontal((0, "#fff3c4", 0), (1, "#fff3c4", 0.62))
        parts += [
            blurred(7, polygon("-1100,-760 0,-544 0,-520 -1100,-470", beam)),
            glow(0, -532, 190, 170, "#ffe9a8", 0.9),
        ]
    return placed("".join(parts), x, y, scale)


def _boat(light, x, y, scale, colour):
    rigging = light.on("#56607a")
    return placed(
        ellipse(0, 34, 116, 20, light.on("#16456a"), opacity=0.35)
        + line("10,-20 10,-210", rigging, 4)
        + line("-112,-26 10,-204", rigging, 1.2)
        + line("10,-204 108,-16", rigging, 1.2)
        + polygon("12,-210 50,-198 12,-186", light.on("#e8705f"))
        + rect(14, -72, 66, 60, light.on("#f4f1ea"), rx=5)
        + rect(8, -78, 80, 10, light.on(colour), rx=3)
        + "".join(rect(left, -60, 20, 20, LAMP if light.lamps else "#6f9cba", rx=3) for left in (22, 50))
        + path("M-122,-32Q-20,-10 112,-20L100,24H-78Q-106,4 -122,-32Z", light.on("#fbf8f2"))
        + path("M-104,2Q0,12 104,6L100,24H-78Z", light.on(colour)),
        x,
        y,
        scale,
    )


def gulls(light, dice):
    if light.is_night:
        return ""
    wings = brush("-22,-4 -10,-9 0,2", light.on(WHITE), 4.5) + brush("0,2 11,-10 24,-7", light.on(WHITE), 4.5)
    return "".join(
        placed(wings, dice.uniform(120, 620), dice.uniform(220, 460), dice.uniform(0.6, 1.4), dice.uniform(-20, 20))
        for _ in range(6)
    )


def lantern(light, x, y, scale, colour="#ec6a52"):
    body = (
        vertical((0, tint(colour, 0.15)), (0.5, mix(colour, "#ffe9a0", 0.75)), (1, colour)) if light.lamps else colour
    )
    ribs = "".join(ellipse(0, 30, rx, 27, "none", stroke=shade(colour, 0.25), opacity=0.5) for rx in (8, 17))
    caps = rect(-10, 0, 20, 6, "#6a4034") + rect(-10, 55, 20, 6, "#6a4034") + line("0,61 0,84", colour, 4)
    halo = glow(0, 30, 84, 84, "#ffb870", 0.6) if light.lamps else ""
    return placed(halo + ellipse(0, 30, 24, 27, body) + ribs + caps, x, y, scale)


def lantern_string(light, left, right, y, sag, scale):
    count = 7
    spots = [(left + (right - left) * i / count, y + sag * math.sin(math.pi * i / count)) for i in range(count + 1)]
    colours = ("#ec6a52", "#f2a44e", "#ee7f96")
    lamps = (lantern(light, *spot, scale, colours[i % 3]) for i, spot in enumerate(spots[1:-1]))
    return line(spots, light.on("#4a3c44"), 2 * scale) + "".join(lamps)


def paving(light, top, vanishing, dice, colour="#dccab2"):
    """Flagstones from `top` to the bottom edge, in perspective towards the point `vanishing`."""
    centre, horizon = vanishing
    parts = [rect(-40, top, WIDTH + 80, HEIGHT - top + 40, light.on(shade(colour, 0.2)))]
    y, row = top, 0
    while y < HEIGHT:
        below = y + (y - horizon) * 0.085 + 2
        for column in range(-12, 12):
            left, right = (column + row % 2 / 2) * 0.24, (column + row % 2 / 2) * 0.24 + 0.231
            corners = [
                (centre + k * (v - horizon), v)
                for k, v in ((left, y), (right, y), (right, below - 2), (left, below - 2))
            ]
            parts.append(
                polygon(corners, light.on(mix(colour, dice.choice(("#fff6e4", "#b8a4a0")), dice.uniform(0, 0.5))))
            )
        y, row = below, row + 1
    return "".join(parts)


def _street_lamp(light, x, y):
    iron = light.on("#33404e")
    halo = glow(0, -560, 190, 190, LAMP, 0.75) + glow(0, 10, 300, 80, LAMP, 0.4) if light.lamps else ""
    pane = polygon(
        "-32,-600 32,-600 20,-524 -20,-524", "#fff0c0" if light.lamps else "#dcecf0", stroke=iron, stroke_width=5
    )
    post = polygon("-6,-524 6,-524 9,-90 20,-70 22,0 -22,0 -20,-70 -9,-90", iron)
    return placed(halo + post + pane + polygon("-44,-600 0,-640 44,-600", iron) + circle(0, -644, 7, iron), x, y)


def harbour(light):
    dice, horizon = random.Random(1), 690
    iron = light.on("#f2efe8")
    fence = "".join(rect(x, 1000, 14, 140, iron, rx=5) + circle(x + 7, 998, 12, iron) for x in range(20, WIDTH, 170))
    fence += "".join(rect(-20, y, WIDTH + 40, 8, iron) for y in (1026, 1078))
    mirror = (
        ellipse(
            dice.uniform(400, WIDTH),
            dice.uniform(790, 900),
            dice.uniform(10, 40),
            2.4,
            LAMP if light.lamps else WHITE,
            opacity=0.4,
        )
        for _ in range(90)
    )
    return "".join(
        [
            sky(light, horizon, dice),
            sea(light, horizon, dice),
            islands(light, horizon),
            gulls(light, dice),
            rect(110, 742, 400, 16, light.on("#b5b0b0", 0.2)),
            tower(light, 160, 744, 0.27),
            hill_town(light, 760, dice),
            rect(330, 762, 760, 24, light.on("#b9aca0")),
            *mirror,
            _boat(light, 560, 836, 0.5, "#d0604e"),
            _boat(light, 830, 900, 0.85, "#3f6f9f"),
            _boat(light, 300, 940, 0.95, "#3f9088"),
            paving(light, 1130, (525, horizon), dice),
            fence,
            _street_lamp(light, 900, 1200),
            blossoms(light, 70, 1230, 150, dice),
            blossoms(light, 1010, 1290, 130, dice),
        ]
    )


def lighthouse(light):
    dice, horizon = random.Random(2), 820
    grass = vertical((0, light.on("#a5cc74")), (1, light.on("#3f7d52")))
    cliff = shape("380,1000! 430,900 520,872 700,900! 600,1200! 300,1200!", light.on("#8d8288"))
    cape = shape("-40,1240! 200,1130 400,960 520,868 760,836 1100,850! 1100,1440! -40,1440!", grass)
    track = shape("700,872! 740,872! 700,980 730,1120 860,1440! 400,1440! 560,1140 630,980", light.on("#e6d5b4"))
    posts = [(590 - i * 26 - i * i * 5.5, 920 + i * 26 + i * i * 5, 30 + i * 13) for i in range(8)]
    fence = "".join(rect(x, y - tall, tall / 8, tall, light.on("#f6f1e8"), rx=3) for x, y, tall in posts)
    fence += line([(x + 3, y - tall * 0.75) for x, y, tall in posts], light.on("#e8dfd0"), 5)
    blades = []
    for _ in range(420):
        y = dice.uniform(900, 1420)
        x, tall = (
            dice.choice((dice.uniform(max(-20, 1900 - y * 1.56), 900 - y * 0.36), dice.uniform(420 + y * 0.32, 1070))),
            (y - 820) / 11,
        )
        colour = light.on(dice.choice(("#3f7d52", "#79b060", "#b9d884")))
        blades.append(
            brush([(x, y), (x + tall * 0.1, y - tall * 0.6), (x + tall * 0.4, y - tall)], colour, tall / 9, 0.2)
        )
        if dice.random() < 0.3:
            blades.append(
                circle(x + tall * 0.4, y - tall, tall / 8, light.on(dice.choice((WHITE, "#ffe08a", "#f7b6cc"))))
            )
    return "".join(
        [
            sky(light, horizon, dice),
            sea(light, horizon, dice),
            islands(light, horizon),
            gulls(light, dice),
            _boat(light, 170, 930, 0.3, "#3f6f9f"),
            roughened(cliff, cape, track),
            foliage(light, 980, 790, 120, dice),
            _house(light, 790, 842, 1.6, dice, 0),
            tower(light, 716, 876, 1.08),
            foliage(light, 606, 866, 50, dice),
            fence,
            *blades,
        ]
    )


def beach(light):
    dice, horizon = random.Random(3), 680

    def shoreline(rise):
        edge = [(-40, 1150, True), (200, 1090), (430, 1070), (640, 980), (860, 950), (1100, 860, True)]
        return [(x, y - rise * (1.2 - x / 1800), *rest) for x, y, *rest in edge]

    def below(rise):
        return shoreline(rise) + [(1100, 1440, True), (-40, 1440, True)]

    sand = vertical((0, light.on("#ecd8b4")), (1, light.on("#f8ead0")))
    foam = "".join(
        line(shoreline(rise), light.on(WHITE), width, opacity=0.8)
        for rise, width in ((0, 20), (54, 10), (120, 5), (170, 3))
    )
    shells = (
        ellipse(
            dice.uniform(0, WIDTH),
            dice.uniform(1230, 1400),
            dice.uniform(2, 8),
            3,
            light.on(dice.choice((WHITE, "#e8b0a8", "#b8a48c"))),
        )
        for _ in range(70)
    )
    steps = (
        placed(
            ellipse(0, 0, 9, 18, light.on("#c9ae8a"), opacity=0.7),
            560 + i * 44 + i % 2 * 34,
            1380 - i * 38,
            1 - i * 0.06,
            50,
        )
        for i in range(9)
    )
    headland = shape("560,690! 680,650 820,590 960,560 1100,570! 1100,720! 800,706", light.on("#5f9470", 0.25))
    trees = (
        foliage(light, x, 700 - (x - 600) * 0.2 + dice.uniform(-20, 20), 50, dice, distance=0.22, dabs=24)
        for x in range(820, 1080, 34)
    )
    rocks = "".join(
        shape(
            [(x - r, y, True), (x - r * 0.5, y - r * 0.7), (x + r * 0.3, y - r * 0.8), (x + r, y, True)],
            vertical((0, light.on("#a49a9c")), (1, light.on("#5a5468"))),
        )
        for x, y, r in ((60, 960, 110), (190, 975, 54), (980, 800, 60))
    )
    return "".join(
        [
            sky(light, horizon, dice),
            sea(light, horizon, dice),
            islands(light, horizon),
            gulls(light, dice),
            headland,
            tower(light, 750, 630, 0.24),
            *trees,
            blurred(30, shape(below(130), light.on("#8fe4d8"), opacity=0.6)),
            shape(below(0), light.on("#cdb99c")),
            blurred(10, shape(below(-70), sand)),
            roughened(foam, rocks, amount=26, grain=0.04),
            *shells,
            *steps,
        ]
    )


def _facade(light, side, near, far, dice):
    """A shop front along the street, between two depths."""

    def at(depth, height, inset=0.0):
        return 525 + side * (620 - inset) / depth, 760 + (520 - height) / depth

    def panel(start, end, low, high, fill, **attributes):
        first, last = near + (far - near) * start, near + (far - near) * end
        return polygon([at(first, low), at(last, low), at(last, high), at(first, high)], fill, **attributes)

    haze, top = min(0.5, (near - 1) * 0.085), dice.uniform(1250, 1550)
    wall = shade(dice.choice(WALLS), 0.16 if side < 0 else 0)
    frame = {"stroke": light.on("#7a5a48", haze), "stroke_width": 7 / near}
    glass = vertical((0, "#ffe6a8"), (1, "#f2a860")) if light.lamps else vertical((0, "#b8d8ea"), (1, "#5c7c98"))
    parts = [panel(0, 1, 0, top, light.on(wall, haze)), panel(0, 1, 0, 90, light.on("#b08a78", haze))]
    parts += [
        panel(0, 0.04, 0, top, light.on(shade(wall, 0.2), haze)),
        panel(0, 1, 730, 755, light.on(tint(wall, 0.6), haze)),
    ]
    parts.append(
        polygon(
            [at(near, top), at(far, top), at(far, top, 60), at(near, top, 60)],
            light.on(shade(dice.choice(ROOFS), 0.2), haze),
        )
    )
    for start in (0.14, 0.58):
        for low, high in ((110 if start < 0.5 else 0, 500), (850, 1130)):
            parts += [
                panel(start, start + 0.3, low, high, glass, **frame),
                panel(start, start + 0.15, low, high - 90, "none", **frame),
            ]
    stripe = dice.choice(("#d0604e", "#3f8f86", "#4f7391", "#d9a048"))
    for index in range(8):
        first, last = (near + (far - near) * (0.08 + 0.108 * k) for k in (index, index + 1))
        corners = [
            at(first, 660),
            at(last, 660),
            at(last, 560, 130),
            at(last, 520, 130),
            at(first, 520, 130),
            at(first, 560, 130),
        ]
        parts.append(polygon(corners, light.on(stripe if index % 2 else "#fbf4e6", haze)))
    middle = (near + far) / 2
    parts += [glow(*at(middle, 0, 150), 330 / middle, 110 / middle, LAMP, 0.55)] if light.lamps else []
    parts += [blossoms(light, *at(near + (far - near) * k, 835, 20), 70 / middle, dice, count=14) for k in (0.3, 0.74)]
    parts.append(blossoms(light, *at(middle, 60, 50), 120 / middle, dice, count=18))
    return "".join(parts)


def _shop_sign(light, x, y, scale, name):
    board = rect(
        -36, 0, 72, 50 + 56 * len(name), light.on("#fbf0dc"), rx=10, stroke=light.on("#7a5a48"), stroke_width=6
    )
    return placed(
        board + "".join(text(letter, 0, 68 + 56 * i, 46, light.on("#8a4438")) for i, letter in enumerate(name)),
        x,
        y,
        scale,
    )


def street(light):
    dice, depths = random.Random(5), (1, 1.45, 2.05, 2.9, 4, 5.6)
    fronts = [
        _facade(light, side, near, far, dice)
        for near, far in reversed(list(zip(depths, depths[1:])))
        for side in (-1, 1)
    ]
    strings = [
        lantern_string(light, 525 - 620 / d, 525 + 620 / d, 760 - 720 / d, 110 / d, 1.5 / d) for d in (4, 2.7, 1.8, 1.2)
    ]
    return "".join(
        [
            sky(light, 760, dice),
            sea(light, 760, dice),
            tower(light, 560, 790, 0.16),
            rect(500, 788, 200, 8, light.on("#a8a4a8")),
            paving(light, 850, (525, 760), dice),
            polygon("414,850 470,850 330,1440 -40,1440 -40,1230", "#3a2c60", opacity=0.16),
            *fronts,
            _shop_sign(light, 790, 500, 0.6, "麵包"),
            _shop_sign(light, 150, 330, 0.95, "拾頁"),
            *strings,
        ]
    )


def garden(light):
    dice, horizon = random.Random(6), 700
    lawn = rect(-40, 860, WIDTH + 80, 600, vertical((0, light.on("#a5cc74")), (1, light.on("#4f8d56"))))
    walk = clipped(
        polygon("450,860 600,860 900,1440 150,1440", WHITE), paving(light, 860, (525, horizon), dice, "#e8d8c4")
    )
    fence = "".join(rect(x, 790, 12, 80, light.on("#faf6ee"), rx=6) for x in range(0, WIDTH, 26)) + rect(
        0, 812, WIDTH, 8, light.on("#ece6dc")
    )
    arch = [(525 + 330 * math.cos(a / 10), 520 - 330 * math.sin(a / 10)) for a in range(0, 32, 2)]
    arch = [(855, y) for y in range(1000, 560, -80)] + arch + [(195, y) for y in range(560, 1040, 80)]
    hydrangea = ("#8fa8ec", "#b7a0e8", "#cdd8fa", "#f0b8dc")
    beds = [(525 + side * (190 + i * 74), 890 + i * i * 19 + i * 20, 60 + i * 26) for i in range(5) for side in (-1, 1)]
    return "".join(
        [
            sky(light, horizon, dice),
            sea(light, horizon, dice),
            islands(light, horizon),
            tower(light, 640, 740, 0.14),
            *(_house(light, x, 830, 0.8, dice, 0.2) for x in range(0, WIDTH, 95)),
            lawn,
            fence,
            walk,
            foliage(light, 10, 640, 210, dice, dabs=200),
            foliage(light, 1060, 660, 200, dice, dabs=200),
            line(arch, light.on("#faf6ee"), 16),
            *(blossoms(light, x + dice.uniform(-14, 14), y, 68, dice, count=16) for x, y in arch),
            *(blossoms(light, *bed, dice, hydrangea, 70) for bed in beds),
        ]
    )
