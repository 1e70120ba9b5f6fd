"""The sample game: what the sandbox serves, and the share of it that is built into the client."""

import json

from . import archive, audio, movie, packages, site, tables
from .paint import compose, wardrobe
from .raster import png
from .world import World


def files(root):
    world = World(root)
    catalogue, opening = packages.catalogue(world), _opening(world)
    return {
        **_under("resources", audio.built_in(world) | _pictures(world) | _tutorial_archives(catalogue)),
        **_under("server", archive.publish(catalogue) | tables.files(world)),
        **_under("server/web", site.files(world)),
        **_under("server/userdata/avatar/sample", packages.sample_avatars()),
        "server/masters/veteran_avatar.json": packages.veteran_avatar(),
        **_under("server/avatar_thumbnails", _neighbour_portraits()),
        "resources/Movie/opening.usm": opening,
        "server/web/movie/opening.ogv": opening,
    }


def _under(folder, entries):
    return {f"{folder}/{path}": content for path, content in entries.items()}


def _pictures(world):
    return {
        "Localize/top_attention_01.png": png(compose.attention()),
        "Localize/world_bg.png": packages.synopsis(world),
        "Localize/Chara_Selected_Pic.png": png(
            compose.poster("新的夥伴", ["下一封信，就由你們一起送出。"], "bg_harbour_day", world.characters("2 1 3"))
        ),
    }


def _neighbour_portraits():
    return {f"{code}.png": png(wardrobe.neighbour_portrait(looks)) for code, looks in wardrobe.NEIGHBOURS.items()}


def _tutorial_archives(catalogue):
    code = "PackageTextureTutorial"
    path = f"tutorial/{code}.cpk"
    info = {"ArchiveInfoList": [{"PackageName": code, "ArchiveFilePathList": [path]}]}
    return {path: archive.zipped(catalogue[code].entries), "TutorialBuiltInArchiveInfo.json": json.dumps(info)}


def _opening(world):
    cast = [each for each in world.suitors if each.type == "main"]
    slides = [
        compose.caption_slide("bg_post_day", "十封沒有寄出的信"),
        compose.caption_slide("bg_lighthouse_night", "一座即將熄滅的燈塔"),
        *(compose.cast_slide(pair) for pair in zip(cast[::2], cast[1::2])),
        compose.logo_slide(),
    ]
    return movie.slide_show([png(slide) for slide in slides], 2, world.music["theme"])
