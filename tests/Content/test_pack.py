"""Checks a finished pack (the folder in CONTENT_DIR) for what the client would only find missing at run time."""

import csv
import functools
import json
import os
import re
import struct
import sys
import tempfile
import tomllib
import unittest
import zipfile
from pathlib import Path

PACK = Path(os.environ["CONTENT_DIR"])
SERVER = PACK / "server"
CLIENT = Path(os.environ["CLIENT"])

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))
from packer.licenses import check_linked, library_body, linked_packages  # noqa: E402
from packer import packages  # noqa: E402
from packer.paint import compose, figure  # noqa: E402
from packer.paint.svg import placed  # noqa: E402
from packer.world import World  # noqa: E402
from packer.recipe import ContentError  # noqa: E402


def load(path):
    return json.loads(path.read_bytes())


@functools.cache
def manifest():
    return {entry["code"]: entry for entry in load(SERVER / "manifest.json")["index"]}


@functools.cache
def read(package, path, character=None):
    """A file as the client finds it, or None. `character` limits the search to his partitions."""
    entry = manifest()[f"Package{package}"]
    for partition in entry["partitions"]:
        address = partition["url"].replace("{base}", str(SERVER))
        if entry["filesystem"] == "dir":
            return Path(address + path).read_bytes() if Path(address + path).is_file() else None
        with zipfile.ZipFile(address) as archive:
            if path in archive.namelist() and character in (None, str(partition["number"] // 1000)):
                return archive.read(path)
    return None


def has_cue(sheet, cue):
    names = [f"{sheet}.acb", f"{sheet}.awb"]
    if sheet.startswith("BUILDIN_"):
        index, bank = ((PACK / "resources/sounds" / name).read_bytes() for name in names)
    else:
        package = {"STORY_SE": "SEStory", "STORY_BGM": "BGMStory"}.get(sheet) or "Voice" + sheet.split("_")[1].title()
        index, bank = (read(package, name) for name in names)
    entry = json.loads(index)["cues"].get(cue)
    return entry is not None and entry["seconds"] > 0 and bank.startswith(b"OggS", entry["offset"])


def letter_codes(record):
    """Every `letter_cd` anywhere in a JSON record."""
    if isinstance(record, dict):
        if "letter_cd" in record:
            yield record["letter_cd"]
        record = list(record.values())
    if isinstance(record, list):
        for value in record:
            yield from letter_codes(value)


def named_stories(record):
    """Every story ticket and special story that a JSON record names, as (key, code)."""
    if isinstance(record, dict):
        for key, value in record.items():
            if isinstance(value, str) and value and key.endswith(("ticket_cd", "special_story_cd")):
                yield key, value
        if record.get("scene_name") == "playstory":
            yield "ticket_cd", record["scene_params"]["code"]
        record = list(record.values())
    if isinstance(record, list):
        for value in record:
            yield from named_stories(value)


# The texts that keep 你: 你們 where it means the player and her partner, her own post to whoever reads it, and the
# letters and lines that speak to a man. Her own lines and choices speak to the men of the town and keep it too.
NOT_TO_THE_PLAYER = [
    ("CHANGE_PARTNER_ATTENTION_MESSAGE_INTERRUPTION", "你們的故事"),
    ("COLLECTION_TOP_LEAD", "你們一起"),
    ("MYPAGE_TUTORIAL_STORY_LIST_MODAL_TEXT", "你們的故事"),
    ("STORY_MISSION_AVATAR_APPEAL_MESSAGE", "你們的特別故事"),
    ("sns.json", "等你"),
    ("1_common_5", "不必是你的"),
    ("1_common_5", "你想去的地方"),
    ("1_common_5", "你自己選的"),
    ("2_common_5", "請你一定要寫完"),
    ("2_b_1", "交給你了"),
    ("2_ep_b_1", "跟你換"),
    ("3_common_3", "「你沒有天分」"),
    ("3_common_4", "想著你師母"),
    ("4_common_4", "謝謝你"),
    ("5_common_4", "你都不睡覺"),
    ("5_common_4", "我開藥給你"),
    ("5_common_4", "陪你看夕陽"),
    ("8_common_4", "等你遇見"),
    ("10_common_4", "長大的我：你"),
    ("10_common_4", "你很遜"),
]


def texts(record):
    """Every string anywhere in a JSON record."""
    if isinstance(record, str):
        yield record
    for value in record.values() if isinstance(record, dict) else record if isinstance(record, list) else ():
        yield from texts(value)


def read_texts():
    """What the player reads but does not say, with where: a key, a master's file, a ticket or a server source."""
    with (PACK / "resources/stringsdata.csv").open(encoding="utf-8", newline="") as file:
        yield from csv.reader(file)
    for table in [SERVER / "catalog.json", *sorted((SERVER / "masters").glob("*.json"))]:
        for text in texts(load(table)):
            yield table.name, text
    for chapter in load(SERVER / "stories/index.json")["chapters"]:
        for ticket in chapter["tickets"]:
            for scene in load(SERVER / f"stories/{ticket['ticket_cd']}.json")["scenes"]:
                if scene.get("name_window_text") != "%NAME%":
                    yield ticket["ticket_cd"], scene.get("story_text", "")
    # The events' guides.
    for kind, event in events():
        meta = read(GUIDE_PACKAGES[kind], f"{event['event_cd']}/common/guides/meta.json")
        for guide in json.loads(meta)["guides"].values():
            for text in (guide["title"], *(page["text"] for page in guide["images"])):
                yield f"{kind} {event['event_cd']} guide", text
    # The server's own notices and the neighbours' messages that it makes up.
    for source in sorted(path for path in (ROOT / "sandbox").rglob("*") if path.suffix in (".cpp", ".h")):
        for text in re.findall(r'"((?:[^"\\\n]|\\.)*)"', source.read_text(encoding="utf-8")):
            yield source.name, text


# Each kind of event: its master's list and the field that names its prologue.
EVENT_TABLES = {
    "event": ("event_mst_list", "event_prologue_ticket_cd"),
    "rookie": ("event_mst_list", "event_prologue_ticket_cd"),
    "archive": ("event_mst_list", "event_prologue_ticket_cd"),
    "collect": ("collect_mst_list", "collect_prologue_ticket_cd"),
    "party": ("party_mst_list", "prologue_ticket_cd"),
}
# The banner actions that open an event's home, by the kind of event.
EVENT_HOMES = {
    "scenarioevent_mypage": "event",
    "rookieevent_mypage": "rookie",
    "collectevent_mypage": "collect",
    "partyevent_mypage": "party",
}


def events():
    """Every event of every kind, as (kind, event)."""
    for kind, (entries, _) in EVENT_TABLES.items():
        for event in load(SERVER / f"masters/{kind}.json")[entries]:
            yield kind, event


def day(text):
    """A master's date as days from today."""
    return int(re.fullmatch(r"today([+-]\d+)?", text).group(1) or 0)


def banner_event(banner):
    """The (kind, event) whose home a banner of the event list opens, or None."""
    action = banner["action_runner_info"]
    kind = EVENT_HOMES.get(action["scene_name"])
    # The archive's banner opens its top, which lists its events; the banner is its first's, by its title.
    if action["scene_params"].get("name") == "ArchiveEventTopScene":
        kind, key, value = "archive", "title", banner["title"]
    else:
        key, value = "event_cd", action["scene_params"].get("code")
    found = [event for each, event in events() if each == kind and event[key] == value]
    return (kind, found[0]) if found else None


def event_men(kind, event):
    """The characters that an event is about, and the leads among them: those of its first route, its home's first
    or the party's host."""
    if kind == "party":
        return {event["chara_cd"]}, [event["chara_cd"]]
    if kind == "collect":
        lists = ("mypage_chara_list", "route_list", "vote_chara_list")
        codes = [each["chara_cd"] for key in lists for each in event.get(key, [])]
        return set(codes), codes[:1]
    routes = {}
    for chara in event["event_chara"]:
        members = [each["chara_cd"] for each in chara.get("event_group_chara_cd_list", [])] or [chara["chara_cd"]]
        routes.setdefault(chara["event_route_cd"], []).extend(members)
    return {code for members in routes.values() for code in members}, next(iter(routes.values()))


@functools.cache
def strings():
    with (PACK / "resources/stringsdata.csv").open(encoding="utf-8", newline="") as file:
        return dict(csv.reader(file))


def localized(key):
    """A string as the player reads it, with the keys that it names in %...% put in."""
    return re.sub(r"%(\w+)%", lambda name: localized(name[1]) if name[1] in strings() else name[0], strings()[key])


def help_key(kind, event):
    """The key of the help page that an event's home opens, chosen by its kind and type."""
    kind_type = event.get("event_type")
    if kind == "event":
        pages = {"partner": "TUTORIAL_SCENARIO_EVENT_PARTNER_URL", "versus": "TUTORIAL_SCENARIO_EVENT_VERSUS_URL"}
        return pages.get(kind_type, "TUTORIAL_SCENARIO_EVENT_URL")
    if kind == "archive":
        return "TUTORIAL_ARCHIVE_EVENT_VERSUS_URL" if kind_type == "versus" else "TUTORIAL_ARCHIVE_EVENT_URL"
    if kind == "collect":
        pages = {
            "touch": "TUTORIAL_TOUCH_COLLECT_EVENT_URL",
            "vote": "TUTORIAL_VOTE_COLLECT_EVENT_URL",
            "contribute": "TUTORIAL_COLLECT_EVENT_CONTRIBUTE_URL",
        }
        return pages.get(kind_type, "TUTORIAL_COLLECT_EVENT_URL")
    return {"rookie": "TUTORIAL_ROOKIE_EVENT_URL", "party": "TUTORIAL_PARTY_EVENT_URL"}[kind]


# The package that holds the guides of each kind of event.
GUIDE_PACKAGES = {
    "event": "TextureScenarioevent",
    "rookie": "TextureRookieevent",
    "archive": "TextureArchiveevent",
    "collect": "TextureCollectevent",
    "party": "TexturePartyevent",
}
# The one name of each thing, and the names that it had besides.
ONE_NAME = {
    "禮物盒": ["禮物箱"],
    "汐燈祭": ["燈籠祭"],
    "服飾": ["服裝", "裝扮"],
    "衣櫥": ["衣櫃", "收納"],
    # The free tickets that the story screens read with.
    "故事券": ["故事點數"],
    "牌組": ["卡組"],
    "兌換所": ["交換所"],
    "面板挑戰": ["拼圖"],
    "回憶活動": ["復刻活動"],
    "交流故事": ["房間故事"],
    "好評點數": ["魅力任務", "友情點數"],
    "好感度": ["心動值"],
    "★4 卡片": ["SR 卡片"],
    "本篇故事": ["主線"],
    "後日談商店": ["結局商店"],
    "活動點數": ["回憶點數"],
    "新手點數": ["新人點數"],
    "新手任務": ["新人任務"],
    "個人檔案": ["玩家資料"],
    # The touch event's act, on its home, its game and its results.
    "互動": ["觸摸", "觸碰"],
}
# Texts that count a collect event's items by their number alone, with the kinds of event that show them: each says
# them in its events' own counting word or in none, since the number comes without it.
ITEM_COUNTS = {
    "COLLECT_EVENT_FIRST_PRESENT_MODAL_TOP_TEXT": ("normal", "touch", "vote", "contribute"),
    "COLLECT_EVENT_MYPAGE_USE_BUTTON_MIDDLE": ("normal", "contribute"),
    "COLLECT_EVENT_MYPAGE_TOUCH_BUTTON_MIDDLE": ("touch",),
    "COLLECT_EVENT_MYPAGE_VOTE_BUTTON_MIDDLE": ("vote",),
    "COLLECT_EVENT_SELECT_CHARA_USE_ITEM_VOTE_CONFIRM_MESSAGE": ("vote",),
}
COUNTING_WORDS = set("個枚枝張束份顆")
# Keys that name one thing on different screens: the mini-game's points on its top and on its result, the present box
# on the home and its own page, a room's story in the room and in the collection, the panels on their page, in the menu
# and on their notice, the archive on the event list and its own top, the exchange on the homes, an event's end on the
# event list and on each kind of home, the times of a fever schedule, the clothes' charm on the mini-game, the room and
# the buy dialog, an item's own charm on the shop's try-on panel and in the buy dialog, a deck's charm on the mini-game
# and the deck editor, a player's charm and the title of both profiles, the change of partner in the menu and in the
# collection, the pass in the shops, on its sale and on the profile, the settings in the menu and on their page, the
# closet on its page, the sell screen, the shop and the present box, and the other's point of view wherever its stories
# are told.
SAME_TEXTS = [
    ("MINIGAME_TOP_AVATAR_CHARM", "PARAMETER_CHARM"),
    ("MY_AVATAR_SHOP_CHARM", "CARD_CHARM"),
    ("AVATAR_CLOSET_TITLE", "AVATAR_STORAGE_COUNT", "MY_AVATAR_SHOP_ROOM_COUNT", "PRESENT_CLOSET_LABEL"),
    (
        "STORY_LIST_ICON_POV",
        "POV_END_TITLE",
        "POV_END_TUTORIAL_MODAL_TITLE",
        "COMMU_ROOM_BONUS_CATEGORY_POV_STORY",
        "COLLECTION_STORY_SAVED_POV_END_TITLE",
    ),
    ("MINIGAME_TOP_TOTAL_CHARM", "DECK_EDIT_TOTAL_CHARM"),
    ("MY_PROFILE_STATUS_CHARM", "FRIEND_PROFILE_STATUS_CHARM"),
    ("MY_PROFILE_SCENE_TITLE", "FRIEND_PROFILE_SCENE_TITLE"),
    ("MENU_CHANGE_PARTNER", "COLLECTION_STORY_SAVED_HOW_TO_GET_MODAL_CHANGE_PARTNER"),
    ("SHOP_PASS", "MONTHLY_SPECIAL_SHOP_TITLE", "MONTHLY_SPECIAL_SALE_TITLE", "MY_PROFILE_STATUS_SUBSCRIPTION"),
    ("MENU_CONFIG_HELP", "CONFIG_HELP_TITLE"),
    ("MINIGAME_POINT_COLLECT", "MINIGAME_POINT_NORMAL"),
    (
        "NEWS_EVENT_LIMIT_FORMAT",
        "SCENARIO_EVENT_MYPAGE_PERIOD_UNTIL_AT",
        "COLLECT_EVENT_MYPAGE_PERIOD_UNTIL_AT",
        "PARTY_EVENT_MYPAGE_PERIOD_UNTIL_AT",
    ),
    ("MYPAGE_BUTTON_PRESENT", "PRESENT_TITLE"),
    ("COLLECT_EVENT_RANKING_ITEM_TEXT", "COLLECT_EVENT_RANKING_CELL_ITEM_TEXT"),
    ("COMMU_ROOM_BONUS_CATEGORY_COMMU_STORY", "COLLECTION_SELECT_COMMU", "COLLECTION_COMMU_STORY_SAVED_TITLE"),
    ("PANEL_CHALLENGE_TITLE", "MENU_PANEL_CHALLENGE", "PANEL_CHALLENGE_MODELESS_TITLE"),
    ("EVENT_TOP_CATEGORY_ARCHIVE_EVENT", "ARCHIVE_EVENT_TOP_TITLE"),
    (
        "SCENARIO_EVENT_MYPAGE_EXCHANGE_SHOP_BUTTON",
        "COLLECT_EVENT_MYPAGE_EXCHANGE_SHOP_BUTTON",
        "PARTY_EVENT_MYPAGE_EXCHANGE_SHOP_BUTTON",
        "MYPAGE_BUTTON_EXCHANGE_SHOP",
    ),
    (
        "SCENARIO_EVENT_FEVER_SCEDULE_MODAL_TIME_FORMAT",
        "COLLECT_EVENT_FEVER_SCEDULE_MODAL_TIME_FORMAT",
        "PARTY_EVENT_FEVER_SCEDULE_MODAL_TIME_FORMAT",
    ),
]


def offered_again(scenes, code, offered=(), passed=()):
    """What some way from the scene `code` offers a second time: a choice among `offered`, or a scene among `passed`,
    so that its reader comes back to it; None when no way does."""
    while code:
        if code in passed:
            return f"scene {code} again"
        scene, passed = scenes[code], (*passed, code)
        if not scene.get("selection_view_flg"):
            code = scene["next_scene_cd"]
            continue
        words = tuple(answer["answer_word"] for answer in scene["answers"])
        if words in offered:
            return words
        for answer in scene["answers"]:
            if again := offered_again(scenes, answer["next_scene_cd"], (*offered, words), passed):
                return again
        return None
    return None


def lines_and_options(chapter):
    """What a chapter's scenes say, and the options of its choices."""
    lines, options = set(), set()
    for ticket in chapter["tickets"]:
        for scene in load(SERVER / f"stories/{ticket['ticket_cd']}.json")["scenes"]:
            lines |= {scene["story_text"]} if scene.get("story_text") else set()
            options |= {answer["answer_word"] for answer in scene["answers"]}
    return lines, options


# The cast, by code, with how each is spoken of (`pronoun`). The cat's name is also the word for a stamp, so that no
# text names the cat by it.
CAST = tomllib.loads((ROOT / "content/game/cast.toml").read_text(encoding="utf-8"))
PEOPLE = {code: each for code, each in CAST.items() if each.get("type") != "pet"}
# One of the cast, by a pronoun: not 其他 (other), 吉他 (a guitar), 他人 (others) nor a plural.
PRONOUN = re.compile(r"(?<![其吉])[他她牠](?![們人])")
# The kinds of chapter that are told about their character, so that a pronoun in their narration or in the player's
# words is theirs. The others are told by him (`his`) or about the whole town.
TOLD_ABOUT = {"main", "nrm", "commu", "epilogue", "epicmp", "card", "prm", "trial"}


def named_people(text):
    # One of the future has the names of whom he was.
    names = {code: (each["name"], each["full_name"]) for code, each in PEOPLE.items() if "name" in each}
    return {code for code, words in names.items() if any(word in text for word in words)}


def owned_texts(record, owner=None):
    """Every string of a JSON record with the one of the cast whose record holds it, or None."""
    if isinstance(record, dict):
        owner = record["chara_cd"] if record.get("chara_cd") in PEOPLE else owner
        record = list(record.values())
    for value in record if isinstance(record, list) else ():
        if isinstance(value, str):
            yield owner, value
        else:
            yield from owned_texts(value, owner)


def allowed_pronouns(text, owner=None):
    """The pronouns that a text may speak of the cast by: that of whom it names, or else of whose it is. A text that
    names some of whom the others' pronouns would mislead, or that names nobody and is nobody's, may use none."""
    pronouns = {CAST[code]["pronoun"] for code in named_people(text) or ({owner} if owner else set())}
    return pronouns if len(pronouns) == 1 else set()


def page_lines():
    """The lines of the site's own pages, as the player reads them, with where."""
    for page in sorted((SERVER / "web").rglob("*.html")):
        if "licenses" not in page.parts:
            html = page.read_text(encoding="utf-8")
            for line in re.sub(r"<(style|script)\b.*?</\1>|<[^>]+>", "\n", html, flags=re.S).splitlines():
                yield page.name, line


def spoken_of():
    """Every text that the player reads or hears, with where, and the pronouns that it may speak of the cast by."""
    for where, text in strings().items():
        yield where, text, allowed_pronouns(text)
    avatars = load(SERVER / "masters/avatar.json")["avatar_mst_list"]
    owners = {row["avatar_item_cd"]: row.get("chara_cd") for row in avatars}
    catalog = load(SERVER / "catalog.json")
    for table in sorted((SERVER / "masters").glob("*.json")):
        for owner, text in owned_texts(load(table)):
            yield table.name, text, allowed_pronouns(text, owner)
    for owner, text in owned_texts({key: value for key, value in catalog.items() if key != "avatars"}):
        yield "catalog.json", text, allowed_pronouns(text, owner)
    # A partner's own clothes are his, though the catalogue names their owner only in the master.
    for avatar in catalog["avatars"]:
        for text in (avatar["item_name"], avatar["description"]):
            yield avatar["avatar_item_cd"], text, allowed_pronouns(text, owners.get(avatar["avatar_item_cd"]))
    for chapter in load(SERVER / "stories/index.json")["chapters"]:
        about = chapter["chara_cd"] if chapter["kind"] in TOLD_ABOUT and chapter["chara_cd"] in PEOPLE else None
        yield chapter["chapter_cd"], chapter["preview"], allowed_pronouns(chapter["preview"], about)
        for ticket in chapter["tickets"]:
            for scene in load(SERVER / f"stories/{ticket['ticket_cd']}.json")["scenes"]:
                text = " ".join([scene.get("story_text", ""), *(each["answer_word"] for each in scene["answers"])])
                # One of the cast who speaks of another, unnamed, may call him anything.
                told = scene.get("name_window_text", "") in ("", "%NAME%")
                if named_people(text) or (told and about):
                    yield ticket["ticket_cd"], text, allowed_pronouns(text, about)
    for kind, event in events():
        meta = read(GUIDE_PACKAGES[kind], f"{event['event_cd']}/common/guides/meta.json")
        for guide in json.loads(meta)["guides"].values():
            for text in (guide["title"], *(page["text"] for page in guide["images"])):
                yield f"{kind} {event['event_cd']} guide", text, allowed_pronouns(text)
    for where, text in page_lines():
        yield where, text, allowed_pronouns(text)


class PackTest(unittest.TestCase):
    def test_manifest_lists_every_package_with_true_sizes(self):
        self.assertEqual(len(manifest()), 50)
        self.assertEqual(manifest()["NotPackageTextureDownload"]["filesystem"], "dir")
        for code, entry in manifest().items():
            if re.search("Voice|SE|BGM|CommonData|StoryChara|TextureAvatar|Collectevent|Partyevent", code):
                self.assertEqual(entry["filesystem"], "cri", code)
            for partition in entry["partitions"] if entry["filesystem"] == "cri" else ():
                self.assertEqual(
                    Path(partition["url"].replace("{base}", str(SERVER))).stat().st_size, partition["size"]
                )

    def test_every_scene_is_reachable_and_has_its_resources(self):
        for chapter in load(SERVER / "stories/index.json")["chapters"]:
            for ticket in chapter["tickets"]:
                with self.subTest(ticket["ticket_cd"]):
                    scenes = load(SERVER / f"stories/{ticket['ticket_cd']}.json")["scenes"]
                    targets = {link["next_scene_cd"] for scene in scenes for link in (scene, *scene["answers"])}
                    self.assertEqual(targets, {"", *(scene["scene_cd"] for scene in scenes[1:])})
                    for scene in scenes:
                        self.check_pictures(scene)
                        self.check_sounds(scene)

    def test_no_way_through_a_story_offers_one_choice_twice_or_two_options_alike(self):
        # Every ticket alike: the main story's, the events' and each partner's trial read.
        for chapter in load(SERVER / "stories/index.json")["chapters"]:
            for ticket in chapter["tickets"]:
                with self.subTest(ticket["ticket_cd"]):
                    scenes = load(SERVER / f"stories/{ticket['ticket_cd']}.json")["scenes"]
                    for scene in scenes:
                        words = [answer["answer_word"] for answer in scene["answers"] if scene.get("selection_view_flg")]
                        self.assertEqual(len(words), len(set(words)), words)
                    by_code = {scene["scene_cd"]: scene for scene in scenes}
                    self.assertIsNone(offered_again(by_code, scenes[0]["scene_cd"]))

    def test_every_partners_trial_is_a_story_of_its_own_that_asks_nothing_his_first_chapter_asks(self):
        # A trial that is a ticket of his story, or that repeats its lines or choices, has whoever chooses him read
        # them twice.
        chapters = load(SERVER / "stories/index.json")["chapters"]
        by_ticket = {ticket["ticket_cd"]: chapter for chapter in chapters for ticket in chapter["tickets"]}
        partners = [each for each in load(SERVER / "masters/chara.json")["chara_mst_list"] if "select" in each]
        self.assertEqual(len(partners), 11)
        for each in partners:
            code, ticket = each["chara_cd"], each["select"]["peeping"]["ticket_cd"]
            with self.subTest(code):
                trial = by_ticket[ticket]
                self.assertEqual((trial["kind"], trial["chara_cd"]), ("trial", code), ticket)
                first = [c for c in chapters if c["kind"] == "main" and c["chara_cd"] == code and c["story_num"] == 1]
                self.assertEqual(len(first), 1, code)
                trial_lines, trial_options = lines_and_options(trial)
                first_lines, first_options = lines_and_options(first[0])
                self.assertEqual(trial_lines & first_lines, set())
                self.assertEqual(trial_options & first_options, set())

    def check_pictures(self, scene):
        name = scene["background"]["img_hash"]
        kind = name.partition("_")[0]
        places = {
            "": [],
            "fr": [],
            "bg": [("TextureStoryBg", f"/{name}")],
            "mv": [("CommonData", f"/movie/{name}")],
            "card": [("TextureCard", f"/{name}"), ("TextureCard", f"/detail/{name}")],
            "still": [("TextureStill", f"/{name}"), ("TextureStill", f"/detail/{name}")],
        }[kind]
        if "cut_in_file" in scene:
            places.append(("TextureStoryCutin", f"/cutin/{scene['cut_in_file']}"))
        for place in places:
            self.assertTrue(read(*place), place)
        for each in scene["characters"]:
            code, _, pose = each["main_chara_img"].split("_")
            body = read("TextureStoryChara", each["main_chara_img"] + ".pvr", each["chara_cd"])
            height, width = struct.unpack_from("<II", body, 24)
            self.assertEqual(len(body), 52 + 4 * width * height)
            faces = json.loads(read("TextureStoryChara", f"{code}_0_{pose}_face.json", each["chara_cd"]))
            self.assertIn(f"{code}_0_{pose}_{each['changed_face_img']}_bl.png", faces["frames"])

    def check_sounds(self, scene):
        sheets = {"voice_cd": scene.get("voice_sheet"), "bgm_cue": scene.get("bgm_sheet"), "se_sound_cd": "STORY_SE"}
        for key, sheet in sheets.items():
            self.assertTrue(key not in scene or has_cue(sheet, scene[key]), scene.get(key))

    def test_every_fixed_voice_is_in_the_master_and_every_voice_in_its_sheet(self):
        master = {voice["voice_cd"]: voice["sheet"] for voice in load(SERVER / "masters/voice.json")["voice_mst_list"]}
        self.assertEqual([cue for cue, sheet in master.items() if not has_cue(sheet, cue)], [])
        table = load(PACK / "resources/Common/Data/hardcode_voice_table.json")
        self.assertEqual(len(table), 35)
        self.assertLessEqual({cue for kind in table.values() for cues in kind.values() for cue in cues}, set(master))

    def test_every_reward_letter_exists_and_is_its_own(self):
        master = load(SERVER / "masters/letter.json")["letter_mst_list"]
        letters = {letter["cd"]: letter["chara_cd"] for letter in master}
        # A letter that a chapter or another reward already gave would come to nothing.
        chapters = load(SERVER / "stories/index.json")["chapters"]
        given = {chapter["letter_cd"]: "the stories" for chapter in chapters if chapter["letter_cd"]}
        for table in sorted((SERVER / "masters").glob("*.json")):
            for code in letter_codes(load(table)):
                self.assertIn(code, letters, table.name)
                self.assertIsNone(given.get(code), f"{table.name} repeats {code}")
                given[code] = table.name
        for room in load(SERVER / "masters/commu.json")["chara_list"]:
            for code in letter_codes(room["bonus_list"]):
                self.assertEqual(letters[code], room["chara_cd"], code)

    def test_every_story_that_a_master_names_is_packed_and_none_is_the_showcase(self):
        chapters = load(SERVER / "stories/index.json")["chapters"]
        tickets = {chapter["chapter_cd"]: [each["ticket_cd"] for each in chapter["tickets"]] for chapter in chapters}
        known = {
            "ticket_cd": {code for codes in tickets.values() for code in codes},
            "special_story_cd": set(tickets) | {chapter["parent_cd"] for chapter in chapters},
        }
        # The showcase checks the stage by eye and serves the debug tools; no player reaches it.
        showcase = {"showcase", *tickets["showcase"]}
        for table in [SERVER / "catalog.json", *sorted((SERVER / "masters").glob("*.json"))]:
            for key, code in named_stories(load(table)):
                kind = "special_story_cd" if key.endswith("special_story_cd") else "ticket_cd"
                self.assertTrue(code in known[kind] and code not in showcase, f"{table.name} {key} {code}")

    def test_no_two_story_or_rookie_events_share_a_code(self):
        # Their homes keep one code of the prologue last played, so one that shared another's would skip its own.
        tables = [load(SERVER / f"masters/{table}.json")["event_mst_list"] for table in ("event", "rookie")]
        codes = [event["event_cd"] for events in tables for event in events]
        self.assertEqual(sorted(codes), sorted(set(codes)))

    def test_every_event_opens_with_a_prologue_of_its_own_told_by_one_of_its_men(self):
        chapters = load(SERVER / "stories/index.json")["chapters"]
        prologues = {ticket["ticket_cd"]: chapter for chapter in chapters for ticket in chapter["tickets"]}
        opened = {}
        for kind, event in events():
            where = f"{kind} {event['event_cd']}"
            ticket = event.get(EVENT_TABLES[kind][1], "")
            with self.subTest(where):
                self.assertEqual(prologues.get(ticket, {}).get("kind"), "event", ticket)
                self.assertIn(prologues[ticket]["chara_cd"], event_men(kind, event)[0])
                self.assertNotIn(ticket, opened)
                opened[ticket] = where

    def test_every_event_chapter_tells_a_story_of_its_own_under_the_title_that_its_list_shows(self):
        chapters = {chapter["chapter_cd"]: chapter for chapter in load(SERVER / "stories/index.json")["chapters"]}
        told = {}
        for table in ("event", "rookie", "archive"):
            for event in load(SERVER / f"masters/{table}.json")["event_mst_list"]:
                for story in event["story_list"]:
                    for record in story["chapter_list"]:
                        where = f"{table} {event['event_cd']} {story['event_route_cd']} {record['story_num']}"
                        with self.subTest(where, route=record["route_type"]):
                            self.check_event_chapter(record, chapters.get(record["chapter_cd_main"], {}))
                            self.assertNotIn(record["chapter_cd_main"], told, told.get(record["chapter_cd_main"]))
                            told[record["chapter_cd_main"]] = where

    def check_event_chapter(self, record, chapter):
        # A main story's chapter would replay the man's own story, under its title rather than the list's.
        self.assertEqual(chapter.get("kind"), "event", record["chapter_cd_main"])
        self.assertEqual((chapter["chara_cd"], chapter["title"]), (record["chara_cd"], record["title"]))
        tickets = [ticket["ticket_cd"] for ticket in chapter["tickets"]]
        # The server moves an event's story on by five episodes a chapter, and a cleared one replays from its first.
        self.assertEqual(len(tickets), 5, tickets)
        self.assertEqual(record.get("story_ticket_cd"), tickets[0])
        cards = [
            (scene["frontispiece_title"], scene["frontispiece_subtitle"])
            for ticket in tickets
            for scene in load(SERVER / f"stories/{ticket}.json")["scenes"]
            if "frontispiece_title" in scene
        ]
        # The list heads a chapter with its number and its preview.
        self.assertEqual(cards, [(f"第{'一二三'[record['story_num'] - 1]}章", record["preview"])])

    def test_every_running_event_has_a_banner_that_shows_its_men(self):
        with (ROOT / "content/game/banners.csv").open(encoding="utf-8", newline="") as file:
            casts = {row["code"]: row["cast"].split() for row in csv.DictReader(file)}
        listed = set()
        for category in load(SERVER / "masters/banner.json")["event_top"]:
            for banner in category["banner_list"]:
                found = banner_event(banner)
                if not found:
                    continue
                kind, event = found
                listed.add((kind, event["event_cd"]))
                men, leads = event_men(kind, event)
                with self.subTest(banner["banner_cd"]):
                    self.assertLessEqual(set(casts[banner["banner_cd"]]), men)
                    self.assertLessEqual(set(leads[:3]), set(casts[banner["banner_cd"]]))
        # The archive's events are listed on its top, which its banner opens.
        running = {
            (kind, event["event_cd"])
            for kind, event in events()
            if kind != "archive" and day(event["started_at"]) <= 0 <= day(event["ended_at"])
        }
        self.assertEqual(running - listed, set())
        self.assertIn("archive", {kind for kind, _ in listed})

    def test_every_banner_is_titled_and_described_in_the_words_on_its_picture(self):
        with (ROOT / "content/game/banners.csv").open(encoding="utf-8", newline="") as file:
            pictures = {row["code"]: row for row in csv.DictReader(file)}
        for place, categories in load(SERVER / "masters/banner.json").items():
            if not isinstance(categories, list):
                continue
            for banner in (banner for category in categories for banner in category["banner_list"]):
                picture = pictures[banner["image_filename"].rsplit("/", 1)[-1].removesuffix("_button")]
                with self.subTest(f"{place} {banner['banner_cd']}"):
                    self.assertEqual((banner["title"], banner["description"]), (picture["title"], picture["subtitle"]))

    def test_each_thing_goes_by_one_name(self):
        for where, text in read_texts():
            for name, others in ONE_NAME.items():
                for other in others:
                    self.assertNotIn(other, text, f"{where} calls {name} {other}")
        for keys in SAME_TEXTS:
            self.assertEqual(len({localized(key) for key in keys}), 1, keys)
        # A stage of the touch event is a 幕 on its home, its choice and its game.
        for key, value in strings().items():
            if key.startswith("COLLECT_EVENT_"):
                self.assertNotRegex(value, r"關卡|第 ?\{0\} ?關|這一關", key)
        # An event's partner is its 搭檔; the main story's is the 夥伴.
        for key, value in strings().items():
            if key.startswith("SCENARIO_EVENT_") and "PARTNER" in key:
                self.assertNotIn("夥伴", value, key)
            if re.search("PARTNER|PROLOGUE|CHARA_CHANGE", key):
                self.assertNotIn("對象", value, key)
        # Every exchange is a 兌換所, as the homes' button calls it.
        for exchange in load(SERVER / "masters/exchange.json")["exchange_mst_list"]:
            self.assertTrue(exchange["exchange_name"].endswith("兌換所"), exchange["exchange_name"])
        # The route choice of every kind of story event says 路線, since only a partner event's routes are partners, and
        # so do the home's button that opens it and the refusal of a change; a page that names the button quotes it.
        for key in ("TITLE", "NORMAL_TEXT", "CAUTION_TEXT"):
            self.assertNotIn("搭檔", localized(f"SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_{key}"), key)
        for key in ("SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON", "SCENARIO_EVENT_CHANGE_PARTNER_ERROR_TITLE"):
            self.assertNotIn("搭檔", localized(key), key)
        button = localized("SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON")
        pages = (ROOT / "content/web/guides.pages").read_text(encoding="utf-8")
        for quoted in re.findall(r"在活動首頁按「([^」]+)」", pages):
            self.assertEqual(quoted, button)
        # What a vote or a gift became is no item used up.
        self.assertNotIn("使用", localized("COLLECT_EVENT_USE_ITEM_CONFIRM_TITLE"))
        # An episode is a 話 in every story, and an ordinal is written one way, 第1章 as 第1幕, 第1名 and 第1天, since a
        # list writes a chapter's beside its preview and the touch game a stage's beside the home's.
        ordinal = r"第\s*(\{[^}]*\}|\d[\d,]*)(～\s*(\{[^}]*\}|\d[\d,]*))?\s*[章幕名天話次]"
        for where, text in read_texts():
            self.assertNotRegex(text, r"第 ?(\{\d\}|\d+) ?段|下一段", where)
            for spaced in (match[0] for match in re.finditer(ordinal, text) if re.search(r"\s", match[0])):
                self.fail(f"{where} writes {spaced}")
        for table in ("event", "rookie", "archive"):
            for event in load(SERVER / f"masters/{table}.json")["event_mst_list"]:
                for chapter in (each for story in event["story_list"] for each in story["chapter_list"]):
                    self.assertNotRegex(chapter["preview"], r"^第", f"{table} {event['event_cd']}")
        # A room's reward is titled as the story that it gives.
        chapters = load(SERVER / "stories/index.json")["chapters"]
        titles = {chapter["chapter_cd"]: chapter["title"] for chapter in chapters}
        for room in load(SERVER / "masters/commu.json")["chara_list"]:
            for bonus in room["bonus_list"]:
                if "special_story_cd" in bonus:
                    self.assertEqual(bonus["title_text"], titles[bonus["special_story_cd"]], bonus["bonus_item_cd"])
        # A guide that is titled for the way to play an event names that event.
        for kind, event in events():
            guides = json.loads(read(GUIDE_PACKAGES[kind], f"{event['event_cd']}/common/guides/meta.json"))["guides"]
            for guide in guides.values():
                if guide["title"].endswith("的玩法"):
                    self.assertEqual(guide["title"], f"{event['title']}的玩法", f"{kind} {event['event_cd']}")

    def test_each_kind_of_ending_draws_one_emblem_on_its_header_its_round_icon_and_its_choice(self):
        art = ROOT / "content/art"
        pictures = {
            "sweet": ["event_story_ending_a", "event_story_btn_sweet"],
            "special": ["event_story_ending_b", "event_story_btn_premium"],
            "secret": ["event_story_ending_c", "event_story_btn_secret"],
            "warm": ["event_story_ending_group_a", "group_event_story_btn_A"],
            "gathering": ["event_story_ending_group_b", "group_event_story_btn_B"],
        }
        for kind, names in pictures.items():
            shape = re.search(r' d="([^"]+)"', (art / f"story_list/story_ending_{kind}.svg").read_text())[1]
            for name in [*names, f"{names[-1]}_off"]:
                with self.subTest(name):
                    self.assertIn(f'd="{shape}"', (art / f"event_story/{name}.svg").read_text())

    def test_every_story_events_ending_bonus_says_what_to_read_for_it(self):
        # The list shows a line of words under each of them, blank without its own.
        endings = re.compile(r"seb|peb|sceb|aeb|aepi|[1-9]eb|d[0-9]+eb")
        for kind, event in events():
            for bonus in event.get("bonus_list", []) if kind in ("event", "rookie", "archive") else []:
                if endings.fullmatch(bonus["bonus_type"]):
                    with self.subTest(f"{kind} {event['event_cd']} {bonus['event_bonus_cd']}"):
                        self.assertTrue(bonus.get("detail_word"))

    def test_every_events_help_page_tells_that_event(self):
        for kind, event in events():
            address = strings()[help_key(kind, event)]
            html = (SERVER / "web" / address.removeprefix("{0}")).read_text(encoding="utf-8")
            page = re.sub(r"<(style|script)\b.*?</\1>|<[^>]+>", "", html, flags=re.S)
            with self.subTest(f"{kind} {event['event_cd']}"):
                self.assertIn(event["title"], page)
                if kind == "collect":
                    self.assertIn(event["collect_item_name"], page)
                if event.get("event_type") == "partner":
                    # The partner event's screens call him its 搭檔, as its points are named.
                    self.assertIn(localized("MINIGAME_POINT_SCENARIO_PARTNER").removesuffix("點數"), page)
                    self.assertNotIn("夥伴", page)
                if event.get("event_type") == "vote":
                    self.assertIn(f"每 {event['use_unit_count']} ", page)

    def test_every_story_events_guide_tells_its_own_routes(self):
        for kind, event in events():
            if kind not in ("event", "rookie", "archive"):
                continue
            guides = json.loads(read(GUIDE_PACKAGES[kind], f"{event['event_cd']}/common/guides/meta.json"))["guides"]
            words = "".join(page["text"] for page in guides["event_description"]["images"])
            for route in event["route_name_list"]:
                self.assertIn(route["route_name"], words, f"{kind} {event['event_cd']}")

    def test_every_collect_event_gathers_an_item_of_its_own(self):
        catalogue = {item["image_filename"]: item for item in load(SERVER / "catalog.json")["items"]}
        masters = {item["item_cd"]: item for item in load(SERVER / "masters/item.json")["item_mst_list"]}
        pictures = [item["image_filename"] for item in masters.values()]
        collects = [event for kind, event in events() if kind == "collect"]
        self.assertEqual(len({event["item_cd"] for event in collects}), len(collects))
        for event in collects:
            with self.subTest(event["event_cd"]):
                item = masters[event["item_cd"]]
                self.assertEqual(pictures.count(item["image_filename"]), 1)
                named = catalogue[item["image_filename"]]
                self.assertEqual(named["item_name"], event["collect_item_name"])
                self.assertIn(f"「{event['title']}」", named["description"])
                # Its guides tell of it by name, on the picture of its own item.
                meta = json.loads(read(GUIDE_PACKAGES["collect"], f"{event['event_cd']}/common/guides/meta.json"))
                words = "".join(page["text"] for guide in meta["guides"].values() for page in guide["images"])
                self.assertIn(event["collect_item_name"], words)
                # The bonus list words each ranking reward under its heading, which its ranks follow.
                for reward in event["bonus_list"].get("ranking_bonus", []):
                    self.assertTrue(reward.get("description"), reward["title"])
                    self.assertNotRegex(reward["title"], r"^第 ?[0-9]", "a title that the ranks would repeat")
                # A reward for the votes that a man has had is offered only where the player gives to one, and one for
                # a route's end only where its stages are played.
                groups = {bonus["bonus_group_type"] for bonus in event["bonus_list"]["bonus"]}
                if event["event_type"] not in ("vote", "contribute"):
                    self.assertNotIn("vote_chara", groups)
                if event["event_type"] != "touch":
                    self.assertEqual(groups & {"touch_chara_clear", "touch_all_chara_clear"}, set())
                # The man of each route greets her on the home with lines of his own.
                greeters = {chara["chara_cd"] for chara in event.get("mypage_chara_list", []) if chara["voice_list"]}
                self.assertLessEqual({route["chara_cd"] for route in event.get("route_list", [])}, greeters)
                for key, kinds in ITEM_COUNTS.items():
                    if event["event_type"] in kinds:
                        stray = COUNTING_WORDS - {event["unit"]}
                        self.assertEqual(stray & set(localized(key)), set(), key)

    def test_a_name_painted_on_a_face_leaves_his_mouth_in_view(self):
        # The cells that show a man by his picture alone bear his name on a band; it begins below his mouth.
        world = World(ROOT / "content")
        left, top, width, height = figure.FACE_BOX
        for character in world.suitors:
            for picture, width_of in ((compose.face_icon(character, 180, named=True), 180),
                                      (compose.bust(character, 240, 340, named=True), 240)):
                with self.subTest(character.name, width=width_of):
                    x, y, scale = map(float, re.search(
                        r"translate\(([-\d.]+) ([-\d.]+)\) rotate\(0\.0\) scale\(([-\d.]+)\)", picture).groups())
                    mouth = y + (top + height - figure.FACE_CENTRE_Y) * scale
                    bands = [float(band) for band in re.findall(rf'<rect [^>]*y="([\d.]+)" width="{width_of}"', picture)]
                    band = min(each for each in bands if each > 0)
                    self.assertGreater(band, mouth, "the band covers his mouth")

    def test_every_tutorial_is_shown_by_one_guide(self):
        # Each tutorial names a character of its own, whose voice it plays; the face beside its words is the guide's.
        world = World(ROOT / "content")
        faces = {code: read("TextureChara", f"{code}/thumbnail/tutorial.png", code) for code in world.cast}
        self.assertNotIn(None, faces.values())
        self.assertEqual(len(set(faces.values())), 1)

    def test_a_group_events_story_list_shows_every_member_of_its_routes(self):
        # The list hides its standing partner for a group event and shows the event's home picture, sharp, in his
        # place; a scene that names a story background would show that, blurred and with no one in it.
        world = World(ROOT / "content")
        left, top, right, bottom = 424, 110, 750, 470  # the list's hero corner, beside its words, above its chapters
        box_left, box_top, box_width, box_height = figure.FACE_BOX
        events = [event for table in ("event", "rookie", "archive")
                  for event in load(ROOT / f"content/masters/{table}.json")["event_mst_list"]]
        for event in events:
            if event.get("event_type") != "group":
                continue
            for setting in event["scene_setting_list"]:
                self.assertEqual(setting["bg_cd"], "", (event["event_cd"], setting["chara_cd"], setting["progress"]))
            picture = packages.group_home(world, event, "harbour_day")
            members = {each["chara_cd"] for chara in event["event_chara"] for each in chara["event_group_chara_cd_list"]}
            for code in sorted(members):
                with self.subTest(event["event_cd"], member=code):
                    drawing = placed(world.cast[code].figure.drawing("sm"), 0, -figure.FACE_CENTRE_Y)
                    found = re.search(r'translate\(([-\d.]+) ([-\d.]+)\) rotate\(0\.0\) scale\(([-\d.]+)\)">'
                                      + re.escape(drawing), picture)
                    self.assertIsNotNone(found, "he is not in the picture")
                    x, y, scale = map(float, found.groups())
                    face_left = x + (box_left - figure.WIDTH / 2) * scale
                    face_top = y + (box_top - figure.FACE_CENTRE_Y) * scale
                    self.assertGreaterEqual(face_left, left)
                    self.assertLessEqual(face_left + box_width * scale, right)
                    self.assertGreaterEqual(face_top, top)
                    self.assertLessEqual(face_top + box_height * scale, bottom)


    def test_a_gift_goes_to_whom_the_player_chooses_and_never_to_its_maker(self):
        catalogue = {item["image_filename"]: item for item in load(SERVER / "catalog.json")["items"]}
        masters = {item["item_cd"]: item for item in load(SERVER / "masters/item.json")["item_mst_list"]}
        for kind, event in events():
            if event.get("event_type") != "contribute":
                continue
            with self.subTest(event["event_cd"]):
                # The give dialog lists those of the event who may receive, for the player to choose from.
                receivers = {each["chara_cd"] for each in event["vote_chara_list"]}
                makers = named_people(catalogue[masters[event["item_cd"]]["image_filename"]]["description"])
                self.assertTrue(makers)
                self.assertEqual(receivers & makers, set())
                meta = json.loads(read(GUIDE_PACKAGES[kind], f"{event['event_cd']}/common/guides/meta.json"))
                words = [page["text"] for guide in meta["guides"].values() for page in guide["images"]]
                help_page = (SERVER / "web" / strings()[help_key(kind, event)].removeprefix("{0}")).read_text("utf-8")
                for text in [*words, help_page]:
                    self.assertNotIn("隨機", text)

    def test_each_occasion_has_lines_of_its_own(self):
        # An event's home greets, its route choice answers and its chosen man speaks in lines that no other occasion
        # says, and none of them is the home page's, which fit that page and its hours.
        said = {}
        for kind, event in events():
            if kind != "collect":
                continue
            occasions = {
                "home": [voice for chara in event.get("mypage_chara_list", []) for voice in chara["voice_list"]],
                "route": [stage for route in event.get("route_list", []) for stage in route.get("stage_list", [])],
                "choice": event.get("vote_chara_list", []),
            }
            for occasion, lines in occasions.items():
                for line in lines:
                    where = f"{event['event_cd']} {occasion}"
                    self.assertNotRegex(line["voice_cd"], r"^[0-9]+_home_", where)
                    self.assertEqual(said.setdefault(line["voice_cd"], where), where, line["voice_cd"])
            # The line pictured over each man on the route choice is the event's, as his voice there is.
            for route in event.get("route_list", []):
                where = f"{event['event_cd']} route choice"
                line = packages.collect_partner_line(event["event_cd"], route["chara_cd"])
                self.assertEqual(said.setdefault(line, where), where, line)
        # The party's gift of the day greets by the half of the day in which it comes, which holds night and morning,
        # or afternoon, evening and night, so that it greets by neither.
        for key in ("PARTY_EVENT_AM_LOGIN_PRESENT_MODAL_TOP_TEXT", "PARTY_EVENT_PM_LOGIN_PRESENT_MODAL_TOP_TEXT"):
            self.assertNotRegex(localized(key), "早安|午安|晚安|早上好|下午好|晚上好", key)

    def test_small_words_read_as_what_they_stand_beside(self):
        # "YES" answers a question and is also the one button that closes a notice, as "OK" does.
        self.assertEqual(localized("YES"), localized("OK"))
        # A count of things given is written with its thousands' separator, as every number is.
        for key, value in strings().items():
            self.assertNotRegex(value, r"×\{\d\}", key)
        # A count stands a space from the unit that its event's item is counted in, as the home's 一次用 5 張 does.
        for key, value in strings().items():
            self.assertNotRegex(value, r"\{\d(:N0)?\}\{\d\}", key)
        # The draw's guarantee stands beside the draws made towards it, not those still to make.
        for key in ("GACHA_GUARANTEED_TITLE", "GACHA_GUARANTEED_PICKUP_TITLE"):
            self.assertNotRegex(localized(key), "再抽|還差|剩", key)
        # Each of the cast is credited with a voice of their own.
        cast = [each for each in load(SERVER / "masters/chara.json")["chara_mst_list"] if each["type"] != "pet"]
        credits = {each["voice_actor"] for each in cast}
        self.assertEqual(len(credits), len(cast), credits)

    def test_a_draws_price_list_leaves_out_no_draw(self):
        # An empty price hides its draw from the list, which goes on counting past it.
        for gacha in load(SERVER / "masters/gacha.json")["gacha_list"]:
            if gacha["ten_discount_flg"] == 1:
                self.assertNotIn("", gacha["ten_discount_serial"], gacha["gacha_cd"])
                # The list shows a price as it is written, and the server charges it as a whole number.
                for price in filter(None, gacha["ten_discount_serial"]):
                    self.assertRegex(price, r"^[0-9]+$", gacha["gacha_cd"])

    def test_the_player_is_addressed_as_妳(self):
        unused = list(NOT_TO_THE_PLAYER)
        for where, text in read_texts():
            if "你" in text:
                known = [each for each in NOT_TO_THE_PLAYER if each[0] == where and each[1] in text]
                # A listed text keeps only its listed words; another 你 in it is as stray as one anywhere else.
                rest = functools.reduce(lambda left, each: left.replace(each[1], ""), known, text)
                self.assertNotIn("你", rest, f"{where}: {text}")
                unused = [each for each in unused if each not in known]
        self.assertEqual(unused, [])

    def test_each_of_the_cast_is_spoken_of_by_their_own_pronoun(self):
        self.assertEqual(CAST["6"]["pronoun"], "她")
        # The string table and the site name nobody: their screens show whichever of the cast is at hand.
        for where, text, pronouns in spoken_of():
            self.assertLessEqual(set(PRONOUN.findall(text)), pronouns, f"{where}: {text}")
        # A banner speaks of the men and women that it shows.
        with (ROOT / "content/game/banners.csv").open(encoding="utf-8", newline="") as file:
            for row in csv.DictReader(file):
                pronouns = {CAST[code]["pronoun"] for code in row["cast"].split()}
                allowed = pronouns if len(pronouns) == 1 else set()
                self.assertLessEqual(set(PRONOUN.findall(row["title"] + row["subtitle"])), allowed, row["code"])

    def test_every_story_event_has_its_pictures_in_its_kinds_package(self):
        packages = {"event": "TextureScenarioevent", "rookie": "TextureRookieevent", "archive": "TextureArchiveevent"}
        for table, package in packages.items():
            for event in load(SERVER / f"masters/{table}.json")["event_mst_list"]:
                code = event["event_cd"]
                paths = [f"{code}/common/event_logo.png", f"{code}/common/guides/meta.json"]
                paths += [f"{code}/scenes/mypage/{name}.jpg" for name in ("event_top", "event_bg")]
                paths += [f"{code}/scenes/changepartner/{route['event_route_cd']}.jpg" for route in event["route_name_list"]]
                # The route-select mission asks under the code that the next ticket names, for each of its endings.
                for story in event["story_list"]:
                    endings = {chapter["route_type"] for chapter in story["chapter_list"]} - {"", "0"}
                    for chapter in story["chapter_list"]:
                        for mission in chapter.get("mission", []):
                            if mission["mission_type"] == "117":
                                paths += [f"{code}/scenes/mission/{mission['mission_cd']}_{end}.png" for end in endings]
                for path in paths:
                    self.assertIsNotNone(read(package, path), f"{package} {path}")

    def test_every_standing_picture_that_a_master_names_is_packed(self):
        # A picture that is not packed leaves the screen without him, as the partner event's homes were.
        named = set()
        for master in sorted((SERVER / "masters").glob("*.json")):
            named |= set(re.findall(r'"chara_image_cd": "([^"]+)"', master.read_text(encoding="utf-8")))
        self.assertTrue(named)
        for image in sorted(named):
            code, dress, pose, expression = image.split("_", 3)
            with self.subTest(image):
                self.assertIsNotNone(read("TextureStoryChara", f"{code}_{dress}_{pose}.pvr", code))
                faces = json.loads(read("TextureStoryChara", f"{code}_0_{pose}_face.json", code))
                self.assertIn(f"{code}_0_{pose}_{expression}.png", faces["frames"])

    def test_every_partner_wears_a_figure_and_hair_of_his_own(self):
        cast = load(SERVER / "masters/chara.json")["chara_mst_list"]
        partners = [each["chara_cd"] for each in cast if each["type"] == "main"]
        initial = [row for row in load(SERVER / "masters/avatar.json")["avatar_mst_list"] if row.get("init_equip_flg")]
        slots = {"pav_01": {"p_body", "p_eyes_open", "p_eyes_close"}, "pav_02": {"p_hair_back", "p_hair_front"}}
        self.assertEqual(len(partners), 10)
        for category, wanted in slots.items():
            rows = [row for row in initial if row["item_category_cd"] == category]
            # One shared by all of them would make every partner the same man.
            self.assertEqual(sorted(row.get("chara_cd", "") for row in rows), sorted(partners), category)
            for row in rows:
                atlas = json.loads(read("TextureAvatar", f"/json/{row['avatar_item_cd']}.json"))
                self.assertEqual({key.removesuffix(".png") for key in atlas["frames"]}, wanted, row["avatar_item_cd"])

    def test_every_address_and_link_has_a_page(self):
        with (PACK / "resources/stringsdata.csv").open(encoding="utf-8", newline="") as file:
            addresses = [value for key, value in csv.reader(file) if key.endswith("_URL")]
        for address in addresses:
            path = re.sub(r"^(\{0\}|.*?/web/)|\?.*", "", address)
            self.assertTrue((SERVER / "web" / path).is_file(), address)
        for page in (SERVER / "web").rglob("*.html"):
            for link in re.findall(r'(?:href|src)="([^":]+)"', page.read_text(encoding="utf-8")):
                self.assertTrue((page.parent / link).is_file(), f"{link} in {page}")

    def test_every_library_that_the_client_links_has_its_licence(self):
        folder = SERVER / "web/licenses"
        covered = set()
        for link in re.findall(r'href="([^"]+)"', (folder / "index.html").read_text(encoding="utf-8")):
            page = (folder / link).read_text(encoding="utf-8")
            self.assertIn("<h2>著作權</h2>\n<ul>\n<li>", page, link)
            self.assertRegex(page, r"<h2>授權條款</h2>\n(<h3>.+</h3>\n)?<p>.", link)
            covered.update(re.search(r"Debian 套件：(.+?)。", page).group(1).split("、"))
        self.assertEqual(linked_packages(CLIENT) - covered, set())

    def test_a_library_built_into_the_client_or_a_font_without_its_licence_fails_the_pack(self):
        # Headers only, and files that the client never loads, which its shared libraries would not show.
        rows = (ROOT / "content/web/licenses.csv").read_text(encoding="utf-8").splitlines(keepends=True)
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "web").mkdir()
            (root / "web/licenses.csv").write_text(
                "".join(row for row in rows if not row.startswith(("GLM,", "Noto CJK,"))), encoding="utf-8"
            )
            with self.assertRaises(ContentError) as caught:
                check_linked(CLIENT, root)
        self.assertEqual(
            str(caught.exception).splitlines(),
            [
                f"{CLIENT.name} is built from libglm-dev, which web/licenses.csv does not name",
                "the game's text is drawn with fonts-noto-cjk, which web/licenses.csv does not name",
            ],
        )

    def test_a_licence_page_keeps_a_texts_lines_and_leaves_out_a_holder_of_none(self):
        copyright_file = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/

Files: *
Copyright: 2020, A. Holder
License: Sample

Files: pictures/*
Copyright: none
License: Sample

License: Sample
 Received: from mail.example.org ([192.0.2.52])
         by lists.example.org
 Message-ID: <abc@example.org>
 .
 Cheers,
 A. Holder.
 .
 > The author agrees to grant the right to copy,
 > with or without modification.
 .
 Redistribution is permitted provided that the following conditions
 are met:
   1. Keep this notice,
      and this list.
   2. Do not misrepresent
 the origin of the work.
"""
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "copyright"
            path.write_text(copyright_file, encoding="utf-8")
            body = library_body("Sample", path, ["libsample0"])
        self.assertIn("<ul>\n<li>2020, A. Holder</li>\n</ul>", body)
        paragraphs = re.findall(r"<(?:p|blockquote)>.*", body)[1:]
        self.assertEqual(
            paragraphs,
            [
                "<p>Received: from mail.example.org ([192.0.2.52]) by lists.example.org<br>Message-ID: &lt;abc@example.org&gt;</p>",
                "<p>Cheers,<br>A. Holder.</p>",
                "<blockquote><p>The author agrees to grant the right to copy, with or without modification.</p></blockquote>",
                "<p>Redistribution is permitted provided that the following conditions are met:"
                "<br>1. Keep this notice, and this list.<br>2. Do not misrepresent the origin of the work.</p>",
            ],
        )

    def test_a_licence_page_keeps_each_copyright_notice_whole_and_on_a_line_of_its_own(self):
        copyright_file = """This package was put together from the sources.

Copyright 1985, 1990, 1991 by
Digital Equipment Corporation

Portions Copyright 1990, 1991 by Tektronix, Inc.

Copyright 1993 by Digital Equipment Corporation, Maynard, Massachusetts,
Copyright 1994 by Sony Corporation
Copyright 1990, 1991 by OMRON Corporation, NTT Software Corporation,
                     and Nippon Telegraph and Telephone Corporation

Permission to use this software is granted, and the software is
Copyright (c) 2001 A. Writer, who asks nothing for it.
"""
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "copyright"
            path.write_text(copyright_file, encoding="utf-8")
            body = library_body("Sample", path, ["libsample0"])
        notices = re.search(r"<ul>\n(.*)\n</ul>", body, re.S).group(1).split("\n")
        self.assertEqual(
            notices,
            [
                "<li>Copyright 1985, 1990, 1991 by Digital Equipment Corporation</li>",
                "<li>Portions Copyright 1990, 1991 by Tektronix, Inc.</li>",
                "<li>Copyright 1993 by Digital Equipment Corporation, Maynard, Massachusetts,</li>",
                "<li>Copyright 1994 by Sony Corporation</li>",
                "<li>Copyright 1990, 1991 by OMRON Corporation, NTT Software Corporation,"
                " and Nippon Telegraph and Telephone Corporation</li>",
                "<li>Copyright (c) 2001 A. Writer, who asks nothing for it.</li>",
            ],
        )
        paragraphs = re.findall(r"<p>.*", body)[2:]
        self.assertEqual(
            paragraphs,
            [
                "<p>Copyright 1985, 1990, 1991 by Digital Equipment Corporation</p>",
                "<p>Portions Copyright 1990, 1991 by Tektronix, Inc.</p>",
                "<p>Copyright 1993 by Digital Equipment Corporation, Maynard, Massachusetts,"
                "<br>Copyright 1994 by Sony Corporation<br>Copyright 1990, 1991 by OMRON Corporation, NTT Software"
                " Corporation, and Nippon Telegraph and Telephone Corporation</p>",
                "<p>Permission to use this software is granted, and the software is Copyright (c) 2001 A. Writer, who"
                " asks nothing for it.</p>",
            ],
        )


if __name__ == "__main__":
    unittest.main()
