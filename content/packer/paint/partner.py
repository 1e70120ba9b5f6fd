"""The figures in the wardrobe. Each man has the head, face and hair of his portrait, drawn small on the wardrobe's
canvas, over a body of his own build; the clothes are the same for all of them and cut so that the broadest wears them
as well as the slightest. He stands a little taller than the player's figure, who is drawn the same way."""

from dataclasses import dataclass

from ..recipe import ContentError
from . import clothes, face
from .hair import Hair
from .svg import GOLD, circle, edge, ellipse, gloss, group, line, path, rect, shade, shape, tint

# Where a point of the portrait lands: its head is made rounder, as the wardrobe's figures have them.
SCALE_X, SCALE_Y = 0.63, 0.474
TOP = 50  # the top of his head; the portrait's is at 110
FEATURES = (0.62, 0.54)
UNDERSHIRT = "#f4efe8"


def _small(body, breadth=1.0, top=TOP):
    return group(body, transform=f"translate(150 {top}) scale({SCALE_X * breadth:.4f} {SCALE_Y}) translate(0 -110)")


def _at(x, y, top=TOP):
    return 150 + x * SCALE_X, top + (y - 110) * SCALE_Y


@dataclass(frozen=True)
class Build:
    neck: float
    arm: float
    breadth: float  # his head's width against his portrait's


BUILDS = {
    "slight": Build(neck=23, arm=19, breadth=0.97),
    "lean": Build(neck=26, arm=22, breadth=1.0),
    "sturdy": Build(neck=29, arm=25, breadth=1.02),
    "broad": Build(neck=32, arm=28, breadth=1.04),
}

# Every arm runs from within the sleeve to the same wrist, so that one sleeve fits them all; a build is its width.
UPPER_ARM, WRIST = (65, 300), (69, 386)


class Partner:
    """One figure's parts, by slot: a man's, or with the slots "m" the player's, whose hair is worn apart from her
    figure and so casts no shadow on her face. `top` is the top of the head."""

    def __init__(self, look, slots="p", top=TOP):
        self.look, self.slots, self.top = look, slots, top
        self.build = BUILDS[look["avatar"]["build"]]
        self.mood = face.EXPRESSIONS[look["avatar"]["mood"]]
        # In the portrait's order, so that his hair falls as it does there.
        hair = Hair(look["hair"])
        self.back, self.tail = hair.back(), hair.tail()
        self.front = hair.front()
        self.shadow = hair.shadow(face.skin_shadow(look["skin"])) if slots == "p" else ""

    def parts(self):
        return [
            (f"{self.slots}_body", self.body()),
            (f"{self.slots}_eyes_open", self.eyes(1)),
            (f"{self.slots}_eyes_close", self.eyes(0)),
        ]

    def hair(self):
        brows = group(face.brows(self.look, self.mood), opacity=0.45)
        return [
            (f"{self.slots}_hair_back", self._head(self.back)),
            (f"{self.slots}_hair_front", self._head(self.front + brows) + self._tail()),
        ]

    def body(self):
        look, build = self.look, self.build
        skin, ink = look["skin"], face.skin_line(look["skin"])
        marks = clothes.earring(look["earring"]) if "earring" in look else ""
        marks += circle(*look["mole"], 2.6, ink) if "mole" in look else ""
        head = face.head(look, self.shadow) + face.brows(look, self.mood) + face.cheeks(self.mood) + marks
        mouth = self._feature(face.mouth(look, self.mood.mouth), 0, 421)
        return (
            _legs(skin, ink)
            + _torso()
            + _arms(skin, ink, build.arm)
            + _neck(skin, ink, build.neck)
            + self._head(head)
            + mouth
        )

    def eyes(self, lids):
        look = self.look
        pair = "".join(
            self._feature(face.eye(look, self.mood, lids, side), face.EYE_X * side, face.EYE_Y, side, -look["slant"])
            for side in (1, -1)
        )
        return pair + (self._head(clothes.glasses(look["glasses"])) if "glasses" in look else "")

    def _feature(self, drawing, x, y, mirror=1, angle=0):
        """An eye or the mouth at its place on his head, which keeps more of its height than the head does."""
        x, y = _at(x * self.build.breadth, y, self.top)
        scale = f"scale({FEATURES[0] * mirror} {FEATURES[1]})"
        return group(drawing, transform=f"translate({x:.1f} {y:.1f}) {scale} rotate({angle})")

    def _head(self, body):
        return _small(body, self.build.breadth, self.top)

    def _tail(self):
        """Long hair tied low, brought forward over his left shoulder."""
        if not self.tail:
            return ""
        return group(self.tail, transform="translate(206 214) scale(0.3 0.26) translate(-96 -400)")


def _legs(skin, ink):
    return "".join(line(f"{x},412 {x},556", ink, 28) + line(f"{x},412 {x},556", skin, 24) for x in (132, 168))


def _torso():
    return shape("128,238 92,248! 96,412! 204,412! 208,248! 172,238", UNDERSHIRT, **edge(UNDERSHIRT))


def _arms(skin, ink, width):
    (x0, y0), (x1, y1) = UPPER_ARM, WRIST
    arms = ""
    for side in (-1, 1):
        top, wrist = (150 + side * x0, y0), (150 + side * x1, y1)
        limb = f"{top[0]},{top[1]} {wrist[0]},{wrist[1]}"
        # The arm's fill runs over the hand's top edge, which joins them.
        arms += line(limb, ink, width + 4) + _hand(*wrist, side, width, skin, ink) + line(limb, skin, width)
    return arms


def _hand(x, y, side, width, skin, ink):
    """A loose fist below the wrist, its thumb to the front."""
    outer, inner = x + side * width / 2, x - side * width / 2
    outline = [(outer, y - 4), (outer + side * 1.5, y + 10), (x, y + 19), (inner - side, y + 12),
               (inner - side * 3, y + 4), (inner, y - 4)]  # fmt: skip
    knuckles = line([(inner - side * 1.5, y + 9), (x, y + 11)], ink, 1.5, opacity=0.6)
    return shape(outline, skin, stroke=ink, stroke_width=2) + knuckles


def _neck(skin, ink, width):
    left = 150 - width / 2
    throat = rect(left, 190, width, 58, skin) + line(f"{left},196 {left},244", ink, 2) + line(
        f"{left + width},196 {left + width},244", ink, 2)  # fmt: skip
    return throat + ellipse(150, 214, width / 2, 8, face.skin_shadow(skin), opacity=0.6)


# The clothes that every partner wears.


def _sleeves(colour, long):
    """Cut round the arms' line: short ones flare, long ones end at the wrist with a cuff."""
    sleeves = ""
    for side in (-1, 1):
        def at(x, y):
            return f"{150 + side * x},{y}"

        if long:
            outline = f"{at(56, 240)}! {at(90, 292)} {at(92, 384)}! {at(50, 388)}! {at(44, 300)}"
            cuff = line(f"{at(91, 376)} {at(51, 380)}", shade(colour, 0.3), 3)
        else:
            outline = f"{at(58, 242)}! {at(82, 286)} {at(89, 318)}! {at(48, 326)}! {at(44, 290)}"
            cuff = ""
        sleeves += shape(outline, gloss(colour), **edge(colour)) + cuff
    return sleeves


def _body_of(colour, hem=422):
    return shape(f"126,236 88,246! 94,300 96,{hem}! 204,{hem}! 206,300 212,246! 174,236 150,250", gloss(colour),
                 **edge(colour))  # fmt: skip


def tee(colour):
    neck = path("M126,237 Q150,262 174,237", "none", stroke=shade(colour, 0.25), stroke_width=3)
    return _sleeves(colour, False) + _body_of(colour) + neck


def uniform(colour, epaulettes):
    jacket = _sleeves(colour, True) + _body_of(colour, 430)
    collar = shape("126,236! 150,272! 174,236! 166,232 150,256 134,232", tint(colour, 0.15), **edge(colour))
    seam = line("150,272 150,428", shade(colour, 0.35), 2.5)
    buttons = "".join(
        circle(160, y, 4.5, GOLD, stroke=shade(GOLD, 0.4), stroke_width=1.5) for y in (292, 330, 368, 406)
    )
    trim = "".join(rect(x, 242, 34, 9, GOLD, rx=4) for x in (86, 180)) if epaulettes else ""
    pocket = "" if epaulettes else rect(106, 300, 28, 22, shade(colour, 0.12), rx=3) + line("114,300 114,288", GOLD, 3)
    return jacket + collar + seam + buttons + trim + pocket


def trousers(colour):
    legs = "104,408! 196,408! 202,560! 156,560! 150,446! 144,560! 98,560!"
    return shape(legs, gloss(colour), **edge(colour)) + line("150,412 150,448", shade(colour, 0.3), 2)


def boots(colour):
    return "".join(
        shape(f"{x - 22},548! {x + 20},548! {x + 26},568 {x + 22},576! {x - 26},576! {x - 28},566", gloss(colour),
              **edge(colour)) for x in (124, 176))  # fmt: skip


def cap(colour):
    crown = shape("64,100! 70,44 150,16 230,44 236,100!", gloss(colour), **edge(colour))
    seams = line("150,18 150,96", shade(colour, 0.2), 2) + line("106,30 96,98", shade(colour, 0.2), 2)
    peak = shape("62,96! 150,112 238,96! 246,108! 150,132 54,108!", shade(colour, 0.12), **edge(colour))
    return crown + seams + peak + circle(150, 18, 5, shade(colour, 0.25))


def coat(colour):
    sleeves = _sleeves(colour, True)
    panels = "".join(
        shape(f"{150 + s * 18},240! {150 + s * 64},246! {150 + s * 70},300 {150 + s * 72},448! {150 + s * 16},448!",
              gloss(colour), **edge(colour)) for s in (-1, 1))  # fmt: skip
    lapels = "".join(
        shape(f"{150 + s * 16},238! {150 + s * 38},236! {150 + s * 30},300! {150 + s * 16},330!", tint(colour, 0.12),
              **edge(colour)) for s in (-1, 1))  # fmt: skip
    buttons = "".join(circle(126, y, 4, shade(colour, 0.4)) for y in (350, 392))
    return sleeves + panels + lapels + buttons


def scarf(colour):
    wrap = shape("118,226! 150,240 182,226! 190,250! 150,266 110,250!", gloss(colour), **edge(colour))
    end = shape("160,250! 184,248! 190,330! 164,334!", gloss(colour), **edge(colour))
    fringe = "".join(line(f"{x},332 {x + 1},342", shade(colour, 0.3), 2.5) for x in (168, 176, 184))
    return end + fringe + wrap


# Thumbnail boxes of his parts, on his taller canvas.
HEAD, TORSO, LEGS, FEET = (30, -6, 240, 240), (25, 206, 250, 250), (50, 390, 200, 200), (80, 520, 140, 80)
WHOLE = (0, 0, 300, 600)


def items(characters):
    """Each main character's figure and hair, which only he wears, and the clothes that they all do."""
    worn = {
        "pav_top_01": ([("p_top", tee("#fdfaf4"))], TORSO),
        "pav_bottom_01": ([("p_bottom", trousers("#4a5670"))], LEGS),
        "pav_shoes_01": ([("p_shoes", boots("#5a4038"))], FEET),
        "pav_cap_01": ([("p_hat", cap("#4f78b8"))], (30, -4, 240, 130)),
        "pav_coat_01": ([("p_outer", coat("#8c7060"))], TORSO),
        "pav_scarf_01": ([("p_accessory", scarf("#6f9470"))], (90, 210, 120, 130)),
        "pav_uniform_1": ([("p_top", uniform("#2f4a7a", True))], TORSO),
        "pav_uniform_2": ([("p_top", uniform("#6f9470", False))], TORSO),
    }
    for each in characters:
        if "avatar" not in each.look:
            raise ContentError(f"character {each.code} has no figure for the wardrobe (look.avatar)")
        partner = Partner(each.look)
        worn[f"pav_body_{each.code}"] = (partner.parts(), WHOLE)
        worn[f"pav_hair_{each.code}"] = (partner.hair(), HEAD)
    return worn
