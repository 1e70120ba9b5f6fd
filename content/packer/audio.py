"""Which cues each sheet holds."""

import json

from .archive import Archive, single
from .sound import synth
from .sound.sheets import sheet
from .world import SYLLABLES

SCREEN_MUSIC = {"1001": "theme", "1002": "daily", "1003": "tender", "1004": "errand", "1005": "errand",
                "1006": "festival", "1013": "waltz", "1027": "market"}  # fmt: skip
STORY_MUSIC = ["theme", "daily", "tender", "night", "festival"]


def built_in(world):
    sheets = _screen_music(world) | _screen_effects(world) | _voices(world, "BUILDIN_VOICE")
    files = {f"sounds/{name}": content for name, content in sheets.items()}
    return files | {"Common/Data/hardcode_voice_table.json": _fixed_voice_table(world)}


def packages(world):
    plain = ("Avatar", "Common", "Commu", "Event", "Gacha", "Minigame")
    return {
        **{f"Voice{name}": single(_voices(world, f"VOICE_{name.upper()}")) for name in plain},
        "VoiceMypage": Archive({int(each.code): _home_voices(world, each) for each in world.suitors}),
        "VoiceStory": Archive(_story_voices(world)),
        "SEBuildin": single(_screen_effects(world)),
        "SEStory": single(_story_effects(world)),
        "BGMBuildin": single(_screen_music(world)),
        "BGMStory": single(sheet("STORY_BGM", {name: world.music[name] for name in STORY_MUSIC})),
    }


def _screen_music(world):
    return sheet("BUILDIN_BGM", {cue: world.music[name] for cue, name in SCREEN_MUSIC.items()})


def _screen_effects(world):
    return sheet("BUILDIN_SE", {cue: samples for cue, samples in world.chimes.items() if cue.startswith("25")})


def _story_effects(world):
    chimes = {cue: samples for cue, samples in world.chimes.items() if not cue.startswith("25")}
    noises = {kind: synth.noise(kind) for kind in synth.NOISES}
    return sheet("STORY_SE", chimes | noises | {"cat": world.cast["1001"].utterance(0)})


def _lines(world, name):
    return {
        code: (voice.speaker or voice.character).speech(voice.words)
        for code, voice in world.voices.items()
        if voice.sheet == name
    }


def _voices(world, name):
    return sheet(name, _lines(world, name))


def _home_voices(world, character):
    # The client also registers the package's plain sheet name, whichever partitions it has bound.
    return _voices(world, f"VOICE_MYPAGE_{character.code}") | sheet(
        "VOICE_MYPAGE", {"greeting": character.utterance(0)}
    )


def _story_voices(world):
    cues = {(1, "VOICE_STORY"): _lines(world, "VOICE_STORY")}
    for each in world.cast.values():
        own = {each.story_cue(length): each.utterance(length) for length in range(len(SYLLABLES))}
        cues.setdefault((each.story_partition(), each.story_sheet()), {}).update(own)
    return {number: sheet(name, sheet_cues) for (number, name), sheet_cues in cues.items()}


def _fixed_voice_table(world):
    table = {}
    for voice in world.voices.values():
        for moment in voice.moments:
            table.setdefault(moment, {}).setdefault(voice.character.code, []).append(voice.code)
    return json.dumps(table, indent=1)
