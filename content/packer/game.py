"""The sample game: what the sandbox serves, and the share of it that is built into the client."""

import json

from . import archive, audio, movie, packages, site, tables
from .paint import compose, wardrobe
from .raster import png
from .world import World


def files(root):
    world = World(root)
    catalogue, opening, records = packages.catalogue(world), _opening(world), tables.files(world)
    return {
        **_under("resources", audio.built_in(world) | _pictures(world) | _tutorial_archives(catalogue)),
        **_under("resources/App/Dummy/Resources/Story", _recorded_answers(records)),
        **_under("server", archive.publish(catalogue) | records),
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


# The tickets that the debug screen's local story player offers, as recorded server answers.
RECORDED_TICKETS = ("showcase_1", "prologue_1_1", "1_common_1", "1_a_1", "2_common_3")
STORY_EFFECTS = ("sparkle", "heart")


def _recorded_answers(records):
    def answer(action, data):
        return json.dumps({"response": [{"action": action, "data": data}]}, ensure_ascii=False, indent=1)

    answers = {
        f"story_ticket/{code}.json": answer("story/ticket", _named_scenes(json.loads(records[f"stories/{code}.json"])))
        for code in RECORDED_TICKETS
    }
    effects = [{"animation_cd": name, "loop_count": 0, "prefab_name": name, "animation_name": name} for name in STORY_EFFECTS]
    answers["story_effect/story_effect.json"] = answer("story/effect", effects)
    return answers


def _named_scenes(record):
    """Scene codes as the file's name and three digits, "1_a_1_007", which the debug player starts at by number."""

    def named(code):
        return f"{record['ticket_cd']}_{int(code):03}" if code.isdigit() else code

    for scene in record["scenes"]:
        scene["scene_cd"], scene["next_scene_cd"] = named(scene["scene_cd"]), named(scene["next_scene_cd"])
        for each in scene.get("answers", []):
            each["next_scene_cd"] = named(each["next_scene_cd"])
    return record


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
