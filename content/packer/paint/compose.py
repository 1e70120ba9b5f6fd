"""Finished pictures, put together from figures, backgrounds and lettering."""

import random

from . import figure, icons, outdoors
from .indoors import envelope

from .svg import (
    GOLD,
    INK,
    IVORY,
    ROSE,
    SANS,
    WHITE,
    both_sides,
    brush,
    circle,
    clipped,
    document,
    ellipse,
    filtered,
    glow,
    group,
    heart,
    horizontal,
    line,
    placed,
    polygon,
    radial,
    rect,
    shade,
    shape,
    sparkle,
    tag,
    text,
    tint,
    vertical,
)

GAME_TITLE = "汐燈來信"
LIGHT_CASTS = {"day": (1, 1, 1), "dusk": (1, 0.94, 0.92), "night": (0.94, 0.92, 1)}
MOOD_COLOURS = {"day": "#fff8e0", "dusk": "#ffc490", "night": "#a8b8ff"}


def backdrop(name, width, height, soft=True, focus=0.45):
    """Covers the picture with a background, keeping the height `focus` of it in view."""
    scale = max(width / outdoors.WIDTH, height / outdoors.HEIGHT) * 1.01
    wide, tall = outdoors.WIDTH * scale, outdoors.HEIGHT * scale
    address = name + (":soft" if soft else "")
    return tag("image", href=address, x=(width - wide) / 2, y=(height - tall) * focus, width=wide, height=tall)


def scenery(name, width, height, soft=False):
    return document(width, height, backdrop(name, width, height, soft))


def lettering(words, x, y, size, fill=WHITE, edge=INK, **attributes):
    outline = {"stroke": edge, "stroke_width": size * 0.16, "stroke_linejoin": "round", "opacity": 0.8}
    return text(words, x, y, size, edge, **outline, **attributes) + text(words, x, y, size, fill, **attributes)


def ornament(x, y, reach, colour=GOLD):
    arm = brush([(12, 0), (reach / 2, 0), (reach, 0)], colour, 2.6, 0.1)
    return placed(both_sides(arm) + polygon("0,-6 6,0 0,6 -6,0", colour), x, y)


def _frame(width, height, inset, colour=GOLD):
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, "none", rx=8, stroke=colour, stroke_width=2)


def _rounded(width, height, *parts):
    return document(width, height, clipped(rect(0, 0, width, height, WHITE, rx=14), *parts))


def _motes(width, height, colour, count, seed, keep_clear=None):
    """Drifting lights, petals and glints, none of them over the face at `keep_clear`."""
    dice, parts = random.Random(seed), []
    for index in range(count):
        x, y, size = dice.uniform(0, width), dice.uniform(0, height), width * dice.uniform(0.008, 0.024)
        if keep_clear and abs(x - keep_clear[0]) < width * 0.28 and abs(y - keep_clear[1]) < width * 0.36:
            continue
        if index % 3 == 0:
            parts.append(circle(x, y, size * 2.2, radial((0, colour, 0.1), (0.85, colour, 0.3), (1, colour, 0))))
        elif index % 3 == 1:
            parts.append(sparkle(x, y, size))
        else:
            petal = shape("0,-12! 8,-2 5,10 0,7! -5,10 -8,-2", "#ffd0dc", opacity=0.9)
            parts.append(placed(petal, x, y, size / 12, dice.uniform(0, 360)))
    return "".join(parts)


def _pastel(width, height, colour):
    wash = rect(0, 0, width, height, vertical((0, tint(colour, 0.82)), (1, tint(colour, 0.4))))
    return wash + glow(width / 2, height * 0.4, width * 0.6, width * 0.6, WHITE, 0.8)


# --- Characters


def face_icon(character, size, expression="sm", named=False):
    """`named` paints the name below the chin, for a choice whose cell shows nothing else of who he is. A cell may
    crop a picture to fill itself, so the name keeps clear of the edges."""
    if named:
        place = NamedPortrait(size, size, 0.40, size / 500)
        portrait = character.figure.portrait(expression, size / 2, place.y, place.scale)
        # Down to the foot, so that no sliver of his clothes shows under it.
        label = _name_band(character.name, size, place.band_top, character.colour, size - place.band_top)
    else:
        portrait, label = character.figure.portrait(expression, size / 2, size * 0.52, size / 470), ""
    return document(size, size, _pastel(size, size, character.colour) + portrait + label)


def bust(character, width, height, named=False):
    place = NamedPortrait(width, height, 0.56 * width / height, width / 470)
    portrait = character.figure.portrait("sm", width / 2, place.y, place.scale)
    label = _name_band(character.name, width, place.band_top, character.colour) if named else ""
    return _rounded(width, height, _pastel(width, height, character.colour), portrait, label)


class NamedPortrait:
    """Where a portrait's face sits on a picture that bears his name, and where the name's band begins: below the
    lowest of what an expression changes, his mouth, so that a cell shown small keeps his whole face."""

    def __init__(self, width, height, centre, scale):
        self.width, self.height, self.y, self.scale = width, height, height * centre, scale
        left, top, box_width, box_height = figure.FACE_BOX
        self.mouth_bottom = self.y + (top + box_height - figure.FACE_CENTRE_Y) * scale
        self.band_top = self.mouth_bottom + width * 0.02
        self.band_bottom = self.band_top + _band_height(width)


def random_choice(size, colour=ROSE):
    """The choice that leaves the partner to chance: a present, and the word for it."""
    halo = glow(0, 0, 64, 64, tint(colour, 0.55), 0.8)
    present = placed(halo + icons.drawing("gift", colour), size / 2, size * 0.38, size / 180)
    question = lettering("?", size * 0.5, size * 0.45, size * 0.18, WHITE, shade(colour, 0.4))
    sparkles = sparkle(size * 0.2, size * 0.16, size * 0.06) + sparkle(size * 0.8, size * 0.24, size * 0.05)
    label = _name_band("隨機", size, size * 0.66, colour)
    return document(size, size, _pastel(size, size, colour) + present + question + sparkles + label)


def _band_height(width):
    return width * 0.24


def _name_band(words, width, top, colour, tall=None):
    """A pale band with the words large in the character's colour, legible where a cell is shown small."""
    tall = tall or _band_height(width)
    size = min(tall * 0.76, (width - 24) / max(len(words), 1))
    band = rect(0, top, width, tall, vertical((0, IVORY, 0.84), (1, IVORY, 0.94)))
    edge = rect(0, top, width, 2, tint(colour, 0.3), opacity=0.8)
    words = text(words, width / 2, top + tall / 2 + size * 0.36, size, shade(colour, 0.35), letter_spacing=2)
    return band + edge + words


def name_plate(character):
    return document(
        320, 80, lettering(character.full_name, 160, 58, 52, shade(character.colour, 0.3), WHITE, letter_spacing=6)
    )


def name_strip(character):
    width, height = 660, 180
    veil = rect(0, 0, width, height, horizontal((0.15, IVORY, 0), (0.55, IVORY, 0.92)))
    return _rounded(
        width,
        height,
        backdrop(character.background(), width, height),
        veil,
        character.figure.portrait("sm", 130, 86, 0.44),
        text(character.role, 262, 58, 22, shade(character.colour, 0.2), SANS, "start"),
        text(character.full_name, 260, 118, 50, INK, anchor="start", letter_spacing=6),
        _frame(width, height, 6),
    )


def introduction(character, width=750, height=1334):
    top = height - 430
    return document(
        width,
        height,
        "".join(
            [
                backdrop(character.background(), width, height),
                character.figure.portrait("sm", width / 2, 380, 1.05),
                _motes(width, height, WHITE, 24, character.code, (width / 2, 380)),
                rect(0, top - 120, width, 600, vertical((0, IVORY, 0), (0.26, IVORY, 0.93), (1, IVORY, 0.98))),
                text(character.role, width / 2, top + 46, 28, shade(character.colour, 0.2), SANS, letter_spacing=6),
                text(character.full_name, width / 2, top + 122, 66, INK, letter_spacing=12),
                ornament(width / 2, top + 156, 230),
                text(f"「{character.motto}」", width / 2, top + 212, 30, INK, weight="normal"),
            ]
        ),
    )


def story_body(character):
    return document(figure.WIDTH, figure.HEIGHT, character.figure.sheet())


def face_atlas(character, frames):
    """One cell for each (expression, lids), and where the face lies in each. Gutters keep filtering clean."""
    left, top, width, height = character.figure.face_box
    columns, gutter = 5, 2
    step_x, step_y = width + 2 * gutter, height + 2 * gutter
    cells, boxes = [], []
    for index, (expression, lids) in enumerate(frames):
        x, y = index % columns * step_x, index // columns * step_y
        drawing = placed(
            character.figure.staged(expression, lids), x + gutter + figure.WIDTH / 2 - left, y + gutter - top
        )
        cells.append(clipped(rect(x, y, step_x, step_y, WHITE), drawing))
        boxes.append({"x": x + gutter, "y": y + gutter, "w": width, "h": height})
    return document(columns * step_x, -(-len(frames) // columns) * step_y, "".join(cells)), boxes


# --- Cards and stills

ART_WIDTH, ART_HEIGHT = 768, 1000
SHOTS = {  # where the face is, its scale and its angle
    "standing": (384, 270, 0.78, 0),
    "near": (400, 330, 1.02, -4),
    "close": (366, 340, 1.18, 6),
    "intimate": (396, 380, 1.36, -9),
}


def illustration_layers(scene):
    """Background, figure and foreground of a card or still."""
    width, height = ART_WIDTH, ART_HEIGHT
    x, y, scale, angle = SHOTS[scene.shot]
    light = scene.background.rpartition("_")[2]
    mood = MOOD_COLOURS[light]
    rich = scene.shot in ("close", "intimate")
    behind = backdrop(scene.background, width, height, soft=scene.shot != "standing")
    behind += glow(x, y, 330 * scale, 380 * scale, mood, 0.6)
    if rich:
        behind += _motes(width, height, mood, 60, scene.code + "behind")
    front = glow(0, 0, 640, 560, mood, 0.4) + rect(0, 640, width, 360, vertical((0, mood, 0), (1, mood, 0.4)))
    if scene.shot != "standing":
        front += _motes(width, height, mood, 54 if rich else 18, scene.code, (x, y))
    if scene.shot == "intimate":
        dice, day = random.Random(scene.code), outdoors.LIGHTS["day"]
        corners = ((20, 990, 190), (220, 1040, 130), (760, 1010, 150))
        front += "".join(outdoors.blossoms(day, *corner, dice, count=70) for corner in corners)
    person = scene.character.figure.portrait(scene.expression, x, y, scale, angle)
    return behind, _lit(person, light), front


def _lit(drawing, light):
    """Sets a figure into the scene: the light's own cast, and a bright rim on the side it comes from."""
    red, green, blue = LIGHT_CASTS[light]
    steps = (
        tag("feColorMatrix", values=f"{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0", result="cast")
        + tag("feOffset", dx=9, dy=5)
        + tag("feGaussianBlur", stdDeviation=4, result="shifted")
        + tag("feFlood", flood_color=MOOD_COLOURS[light], flood_opacity=0.8)
        + tag("feComposite", in2="shifted", operator="out")
        + tag("feComposite", in2="cast", operator="atop")
    )
    return filtered(steps, drawing, margin=0.02)


def illustration(scene):
    return layer("".join(illustration_layers(scene)))


def thumbnail_box(scene, width, height):
    """The part of the illustration, round the face, that a thumbnail of this shape shows."""
    x, y, scale, _ = SHOTS[scene.shot]
    view = ART_HEIGHT if height > width else min(ART_WIDTH * height / width, 580 * scale)
    zoom = height / view
    left = min(max(x - width / zoom / 2, 0), ART_WIDTH - width / zoom)
    top = min(max(y - view * 0.45, 0), ART_HEIGHT - view)
    return [int(value) for value in (left, top, width / zoom, view)]


def layer(body):
    return document(ART_WIDTH, ART_HEIGHT, body)


def card_back(colour, width=384, height=500):
    ground = rect(0, 0, width, height, radial((0, tint(colour, 0.35)), (1, shade(colour, 0.25))))
    rings = "".join(circle(width / 2, height / 2, radius, "none", stroke=GOLD, stroke_width=2) for radius in (112, 122))
    return document(
        width,
        height,
        ground
        + _motes(width, height, WHITE, 30, colour)
        + rings
        + envelope(width / 2, height / 2, 1.6)
        + _frame(width, height, 14),
    )


# --- Notices


def banner(title, subtitle, background, characters=(), width=640, height=200):
    # The faces keep to the right of the words, at most 55 hundredths of the width; more of them stand closer and
    # smaller, since three at full size left a taller picture no room for its title.
    step = min(0.62, (width * 0.55 / height - 0.3) / max(len(characters), 1))
    scale = min(1, step / 0.5)
    faces = [
        each.figure.portrait("sm", width - height * (0.5 * scale + step * index), height * 0.46, scale * height / 470)
        for index, each in enumerate(characters)
    ]
    room = width - height * (0.3 + step * len(characters)) if characters else width
    size = min(height * 0.27, (room - 50) / max(len(title), 1))
    return _rounded(
        width,
        height,
        backdrop(background, width, height, soft=bool(characters), focus=0.4),
        rect(0, 0, width, height, horizontal((0, "#2a1c50", 0.4), (0.8, "#2a1c50", 0.05))),
        _motes(width, height, WHITE, 8, title),
        *reversed(faces),
        lettering(title, room / 2 + 8, height * 0.5, size),
        ornament(room / 2 + 8, height * 0.61, room * 0.36, "#f6dfa8"),
        lettering(
            subtitle, room / 2 + 8, height * 0.79, min(size * 0.5, (room - 50) / max(len(subtitle), 1)), family=SANS
        ),
        _frame(width, height, 6, "#f6dfa8"),
    )


def guide_page(caption, step, background, drawing, width=520, height=300):
    """A guide's page: what the page is about, drawn in a medallion, its caption, and where it stands in the guide."""
    radius, middle = height * 0.3, height * 0.46
    medallion = circle(0, 0, radius, IVORY, stroke="#f6dfa8", stroke_width=5) + placed(
        icons.drawing(drawing, ROSE), 0, 0, radius / 68
    )
    room = width - height * 0.74
    size = min(height * 0.18, (room - 30) / max(len(caption), 1))
    step_size = min(size * 0.46, (room - 30) / len(step))
    return _rounded(
        width,
        height,
        backdrop(background, width, height, soft=True, focus=0.4),
        rect(0, 0, width, height, horizontal((0, "#2a1c50", 0.15), (0.6, "#2a1c50", 0.5))),
        _motes(width, height, WHITE, 8, caption),
        placed(glow(0, 0, radius * 1.5, radius * 1.5, WHITE, 0.5) + medallion, height * 0.42, middle),
        lettering(caption, width - room / 2, middle + size * 0.1, size),
        ornament(width - room / 2, middle + size * 0.5, room * 0.34, "#f6dfa8"),
        lettering(step, width - room / 2, middle + size * 0.5 + 46, step_size, family=SANS),
        _frame(width, height, 6, "#f6dfa8"),
    )


def notice_card(heading, title, lines, background, subject, width=600, height=300):
    """One item of a notice board: on the left its subject, a character or an icon's drawing; on the right a panel
    with the kind of notice, its title and a few short lines."""
    side, middle = height * 0.92, height / 2
    if isinstance(subject, str):
        radius = height * 0.3
        medallion = circle(0, 0, radius, IVORY, stroke="#f6dfa8", stroke_width=5)
        picture = placed(medallion + placed(icons.drawing(subject, ROSE), 0, 0, radius / 68), side / 2 + 8, middle)
    else:
        picture = subject.figure.portrait("sm", side / 2 + 8, height * 0.46, height / 420)
    left, room = side + 8, width - side - 30
    heading_size = min(22, room / max(len(heading), 1))
    title_size = min(40, room / max(len(title), 1))
    line_size = min(22, room / max(map(len, lines), default=1))
    words = (
        text(each, left + room / 2, 200 + index * (line_size + 12), line_size, INK, SANS, weight="normal")
        for index, each in enumerate(lines)
    )
    return _rounded(
        width,
        height,
        backdrop(background, width, height, soft=True, focus=0.4),
        _motes(width, height, WHITE, 8, title),
        picture,
        rect(left - 6, 22, room + 12, height - 44, IVORY, rx=10, opacity=0.93),
        text(heading, left + room / 2, 66, heading_size, ROSE, SANS, letter_spacing=2),
        text(title, left + room / 2, 122, title_size, INK, letter_spacing=3),
        ornament(left + room / 2, 146, room * 0.36),
        *words,
        _frame(width, height, 6, "#f6dfa8"),
    )


def list_card(title, subtitle, background, characters=(), width=560, height=380):
    """A card of a paged list: the faces over the place, the title and its line on a band along the foot."""
    band = height * 0.32
    gap = width / (len(characters) + 1)
    faces = [
        each.figure.portrait("sm", gap * (index + 1), height * 0.46, height / 640) for index, each in enumerate(characters)
    ]
    size = min(band * 0.4, (width - 60) / max(len(title), 1))
    return _rounded(
        width,
        height,
        backdrop(background, width, height, soft=bool(characters), focus=0.4),
        _motes(width, height, WHITE, 8, title),
        *faces,
        rect(0, height - band, width, band, vertical((0, "#2a1c50", 0.6), (1, "#2a1c50", 0.85))),
        lettering(title, width / 2, height - band * 0.45, size),
        lettering(subtitle, width / 2, height - band * 0.12, min(size * 0.5, (width - 60) / max(len(subtitle), 1)), family=SANS),
        _frame(width, height, 6, "#f6dfa8"),
    )


def banner_button(title, background, character, size=168):
    """A square banner for a side button: a face over the place, the title on a band along the foot."""
    band = size * 0.3
    return _rounded(
        size,
        size,
        backdrop(background, size, size, focus=0.4),
        character.figure.portrait("sm", size / 2, size * 0.4, size / 560),
        rect(0, size - band, size, band, vertical((0, "#2a1c50", 0.55), (1, "#2a1c50", 0.85))),
        lettering(title, size / 2, size - band * 0.3, min(band * 0.62, (size - 20) / max(len(title), 1))),
        _frame(size, size, 4, "#f6dfa8"),
    )


# Where a group event's story list leaves its home picture in view: right of the words, below the header and above
# the chapters, as the list lays them out on its 750 by 1334 page.
GROUP_HERO = (424, 110, 750, 470)


def group_home(background, groups, width=750, height=1334):
    """A group event's home picture, which its story list shows sharp in place of a standing partner: each route's
    members in a row of their own in the list's hero corner, the later rows nearer and lower and set off to the
    side, so that every face shows between those in front. They end at the chapters' top, behind which the home
    page's panels hide the cut."""
    left, top, right, bottom = GROUP_HERO
    rows = [group for group in groups if group]
    tall = (bottom - top) / max(len(rows), 1)
    scale = min(0.34, tall / 640)
    faces = []
    for row, members in enumerate(rows):
        step = (right - left) / len(members)
        offset = (0.15 if row % 2 == 0 else -0.05) * step if len(rows) > 1 else 0
        y = top + tall * (row + 0.45)
        faces += [
            each.figure.portrait("sm", left + step * (index + 0.5) + offset, y, scale)
            for index, each in enumerate(members)
        ]
    halo = rect(left - 40, top, right - left + 40, bottom - top, radial((0, IVORY, 0.35), (1, IVORY, 0)))
    cast = clipped(rect(0, 0, width, bottom, WHITE), halo, *faces)
    return document(width, height, backdrop(background, width, height) + cast)


def poster(title, lines, background, characters=(), width=600, height=760):
    gap = width / (len(characters) + 1)
    faces = [
        each.figure.portrait("sm", gap * (index + 1), height * 0.25, 0.62 - 0.06 * len(characters))
        for index, each in enumerate(characters)
    ]
    top = height - 130 - 42 * len(lines)
    return _rounded(
        width,
        height,
        backdrop(background, width, height, soft=bool(characters)),
        *faces[::2],
        *faces[1::2],
        rect(0, top - 90, width, height - top + 90, vertical((0, IVORY, 0), (0.26, IVORY, 0.95), (1, IVORY))),
        text(title, width / 2, top + 40, 42, INK, letter_spacing=4),
        ornament(width / 2, top + 66, 200),
        *(
            text(words, width / 2, top + 116 + 42 * index, 25, INK, SANS, weight="normal")
            for index, words in enumerate(lines)
        ),
        _frame(width, height, 10),
    )


def ribbon(words, colour, width=420, height=90):
    # The lettering fills the band, so that a title shown at a third of its size in a ranking's row still reads.
    size = min(46, (width - 72) / max(len(words), 1))
    tails = both_sides(
        polygon(
            [(width / 2 - 44, 22), (width / 2, 22), (width / 2 - 14, 52), (width / 2, 82), (width / 2 - 44, 82)],
            shade(colour, 0.25),
        )
    )
    band = rect(
        20 - width / 2,
        8,
        width - 40,
        62,
        vertical((0, tint(colour, 0.2)), (1, colour)),
        rx=6,
        stroke="#f6dfa8",
        stroke_width=3,
    )
    return document(width, height, placed(tails + band + text(words, 0, 39 + size * 0.37, size, WHITE), width / 2))


def heading(words, width=560, height=160):
    return document(
        width,
        height,
        lettering(words, width / 2, 96, min(76, 500 / len(words)), WHITE, ROSE) + ornament(width / 2, 132, 220),
    )


def attention():
    lines = ["本遊戲為虛構故事，", "與實際的人物、地點及團體無關。", "", "遊戲可免費遊玩，部分內容需另行購買。", "未成年人請先取得法定代理人同意。", "", "請注意遊玩時間，適度休息。"]
    words = (text(each, 375, 600 + 52 * index, 29, INK, SANS, weight="normal") for index, each in enumerate(lines))
    return document(
        750,
        1334,
        rect(0, 0, 750, 1334, IVORY)
        + envelope(375, 340, 1.3, -6)
        + text("遊玩之前", 375, 484, 48, INK, letter_spacing=8)
        + ornament(375, 522, 240)
        + "".join(words),
    )


def letter_cut_in():
    return document(
        460, 340, glow(230, 170, 230, 170, "#fff3c4", 0.9) + envelope(230, 170, 3.1, -8) + sparkle(396, 60, 22)
    )


def glint(size=128):
    return document(size, size, sparkle(size / 2, size / 2, size / 2, "#fff3c4"))


def love(size=128):
    return document(size, size, heart(size / 2, size / 2, size * 0.45, vertical((0, "#ffb0c4"), (1, ROSE))))


# --- The title


def logo_drawing():
    """640 x 360."""
    places = [(122, 214, 138), (256, 196, 150), (390, 218, 124), (516, 204, 134)]
    gilded = vertical((0.2, WHITE), (0.65, "#fff0d0"), (1, "#f6c888"))

    def letters(fill, **attributes):
        return "".join(
            text(letter, *place, fill, stroke_linejoin="round", **attributes)
            for letter, place in zip(GAME_TITLE, places)
        )

    wave = brush("30,262 130,246 240,266 370,250 500,264 612,238", "#ffe6b0", 6) + brush(
        "150,278 250,282 370,268 470,278", WHITE, 2.6
    )
    return (
        glow(320, 190, 320, 170, "#3a2468", 0.5)
        + letters("#5a3470", stroke="#5a3470", stroke_width=13)
        + letters(gilded)
        + wave
        + lettering("在燈熄滅之前，把心意送到", 320, 324, 25, WHITE, "#5a3470", letter_spacing=5)
        + envelope(566, 66, 0.62, 16)
        + line("400,74 450,50 490,70 526,68", WHITE, 2.4, stroke_dasharray="2 9")
        + sparkle(58, 84, 20)
        + sparkle(340, 70, 13)
        + sparkle(604, 200, 12)
    )


def logo():
    return document(640, 360, logo_drawing())


def title_background(width, height):
    dusk, dice = outdoors.LIGHTS["dusk"], random.Random(12)
    lanterns = (
        outdoors.lantern(
            dusk, width * dice.uniform(0.1, 0.9), height * dice.uniform(0.04, 0.42), dice.uniform(0.2, 0.5), "#f2a44e"
        )
        for _ in range(12)
    )
    flight = ((0.22, 0.8, 1.25, -18), (0.36, 0.7, 0.85, 12), (0.3, 0.61, 0.58, -8), (0.42, 0.54, 0.4, 20))
    letters = (
        glow(width * x, height * y, 110 * size, 90 * size, "#fff0c0", 0.5)
        + envelope(width * x, height * y, size, angle)
        for x, y, size, angle in flight
    )
    return document(
        width,
        height,
        backdrop("bg_harbour_dusk", width, height, soft=False)
        + group(*lanterns, *letters)
        + _motes(width, height, "#ffd9a0", 36, "title"),
    )


# --- Movie slides

SLIDE = (648, 1152)


def caption_slide(background, words):
    width, height = SLIDE
    shadow = ellipse(width / 2, 900, 420, 110, radial((0, "#1c1440", 0.5), (1, "#1c1440", 0)))
    return document(
        width,
        height,
        backdrop(background, width, height, soft=False)
        + shadow
        + lettering(words, width / 2, 912, 38, letter_spacing=4),
    )


def cast_slide(characters):
    width, height = SLIDE
    half, parts = height / 2, []
    for index, each in enumerate(characters):
        face_x, name_x = (220, 490) if index == 0 else (430, 165)
        body = backdrop(each.background(), width, half) + each.figure.portrait("sm", face_x, 280, 0.85, 4 - 8 * index)
        body += lettering(each.full_name, name_x, 300, 56) + lettering(each.role, name_x, 350, 26, family=SANS)
        parts.append(placed(clipped(rect(0, 0, width, half, WHITE), body), 0, index * half))
    return document(width, height, "".join(parts) + rect(0, half - 3, width, 6, IVORY))


def logo_slide():
    width, height = SLIDE
    return document(
        width, height, backdrop("bg_harbour_dusk", width, height, soft=False) + placed(logo_drawing(), 50, 260, 0.86)
    )
