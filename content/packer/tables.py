"""The JSON that the sandbox reads: master tables, the catalogue and the stories."""

import json

from .recipe import ContentError

OPENED = 1577836800  # everything has been available since 2020


def files(world):
    tables = {
        "masters/chara.json": {"chara_mst_list": [_character(world, each) for each in world.cast.values()]},
        "masters/voice.json": {"voice_mst_list": [_voice(each) for each in world.voices.values()]},
        "masters/still.json": {"still_mst_list": [_still(each, order) for order, each in enumerate(world.stills, 1)]},
        "masters/letter.json": {"letter_mst_list": [_letter(*each) for each in world.toml("letters").items()]},
        "masters/movie.json": {"movie_mst_list": [_opening_movie()]},
        "catalog.json": _catalogue(world),
        "stories/index.json": {"chapters": [_chapter(world, each) for each in world.chapters.values()]},
    }
    for chapter in world.chapters.values():
        tables |= {f"stories/{record['ticket_cd']}.json": record for record in chapter.records()}
    return {path: json.dumps(table, ensure_ascii=False, indent=1) for path, table in tables.items()}


def _character(world, each):
    def line(name):
        voice = world.voices[f"{each.code}_{name}"]
        return {"sheet": voice.sheet, "voice_cd": voice.code, "text": voice.words}

    record = {
        "chara_cd": each.code,
        "chara_name": each.name,
        "chara_fullname": each.full_name,
        "description": each.description,
        "attribute": each.role,
        "type": each.type,
        "size": "sp" if each.type == "pet" else "s",
        "birthday": each.birthday,
        "chara_chapter_no": 1,
        "sort_order": int(each.code),
        "start": OPENED,
        "end": 0,
        "new_disp_flg": 0,
        "story_start": OPENED,
        "voice_start": OPENED,
        "ad_token": "",
        "voice_actor": f"合成語音（{each.voice}）",
        "chara_group_cd": each.group,
        "love_p_max": 20,
        "original_chara_cd": each.original or each.code,
        "story_season": 2 if each.type == "future" else 1,
    }
    if each in world.suitors:
        first = world.chapters[f"{each.code}_common"]
        record["select"] = {
            "voice_list": [line("select_1"), line("select_2")],
            "selected_voice": line("selected"),
            "outline": {"text": first.preview},
            "peeping": {"chara_cd": each.code, "ticket_cd": _trial(world, each).ticket_code(0)},
        }
    return record


def _trial(world, each):
    """His trial read: a story of its own, since one of his chapters would offer its scenes and choices twice."""
    trial = world.chapters.get(f"{each.code}_trial")
    if trial is None or trial.kind != "trial" or trial.chara != each.code:
        raise ContentError(f"{each.name or each.code} has no trial read of kind trial ({each.code}_trial)")
    return trial


def _voice(voice):
    return {"voice_cd": voice.code, "chara_cd": voice.character.code, "message_text": voice.words, "sheet": voice.sheet}


def _still(still, order):
    return {
        "still_cd": still.code,
        "chara_cd": still.character.code,
        "card_cd": still.card,
        "still_name": still.name,
        "get_situation": f"閱讀{still.character.name}的故事",
        "description": still.words,
        "event_flg": 0,
        "started_at": OPENED,
        "ended_at": 0,
        "deadline_at": 0,
        "order_no": order,
        "voice_list": [{"voice_cd": f"{still.character.code}_select_1"}],
    }


def _letter(code, letter):
    dates = {"event_flg": 0, "start": OPENED, "end": 0}
    return {"cd": code, "chara_cd": code.split("_")[1], **letter, "get_situation": "彼此更親近一些", **dates}


def _opening_movie():
    return {"movie_cd": "opening", "title": "片頭影片", "url": "{base}/web/movie/index.html", "start": OPENED, "end": 0}


def _catalogue(world):
    def thing(row, code_key):
        return {
            code_key: row["code"],
            "item_name": row["name"],
            "description": row["description"],
            "image_filename": f"/thumbnail/{row['code']}",
        }

    return {
        "cards": [_card(world, card) for card in world.cards],
        "items": [thing(row, "item_cd") for row in world.items],
        "avatars": [thing(row, "avatar_item_cd") for row in world.avatars],
        "banners": [
            {"banner_cd": row["code"], "title": row["title"], "image_filename": f"/banner/{row['code']}"}
            for row in world.banners
        ],
        "news": world.toml("news")["news"],
    }


def _card(world, card):
    code = card.character.code
    # The home page picks by situation: lines for any time, and one for each time of day.
    lines = [(card.code, "normal"), (f"{code}_home_1", "normal"), (f"{code}_home_2", "normal")]
    lines += [(f"{code}_home_{moment}", moment) for moment in ("morning", "afternoon", "evening", "night")]
    messages = [
        {"card_message_cd": f"{card.code}_{number}", "voice_cd": world.voices[name].code,
         "voice_sheet": world.voices[name].sheet, "message_text": world.voices[name].words, "message_text_over": "",
         "situation_type": situation, "birthday_chara_cd": ""}
        for number, (name, situation) in enumerate(lines, 1)
    ]  # fmt: skip
    return {
        "card_cd": card.code,
        "chara_cd": code,
        "name": f"［{card.name}］{card.character.name}",
        "rarity": card.rarity,
        "still_cd": "",
        "animation_flg": int(card.animated),
        "illust_change_flg": int(bool(card.changed_background)),
        "messages": messages,
    }


def _chapter(world, chapter):
    voice = world.voices.get(f"{chapter.chara}_chapter")
    return {
        "chapter_cd": chapter.code,
        "chara_cd": chapter.chara,
        "kind": chapter.kind,
        "story_num": int(chapter.number),
        "route_type": chapter.route,
        "title": chapter.title,
        "preview": chapter.preview,
        "voice": {"sheet": voice.sheet if voice else "", "voice_cd": voice.code if voice else ""},
        "still_cd": chapter.still,
        "letter_cd": chapter.letter,
        "card_cd": chapter.card,
        "parent_cd": chapter.parent,
        "group_title": chapter.group,
        "tickets": [
            {"ticket_cd": chapter.ticket_code(index), "choices": ticket.choices}
            for index, ticket in enumerate(chapter.tickets)
        ],
    }
