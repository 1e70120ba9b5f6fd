"""What each package holds. Sounds, and whatever the client tests for before reading, must be archives."""

import base64
import json

from . import audio, movie
from .archive import Archive, Folder, single, zipped
from .paint import compose, figure, icons, partner, places, wardrobe
from .paint.face import EXPRESSIONS
from .paint.svg import ROSE, document
from .raster import background, jpeg, png, pvr, thumbnail
from .recipe import ContentError, recipe

FACE_THUMBNAILS = ["story", "common", "avatar", "tutorial", "scenario_ranking"]
BUST_THUMBNAILS = ["l_co", "chara_solo", "scenario_ranking_large"]
# The cells that hold the picture with no name of their own (partner, vote, gift, collection, a collect event's
# character ranking) carry the name painted on it.
NAMED_FACE_THUMBNAILS = ["collection", "collect", "vote", "scenario_change_partner", "ranking"]
NAMED_BUST_THUMBNAILS = ["vote_large", "scenario_change_partner_large", "ranking_large"]
RANDOM_CHARACTER = "999"
# The postman who shows a new postal worker round the town: every tutorial's face, whoever's voice code it plays.
TUTORIAL_GUIDE = "10"
RARITY_COLOURS = ["#8fb0c8", "#8fb0c8", "#6fa890", "#5c84c8", "#d9a048", "#d9688a"]
EVENT, EVENT_TITLE = "event_1", "汐燈祭"


def catalogue(world):
    packages = {
        "TextureAvatar": single(_avatars(world)),
        "TextureBanner": single(_banners(world)),
        "TextureCard": Folder(_cards(world)),
        "TextureChara": Folder(_characters(world)),
        "TextureCharaSelection": Folder(_selection(world)),
        "TextureCharaAnnounce": Folder(_announcement(world)),
        "TextureCollection": Folder(
            {"/movie/thumbnail/opening.png": _banner("汐燈來信", "片頭影片", "harbour_dusk", (), 320, 180)}
        ),
        "TextureCollectevent": single(
            _collect_event(world) | _collect_partner_lines(world) | _bonus_pictures(world, "collect") | _pickups(world, "collect")
        ),
        "TextureScenarioevent": Folder(_event(world, "event") | _bonus_pictures(world, "event")),
        "TextureGacha": Folder(_gacha(world)),
        "TextureItem": single(_items(world)),
        "TextureLoginstamp": Folder(
            {"/bg/stamp_1.jpg": background("bg_post_day"), "/bg/stamp_1_logo.png": png(compose.heading("每日郵戳"))}
        ),
        "TextureMission": Folder(_missions(world)),
        "TexturePanelmission": Folder(_panels(world)),
        "TextureShopBilling": Folder(
            {
                "gem.png": _icon("gem", "#6ec3ea"),
                "gem_small.png": _icon("gem", "#9fd4ea"),
                "gem_large.png": _icon("gem", "#4f8fd9"),
                "gem_sale.png": _icon("gem", ROSE),
                "pass.png": _icon("ticket", "#d9a048"),
            }
        ),
        "TextureShopCombinedsale": Folder(
            {
                "/sale_1/headline.png": _banner("祭典禮盒", "期間限定", "street_night"),
                "sale_1.png": _icon("gift", ROSE),
                "/sale_2/headline.png": _banner("港邊市集", "期間限定", "harbour_day"),
                "sale_2_1.png": _icon("gift", "#8fc7a4"),
                "sale_2_2.png": _icon("gift", "#e0b45c"),
                "/birthday_1/headline.png": _banner("生日快樂", "生日限定", "lighthouse_day", world.characters("1")),
                "birthday_1_1.png": _icon("gift", "#f0a0b8"),
                "/sale_offer/headline.png": _banner("守夜人的禮物", "專屬限時", "lighthouse_dusk", world.characters("1")),
                "sale_offer/thumbnail/sale_offer_1.png": _icon("gift", "#d9a048"),
                "/sale_draw/headline.png": _banner("潮聲禮包", "轉蛋後限時", "beach_dusk", world.characters("2")),
                "/csc_normal_resident_01/headline.png": _banner("衣櫥整理組", "常駐禮包", "post_day"),
                # The shop asks by the item's picture name, the present box by the set and item codes.
                **{
                    path: _icon("dress", colour)
                    for name, colour in (("resident_1", "#e7a3b8"), ("resident_2", "#9fc3e6"))
                    for path in (f"{name}.png", f"csc_normal_resident_01/thumbnail/{name}.png")
                },
                "sale_offer_1.png": _icon("gift", "#d9a048"),
            }
        ),
        "TextureShopScenariosale": Folder(_scenario_sale(world)),
        "TextureStill": Folder(_stills(world)),
        "TextureStoryBg": Folder({f"/{name}.jpg": background(name) for name in places.NAMES}),
        "TextureStoryChara": Archive(_story_characters(world)),
        "TextureStoryCutin": single(_cut_ins(world)),
        "TextureStorySpecial": Folder(_special_stories(world)),
        "TextureTutorial": Folder(_tutorial(world)),
        "TextureMypage": Folder(_home(world)),
        "TextureTakeOver": Folder(
            {"/regist_bonus.png": _banner("綁定帳號", "把回憶好好保存起來", "post_day", world.characters("1001"))}
        ),
        "TextureRookieevent": Folder(
            _event(world, "rookie")
            | {
                f"{event['event_cd']}/common/event_appeal.png": _rookie_appeal(world)
                for event in _story_events(world, "rookie")
            }
            | _bonus_pictures(world, "rookie")
        ),
        **audio.packages(world),
        "PrefabStoryEffect": single({"/story_effect": _story_effects()}),
        "PrefabAvatar": Folder({f"/{row['code']}": _avatar_bundle(row) for row in world.avatars}),
        "PrefabCard": Folder({f"/{card.code}": _animated_card(card) for card in world.cards if card.animated}),
        "CommonData": single({"/movie/mv_harbour.usm": _harbour_movie(world)}),
        "TexturePartyevent": single(
            _party_event(world)
            | _party_fever_banners(world)
            | _bonus_pictures(world, "party")
            | _pickups(world, "party")
        ),
        "TextureMinigame": Folder(_minigame()),
        "TextureGachaAnimation": Folder(_gacha_animation()),
        "TextureArchiveevent": Folder(_archive_events(world)),
        "TextureShopStory": Folder(_story_shop(world)),
        "TextureAdList": Folder(_adverts()),
        "TextureTitle": Folder(_titles(world)),
    }
    introductions = {
        f"/loading_group_introduce_{each.code:0>2}.jpg": jpeg(compose.introduction(each)) for each in world.suitors
    }
    return {f"Package{name}": package for name, package in packages.items()} | {
        "NotPackageTextureDownload": Folder(introductions)
    }


def _story_shop(world):
    banners = {
        "story_1": ("他的故事", "收藏每一封信", "bookshop_day", "2"),
        "story_bd_1": ("生日的燈塔", "生日限定故事", "lighthouse_dusk", "1"),
        "story_bd_2": ("書店的生日會", "生日限定故事", "bookshop_night", "2"),
        "story_bd_3": ("海邊的約定", "生日限定故事", "beach_dusk", "3"),
        "story_voice_1": ("晚安語音", "睡前的小小聲音", "harbour_night", "2 1"),
        "story_scenario_1": ("夜間書店", "期間限定劇情", "bookshop_night", "2"),
    }
    return {
        f"/banner/{code}.png": _banner(title, subtitle, place, world.characters(cast))
        for code, (title, subtitle, place, cast) in banners.items()
    }


def _adverts():
    offers = {
        "sample": ("看影片領獎勵", "每天都能領取", "cafe_day"),
        "advert_story": ("故事券", "看影片就送一張", "bookshop_day"),
        "advert_minigame": ("恢復體力", "看影片恢復 30 點", "harbour_day"),
        "advert_party_minigame": ("派對體力", "看影片恢復 30 點", "street_night"),
        "advert_gem_roulette": ("寶石輪盤", "每天轉一次", "beach_dusk"),
        "advert_speedup": ("快遞沙漏", "縮短等待的時間", "post_day"),
    }
    return {f"/button/{code}.png": _banner(*words, (), 512, 160) for code, words in offers.items()}


def _icon(kind, colour):
    return png(icons.icon(kind, colour))


def _titles(world):
    """A ribbon for each title of the master, in the colour of its first character."""
    colours = {each.code: each.colour for each in world.suitors}
    titles = json.loads((world.root / "masters" / "title.json").read_text(encoding="utf-8"))["title_mst_list"]
    return {
        f"{title['image_filename']}.png": png(
            compose.ribbon(title["title_name"], colours.get(title["chara_list"][0]["chara_cd"], "#c9a24f"))
        )
        for title in titles
    }


def _banner(title, subtitle, place, *more):
    return png(compose.banner(title, subtitle, f"bg_{place}", *more))


def _items(world):
    pictures = {row["code"]: _icon(row["icon"], row["colour"]) for row in world.items}
    # The names under which the client asks for these without looking in the item table.
    pictures |= {
        "freegem_001": pictures["gem"],
        "gold_001": pictures["gold"],
        "archive_entry_001": pictures["nml_archive_entry_001_001"],
    }
    # The event item use asks for an item's picture by the item's own code.
    catalogue = json.loads((world.root / "masters" / "item.json").read_text(encoding="utf-8"))["item_mst_list"]
    pictures |= {
        item["item_cd"]: pictures[item["image_filename"].removeprefix("/thumbnail/")]
        for item in catalogue
        if item.get("image_filename", "").removeprefix("/thumbnail/") in pictures
    }
    rewards = {
        "letter_001": _icon("letter", "#fdf0dc"),
        "story_001": _icon("book", "#c8607e"),
        "still_001": _icon("photo", "#7fb4e8"),
        "title_001": _icon("medal", "#e8b84f"),
    }
    # The card awards ask for an item by its code, and without the leading slash.
    files = {f"/thumbnail/{name}.png": picture for name, picture in (pictures | rewards).items()}
    return files | {f"thumbnail/{name}.png": picture for name, picture in (pictures | rewards).items()}


def _avatars(world):
    """The wardrobe: each worn item as its parts side by side with their atlas, each room thing as one picture."""
    files = {
        f"/{kind}/{row['code']}.png": _icon(row["icon"], row["colour"])
        for row in world.avatars
        for kind in ("thumbnail", "material")
    }
    worn, room = wardrobe.items()
    worn |= partner.items(each for each in world.suitors if each.type == "main")
    _check_worn(world, worn)
    for code, (parts, box) in worn.items():
        picture, atlas = wardrobe.sheet(parts)
        files[f"/material/{code}.png"] = png(picture)
        files[f"/json/{code}.json"] = json.dumps(atlas)
        files[f"/thumbnail/{code}.png"] = png(wardrobe.thumbnail(parts, box))
    for code, picture in room.items():
        files[f"/material/{code}.png"] = files[f"/thumbnail/{code}.png"] = png(picture)
    for code, place in wardrobe.BACKGROUNDS.items():
        whole = background(place)
        files[f"/material/{code}.png"] = thumbnail(whole, (150, 33, 750, 1334), 750, 1334)
        files[f"/thumbnail/{code}.png"] = thumbnail(whole, (150, 300, 750, 750), 160, 160)
    # The card awards ask for a thumbnail without the leading slash.
    files |= {path[1:]: picture for path, picture in files.items() if path.startswith("/thumbnail/")}
    return files


def _check_worn(world, worn):
    """A worn item of the master without parts would draw nothing: a partner without his own figure, for one."""
    masters = json.loads((world.root / "masters" / "avatar.json").read_text(encoding="utf-8"))["avatar_mst_list"]
    missing = [row["avatar_item_cd"] for row in masters if row["avatar_type"] != "rav"]
    missing = [code for code in missing if code not in worn]
    if missing:
        raise ContentError(f"avatar items without parts to wear: {', '.join(missing)}")


# The outfits of the other players whom the rankings list, drawn back to front.
SAMPLE_OUTFITS = [
    ("mav_hair_01", "mav_top_01", "mav_bottom_01", "mav_shoes_01"),
    ("mav_hair_02", "mav_top_02", "mav_bottom_02", "avatar_hat"),
    ("mav_hair_01", "avatar_dress", "mav_shoes_01", "avatar_ribbon"),
    ("mav_hair_02", "mav_top_01", "mav_bottom_02", "mav_outer_01"),
    ("mav_hair_01", "mav_top_02", "mav_bottom_01", "mav_scarf_01"),
    ("mav_hair_02", "avatar_dress", "mav_shoes_01", "avatar_hat"),
    ("mav_hair_01", "mav_top_01", "mav_bottom_02", "avatar_hat"),
    ("mav_hair_02", "mav_top_02", "mav_bottom_01", "avatar_ribbon"),
]
SLOT_ORDER = ["m_hair_back", "m_body", "m_eyes_open", "m_bottom", "m_shoes", "m_top", "m_outer", "m_accessory",
              "m_hair_front", "m_hair_acc", "m_hat"]  # fmt: skip


# What the veteran wears, as the sandbox dresses that player.
VETERAN_OUTFIT = ("mav_hair_02", "mav_top_02", "mav_bottom_01", "mav_shoes_01", "mav_scarf_01")


def _outfit_parts(worn, outfit):
    parts = [part for code in ("mav_body_01", *outfit) for part in worn[code][0] if part[0] in SLOT_ORDER]
    return sorted(parts, key=lambda part: SLOT_ORDER.index(part[0]))


def _outfit_thumbnail(worn, outfit):
    return png(wardrobe.thumbnail(_outfit_parts(worn, outfit), (20, 0, 260, 260)))


def _sample_avatar(outfit):
    """An event's sample outfit, worn from head to foot, as its bonus pages show it large."""
    worn, _ = wardrobe.items()
    return png(wardrobe.thumbnail(_outfit_parts(worn, outfit), (-150, 0, 600, 600), 480))


def sample_avatars():
    """Small avatar thumbnails, "{n}_s.png", for players who are not in the sandbox's store."""
    worn, _ = wardrobe.items()
    return {f"{number}_s.png": _outfit_thumbnail(worn, outfit) for number, outfit in enumerate(SAMPLE_OUTFITS)}


@recipe
def _saved_thumbnail_table(picture):
    return json.dumps({"thumbnail_image_s": base64.b64encode(picture).decode("ascii")}).encode()


def veteran_avatar():
    """The small picture that the veteran saved with the outfit, in Base64 as the sandbox keeps a saved one."""
    worn, _ = wardrobe.items()
    return _saved_thumbnail_table(_outfit_thumbnail(worn, VETERAN_OUTFIT))


def _banners(world):
    return {
        f"/banner/{row['code']}.png": _banner(
            row["title"], row["subtitle"], row["place"], world.characters(row["cast"]), 512, 160
        )
        for row in world.banners
    } | _banner_buttons(world)


def _banner_buttons(world):
    """The home page's and the event home's side buttons are square, so their banners are too."""
    rows = {row["code"]: row for row in world.banners}
    return {
        f"/banner/{code}_button.png": png(
            compose.banner_button(rows[code]["title"], f"bg_{rows[code]['place']}", world.characters(rows[code]["cast"])[0])
        )
        for code in ("commu", "gacha")
    }


def _illustration(name, scene, thumbnail_sizes):
    svg = compose.illustration(scene)
    # Stories read a card or still from both places.
    files = dict.fromkeys((f"/detail/{name}.jpg", f"/{name}.jpg"), jpeg(svg))
    for folder, size in thumbnail_sizes.items():
        files[f"/{folder}/{name}.png"] = thumbnail(png(svg), compose.thumbnail_box(scene, *size), *size)
    return files


def _cards(world):
    files = {}
    for card in world.cards:
        variants = {card.code: card} | ({f"{card.code}_ic": card.changed()} if card.changed_background else {})
        for name, scene in variants.items():
            files |= _illustration(name, scene, {"thumbnail": (180, 180), "long": (160, 360)})
    return files


def _stills(world):
    files = {}
    for still in world.stills:
        files |= _illustration(still.code, still, {"thumbnail": (180, 180)})
    return files


# Where each chapter of the prologue is read, in their order: its end card's picture. The end card counts a chapter
# by the tutorial's step that reading it reaches, 1000 for the first, and shows the prologue's end as its tenth.
PROLOGUE_PLACES = (
    "post_day", "garden_day", "street_day", "beach_day", "cafe_day",
    "bookshop_day", "harbour_day", "post_night", "harbour_dusk", "lighthouse_dusk",
)  # fmt: skip
PROLOGUE_FIRST_PICTURE = 1000


def _prologue_endings(world):
    chapters = [each for each in world.chapters.values() if each.kind == "prologue"]
    if len(chapters) != len(PROLOGUE_PLACES):
        raise ContentError(f"the prologue has {len(chapters)} chapters, but its end cards count {len(PROLOGUE_PLACES)}")
    return {
        PROLOGUE_FIRST_PICTURE + index: png(compose.scenery(f"bg_{place}", 600, 600))
        for index, place in enumerate(PROLOGUE_PLACES)
    }


def _characters(world):
    files = {}
    endings = _prologue_endings(world)
    guide = png(compose.face_icon(world.cast[TUTORIAL_GUIDE], 180))
    for code, each in world.cast.items():
        face, named_face = png(compose.face_icon(each, 180)), png(compose.face_icon(each, 180, named=True))
        bust, named_bust = png(compose.bust(each, 240, 340)), png(compose.bust(each, 240, 340, named=True))
        plate = png(compose.name_plate(each))
        files |= {f"{code}/thumbnail/{name}.png": face for name in FACE_THUMBNAILS}
        files[f"{code}/thumbnail/tutorial.png"] = guide
        files |= {f"{code}/thumbnail/{name}.png": named_face for name in NAMED_FACE_THUMBNAILS}
        files |= {f"{code}/thumbnail/{name}.png": bust for name in BUST_THUMBNAILS}
        files |= {f"{code}/thumbnail/{name}.png": named_bust for name in NAMED_BUST_THUMBNAILS}
        files |= {
            f"{code}/{name}.png": plate
            for name in ("name", "letter_name", "commu_level_gauge_name", "upgrade_card_mark")
        }
        files[f"{code}/commu_list.png"] = png(compose.name_strip(each))
        files |= {f"/{code}/complete_ticket/{number}.png": picture for number, picture in endings.items()}
    random_choice = png(compose.random_choice(180))
    names = FACE_THUMBNAILS + NAMED_FACE_THUMBNAILS
    return files | {f"{RANDOM_CHARACTER}/thumbnail/{name}.png": random_choice for name in names}


def _selection(world):
    files = {}
    for each in world.suitors:
        code = each.code
        files[f"/{code}/select.png"] = png(compose.bust(each, 240, 340))
        files[f"{code}/choicecharacter{code}.jpg"] = jpeg(compose.introduction(each))
        files[f"{code}/choicecharacter_thum{code}.png"] = png(compose.face_icon(each, 180))
        files[f"{code}/storytypechange{code}.png"] = png(compose.face_icon(each, 180))
        files[f"{code}/outline/cleared.png"] = png(compose.name_strip(each))
    return files


def _story_characters(world):
    partitions = {}
    for each in world.cast.values():
        files = _stand_image(each)
        partitions[int(each.code) * 1000 + 1] = files
        if each.original:
            # Screens outside the story look for a later self among the original's partitions.
            partitions[int(each.original) * 1000 + 2] = files
    return partitions


def _stand_image(character):
    code, _, pose = character.image.split("_")
    stem = f"{code}_0_{pose}"
    frames = {f"{name}{suffix}": (name, lids) for name in EXPRESSIONS for suffix, lids in (("", 1), ("_bl", 0))}
    frames["no_bh"] = ("no", 0.6)
    atlas, boxes = compose.face_atlas(character, list(frames.values()))
    place = {
        "spriteSourceSize": dict(zip("xywh", character.figure.face_box)),
        "sourceSize": {"w": figure.WIDTH, "h": figure.HEIGHT},
    }
    index = {f"{stem}_{name}.png": {"frame": box, **place} for name, box in zip(frames, boxes)}
    return {
        f"{character.image}.pvr": pvr(compose.story_body(character)),
        f"{stem}_face.pvr": pvr(atlas),
        f"{stem}_face.json": json.dumps({"frames": index}),
    }


def _cut_ins(world):
    return {
        "/cutin/letter.png": png(compose.letter_cut_in()),
        # A character's cut-in is centred behind the message window, so its lower part is left empty.
        "/cutin/chara_cat.png": png(document(240, 780, compose.bust(world.cast["1001"], 240, 260))),
    }


def _special_stories(world):
    files = {}
    for chapter in world.chapters.values():
        # An event's prologue or a trial read is no special story, so has no picture of one.
        if chapter.kind not in ("prologue", "main", "epilogue", "event", "trial"):
            each = world.cast[chapter.chara]
            picture = _banner(chapter.title, each.full_name, f"{each.place}_day", [each], 560, 180)
            files |= {f"/his/{name}.png": picture for name in (chapter.code, f"sp_{chapter.ticket_code(0)}")}
    return files


def _missions(world):
    files = {}
    for code, each in world.cast.items():
        if f"{code}_a" not in world.chapters:
            continue
        for route, place in (("a", "beach_dusk"), ("b", "street_night")):
            title = world.chapters[f"{code}_{route}"].title
            files[f"/route/select/route_{code}_{route}.png"] = _banner(title, f"路線 {route.upper()}", place, [each])
            files[f"/route/clear/{code}_{route}.png"] = _banner(title, "故事完結", place, [each], 640, 280)
        files[f"/epilogue/epilogue_{code}.png"] = _banner(
            world.chapters[f"{code}_ep_a"].title, "後日談", "garden_day", [each], 640, 280
        )
        files[f"/epilogue/comp_{code:0>2}.png"] = _banner(
            world.chapters[f"{code}_comp"].title, "完結紀念", "garden_dusk", [each], 640, 280
        )
        files[f"/avatar/premiere/avatar_{code}.png"] = _banner(
            world.chapters[f"{code}_premium"].title, "特別故事", "harbour_night", [each]
        )
    return files


def synopsis(world):
    lines = ["外婆留下一間慢郵局，和十封沒寄出的信。", "燈塔將在汐燈祭之後熄滅。", "這個夏天，妳會把心意送到誰的手上？"]
    return png(compose.poster("汐燈來信", lines, "bg_harbour_dusk", world.characters("2 1 3")))


def _tutorial(world):
    future = png(compose.poster("五年之後", ["故事的下一頁，從重逢開始。"], "bg_street_dusk", world.characters("102")))
    return {
        "/ChangePartner/outline.png": synopsis(world),
        "/ChangePartner/prologue_2.png": synopsis(world),
        "/ChangePartner/prologue_3.png": future,
    }


def _home(world):
    views = ("harbour_day", "street_day", "garden_day", "beach_dusk", "post_day", "harbour_night")
    poster = compose.poster("禮物送到了", ["請到禮物盒領取。"], "bg_post_day", world.characters("10"))
    appeal = jpeg(poster.replace(' rx="14"', "", 1))  # Round corners would turn black.
    return {f"/mypage_bg_{index:04}.jpg": background(f"bg_{name}") for index, name in enumerate(views)} | {
        "/mypage_present_appeal.jpg": appeal
    }


def _minigame():
    views = {
        "normal": ("street_day", "harbour_day", "garden_day", "beach_day", "lighthouse_day"),
        "party": ("street_night", "harbour_night", "beach_night", "harbour_dusk", "lighthouse_night"),
    }
    return {
        f"/{kind}/minigame_bg_{index:02}.jpg": background(f"bg_{name}")
        for kind, names in views.items()
        for index, name in enumerate(names)
    }


GACHA_POSTERS = {
    "gacha_tutorial": ("初次相遇", "post_day", "1 2"),
    "gacha_1": ("汐燈之夜", "harbour_night", "2 1 8"),
    "gacha_2": ("心動重抽", "garden_day", "5"),
    "gacha_avatar": ("港灣衣櫥", "street_day", ""),
    "gacha_gold": ("金幣轉蛋", "cafe_day", "3 9"),
}


def _gacha(world):
    gachas = json.loads((world.root / "masters" / "gacha.json").read_text(encoding="utf-8"))["gacha_list"]
    cards = {card.code: card for card in world.cards}
    files = {f"/gc_group/{each.code}.png": png(compose.face_icon(each, 180)) for each in world.suitors}
    for gacha in gachas:
        code = gacha["gacha_cd"]
        title, place, faces = GACHA_POSTERS[code]
        # The logo names the gacha over its picture, where the poster's own words would lie beneath it; the screen
        # also spreads the picture behind its buttons, so the poster carries none.
        files[f"/{code}/main.png"] = png(compose.poster("", [], f"bg_{place}", world.characters(faces)))
        files[f"/{code}/logo.png"] = png(compose.heading(title))
        for portal in gacha["portal_list"]:
            if portal.get("card_cd"):
                files[f"/{code}/{portal['card_cd']}.png"] = png(compose.illustration(cards[portal["card_cd"]]))
    return files


def _gacha_animation():
    views = {"0": "lighthouse_day", "0_over4": "lighthouse_dusk", "1": "post_day", "2": "post_night"}
    files = {f"/bg/gacha_bg_{code}.jpg": background(f"bg_{name}") for code, name in views.items()}
    for index, colour in enumerate(RARITY_COLOURS):
        files[f"/rarity/card_back_{index}.jpg"] = jpeg(compose.card_back(colour))
        files[f"/rarity/avatar_back_{index}.png"] = _icon("gift", colour)
    return files | {"/rarity/item_back.png": _icon("gift", RARITY_COLOURS[0])}


def _panels(world):
    """Each board's picture, and its panels as they wait, shine once cleared and rest once received."""
    states = {"": "#fdf0dc", "_on": "#ffe08a", "_off": "#c8c4cc"}
    boards = {
        "panel_1": ("letter", _banner("新任郵務員的第一週", "完成任務，收下獎勵", "post_day", world.characters("9"))),
        "panel_2": ("lantern", _banner("汐燈祭的準備", "完成任務，點亮燈籠", "harbour_dusk", world.characters("1 4"))),
    }
    files = {}
    for code, (icon, picture) in boards.items():
        files[f"{code}/main.png"] = picture
        files |= {f"{code}{state}.png": _icon(icon, colour) for state, colour in states.items()}
    return files


def _announcement(world):
    each = world.cast["102"]
    panels = {
        "1": ("重逢的季節", "第二季開始", "bookshop_day", [each]),
        "2": ("陸知言", "五年之後", "street_dusk", [each]),
        "3": ("小鎮的消息", "汐燈祭", "harbour_night", ()),
    }
    files = {
        f"announce_1/panels/{code}.png": _banner(title, subtitle, place, cast, 428, 200)
        for code, (title, subtitle, place, cast) in panels.items()
    }
    return files | {
        "announce_1/title.png": png(compose.name_strip(each)),
        "announce_1/details/1.png": _banner("重逢的季節", "五年後的舊書店", "bookshop_day", [each], 560, 320),
        "announce_1/panels/coming_soon.png": _banner("敬請期待", "更多消息即將公開", "lighthouse_dusk", (), 428, 200),
    }


def _scenario_sale(world):
    return {
        "/sale_1/background.jpg": background("bg_bookshop_night"),
        "/sale_1/digest.png": _event_banner(world),
        "/sale_1/thumbnails/1.png": _icon("book", "#c8607e"),
        "/scenario_1/background.jpg": background("bg_bookshop_night"),
        "/scenario_1/thumbnails/scenario_1_1.png": _icon("book", "#c8607e"),
        "/scenario_1/thumbnails/scenario_1_2.png": _icon("bow", "#9b7fd0"),
        "/scenario_1/thumbnails/scenario_1_3.png": _icon("letter", "#d9a048"),
        "/scenario_1/thumbnails/scenario_1_4.png": _icon("photo", "#6fa890"),
    }


def _rookie_appeal(world):
    """The picture at the top of the rookie event's promotion, in its frame's shape."""
    return png(compose.poster("新手活動", ["只屬於新來的妳的點燈之夜"], "bg_street_night", world.characters("3 7"), 560, 400))


def _event_banner(world):
    return _banner(EVENT_TITLE, "一年一度的點燈之夜", "street_night", world.characters("3 7"))


def _event_basics(logo_name, top_name, home_name, code=EVENT, title=EVENT_TITLE, place="street_night"):
    view = background(f"bg_{place}:soft")
    return {
        f"{code}/common/{logo_name}.png": png(compose.heading(title)),
        f"{code}/scenes/mypage/{top_name}.jpg": view,
        f"{code}/scenes/mypage/{home_name}.jpg": view,
        f"{code}/common/sample_avatars/meta.json": json.dumps({"image_count": 1}),
        f"{code}/common/sample_avatars/1.png": _sample_avatar(SAMPLE_OUTFITS[2]),
    }


def _party_events(world):
    return json.loads((world.root / "masters" / "party.json").read_text(encoding="utf-8"))["party_mst_list"]


def _party_fever_banners(world):
    """What the fever promotion of each party event shows."""
    return {
        f"{event['event_cd']}/common/fever_appeal.png": _banner(
            event["title"], "加倍時段進行中", "cafe_night", world.characters(event["chara_cd"]), 640, 200
        )
        for event in _party_events(world)
    }


def _party_event(world):
    """Each party event's logo and pictures, in its own name and at the place of its home."""
    files = {}
    for event in _party_events(world):
        place = event.get("mypage_chara", {}).get("bg_cd", "bg_cafe_night").removeprefix("bg_")
        files |= _event_basics("event_logo", "event_top", "event_bg", event["event_cd"], event["title"], place)
        files |= _guides(_party_guides(event["title"]), event["event_cd"], place)
    return files


def _event(world, table):
    """Each story event of the kind's master: its logo, home, guides, route choices and partner pictures."""
    files = _event_basics("event_logo", "event_top", "event_bg") | {
        f"{EVENT}/common/fever_appeal.png": _event_banner(world)
    }
    for event in _story_events(world, table):
        code, title, place = event["event_cd"], event["title"], _event_place(event)
        files |= _event_basics("event_logo", "event_top", "event_bg", code, title, place)
        files |= _guides(_story_guides(event, table), code, place=place)
        files |= _route_choices(world, event, place)
        files |= _partner_pictures(world, event, place)
        if event.get("event_type") == "group":
            files[f"{code}/scenes/mypage/event_bg.jpg"] = jpeg(group_home(world, event, place))
        files[f"{code}/common/fever_appeal.png"] = _banner(title, "加倍時段進行中", place, _cast(world, event), 640, 200)
    return files


def _story_events(world, table, key="event_mst_list"):
    return json.loads((world.root / "masters" / f"{table}.json").read_text(encoding="utf-8"))[key]


def _event_place(event):
    """The place of the event's first home scene, which its pictures share; a group event's scenes name none, since
    its home picture shows its members, and its first epilogue's place stands for it."""
    settings = event.get("scene_setting_list", [])
    epilogues = event.get("event_epilog", {}).get("chara_list", [])
    places = [each.get("bg_cd") for each in settings[:1] + epilogues[:1]]
    return next((each.removeprefix("bg_") for each in places if each), "street_night")


def group_home(world, event, place):
    """The home picture of a group event, whose story list hides the standing partner and shows this instead: each
    route's members, the route in a row of its own."""
    groups = [
        world.characters(" ".join(_route_cast(event, route["event_route_cd"])[:3]))
        for route in event.get("route_name_list", [])
    ]
    return compose.group_home(f"bg_{place}:soft", groups)


def _route_cast(event, route_cd, route_type=None):
    """The characters of a route, or of one side of it in a versus event; a group's members, whom every ending of
    their route is about."""
    codes = []
    for chara in event["event_chara"]:
        if chara["event_route_cd"] != route_cd:
            continue
        members = [each["chara_cd"] for each in chara.get("event_group_chara_cd_list", [])]
        if route_type and not members and chara.get("select_route", {}).get("route_type") not in (None, route_type):
            continue
        codes += [each for each in members or [chara["chara_cd"]] if each not in codes]
    return codes


def _cast(world, event, limit=3):
    codes = []
    for chara in event["event_chara"]:
        codes += [each for each in _route_cast(event, chara["event_route_cd"]) if each not in codes]
    return world.characters(" ".join(codes[:limit]))


# The default name and place of each ending that a route choice offers.
ROUTE_SCENES = {
    "a": ("甜蜜結局", "street_night"),
    "b": ("特別結局", "harbour_dusk"),
    "c": ("祕密結局", "lighthouse_night"),
}


def _route_choices(world, event, place):
    """A picture for each ending of each route-select mission, under the mission's code as the next ticket names it."""
    files = {}
    for story in event.get("story_list", []):
        route_cd = story["event_route_cd"]
        types = {chapter["route_type"] for chapter in story["chapter_list"] if chapter.get("route_type")}
        for chapter in story["chapter_list"]:
            for mission in chapter.get("mission", []):
                if mission["mission_type"] != "117":
                    continue
                for route in sorted(types & ROUTE_SCENES.keys()):
                    name, scene = ROUTE_SCENES[route]
                    ends = [
                        each["end_name"]
                        for each in event.get("end_name_list", [])
                        if each["event_route_cd"] == route_cd and each["route_type"] == route
                    ]
                    cast = world.characters(" ".join(_route_cast(event, route_cd, route)[:3]))
                    files[f"{event['event_cd']}/scenes/mission/{mission['mission_cd']}_{route}.png"] = _banner(
                        ends[0] if ends else name, event["title"], scene if route != "a" else place, cast, 560, 320
                    )
    return files


def _partner_pictures(world, event, place):
    """The partner change's picture of each route, which a group event's page shows behind its members. It bears no
    words, since the page's panel over its foot names the route."""
    return {
        f"{event['event_cd']}/scenes/changepartner/{route['event_route_cd']}.jpg": jpeg(
            compose.poster(
                "",
                [],
                f"bg_{place}",
                world.characters(" ".join(_route_cast(event, route["event_route_cd"])[:3])),
                750,
                1000,
            )
        )
        for route in event.get("route_name_list", [])
    }


# The list and banner subtitles of the archive's events beyond the first, which shares the scenario event's.
ARCHIVE_SUBTITLES = {"event_1": "再看一次那些夏天", "event_2": "醫生與鋼琴家"}
ARCHIVE_GUIDES = {
    "event_2": {
        "event_description": (
            "山丘二重奏的玩法",
            [
                ("duet_1", "兩人同行", "book", "景初與夜舟走同一條路，選擇結局時才決定陪妳到最後的人。"),
                ("duet_2", "回憶獎勵", "medal", "累積活動點數，就能領取這段回憶的獎勵。"),
            ],
        ),
        "minigame": (
            "活動小遊戲",
            [
                ("game_1", "帶上牌組", "ticket", "選好牌組就能開始。"),
                ("game_2", "點數加倍", "hourglass", "加倍時段裡，小遊戲得到的點數更多。"),
            ],
        ),
    },
}


def _archive_events(world):
    files = _event(world, "archive") | _bonus_pictures(world, "archive")
    for event in _story_events(world, "archive"):
        code, title, place = event["event_cd"], event["title"], _event_place(event)
        if code in ARCHIVE_GUIDES:
            files |= _guides(ARCHIVE_GUIDES[code], code, place=place)
        if code in ARCHIVE_SUBTITLES:
            cast = _cast(world, event)
            files[f"banner/banner_{code}.png"] = _banner(title, ARCHIVE_SUBTITLES[code], place, cast)
            # The list pages through cards, much taller than the banner.
            files[f"list/list_{code}.png"] = png(compose.list_card(title, ARCHIVE_SUBTITLES[code], f"bg_{place}", cast))
    return files


# The points of each kind of story event, and of its partner event.
STORY_POINTS = {"event": "活動點數", "rookie": "新手點數", "archive": "活動點數"}
PARTNER_POINTS = "搭檔點數"


def _story_guides(event, table):
    """Each guide's title and pages: a page's picture code, the caption and icon of its picture, and its text. The
    first page tells how the event's routes go, by the names of its men."""
    kind = event.get("event_type", "normal")
    points = PARTNER_POINTS if kind == "partner" else STORY_POINTS[table]
    names = "、".join(route["route_name"] for route in event.get("route_name_list", []))
    routes = {
        "partner": f"從{names}之中選一位搭檔，和搭檔一起讀活動故事、完成任務，累積{points}。",
        "versus": f"每條路線上都有兩個人：{names}。走到分歧時，選擇陪妳到最後的人。",
        "group": f"每條路線都是三個人一起：{names}，三個人陪妳走到最後。",
    }
    alone = f"和{names}一起讀活動故事、完成任務，就能累積{points}。"
    several = f"{names}各有一條路線，先選一位，讀活動故事、完成任務，就能累積{points}。"
    story = routes.get(kind, several if "、" in names else alone)
    return {
        "event_description": (
            f"{event['title']}的玩法",
            [
                ("festival_1", "閱讀活動故事", "book", story),
                ("festival_2", "點數與排名", "lantern", f"{points}累積到指定的數量就能領取獎勵；活動結束時，還會依{points}排名。"),
            ],
        ),
        "love_mission": ("好感度任務", [("mission_1", "好感度任務", "key", "好感度達到目標，下一章就會開放。")]),
        "minigame": (
            "活動小遊戲",
            [
                ("game_1", "帶上牌組", "ticket", "選好牌組就能開始。"),
                ("game_2", "累積點數", "lantern", f"分數越高，得到的{points}越多。"),
                ("game_3", "活動技能", "gem", f"帶有活動技能的卡片，能讓{points}再多一些。"),
            ],
        ),
    }


def _party_guides(title):
    """A party's guides, the first named for the party."""
    return {
        "event_description": (
            f"{title}的玩法",
            [
                ("party_1", "一起玩", "coffee", "和大家一起玩小遊戲，累積派對點數。"),
                ("party_2", "派對等級", "gift", "派對等級提升，就能拿到獎勵。"),
            ],
        ),
        "minigame": (
            "派對小遊戲",
            [
                ("party_game_1", "派對體力", "bottle", "派對體力用來玩派對小遊戲，會隨時間恢復。"),
                ("party_game_2", "派對點數", "medal", "分數越高，得到的派對點數越多。"),
            ],
        ),
    }


def _guides(pages, code=EVENT, place="street_night"):
    """A guide's pages, each with a picture of its own in the event's folder."""
    guides = {
        key: {"title": title, "images": [{"id": each, "common": False, "text": words} for each, _, _, words in pages_]}
        for key, (title, pages_) in pages.items()
    }
    files = {f"{code}/common/guides/meta.json": json.dumps({"guides": guides}, ensure_ascii=False)}
    for title, pages_ in pages.values():
        for number, (each, caption, drawing, _) in enumerate(pages_, 1):
            # The dialog shows the page's text below its picture, so the picture does not repeat it.
            step = f"{title}　{number}／{len(pages_)}"
            files[f"{code}/common/guides/{each}.png"] = png(compose.guide_page(caption, step, f"bg_{place}", drawing))
    return files


# The collect events by code: title, kind, the place of their pictures and the drawing of their item.
COLLECT_EVENTS = {
    "event_1": ("退潮拾貝", "normal", "beach_day", "star_shell"),
    "event_2": ("花店的午後", "normal", "garden_day", "bellflower"),
    "event_3": ("燈下私語", "touch", "harbour_night", "slip"),
    "event_4": ("燈籠票選", "vote", "street_night", "paper"),
    "event_5": ("花束心意", "contribute", "garden_day", "bouquet"),
}
# The guides of each collect event, by code.
COLLECT_GUIDES = {
    "event_1": {
        "change_partner": (
            "退潮拾貝的玩法",
            [
                ("collect_1", "撿拾貝殼", "star_shell", "守燈人之路的予澄、花店之路的子嵐，先選一位陪妳，讀故事、玩小遊戲，就能撿到星紋貝殼。"),
                ("collect_2", "交出貝殼", "gift", "交出貝殼，收集獎勵就會送到。"),
                ("collect_3", "加倍時段", "hourglass", "加倍時段裡，讀故事和玩小遊戲能撿到更多貝殼。"),
            ],
        ),
    },
    "event_2": {
        "change_partner": (
            "花店的午後的玩法",
            [
                ("collect_1", "剪下桔梗", "bellflower", "讀故事、玩小遊戲，子嵐就會分給妳桔梗花。"),
                ("collect_2", "交出桔梗", "gift", "把桔梗花交給夜舟，收集獎勵就會送到。"),
                ("collect_3", "加倍時段", "hourglass", "加倍時段裡，讀故事和玩小遊戲能得到更多桔梗花。"),
            ],
        ),
    },
    "event_3": {
        "change_partner": (
            "燈下私語的玩法",
            [
                ("touch_choice", "選一個人", "lantern", "守燈人之路的予澄、花店之路的子嵐，先選一位，一起度過今晚。"),
                ("touch_item", "燈下紙籤", "slip", "讀故事、玩小遊戲就能得到燈下紙籤，在活動首頁用掉紙籤，就能和選好的人互動。"),
                ("touch_change", "換個人見", "letter", "想見別人的時候，隨時都能回來重新選擇。"),
            ],
        ),
        "touch_game": (
            "互動的方式",
            [
                ("touch_1", "輕觸畫面", "slip", "每次用掉燈下紙籤，輕觸畫面，對方就會有反應。"),
                ("touch_2", "下一幕", "book", "互動次數用完，就會進入下一幕。"),
            ],
        ),
    },
    "event_4": {
        "change_partner": (
            "燈籠票選的玩法",
            [
                ("vote_1", "選擇應援", "lantern", "選一位想支持的人，放在活動首頁。"),
                ("vote_2", "投下一票", "paper", "每 10 張燈籠彩紙摺成一盞燈，就是一票，票數每天公布。"),
                ("vote_3", "票選承諾", "letter", "最終結果公布後，就能看到為得票最多的人準備的承諾。"),
            ],
        ),
    },
    "event_5": {
        "change_partner": (
            "花束心意的玩法",
            [
                ("gift_1", "送出花束", "bouquet", "選一位想送的人，把子嵐包好的小花束交給對方。"),
                ("gift_2", "回禮", "gift", "送出的花越多，獎勵越豐富。"),
            ],
        ),
    },
}
# The notice boards of the vote's pages, whose number of pictures the client knows: each notice is its kind, title,
# lines and the icon drawn beside it. The interim board thanks for the votes, then lets each candidate speak.
VOTE_NOTICES = {
    "commitment/campaign": [
        ("應援企劃 1", "燈塔點燈", ["第一名的那一位，將在汐燈祭", "當晚點亮燈塔。"], "lantern"),
        ("應援企劃 2", "港邊看板", ["碼頭的大看板，會換上", "第一名的海報。"], "photo"),
        ("應援企劃 3", "慢郵局的信", ["慢郵局替第一名寄出", "給每位投票者的謝卡。"], "letter"),
        ("應援企劃 4", "燈籠遊行", ["遊行的第一盞燈籠，", "由第一名的那一位提著。"], "medal"),
        ("應援企劃 5", "港邊特調", ["咖啡館推出以第一名", "為名的祭典特調。"], "coffee"),
    ],
    "commitment/goods": [
        ("紀念周邊 1", "燈籠吊飾", ["印著第一名名字的", "小燈籠吊飾。"], "lantern"),
        ("紀念周邊 2", "風景明信片", ["十張小鎮風景，蓋上", "慢郵局的紀念郵戳。"], "photo"),
    ],
    "interim": [("期中公布", "謝謝每一票", ["票數每天更新，", "最後的結果還沒決定。"], "paper")],
    "last": [
        ("最終結果", "燈亮了", ["謝謝每一票，", "燈籠照亮了整條街。"], "lantern"),
        ("最終結果", "祭典之夜", ["票選承諾，將在祭典", "當晚一一實現。"], "gift"),
        ("最終結果", "謝謝妳", ["每一盞為喜歡的人點的燈，", "都確實送到了。"], "letter"),
    ],
}
VOTE_THANKS = {
    "1": ["謝謝妳的燈。", "我會一直亮著。"],
    "2": ["妳的一票，", "我夾進書裡收好了。"],
    "3": ["明天的第一爐麵包，", "留給投票的妳。"],
    "6": ["每一票都是一朵花，", "我會好好照顧。"],
    "9": ["謝謝妳，", "下次的咖啡我請。"],
}
VOTE_PICTURES = {"commitment/campaign": 5, "commitment/goods": 2, "interim": 6, "last": 3}
VOTE_PICTURE_PREFIX = {"commitment/campaign": "commitment_", "commitment/goods": "commitment_", "interim": "interim_", "last": "last_"}


def _vote_pages(world, event, title, place):
    code = event["event_cd"]
    files = {
        f"{code}/scenes/lp/commitment_button.png": _banner("我們的約定", "票選承諾", place, (), 320, 120),
        f"{code}/scenes/lp/lastannouncet_button_on.png": _banner("最終結果", "已經公布", place, (), 320, 120),
        f"{code}/scenes/lp/lastannouncet_button_off.png": _banner("最終結果", "敬請期待", "street_dusk", (), 320, 120),
        f"{code}/scenes/lp/top_first.png": _banner(title, "為喜歡的人點一盞燈", place, (), 640, 420),
        f"{code}/scenes/lp/top_last.png": _banner(title, "結果出爐", "street_dusk", (), 640, 420),
        f"{code}/scenes/lp/commitment/title.png": png(compose.heading("票選承諾")),
    }
    candidates = [world.cast[each["chara_cd"]] for each in event.get("vote_chara_list", [])]
    thanks = [("期中公布", f"{each.name}的話", VOTE_THANKS[each.code], each) for each in candidates]
    boards = VOTE_NOTICES | {"interim": VOTE_NOTICES["interim"] + thanks}
    for folder, count in VOTE_PICTURES.items():
        if len(boards[folder]) != count:
            raise ContentError(f"{code}: the vote's {folder} board has {len(boards[folder])} notices, not {count}")
        for number, (kind, heading, lines, subject) in enumerate(boards[folder]):
            picture = compose.notice_card(kind, heading, lines, f"bg_{place}", subject)
            files[f"{code}/scenes/lp/{folder}/{VOTE_PICTURE_PREFIX[folder]}{number}.png"] = png(picture)
    return files


def _bonus_pictures(world, table):
    """The banner of each bonus that shows one, under its event's folder."""
    events = json.loads((world.root / "masters" / f"{table}.json").read_text(encoding="utf-8"))
    files = {}
    lists = [each for each in events.values() if isinstance(each, list) and each and "event_cd" in each[0]]
    for event in lists[0] if lists else []:
        bonuses = event.get("bonus_list", [])
        if isinstance(bonuses, dict):
            bonuses = bonuses.get("bonus", [])
        for bonus in bonuses:
            code = bonus.get("event_bonus_cd") or bonus.get("bonus_cd") or bonus.get("party_bonus_cd")
            if bonus.get("img_disp_flg") == 1 and code:
                title = bonus.get("bonus_name") or bonus.get("title") or EVENT_TITLE
                files[f"{event['event_cd']}/common/bonus/{code}.png"] = _banner(
                    title, "活動限定獎勵", "street_night", world.characters("3"), 640, 150
                )
    if table == "event":
        # The sample outfits of the events beyond the first, which the bonus list's pickup page shows.
        for event in lists[0][1:] if lists else []:
            folder = f"{event['event_cd']}/common/sample_avatars"
            files[f"{folder}/meta.json"] = json.dumps({"image_count": 2})
            files[f"{folder}/1.png"] = _sample_avatar(SAMPLE_OUTFITS[2])
            files[f"{folder}/2.png"] = _sample_avatar(SAMPLE_OUTFITS[1])
    return files


# The pickup slideshow of each kind of event that has one, which tells of that kind's own event.
PICKUP_SCENES = {
    "collect": [("燈籠與貝殼", "harbour_dusk", "1"), ("碼頭的夜", "harbour_night", "3 7"), ("限定服飾", "street_night", "2")],
    "party": [("週年派對", "cafe_night", "9"), ("打烊後的特調", "cafe_day", "9"), ("限定服飾", "street_night", "2")],
}


def _pickups(world, kind):
    """The pickup slideshow of the collect and party events."""
    scenes = PICKUP_SCENES[kind]
    files = {f"{EVENT}/common/sample_pickups/meta.json": json.dumps({"image_count": len(scenes)})}
    for number, (title, place, cast) in enumerate(scenes, 1):
        files[f"{EVENT}/common/sample_pickups/{number}.png"] = _banner(
            title, "活動精選", place, world.characters(cast), 640, 400
        )
    return files


def _collect_event(world):
    events = {event["event_cd"]: event for event in _story_events(world, "collect", "collect_mst_list")}
    colours = {row["icon"]: row["colour"] for row in world.items}
    sales = json.loads((world.root / "masters" / "shop_combinedsale.json").read_text(encoding="utf-8"))
    sale_names = {sale["combinedsale_cd"]: sale["sale_name"] for sale in sales["shop_combinedsale_list"]}
    files = {}
    for code, (title, kind, place, item) in COLLECT_EVENTS.items():
        # The item's icon in its own colour, and greyed where it cannot be used.
        tokens = {"": colours[item], "_active": colours[item], "_inactive": "#c8c4cc"}
        files |= _event_basics("collect_logo", "collect_top", "collect_mypage", code, title, place)
        files |= {f"{code}/common/collect_icon{state}.png": _icon(item, colour) for state, colour in tokens.items()}
        # The set banner opens the event's set sale, which it names.
        sale = sale_names.get(events[code].get("combinedsale_cd"), "")
        files[f"{code}/common/collect_set_banner.png"] = _banner(title, f"{sale or '限時組合'}熱賣中", place, (), 600, 160)
        files[f"{code}/common/fever_appeal.png"] = _banner(title, "加倍時段進行中", place, (), 640, 200)
        files |= _guides(COLLECT_GUIDES[code], code, place)
        if kind == "vote":
            files |= _vote_pages(world, events[code], title, place)
    return files


# What each partner of the collect event says on the partner choice.
COLLECT_PARTNER_LINES = {
    "1": "今晚的燈，為妳而亮。",
    "2": "陪我讀完這一頁吧。",
    "3": "剛出爐的，給妳！",
    "6": "這束花，只給妳。",
    "9": "今天的咖啡，特別為妳煮。",
}
# What a partner says instead on the route choice of an event whose occasion the line above does not fit.
COLLECT_ROUTE_LINES = {
    "event_1": {"1": "潮水退了，陪我走到燈塔下吧。", "6": "沙灘上的貝殼，我們一起撿。"},
    "event_3": {"6": "靠近一點，這句話只說給妳聽。"},
}


def collect_partner_line(event, chara):
    return COLLECT_ROUTE_LINES.get(event, {}).get(chara, COLLECT_PARTNER_LINES[chara])


def _collect_partner_lines(world):
    return {
        f"{event}/scenes/change_partner/serif/collect_serif_{code}.png": png(
            compose.ribbon(collect_partner_line(event, code), world.cast[code].colour, 520, 110)
        )
        for event in COLLECT_EVENTS
        for code in COLLECT_PARTNER_LINES
    }


def _harbour_movie(world):
    slides = [compose.caption_slide("bg_harbour_dusk", "日落之後"), compose.caption_slide("bg_harbour_night", "小鎮一盞一盞亮了起來")]
    return movie.slide_show([png(slide) for slide in slides], 1.5, world.music["night"])


def _animation(width, height, seconds, layers):
    """`layers` is a list of (picture name, width, height, tracks)."""
    described = [
        {"picture": name, "width": wide, "height": tall, "tracks": tracks} for name, wide, tall, tracks in layers
    ]
    return json.dumps({"width": width, "height": height, "seconds": seconds, "layers": described})


def _swing(rest, peak, seconds):
    """There and back, eased at both ends."""
    shares = (0, 0.15, 0.5, 0.85, 1, 0.85, 0.5, 0.15, 0)
    return [[seconds * index / 8, round(rest + (peak - rest) * share, 4)] for index, share in enumerate(shares)]


def _animated_card(card):
    behind, person, front = (png(compose.layer(body)) for body in compose.illustration_layers(card))
    width, height = 1024, 1334
    layers = [
        ("behind.png", width, height, {"scale": _swing(1, 1.04, 6)}),
        ("figure.png", width, height, {"scale": _swing(1.01, 1.025, 6), "y": _swing(0, -8, 6)}),
        ("front.png", width, height, {"scale": _swing(1.05, 1.02, 6), "x": _swing(-10, 10, 6)}),
        (
            "glint.png",
            150,
            150,
            {"x": [[0, -360]], "y": _swing(380, 440, 6), "alpha": _swing(0, 1, 6), "rotation": [[0, 0], [6, 90]]},
        ),
    ]
    pictures = {"behind.png": behind, "figure.png": person, "front.png": front, "glint.png": png(compose.glint())}
    return zipped({f"{card.code}.json": _animation(width, height, 6, layers), **pictures})


def _avatar_bundle(row):
    layers = [("item.png", icons.SIZE, icons.SIZE, {"rotation": _swing(-4, 4, 2)})]
    return zipped(
        {
            f"{row['code']}.json": _animation(icons.SIZE, icons.SIZE, 2, layers),
            "item.png": _icon(row["icon"], row["colour"]),
        }
    )


def _story_effects():
    spots = ((-220, 260, 110), (200, 340, 80), (250, 60, 130), (-180, -20, 70))
    files = {"sparkle.png": png(compose.glint()), "heart.png": png(compose.love())}
    for name in ("sparkle", "heart"):
        layers = [
            (f"{name}.png", size, size, {"x": [[0, x]], "y": [[0, y], [2, y + size]], "alpha": _swing(0, 1, 2)})
            for x, y, size in spots
        ]
        files[f"{name}.json"] = _animation(750, 1334, 2, layers)
    return zipped(files)
