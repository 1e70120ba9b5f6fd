"""Turns story scripts into story-ticket records.

    == CODE kind=main chara=1 title=...   a chapter (more keys: see Chapter)
    --                                    its next ticket
    予澄 sm：text                          a line; the expression is optional, and the speaker steps on stage
    我：text                               the player's line; a line without a speaker is narration
    * a text                              an option of the line above, favouring route a or b; indent its branch

Directions apply to the next line:

    @bg harbour_day [blend]   background; clears the stage     @cast [NAME...]     who stands on stage
    @picture still_1_1        a still or card as background    @weather [KEY]      until changed
    @bgm CUE|stop             @se CUE [loop|stop]              @beat SECONDS       a scene without words
    @title MAIN SUB           a title card                     @movie NAME
    @scene, @back, @actor KEY=VALUE...    raw fields of the scene, its background and its first character
"""

import copy
import json
import shlex
from dataclasses import dataclass, field

from .paint.face import EXPRESSIONS
from .paint.places import NAMES as BACKGROUNDS
from .recipe import ContentError

SHOW, FADE_IN, BLEND_IN = 1, 3, 5
CENTRE, LEFT, RIGHT = 1, 2, 3
MEDIUM, LONG = 1, 2
LAST_TICKET = "end"
LOVE_POINTS = {"a": (4, 1), "b": (1, 4), "ab": (4, 4)}


@dataclass
class Chapter:
    code: str
    kind: str
    chara: str
    title: str
    preview: str = ""
    number: str = "1"
    route: str = ""
    still: str = ""
    letter: str = ""
    card: str = ""
    parent: str = ""
    group: str = ""  # the title of the story that the parent code names, when it has no chapter of its own
    tickets: list = field(default_factory=list)

    def ticket_code(self, index):
        return f"{self.code}_{index + 1}" if index < len(self.tickets) else LAST_TICKET

    def records(self):
        return [
            {
                "story_cd": self.chara,
                "story_chapter_cd": self.code,
                "ticket_cd": self.ticket_code(index),
                "next_ticket_cd": self.ticket_code(index + 1),
                "mission_flg": 0,
                "scenes": ticket.scenes,
            }
            for index, ticket in enumerate(self.tickets)
        ]


class Ticket:
    def __init__(self, speakers):
        self.speakers = speakers
        self.scenes, self.choices = [], []
        self.loose_ends = []  # scenes and options that lead to whichever scene comes next
        self.branch_ends = None  # the same for the finished branches of an open choice
        self.question = self.stage_at_question = None
        self.stage = {"background": "", "weather": "", "cast": {}}
        self.entering = set()
        self.pending = {"scene": {}, "back": {}, "actor": {}}

    def read(self, text):
        if text.startswith("* "):
            return self._option(*text[2:].split(maxsplit=1))
        if not text.startswith(" ") and self.branch_ends is not None:
            self.loose_ends += self.branch_ends
            self.branch_ends = None
        text = text.strip()
        if text.startswith("@"):
            name, *arguments = shlex.split(text[1:])
            return getattr(self, f"_direct_{name}")(*arguments)
        head, colon, words = text.partition("：")
        name, _, expression = head.partition(" ")
        if colon and name == "我":
            return self._add_scene(name_window_text="%NAME%", story_text=words)
        if colon and name in self.speakers:
            return self._speak(name, expression, words)
        return self._add_scene(story_text=text)

    def _speak(self, name, expression, words):
        character, cast = self.speakers[name], self.stage["cast"]
        if expression and expression not in EXPRESSIONS:
            raise ValueError(f"no expression {expression}")
        if name not in cast and not self.stage["background"].startswith(("still", "card")):
            self._direct_cast(name)
        if name in self.stage["cast"] and expression:
            self.stage["cast"][name] = expression
        sheet, cue = character.story_voice(words)
        self._add_scene(name_window_text=character.name, story_text=words, voice_sheet=sheet, voice_cd=cue)

    def _option(self, favours, words):
        if self.branch_ends is None:
            self.question, self.branch_ends = self.scenes[-1], []
            self.stage_at_question = copy.deepcopy(self.stage)
            self.question["selection_view_flg"] = 1
        else:
            self.branch_ends += self.loose_ends
            self.stage = copy.deepcopy(self.stage_at_question)
        answer = {"answer_no": len(self.question["answers"]) + 1, "answer_word": words, "next_scene_cd": ""}
        self.question["answers"].append(answer)
        self.loose_ends = [answer] if answer["answer_no"] > 1 else [answer, self.question]
        love_a, love_b = LOVE_POINTS[favours]
        self.choices.append(
            {
                "scene_cd": self.question["scene_cd"],
                "answer_no": answer["answer_no"],
                "love_a": love_a,
                "love_b": love_b,
            }
        )

    def _add_scene(self, **fields):
        # Every scene names its background and cast, so that reading can resume from any of them.
        characters = [self._character(name) for name in self.stage["cast"]]
        for first in characters[:1]:
            first.update(self.pending["actor"])
        scene = {
            "scene_cd": str(len(self.scenes) + 1),
            "next_scene_cd": "",
            "background": {"img_hash": self.stage["background"], "effect": SHOW, **self.pending["back"]},
            "chara_view_flg": int(bool(characters)),
            "characters": characters,
            "answers": [],
            "weather": self.stage["weather"],
            **fields,
            **self.pending["scene"],
        }
        for end in self.loose_ends:
            end["next_scene_cd"] = scene["scene_cd"]
        self.scenes.append(scene)
        self.loose_ends, self.entering = [scene], set()
        self.pending = {"scene": {}, "back": {}, "actor": {}}

    def _character(self, name):
        character, names = self.speakers[name], list(self.stage["cast"])
        return {
            "position_type": CENTRE if len(names) == 1 else (LEFT, RIGHT, CENTRE)[names.index(name)],
            "chara_cd": character.code,
            "chara_effect": FADE_IN if name in self.entering else SHOW,
            "main_chara_img": character.image,
            "main_chara_position": MEDIUM if len(names) == 1 else LONG,
            "changed_face_img": self.stage["cast"][name],
            "eye_state": "blink",
        }

    def _direct_bg(self, name, manner=""):
        if f"bg_{name}" not in BACKGROUNDS:
            raise ValueError(f"no background {name}")
        self._direct_picture(f"bg_{name}", manner)

    def _direct_picture(self, name, manner=""):
        self.stage.update(background=f"{name}.jpg", cast={})
        self.pending["back"]["effect"] = BLEND_IN if manner == "blend" else FADE_IN

    def _direct_cast(self, *names):
        self.stage["cast"], self.entering = dict.fromkeys(names, "no"), set(names)

    def _direct_weather(self, key=""):
        self.stage["weather"] = key

    def _direct_bgm(self, cue):
        fields = {"bgm_effect": 4} if cue == "stop" else {"bgm_effect": 3, "bgm_sheet": "STORY_BGM", "bgm_cue": cue}
        self.pending["scene"].update(fields)

    def _direct_se(self, cue, manner="play"):
        self.pending["scene"].update(se_sound_cd=cue, se_effect={"play": 1, "stop": 2, "loop": 3}[manner])

    def _direct_beat(self, seconds):
        self._add_scene(auto_play=float(seconds))

    def _direct_title(self, main, sub, kind="fr_chapter"):
        self.pending["back"]["img_hash"] = f"{kind}.png"
        self._add_scene(frontispiece_title=main, frontispiece_subtitle=sub, auto_play=2.5)

    def _direct_movie(self, name):
        self.pending["back"]["img_hash"] = f"{name}.usm"
        self._add_scene()

    def _direct_scene(self, *pairs):
        self.pending["scene"].update(_fields(pairs))

    def _direct_back(self, *pairs):
        self.pending["back"].update(_fields(pairs))

    def _direct_actor(self, *pairs):
        self.pending["actor"].update(_fields(pairs))


def read(folder, cast):
    """All chapters by code. A character speaks under his name, a later self under his code."""
    speakers = {each.code if each.type == "future" else each.name: each for each in cast.values()}
    chapters = {}
    for path in sorted(folder.glob("*.story")):
        for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            try:
                if text.startswith("== "):
                    code, *pairs = shlex.split(text[3:])
                    chapter = chapters[code] = Chapter(code, **dict(pair.split("=", 1) for pair in pairs))
                    chapter.tickets = [Ticket(speakers)]
                elif text == "--":
                    chapter.tickets.append(Ticket(speakers))
                elif text.strip() and not text.startswith("#"):
                    chapter.tickets[-1].read(text)
            except (AttributeError, IndexError, KeyError, TypeError, ValueError) as error:
                raise ContentError(f"{path}:{number}: cannot read this line ({error})") from None
    return chapters


def _fields(pairs):
    def value(text):
        try:
            return json.loads(text)
        except ValueError:
            return text

    return {key: value(text) for key, text in (pair.split("=", 1) for pair in pairs)}
