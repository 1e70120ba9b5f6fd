"""The body and what it wears. An outfit is a list of [garment, colour], from the skin outwards."""

from .face import skin_line, skin_shadow

from .svg import (
    GOLD, WHITE, both_sides, brush, circle, clipped, ellipse, flipped, glow, group, horizontal, line, mix, placed,
    rect, shade, shape, symmetric, tint, vertical,
)  # fmt: skip

TORSO = "0,520 62,522! 140,566 236,600! 250,720 226,880 198,1080 200,1200 212,1310! 0,1330"
SLEEVE = (
    "226,597! 270,622 300,700 326,860 346,1030 336,1130 286,1290 226,1396! 164,1340! 206,1230 238,1070 224,900 214,760"
)
SLEEVE_FOLDS = ["226,800 256,850 300,874", "240,1040 276,1030 322,1056", "236,1084 280,1078 330,1110",
                "232,1130 268,1150 300,1200", "204,1270 240,1280 274,1306", "250,660 262,730 258,800"]  # fmt: skip
BODY_FOLDS = ["222,790 190,860 140,900", "204,1000 176,1070 130,1120", "198,1130 160,1180 120,1200"]


def body(look):
    skin = look["skin"]
    neck = symmetric("0,400 55,400! 54,470 62,520 130,566! 0,760!")
    ink = skin_line(skin)
    bare = (
        shape(neck, skin)
        + shape("-56,400! 56,400! 56,480 62,524! 24,516 -20,496 -55,462!", skin_shadow(skin))
        + both_sides(brush("55,430 54,476 62,520 90,546", ink, 3))
        + both_sides(brush("44,500 28,550 12,582", skin_shadow(skin), 5) + brush("12,596 40,586 84,586", ink, 2))
    )
    trousers = _cloth(symmetric("0,1240 198,1240! 222,1400 226,1540! 14,1540! 0,1490!"), look["trousers"])
    behind = "".join(BEHIND[name](colour) for name, colour in look["outfit"] if name in BEHIND)
    sleeve_colour = [colour for name, colour in look["outfit"] if name in SLEEVED][-1]
    layers = [(name in OVER_SLEEVES, GARMENTS[name](colour)) for name, colour in look["outfit"]]
    under, over = ("".join(drawing for on_top, drawing in layers if on_top == wanted) for wanted in (False, True))
    return behind + bare + trousers + under + _sleeves(sleeve_colour) + over


def _ink(colour):
    return shade(colour, 0.62)


def _cloth(outline, colour, *details, drop=False):
    """A piece of cloth lit from the upper left, with `details` kept inside it."""
    fill = vertical((0, tint(colour, 0.1)), (0.35, colour), (1, shade(colour, 0.16)), between=(520, 1500))
    shadow = placed(shape(outline, "#2a1740"), 3, 9, opacity=0.2) if drop else ""
    inside = clipped(shape(outline, WHITE), *details) if details else ""
    return shadow + shape(outline, fill) + inside + shape(outline, "none", stroke=_ink(colour), stroke_width=2.6)


def _folds(folds, colour):
    soft = "".join(brush(fold, shade(colour, 0.5), 20, 0.3, opacity=0.22) for fold in folds)
    return soft + "".join(placed(brush(fold, _ink(colour), 2.6, 0.3, opacity=0.6), 0, -6) for fold in folds)


def _modelling(colour):
    flank = shape("260,640! 206,780 184,900 160,1080 166,1300 180,1560! 300,1560!", shade(colour, 0.6), opacity=0.24)
    return both_sides(flank + _folds(BODY_FOLDS, colour)) + glow(-120, 680, 130, 110, tint(colour, 0.6), 0.28)


def _sleeves(colour):
    inner = shape("214,700! 250,860 276,1060 244,1230 214,1380! 150,1380!", shade(colour, 0.6), opacity=0.25)
    cuff = line("178,1304 214,1334 250,1354", _ink(colour), 2.4)
    rim = brush("238,610 266,634 292,710 318,870 336,1030", tint(colour, 0.6), 11, 0.25, opacity=0.45)
    pocket = brush("150,1326 190,1372 222,1410", "#2a1740", 14, opacity=0.5)
    return both_sides(pocket + _cloth(SLEEVE, colour, inner, _folds(SLEEVE_FOLDS, colour), cuff, rim))


def _buttons(x, top, bottom, step, colour, radius=7):
    return "".join(
        circle(x, y, radius, colour, stroke=shade(colour, 0.55), stroke_width=1.6)
        + circle(x - 2, y - 2, radius / 3, WHITE, opacity=0.6)
        for y in range(top, bottom, step)
    )


def _with_neckline(neckline):
    return symmetric(neckline + " " + TORSO.split(" ", 2)[2])


def _placket(colour, top):
    edges = both_sides(line([(13, top), (13, 1330)], _ink(colour), 1.6, opacity=0.55))
    return edges + _buttons(0, top + 40, 1300, 104, tint(colour, 0.5), 5)


def _shirt(colour):
    collar = "56,486! 74,500 100,556 84,626! 40,590 2,566! 40,534"
    front = _cloth(_with_neckline("0,566! 60,516!"), colour, _modelling(colour), _placket(colour, 570))
    return front + both_sides(_cloth(collar, tint(colour, 0.1), drop=True))


def _open_shirt(colour):
    collar = "57,488! 78,504 112,566 104,640! 58,600! 4,668! 40,580 56,530"
    front = _cloth(_with_neckline("0,668! 42,580 60,516!"), colour, _modelling(colour), _placket(colour, 668))
    return front + both_sides(_cloth(collar, tint(colour, 0.1), drop=True))


def _tee(colour, *pattern):
    band = line("-70,530 -50,580 0,604 50,580 70,530", shade(colour, 0.2), 22)
    return _cloth(_with_neckline("0,600 48,578 68,526!"), colour, *pattern, _modelling(colour), band)


def _striped_tee(colour):
    stripes = (line([(-260, y - 14), (0, y + 8), (260, y - 14)], colour, 17) for y in range(660, 1340, 50))
    return _tee("#f6f3ee", *stripes)


def _turtleneck(colour):
    ribs = "".join(line([(x, 480), (x * 1.1, 590)], _ink(colour), 1.6, opacity=0.3) for x in range(-56, 60, 14))
    roll = _cloth(symmetric("0,506 38,498 60,480! 66,520 72,556! 40,574 0,580"), colour, ribs, drop=True)
    return _cloth(symmetric(TORSO), colour, _modelling(colour)) + roll


def _panels(colour, opening, hem, *details):
    """The two fronts of an open garment; `opening` runs from the hem up to the neck."""
    outline = f"70,510! 146,560 238,594! 254,720 232,880 210,1080 216,1220 {hem} {opening}"
    shadow = placed(shape(outline, "#2a1740"), -12, 6, opacity=0.22)
    return both_sides(shadow) + both_sides(_cloth(outline, colour, _modelling(colour), *details))


def _lapels(colour):
    lapel = _cloth("84,610! 150,634! 166,660! 120,800 58,960! 66,780", tint(colour, 0.07), drop=True)
    return both_sides(lapel + _cloth("62,490! 92,510 152,604! 116,620! 80,650! 74,560", tint(colour, 0.1), drop=True))


def _jacket(colour):
    pocket = _cloth("116,1170! 204,1160! 206,1196! 118,1208!", colour, drop=True)
    fronts = _panels(colour, "84,1390! 56,1160 58,960 68,760 76,600", "232,1370!", pocket)
    return fronts + _lapels(colour) + _buttons(-80, 1010, 1200, 120, GOLD, 10)


def _coat(colour):
    fronts = _panels(colour, "100,1540! 66,1200 58,960 68,760 76,600", "252,1540!")
    return fronts + _lapels(colour) + both_sides(_buttons(118, 930, 1300, 130, shade(colour, 0.4), 11))


def _uniform(colour):
    front = _cloth("-74,540! -40,700 40,860! 44,1390! -230,1370! -208,1080 -254,720 -238,594! -146,560", colour,
                   _modelling(colour))  # fmt: skip
    lapel = _cloth("62,492! 92,510 146,600! 118,622! 160,646! 96,760 -2,850! 50,690 72,570", colour, drop=True)
    bar = rect(110, 790, 76, 14, GOLD, rx=3, stroke=_ink(GOLD), stroke_width=1.5)
    return flipped(front) + front + lapel + flipped(lapel) + both_sides(_buttons(66, 920, 1300, 120, GOLD, 12)) + bar


def _epaulettes(colour):
    stripes = "".join(line([(x, 560), (x - 14, 630)], GOLD, 7) for x in (208, 224, 240))
    return both_sides(_cloth("136,552! 254,592! 246,618! 128,574!", colour, stripes, drop=True))


def _cardigan(colour):
    knit = "".join(line([(x, 560), (x - 12, 1360)], _ink(colour), 2, opacity=0.16) for x in range(100, 250, 18))
    band = line("82,510 84,640 58,840 22,1010 20,1350", shade(colour, 0.14), 40)
    fronts = _panels(colour, "4,1350! 4,1010 42,840 68,640", "218,1330!", knit, band)
    return fronts + _buttons(-16, 1030, 1330, 90, "#7a5638", 9)


def _vest(colour):
    welt = line("90,1090 168,1078", _ink(colour), 5)
    half = "84,532! 176,574! 176,720 226,880! 200,1080 206,1280! 50,1350! -6,1290! -6,880! 56,720"
    return both_sides(_cloth(half, colour, _modelling(colour), welt, drop=True)) + _buttons(0, 910, 1290, 84, GOLD, 8)


def _apron(colour):
    pocket = _cloth("-72,880! 72,880! 68,990 0,1004 -68,990", tint(colour, 0.08))
    folds = both_sides(_folds(["150,1160 120,1300 126,1480", "60,1170 50,1280 56,1400"], colour))
    bib = symmetric("0,752 128,746! 146,940 204,1100! 226,1300 238,1540! 0,1540")
    strap = _cloth("92,536! 122,552! 124,770! 94,770!", shade(colour, 0.1), drop=True) + _buttons(
        108, 776, 777, 1, GOLD, 9
    )
    belt = _cloth("-204,1096! 0,1110 204,1096! 208,1134! 0,1150 -208,1134!", shade(colour, 0.14), drop=True)
    return _cloth(bib, colour, _modelling(colour), pocket, folds, drop=True) + both_sides(strap) + belt


def _hoodie(colour):
    zip_line = line("70,640 62,900 60,1340", tint(colour, 0.6), 7, stroke_dasharray="3 5")
    hood = _cloth("60,484! 120,490 176,552 150,610 66,676! 76,590", tint(colour, 0.08),
                  brush("84,510 122,560 84,640", shade(colour, 0.5), 16, opacity=0.3), drop=True)  # fmt: skip
    cord = line("92,650 98,740 90,840", WHITE, 6) + line("90,840 89,866", GOLD, 8)
    return _panels(colour, "54,1340! 56,900 64,660", "214,1320!", zip_line) + both_sides(hood + cord)


def _tie(colour):
    stripes = "".join(
        line([(-50, y + 30), (50, y - 20)], tint(colour, 0.5), 4, opacity=0.6) for y in range(640, 1100, 44)
    )
    blade = _cloth("-13,606! 13,606! 36,1020! 0,1070! -36,1020!", colour, stripes, drop=True)
    return blade + _cloth("-22,574! 0,566! 22,574! 13,614! -13,614!", colour)


def _bow(colour):
    wing = _cloth("6,576! 58,554! 64,584 56,614! 6,594!", colour, drop=True)
    return both_sides(wing) + _cloth("-11,572! 11,572! 11,598! -11,598!", tint(colour, 0.1))


def _kerchief(colour):
    ends = _cloth("0,600! 40,650 44,730! 8,680", colour, drop=True) + _cloth("0,600! -46,640 -62,700! -14,664", colour)
    band = _cloth("-58,506! 0,560 58,506! 66,540! 0,612! -66,540!", colour, drop=True)
    return ends + band + _cloth("-16,590 0,582 16,592 12,618 -12,618", tint(colour, 0.12))


def _scarf(colour):
    check = "".join(line([(20, y), (190, y - 10)], tint(colour, 0.5), 9, opacity=0.5) for y in range(700, 1060, 70))
    end = _cloth("50,590! 140,580! 164,800 170,1060! 70,1070! 70,820", shade(colour, 0.08), check, drop=True)
    folds = _folds(["-100,540 -20,590 90,548", "-100,590 0,628 100,590"], colour)
    return end + _cloth(symmetric("0,520 44,506 68,478! 108,510 124,580 70,640 0,656"), colour, folds, drop=True)


def _pendant(colour):
    gem = shape("0,650! 12,672 0,698! -12,672", colour, stroke=_ink(colour), stroke_width=1.6)
    return both_sides(line("58,520 40,590 0,652", "#b9b2a6", 2.4)) + gem + circle(-3, 668, 3, WHITE, opacity=0.8)


def _stethoscope(colour):
    tubes = line("72,520 112,600 116,760 106,850", colour, 11) + line("-72,520 -112,600 -118,760", colour, 11)
    fork = line("-146,880 -146,800 -118,760 -90,800 -92,880", "#aeb8c4", 6)
    return tubes + fork + circle(105, 868, 23, "#d5dce4", stroke=colour, stroke_width=5)


def _satchel(colour):
    stitches = line("-176,574 0,900 210,1250", tint(colour, 0.5), 26, opacity=0.2)
    buckle = placed(rect(-27, -20, 54, 40, "none", rx=6, stroke=GOLD, stroke_width=6), -30, 846, 1, -29)
    return _cloth("-196,578! -152,560! 20,890 222,1226! 204,1280! -20,910", colour, stitches, drop=True) + buckle


def _posy(colour):
    petals = "".join(placed(ellipse(0, -15, 10, 15, colour, stroke=_ink(colour)), angle=a) for a in range(0, 360, 72))
    flower = petals + circle(0, 0, 7, "#f6d36b")
    leaves = brush("0,70 -24,10 -52,-10", "#5d9464", 20) + brush("0,70 20,20 56,4", "#74a974", 18)
    return placed(leaves + flower + placed(flower, 36, 26, 0.7, 20), -30, 836)


def _hood_behind(colour):
    return _cloth(symmetric("0,440 100,452 160,520 150,580! 0,580"), shade(colour, 0.25))


def _collar_behind(colour):
    return _cloth(symmetric("0,474 62,486! 76,540! 0,540"), shade(colour, 0.35))


def glasses(colour):
    lens = "22,304 60,296 102,302 104,330 88,352 44,352 24,334"
    sheen = horizontal((0, WHITE, 0.02), (0.7, WHITE, 0.2), (1, WHITE, 0.02))
    half = shape(lens, sheen, stroke=colour, stroke_width=2.8) + line("104,310 126,302", colour, 3)
    return both_sides(half) + line("-22,314 0,308 22,314", colour, 2.8)


def earring(colour):
    return group(circle(130, 368, 4, GOLD), shape("131,374! 137,396 131,410! 125,396", mix(colour, WHITE, 0.2)))


GARMENTS = {
    "shirt": _shirt, "open_shirt": _open_shirt, "tee": _tee, "striped_tee": _striped_tee, "turtleneck": _turtleneck,
    "jacket": _jacket, "coat": _coat, "uniform": _uniform, "cardigan": _cardigan, "hoodie": _hoodie, "vest": _vest,
    "apron": _apron, "tie": _tie, "bow": _bow, "kerchief": _kerchief, "scarf": _scarf, "pendant": _pendant,
    "epaulettes": _epaulettes, "stethoscope": _stethoscope, "satchel": _satchel, "posy": _posy,
}  # fmt: skip
SLEEVED = {"shirt", "open_shirt", "tee", "turtleneck", "jacket", "coat", "uniform", "cardigan", "hoodie"}
OVER_SLEEVES = {"epaulettes", "scarf"}
BEHIND = {"hoodie": _hood_behind, "shirt": _collar_behind, "open_shirt": _collar_behind}
