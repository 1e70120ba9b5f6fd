"""Backgrounds by name: "bg_<place>_<light>", and "room_<place>_<light>" for the rooms that the avatars stand in."""

from . import indoors, outdoors
from .outdoors import HEIGHT, LIGHTS, WIDTH, roughened
from .svg import document, filtered, placed, radial, rect, tag

BLEED = 10  # painted all round and cut off, since the brush frays the sheet's edge
PLACES = {
    "harbour": (outdoors.harbour, ("day", "dusk", "night")),
    "street": (outdoors.street, ("day", "dusk", "night")),
    "lighthouse": (outdoors.lighthouse, ("day", "dusk", "night")),
    "beach": (outdoors.beach, ("day", "dusk", "night")),
    "garden": (outdoors.garden, ("day", "dusk")),
    "cafe": (indoors.cafe, ("day", "night")),
    "bookshop": (indoors.bookshop, ("day", "night")),
    "post": (indoors.post, ("day", "night")),
}
NAMES = [f"bg_{place}_{light}" for place, (_, lights) in PLACES.items() for light in lights]


def background(name):
    """A story's background, or with "room" for "bg" the room of the player's avatar, where the floor is clear."""
    kind, place, light = name.split("_")
    painted = PLACES[place][0](LIGHTS[light], room=True) if kind == "room" else PLACES[place][0](LIGHTS[light])
    scene = roughened(painted, amount=4, grain=0.04, blur=0.6)
    vignette = rect(-200, -200, WIDTH + 400, HEIGHT + 400, radial((0.55, "#2a1c50", 0), (1, "#2a1c50", 0.3)))
    return document(WIDTH + 2 * BLEED, HEIGHT + 2 * BLEED, placed(scene + _wash() + vignette, BLEED, BLEED))


def _wash():
    """Uneven pigment over the whole picture."""
    steps = tag("feTurbulence", type="fractalNoise", baseFrequency="0.008 0.014", numOctaves=3, seed=8)
    steps += tag("feColorMatrix", type="saturate", values=0.3)
    return filtered(steps, rect(0, 0, WIDTH, HEIGHT, "#000"), margin=0, style="mix-blend-mode:soft-light", opacity=0.45)
