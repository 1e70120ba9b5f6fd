"""One standing figure, of which every character is a variation."""

import math

from . import clothes, face
from .cat import cat
from .hair import Hair
from .svg import WHITE, circle, group, masked, placed, rect, vertical

WIDTH, HEIGHT = 832, 1536
FACE_BOX = (288, 246, 256, 212)  # left, top, width and height of all that an expression changes
FACE_CENTRE_Y = 300
# The cat on the story's sheet: its scale, and how far down it sits, paws at the height of a counter or a sill.
CAT_SCALE, CAT_DROP = 0.42, 880
CAT_FACE = (-132, 280, 132, 450)  # left, top, right and bottom of all that an expression changes, in its own units


class Figure:
    def __init__(self, look):
        self.look = look
        self.is_cat = look.get("cat", False)
        if not self.is_cat:
            hair = Hair(look["hair"])
            self.below = self._tilted(hair.back()) + self._leaning(clothes.body(look)) + hair.tail()
            self.head = face.head(look, hair.shadow(face.skin_shadow(look["skin"])))
            self.hair = hair.front()

    def drawing(self, expression="no", lids=1):
        """The figure around x = 0."""
        look, mood = self.look, face.EXPRESSIONS[expression]
        if self.is_cat:
            return cat(mood, lids)
        brows = face.brows(look, mood)
        extras = "".join(getattr(clothes, name)(look[name]) for name in ("glasses", "earring") if name in look)
        mole = circle(*look["mole"], 2.2, face.skin_line(look["skin"])) if "mole" in look else ""
        features = face.features(look, mood, lids) + mole + brows
        return self.below + self._tilted(self.head + features + extras + self.hair + group(brows, opacity=0.45))

    def sheet(self, expression="no", lids=1):
        """The figure on its sheet, fading out at the bottom edge."""
        fade = rect(0, 0, WIDTH, HEIGHT, vertical((0.93, WHITE), (1, WHITE, 0)))
        return masked(fade, placed(self.staged(expression, lids), WIDTH / 2))

    def staged(self, expression="no", lids=1):
        """The figure as its sheet has it, around x = 0: a person fills it, the cat sits small at its foot."""
        drawing = self.drawing(expression, lids)
        return placed(drawing, 0, CAT_DROP, CAT_SCALE) if self.is_cat else drawing

    @property
    def face_box(self):
        """Where on the sheet all that an expression changes lies: left, top, width and height."""
        if not self.is_cat:
            return FACE_BOX
        left, top, right, bottom = CAT_FACE
        return (
            round(WIDTH / 2 + left * CAT_SCALE),
            round(CAT_DROP + top * CAT_SCALE),
            math.ceil((right - left) * CAT_SCALE),
            math.ceil((bottom - top) * CAT_SCALE),
        )

    def portrait(self, expression, x, y, scale, angle=0, lids=1):
        """The figure with the middle of its face at (x, y)."""
        drawing = placed(self.drawing(expression, lids), 0, -FACE_CENTRE_Y)
        return placed(drawing, x, y, scale * (0.8 if self.is_cat else 1), angle)

    def _leaning(self, drawing):
        """The shoulders answer the tilt of the head, which loosens the pose."""
        return group(drawing, transform=f"rotate({self.look['tilt'] * -0.4:.1f} 0 500) scale(0.95 1)")

    def _tilted(self, drawing):
        return group(drawing, transform=f"rotate({self.look['tilt']} 0 440)")
