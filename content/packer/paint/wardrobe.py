"""The avatars' wardrobe: small figures of layered parts on a canvas of 300 x 600, one part a slot, and the room's
furniture. The player's slots begin with "m_", the partners' with "p_" (their figures are in partner.py); every part of
an item is drawn on the whole canvas, so that parts of different items line up."""

from .partner import Partner
from .svg import GOLD, WHITE, circle, edge, ellipse, gloss, group, line, path, polygon, rect, shade, tag, tint, vertical

WIDTH, HEIGHT = 300, 600


# The player's figure, which every part is drawn against, is drawn as the partners' are, a little shorter.
PLAYER_TOP = 62
HEROINE = {
    "avatar": {"build": "slight", "mood": "sm"},
    "skin": "#fde6d6",
    "eye_height": 1.06,
    "slant": -2,
    "tilt": 0,
}
# Her hair, short or long, in the portraits' terms; its colour is the item's.
HAIR_STYLES = {
    False: {"sheen": "#ffe6d8", "seed": 21, "part": 22, "gap": 34, "sweep": 14, "fringe": 292, "sides": 468,
            "back": 520, "flick": -10, "tufts": 0, "wave": 2},
    True: {"sheen": "#e8dcff", "seed": 23, "part": -26, "gap": 38, "sweep": -10, "fringe": 300, "sides": 600,
           "back": 860, "flick": -14, "tufts": 0, "wave": 5},
}  # fmt: skip


def _heroine(eyes, hair, long):
    return HEROINE | {"eyes": eyes, "hair": HAIR_STYLES[long] | {"colour": hair}}


def player_figure(eyes):
    """Her body, face and eyes; the hair of the look only colours her brows and lashes."""
    return Partner(_heroine(eyes, "#5a4038", False), "m", PLAYER_TOP).parts()


def player_hair(colour, long):
    return Partner(_heroine("#7a5a48", colour, long), "m", PLAYER_TOP).hair()


# Clothes.


def top(colour, stripes=False):
    w = 56
    shirt = path(f"M{150 - w},248 Q150,232 {150 + w},248 L{170 + w},330 L{150 + w - 4},336 L{148 + w},420 "
                 f"L{152 - w},420 L{154 - w},336 L{130 - w},330Z", gloss(colour), **edge(colour))  # fmt: skip
    collar = path("M128,240 L150,270 L172,240", "none", stroke=WHITE, stroke_width=6)
    bands = "".join(rect(152 - w, y, 2 * w - 4, 8, tint(colour, 0.7), opacity=0.8) for y in (290, 330, 370)) if stripes else ""
    return shirt + bands + collar


def skirt(colour, long=False):
    hem = 540 if long else 480
    return path(f"M96,400 L204,400 L{236 if long else 226},{hem} Q150,{hem + 16} {64 if long else 74},{hem}Z",
                gloss(colour), **edge(colour)) + line(f"110,420 {92 if long else 96},{hem - 10}", shade(colour, 0.2), 2)


def trousers(colour):
    legs = path("M96,400 L204,400 L200,560 L156,560 L150,450 L144,560 L100,560Z", gloss(colour), **edge(colour))
    return legs


def shoes(colour):
    return ellipse(130, 566, 24, 12, gloss(colour), **edge(colour)) + ellipse(170, 566, 24, 12, gloss(colour),
                                                                               **edge(colour))  # fmt: skip


def cardigan(colour):
    sides = "".join(
        path(f"M{150 + s * 8},252 L{150 + s * 62},252 L{150 + s * 84},332 L{150 + s * 66},336 L{150 + s * 62},426 "
             f"L{150 + s * 8},426Z", gloss(colour), **edge(colour)) for s in (-1, 1))  # fmt: skip
    buttons = "".join(circle(140, y, 4, GOLD) for y in (300, 340, 380))
    return sides + buttons


def hat(colour):
    brim = ellipse(150, 78, 130, 26, gloss(colour), **edge(colour))
    crown = path("M84,78 Q90,10 150,8 Q210,10 216,78Z", gloss(colour), **edge(colour))
    band = path("M86,66 Q150,52 214,66 L214,78 Q150,66 86,78Z", "#d9688a")
    return brim + crown + band


def ribbon(colour):
    wings = polygon("214,92 254,70 256,118", gloss(colour), **edge(colour)) + polygon(
        "214,92 178,70 176,118", gloss(colour), **edge(colour))  # fmt: skip
    return wings + circle(216, 94, 12, shade(colour, 0.1), **edge(colour))


def scarf(colour):
    return path("M104,236 Q150,262 196,236 L198,256 Q150,284 102,256Z", gloss(colour), **edge(colour)) + rect(
        164, 250, 22, 70, gloss(colour), rx=8, **edge(colour))  # fmt: skip


# The room.


def table(colour):
    top_ = ellipse(110, 40, 100, 26, gloss(colour), **edge(colour))
    leg = rect(100, 60, 20, 120, shade(colour, 0.2)) + ellipse(110, 182, 50, 10, shade(colour, 0.3))
    return document(220, 200, leg + top_ + ellipse(90, 30, 24, 8, WHITE, opacity=0.6))


def plant(colour):
    leaves = "".join(
        path(f"M80,150 Q{80 + dx},{90 + dy} {80 + dx * 1.6},{40 + dy}", "none", stroke=colour, stroke_width=16)
        for dx, dy in ((-40, 10), (0, -10), (40, 10), (-20, 30), (24, 24)))  # fmt: skip
    pot = path("M44,150 L116,150 L104,220 L56,220Z", gloss("#c98a5a"), **edge("#c98a5a"))
    return document(160, 230, leaves + pot)


def frame(colour):
    picture = rect(20, 20, 140, 100, vertical((0, "#bfe0f2"), (1, "#fbe6c8"))) + circle(120, 50, 14, "#f6d06a")
    hills = path("M20,120 Q70,70 110,120Z", "#8fbf8a")
    return document(180, 140, rect(8, 8, 164, 124, gloss(colour), rx=6, **edge(colour)) + picture + hills)


def rug(colour):
    body_ = ellipse(160, 60, 150, 52, gloss(colour), **edge(colour))
    rings = ellipse(160, 60, 110, 36, "none", stroke=tint(colour, 0.6), stroke_width=6)
    return document(320, 124, body_ + rings)


def shell(colour):
    fan = path("M70,120 L10,50 Q70,-10 130,50Z", gloss(colour), **edge(colour))
    ribs = "".join(line(f"70,118 {x},{30 if 30 < x < 110 else 50}", shade(colour, 0.2), 2) for x in (20, 45, 70, 95, 120))
    return document(140, 130, fan + ribs)


def document(width, height, body_, view=None):
    attributes = {"xmlns": "http://www.w3.org/2000/svg", "width": width, "height": height}
    if view:
        attributes["viewBox"] = " ".join(str(value) for value in view)
    return tag("svg", body_, **attributes)


def sheet(parts):
    """The parts side by side, one canvas each, and the atlas that finds them."""
    body_ = "".join(group(drawing, transform=f"translate({index * WIDTH} 0)") for index, (_, drawing) in enumerate(parts))
    frames = {
        f"{slot}.png": {
            "frame": {"x": index * WIDTH, "y": 0, "w": WIDTH, "h": HEIGHT},
            "spriteSourceSize": {"x": 0, "y": 0, "w": WIDTH, "h": HEIGHT},
        }
        for index, (slot, _) in enumerate(parts)
    }
    return document(WIDTH * len(parts), HEIGHT, body_), {"frames": frames}


def thumbnail(parts, box, size=160):
    """The parts within `box` (left, top, width, height), on a soft round ground, with the eyes open."""
    ground = circle(box[0] + box[2] / 2, box[1] + box[3] / 2, min(box[2], box[3]) * 0.48, "#fff4ec")
    shown = "".join(drawing for slot, drawing in parts if not slot.endswith("_eyes_close"))
    return document(size, size, ground + shown, box)


# The catalogue: code -> (parts by slot, thumbnail box). Room things are one picture.

HEAD, TORSO, LEGS, FEET, WHOLE = (40, 0, 220, 220), (60, 210, 180, 220), (50, 380, 200, 200), (90, 520, 120, 80), (
    0, 0, WIDTH, HEIGHT)  # fmt: skip


def items():
    """The player's clothes, and the room's things."""
    player = {
        "mav_body_01": (player_figure("#7a5a48"), WHOLE),
        "mav_hair_01": (player_hair("#6b4a3a", False), HEAD),
        "mav_hair_02": (player_hair("#3e3450", True), (30, 0, 240, 340)),
        "mav_top_01": ([("m_top", top("#f3ede2"))], TORSO),
        "mav_top_02": ([("m_top", top("#8fb8e8", stripes=True))], TORSO),
        "mav_bottom_01": ([("m_bottom", skirt("#9a8fc8"))], LEGS),
        "mav_bottom_02": ([("m_bottom", trousers("#5d6e8a"))], LEGS),
        "mav_shoes_01": ([("m_shoes", shoes("#c0705a"))], FEET),
        "avatar_hat": ([("m_hat", hat("#eccf94"))], (10, 0, 280, 140)),
        "avatar_ribbon": ([("m_hair_acc", ribbon("#e87f9c"))], (160, 50, 110, 110)),
        "avatar_dress": ([("m_top", top("#8fb8e8")), ("m_bottom", skirt("#8fb8e8", long=True))], (40, 220, 220, 340)),
        "mav_outer_01": ([("m_outer", cardigan("#f2c28f"))], TORSO),
        "mav_scarf_01": ([("m_accessory", scarf("#d9688a"))], (90, 220, 120, 110)),
    }  # fmt: skip
    room = {
        "rav_table_01": table("#b7865a"),
        "rav_plant_01": plant("#6f9470"),
        "rav_frame_01": frame("#d2ac66"),
        "rav_rug_01": rug("#d9688a"),
        "rav_shell_01": shell("#f2c2b0"),
    }
    return player, room


# Backgrounds of the room: code -> the place whose picture it is, its floor cleared for the figures.
BACKGROUNDS = {"rav_bg_01": "room_post_day", "rav_bg_02": "room_cafe_night"}


# The town's other players, as the sandbox knows them: code -> (hair, its length, eyes, top, stripes).
NEIGHBOURS = {
    "H0000101": ("#3e3450", False, "#4a5a78", "#5d8fc8", True),
    "H0000102": ("#c98a5a", True, "#7a5a48", "#f2c28f", False),
    "H0000103": ("#6b4a3a", False, "#6f9470", "#6f9470", False),
    "H0000104": ("#2b2530", True, "#4a5a78", "#e87f9c", False),
    "H0000105": ("#8a8a8a", False, "#7a5a48", "#8c7060", True),
    "H0000106": ("#a0584a", True, "#5a4038", "#9a8fc8", False),
}


def neighbour_portrait(looks, size=160):
    """Head and shoulders of a saved avatar, as the players' lists show it."""
    hair, long, eyes, colour, stripes = looks
    (back, front), (body_, eyes_open, _) = player_hair(hair, long), player_figure(eyes)
    return thumbnail([back, body_, eyes_open, ("m_top", top(colour, stripes=stripes)), front], (20, 20, 260, 260), size)
