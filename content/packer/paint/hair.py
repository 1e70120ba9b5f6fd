"""Hair as layers of tapering locks that fan out from a parting."""

import math
import random

from .svg import bezier, brush, edges, glow, group, mix, polygon, shade, shape, swell, symmetric, tint, vertical

STEPS = 22


def _on_skull(x, y):
    """Presses a point that stands off the top of the head back towards it."""
    reach = math.hypot(x / 146, min(y - 245, 0) / 162)
    if y >= 245 or reach <= 0.85:
        return x, y
    pressed = 0.85 + 0.2 * math.tanh((reach - 0.85) / 0.26)
    share = 1 + (pressed / reach - 1) * min((245 - y) / 70, 1)
    return x * share, 245 + (y - 245) * share


class Hair:
    def __init__(self, style):
        self.style = style
        self.random = random.Random(style["seed"])
        colour = style["colour"]
        self.ink = shade(colour, 0.62)
        self.light = mix(tint(colour, 0.55), style["sheen"], 0.4)
        self.lit = vertical((0, tint(colour, 0.14)), (0.4, colour), (1, shade(colour, 0.24)), between=(50, 400))
        self.mid = vertical((0, colour), (0.5, shade(colour, 0.2)), (1, shade(colour, 0.34)), between=(50, 440))
        self.dark = vertical((0, shade(colour, 0.3)), (1, shade(colour, 0.52)), between=(150, 520))
        self.under = self._fringe_locks(8, 12)
        self.fringe = self._fringe_locks(7, 0)
        self.sides = self._side_locks()

    def back(self):
        length = self.style["back"]
        mass = symmetric([(0, 80), (100, 116), (142, 220), (134, 330), (104, length - 50), (0, length - 30)])
        locks = []
        for side in (-1, 1):
            for index in range(5):
                tip = (side * (158 - index * 19 + self._jitter(8)), length - (4 - index) ** 2 * 6 + self._jitter(14))
                waist = (side * (120 - index * 14), tip[1] - 70)
                locks.append(self._lock([(side * 60, 120), (side * (190 - index * 16), 190), waist, tip], 52))
        return shape(mass, self.dark) + "".join(self._painted(lock, self.dark, shine=False) for lock in locks)

    def tail(self):
        """Long hair, tied and brought forward over one shoulder."""
        if not self.style.get("tail"):
            return ""
        tips = [(196, 900), (112, 880), (176, 960), (140, 990), (156, 930)]
        locks = [self._lock([(96, 400), (92, 560), (x + 70, 660), (x, y)], 50) for x, y in tips]
        ribbon = shape("88,516! 126,500! 138,524! 98,542!", self.style["tail"], stroke=self.ink, stroke_width=2)
        return "".join(self._painted(lock, self.mid, shine=False) for lock in locks) + ribbon

    def front(self):
        part = self.style["part"]
        cap = [(-140, 270, True), (-140, 186), (-92, 100), (0, 70), (92, 100), (140, 186), (140, 270, True)]
        cap += [(part + 70, 200), (part, 160, True), (part - 70, 200)]
        return (
            "".join(self._painted(lock, self.mid, shine=False) for lock in self._tufts())
            + shape(cap, self.mid)
            + "".join(self._painted(lock, self.mid, shine=False) for lock in self.under)
            + "".join(self._painted(lock, self.lit) for lock in self.sides + self.fringe + self._crown_locks())
            + glow(-36, 150, 86, 52, self.light, 0.3)
            + self._strays()
        )

    def shadow(self, colour):
        """What the fringe casts on the face."""
        shapes = (polygon(left + right[::-1], colour) for _, left, right in self.under + self.fringe + self.sides)
        return group(*shapes, shape("-130,100! 130,100! 130,240! 0,205 -130,240!", colour), transform="translate(4 13)")

    def _jitter(self, reach):
        return self.random.uniform(-reach, reach)

    def _lock(self, controls, width, peak=0.5, loose=False):
        wave, phase = self.style.get("wave", 0), self.random.uniform(0, 1.6) + (controls[3][0] > 0) * math.pi
        spine = []
        for step in range(STEPS + 1):
            t = step / STEPS
            x, y = bezier(controls, t) if loose else _on_skull(*bezier(controls, t))
            spine.append((x + wave * t * t * math.sin(t * 8 + phase), y))
        return (spine, *edges(spine, lambda t: width * swell(t, peak)))

    def _fringe_locks(self, count, extra):
        style, locks = self.style, []
        part, gap = style["part"], style["gap"]
        for index in range(count):
            x = -112 + 224 * index / (count - 1) + self._jitter(7)
            away = math.copysign(1, x - part)
            near = math.exp(-(((x - part) / 46) ** 2))
            over_eye = math.exp(-(((abs(x) - 62) / 30) ** 2))
            y = style["fringe"] + extra + self._jitter(13) - over_eye * 24 - near * gap * 0.5
            y -= style.get("lift", 0) * (x > part)
            tip = x + away * near * gap + style["sweep"] * (1 - abs(x) / 150)
            root = (part + (x - part) * 0.08, 104 + self._jitter(6))
            bow = x * 1.22 + away * near * gap * 0.4 - style["sweep"] * 0.5 + self._jitter(9)
            controls = [root, (part + (x - part) * 0.8, 92 + near * 20), (bow, y - 105), (tip, y)]
            locks.append((abs(x - part), self._lock(controls, 50 + self._jitter(8), 0.55)))
            if not extra:
                wisp = [*controls[:3], (tip + self._jitter(26), y + 10 + self._jitter(12))]
                locks.append((abs(x - part) + 1, self._lock(wisp, 15, 0.6)))
        return [lock for _, lock in sorted(locks, reverse=True)]

    def _side_locks(self):
        part, length, flick = self.style["part"], self.style["sides"], self.style["flick"]
        tips = [(150 + flick, length - 62, 160), (136 + flick * 0.6, length - 28, 166), (110, length, 160)]
        return [
            self._lock([(part, 92), (side * 135, 46), (side * bow, 200), (side * x, y + self._jitter(12))], 44, 0.6)
            for side in (-1, 1)
            for x, y, bow in tips
        ]

    def _crown_locks(self):
        part, flick = self.style["part"], self.style["flick"]
        tips = [(160 + flick, 238, 46), (152 + flick, 186, 36), (112, 232, 40)]
        locks = []
        for side in (-1, 1):
            for x, y, width in tips:
                tip = (side * (x + self._jitter(6)), y + self._jitter(14))
                rise = (part + side * 62, 42 + (160 - x) * 0.7)
                locks.append(self._lock([(part, 104), rise, (side * (x - 22 - flick), y - 105), tip], width))
        return locks

    def _tufts(self):
        locks = []
        for index in range(self.style["tufts"]):
            angle = -1.25 + 2.5 * (index + 0.5) / self.style["tufts"] + self._jitter(0.1)
            bend = math.copysign(0.2, angle)
            polar = [
                (100, angle - bend),
                (150, angle - bend),
                (160 + self.style["flick"] * 0.5, angle),
                (172 + self.style["flick"], angle + bend),
            ]
            controls = [(r * math.sin(a) * 0.92, 240 - r * math.cos(a)) for r, a in polar]
            locks.append(self._lock(controls, 40, 0.4, loose=True))
        return locks

    def _strays(self):
        part, strands = self.style["part"], []
        for side in (-1, 1):
            x = side * (150 + self._jitter(10))
            strands.append(
                brush([(part, 84), (x * 0.45, 76), (x * 0.92, 140), (x * 1.14, 236)], self.style["colour"], 2.6)
            )
            strands.append(brush([(x * 0.5, 130), (x * 0.78, 220), (x * 0.72, 330)], self.light, 1.6, opacity=0.6))
        return "".join(strands)

    def _painted(self, lock, fill, shine=True):
        spine, left, right = lock
        marks = [polygon(left + right[::-1], fill)]
        marks.append(polygon(spine[9:] + right[:8:-1], self.ink, opacity=0.13))
        for edge, start in ((left, 9), (right, 6)):
            outer, inner = edges(edge[start:], lambda t: 2.3 * swell(t * 0.93, 0.7))
            marks.append(polygon(outer + inner[::-1], self.ink, opacity=0.8))
        if shine:
            marks.append(self._shine(spine, left, right))
        return "".join(marks)

    def _shine(self, spine, left, right):
        """Streaks where the lock crosses the ring of light round the head."""
        ring = min(range(3, STEPS - 3), key=lambda i: abs(spine[i][1] - (186 - spine[i][0] ** 2 / 640)))
        streaks = []
        for across in (0.22, 0.42, 0.62):
            reach = self.random.choice((1, 2, 2))
            rows = range(ring - reach, ring + reach + 1)
            track = [[a + (b - a) * across for a, b in zip(left[i], right[i])] for i in rows]
            streaks.append(brush(track, self.light, math.dist(left[ring], right[ring]) * 0.15, opacity=0.62))
        return "".join(streaks)
