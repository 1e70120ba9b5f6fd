"""Everything that game/, stories/ and sound/ describe, read once."""

import csv
import functools
import tomllib
from dataclasses import dataclass, replace

from . import script
from .paint.figure import Figure
from .sound import score, synth

SYLLABLES = (2, 3, 5, 7)  # the lengths in which each character's voice is made


@dataclass
class Character:
    code: str
    name: str
    full_name: str
    role: str
    motto: str
    description: str
    birthday: str
    group: str
    image: str
    colour: str
    place: str
    pitch: int
    pronoun: str
    voice: str
    look: dict
    type: str = "main"
    original: str = ""

    @functools.cached_property
    def figure(self):
        return Figure(self.look)

    def background(self):
        return f"bg_{self.place}_day"

    def speech(self, words):
        return self.utterance(self._length_class(words))

    def utterance(self, length_class):
        return synth.speech(self.pitch, SYLLABLES[length_class] if self.type != "pet" else 1)

    def story_voice(self, words):
        return self.story_sheet(), self.story_cue(self._length_class(words))

    def story_partition(self):
        return 2 if self.type == "future" else 1

    def story_sheet(self):
        return "VOICE_STORY" if self.story_partition() == 1 else f"VOICE_STORY_{self.story_partition()}"

    def story_cue(self, length_class):
        return f"{self.code}_story_{length_class + 1}"

    @staticmethod
    def _length_class(words):
        return min(len(words) // 8, len(SYLLABLES) - 1)


@dataclass
class Illustration:
    """A card or a still."""

    code: str
    character: Character
    name: str
    background: str
    shot: str
    expression: str
    words: str
    rarity: int = 0
    changed_background: str = ""
    animated: bool = False
    card: str = ""

    def changed(self):
        return replace(self, background=self.changed_background, expression="shy")


@dataclass
class Voice:
    code: str
    character: Character
    sheet: str
    moments: list
    words: str
    # Who says it, where another than its character speaks his line: the tutorials' guide.
    speaker: Character | None = None


class World:
    def __init__(self, root):
        self.root = root
        self.cast = _read_cast(self.toml("cast"))
        self.suitors = [each for each in self.cast.values() if each.type != "pet"]
        self.cards = [self._illustration(row) for row in self.rows("cards")]
        self.stills = [self._illustration(row) for row in self.rows("stills")]
        self.items, self.avatars, self.banners = self.rows("items"), self.rows("avatars"), self.rows("banners")
        self.voices = self._read_voices()
        self.chapters = script.read(root / "stories", self.cast)
        self.music, self.chimes = (self._performances(name) for name in ("music", "chimes"))

    def toml(self, name):
        return tomllib.loads((self.root / "game" / f"{name}.toml").read_text(encoding="utf-8"))

    def rows(self, name):
        with (self.root / "game" / f"{name}.csv").open(encoding="utf-8", newline="") as file:
            return list(csv.DictReader(file, restval=""))

    def characters(self, codes):
        return [self.cast[code] for code in codes.split()]

    def _illustration(self, row):
        code = row["code"]
        extras = {"rarity": int(row.pop("rarity", 0)), "animated": bool(row.pop("animated", ""))}
        return Illustration(character=self.cast[code.split("_")[1]], **row, **extras)

    def _read_voices(self):
        """A row without a character is everybody's line; a later row with one gives him his own words."""
        voices = {}
        for row in self.rows("voices"):
            for each in self.characters(row["chara"]) or self.suitors:
                code, words = f"{each.code}_{row['line']}", row["words"].format(**vars(each))
                sheet = row["sheet"].replace("*", each.code)
                speaker = self.cast[row["voice"]] if row.get("voice") else None
                voice = voices.setdefault(code, Voice(code, each, sheet, row["moments"].split(), words, speaker))
                voice.words, voice.speaker = words, speaker
        for card in self.cards:
            voices[card.code] = Voice(card.code, card.character, f"VOICE_MYPAGE_{card.character.code}", [], card.words)
        return voices

    def _performances(self, name):
        pieces = score.read(self.root / "sound" / f"{name}.notes")
        return {name: synth.perform(piece.notes, piece.loop_seconds) for name, piece in pieces.items()}


def _read_cast(table):
    cast = {}
    for code, entry in table.items():
        original = table.get(entry.get("original"), {})
        look = original.get("look", {}) | entry["look"]
        cast[code] = Character(code, **(original | entry | {"look": look}))
    return cast
