/*
 * Fills in what the tables leave out, working from the catalogue and the story chapters.
 * DeriveMasters writes into `tables`: names for items, avatars and shop offers, then the cards
 * with their presents, the special stories and the missions. StoryListOf is separate and builds
 * one character's chapter list on request. Both sides lean on the same small rules: TicketOf,
 * GroupOf and SideStoryOf tell how chapters hang together, and Rules gives the figures, so a
 * mission and the chapter that shows it agree on codes and love points.
 */
#include "sandbox/DerivedMasters.h"

#include <functional>

namespace Sandbox
{
namespace
{

// Makes the table an object and the entry an array when they are not, dropping whatever other
// value stood there. The reference holds only until the same table gains another key, as that can
// move its values.
JsonArray& ListIn(Json& table, std::string_view key)
{
    Json& list = (table.is_object() ? table.get_object() : table.emplace_object())[key];
    return list.is_array() ? list.get_array() : list.emplace_array();
}

/// A row without a name or description takes that of its picture.
void NameAfterPictures(JsonArray& rows, Row catalog, std::string_view kind)
{
    for (Json& row : rows)
    {
        // The name and the description are filled in separately, because emplace leaves a key that
        // exists alone: a row with its own name but no description gains only the description.
        const Row picture = catalog.Find(kind, "image_filename", Row(row).Text("image_filename"));
        row.as_object().emplace("item_name", picture.Text("item_name"));
        row.as_object().emplace("description", picture.Text("description"));
    }
}

// Starts from a copy of the catalogue's card, so its own fields travel along. `order` is the
// card's place in the list, counted from 1.
JsonObject CardRow(const Masters& masters, Row source, int order)
{
    const std::string code = source.Text("card_cd");
    const std::int64_t rarity = source.Int("rarity");
    JsonObject card = source.Object();
    // Inserting skips keys that the catalogue's card already has, so these values are defaults
    // that a card can override. The base charm grows with the square of the rarity: 50 * 3 * 3 =
    // 450 for rarity 3 and 1250 for rarity 5.
    card.insert({{"item_cd", code},
                 {"get_situation", "故事獎勵或轉蛋"},
                 {"order_no", order},
                 {"slim_scaling", 10000},
                 {"synthesis_count_max", Rules::CardLevels},
                 {"parameter", 50 * rarity * rarity},
                 {"illust_change_count", Rules::CardLevels},
                 {"voice_unlock_count", 1}});

    // A voice, spar items, the card's story or gems, and a letter of the two suitors with routes, or gems.
    const std::string charaCd = source.Text("chara_cd");
    JsonArray bonuses{JsonObject{{"level", 1}, {"voice_cd", charaCd + "_home_2"}},
                      JsonObject{{"level", 2}, {"present_item_cd", "spars_2"}}};
    JsonArray stories;
    // A story belongs to the card when it names it as its card or as its parent. The bonus and the
    // story list are filled together, so what level 3 unlocks is also listed under the card.
    for (const Row story : masters.Chapters("card"))
        if (story.Text("card_cd") == code || story.Text("parent_cd") == code)
        {
            bonuses.push_back(JsonObject{{"level", 3}, {"special_story_cd", story.Text("chapter_cd")}});
            stories.push_back(JsonObject{{"order_no", 1}, {"special_story_cd", story.Text("chapter_cd")}});
        }
    // Without a story, level 3 would give nothing, so gems take its place.
    if (stories.empty())
        bonuses.push_back(JsonObject{{"level", 3}, {"present_item_cd", "gems_10"}});
    const bool writes = charaCd == "1" || charaCd == "2";
    bonuses.push_back(writes ? JsonObject{{"level", 4}, {"letter_cd", "letter_" + charaCd + "_5"}}
                             : JsonObject{{"level", 4}, {"present_item_cd", "gems_10"}});
    // Assigned and not inserted: unlike the defaults above, these lists replace what the
    // catalogue's card may hold under the same keys.
    card["synthesis_bonus"] = bonuses;
    card["card_story_list"] = stories;
    if (rarity == 5)
        card["skill_list"] =
            JsonArray(1, JsonObject{{"event_cd", "event_1"}, {"event_type", 1}, {"card_skill_cd", "skill_1"}});
    return card;
}

// One pattern for each rarity from 2 to 5, under keys such as "ptn_3".
JsonObject SynthesisPatterns()
{
    JsonObject patterns;
    for (int rarity = 2; rarity <= 5; ++rarity)
    {
        // The row bears a rarity and no base parameter, so CharmOf leaves just the gain by level:
        // rarity 3 gives 30, 60, 90 and 120 for levels 1 to 4.
        const Json card = JsonObject{{"rarity", rarity}};
        JsonArray gains;
        for (int level = 1; level <= Rules::CardLevels; ++level)
            gains.push_back(Rules::CharmOf(Row(card), level));
        patterns[fmt::format("ptn_{}", rarity)] =
            JsonObject{{"param_list", gains}, {"item_consume_count", Rules::SparsPerLevel}};
    }
    return patterns;
}

/// A card's present is described by its first line, as its name already heads the present.
std::string CardDescription(Row card)
{
    // A card may have no messages; its description is then empty, and front() is not called on an
    // empty list.
    const std::vector<Row> messages = card.List("messages");
    return messages.empty() ? std::string() : fmt::format("「{}」", messages.front().Text("message_text"));
}

// Besides its row, each card gets a present under the card's own code. Its type "card" and its
// card_cd are what Grant reads to hand the card over, so any card can be sent as a present.
void DeriveCards(const Masters& masters, std::map<std::string, Json>& tables)
{
    JsonArray cards;
    for (const Row card : masters.Table("catalog").List("cards"))
    {
        const std::string code = card.Text("card_cd");
        cards.push_back(CardRow(masters, card, static_cast<int>(cards.size()) + 1));
        ListIn(tables["present"], "present_mst_list")
            .push_back(JsonObject{{"present_cd", code},
                                  {"type", "card"},
                                  {"item_cd", code},
                                  {"card_cd", code},
                                  {"item_count", 1},
                                  {"description", CardDescription(card)}});
    }
    // The card table is replaced as a whole, while the presents above are added to those that the
    // table already has.
    tables["card"] = JsonObject{{"card_mst_list", cards}, {"card_synthesis_param_list", SynthesisPatterns()}};
}

/// One entry for each story that these chapters are parts of, listing them in order.
void AddGroups(const std::vector<Row>& chapters, const char* type, const char* howToGet, JsonArray& stories,
               const std::function<std::string(Row)>& titleOf)
{
    // Sorted by code, and its references stay good while further groups are added.
    std::map<std::string, JsonObject> groups;
    for (const Row chapter : chapters)
    {
        const std::string groupCd = GroupOf(chapter);
        if (groupCd.empty())
            continue;
        const std::string charaCd = chapter.Text("chara_cd");
        JsonObject& group = groups[groupCd];
        // An empty object is a group seen for the first time, so its character and title come from
        // its first chapter. The group already counts in groups.size(): with 40 stories in the
        // list, the first group gets order_no 41 and the second 42.
        if (group.empty())
            group = {{"special_story_cd", groupCd},
                     {"chara_cd", charaCd},
                     {"type", type},
                     {"title", titleOf(chapter)},
                     {"order_no", stories.size() + groups.size()},
                     {"get_situation", howToGet},
                     {"how_to_get", howToGet},
                     {"special_story_list", JsonArray()}};
        group["special_story_list"].as_array().push_back(JsonObject{{"special_story_cd", chapter.Text("chapter_cd")},
                                                                    {"ticket_cd", TicketOf(chapter, 1)},
                                                                    {"chara_cd", charaCd},
                                                                    {"type", type},
                                                                    {"title", chapter.Text("title")},
                                                                    {"get_situation", chapter.Text("preview")}});
    }
    // The groups join the list in the order of their codes, while order_no keeps the order in
    // which their first chapters came.
    for (auto& [code, group] : groups)
        stories.push_back(std::move(group));
}

void DeriveSpecialStories(const Masters& masters, std::map<std::string, Json>& tables)
{
    struct Kind
    {
        // The kind under which Masters files the chapters. It differs from the type written into
        // the row for "prologue", which becomes "prl", and "epilogue", which becomes "epi".
        const char* chapterKind;
        const char* type;
        const char* howToGet;
    };
    constexpr Kind Kinds[] = {{"prologue", "prl", "讀完序章"},
                              {"his", "his", "閱讀本篇故事時以鑰匙開啟"},
                              {"prm", "prm", "以特別服飾完成任務"},
                              {"nrm", "nrm", "以一般服飾完成任務"},
                              {"epilogue", "epi", "抵達結局後閱讀後日談"},
                              {"epicmp", "epicmp", "讀完兩條路線的後日談"},
                              {"commu", "commu", "提升親密度"},
                              {"card", "card", "提升卡片等級"},
                              {"extra", "extra", "活動獎勵"}};

    // Rows are added to what the table already holds, so order_no goes on from its length.
    JsonArray& stories = ListIn(tables["story_special"], "story_special_list");
    for (const Kind& kind : Kinds)
        for (const Row chapter : masters.Chapters(kind.chapterKind))
        {
            // Parts of a group are left to AddGroups below; listed here too, they would appear
            // twice. An extra without a group title passes and stands alone.
            if (!GroupOf(chapter).empty())
                continue;
            // A copy with a flag added, which is 1 only when the chapter names a voice.
            JsonObject voice = chapter["voice"].Object();
            voice["visible"] = voice.contains("voice_cd") ? 1 : 0;
            // Only these two kinds bring a present. The array built from a count below then has
            // one entry, and for the others it is empty but still there.
            const bool hasPresent = chapter.Text("kind") == "his" || chapter.Text("kind") == "epicmp";
            // The client takes an epilogue for finished when it completes this ticket.
            const int ticketNo =
                chapter.Text("kind") == "epilogue" ? static_cast<int>(chapter.List("tickets").size()) : 1;
            // Ticket 1 stands for the story except in an epilogue, which uses its last: ticket 5
            // of 5. The size is read before the row is added, hence the 1 on top.
            stories.push_back(
                JsonObject{{"special_story_cd", chapter.Text("chapter_cd")},
                           {"chapter_cd", chapter.Text("chapter_cd")},
                           {"route", chapter.Text("route_type")},
                           {"ticket_cd", TicketOf(chapter, ticketNo)},
                           {"chara_cd", chapter.Text("chara_cd")},
                           {"present_list", JsonArray(hasPresent ? 1 : 0, JsonObject{{"present_cd", "avatar_ribbon"}})},
                           {"type", kind.type},
                           {"title", chapter.Text("title")},
                           {"order_no", stories.size() + 1},
                           {"get_situation", kind.howToGet},
                           {"how_to_get", kind.howToGet},
                           {"voice", voice}});
        }

    // A character's short talks gather under one special talk, and the parts of an extra under its title.
    AddGroups(masters.Chapters("talk"), "mngspe", "提升親密度", stories,
              [&](Row chapter) { return masters.Chara(chapter.Text("chara_cd")).Text("chara_name") + "的悄悄話"; });
    // Comes after the talks, so the groups of extras are numbered behind them.
    AddGroups(masters.Chapters("extra"), "extra", "活動獎勵", stories,
              [](Row chapter) { return chapter.Text("group_title"); });
}

void DeriveMissions(const Masters& masters, Json& missions)
{
    for (const Row chapter : masters.Chapters("main"))
    {
        // Looks the list up anew at each call, since a list added for another kind of mission can
        // move the ones before it.
        const auto add = [&](std::string_view list, std::string_view prefix, JsonObject conditions) {
            ListIn(missions, list)
                .push_back(JsonObject{{"mission_cd", fmt::format("{}_{}", prefix, chapter.Text("chapter_cd"))},
                                      {"conditions", conditions}});
        };
        // ChapterRow names this mission as "bonus_" and the chapter's code, so the prefix must
        // stay the same in both places.
        add("complete_ticket_bonus", "bonus", {{"present_item_cd", "gems_10"}});
        // Only chapters with a letter announce one, and the card below is handled alike. The love
        // points are five for each story number, so chapter 12 asks for 60, the figure that
        // ChapterRow shows as need_param.
        if (!chapter.Text("letter_cd").empty())
            add("letterannouncement", "letter",
                {{"letter_cd", chapter.Text("letter_cd")}, {"parameter", Rules::LoveForGifts(chapter)}});
        if (!chapter.Text("card_cd").empty())
            add("cardannouncement", "card",
                {{"card_cd", chapter.Text("card_cd")}, {"parameter", Rules::LoveForGifts(chapter)}});
    }
}

// `storyNum` is passed in and not read from the chapter, because StoryListOf numbers the "epicmp"
// chapters itself. Parts that do not apply stay in the row with `visible` at 0.
JsonObject ChapterRow(const Masters& masters, Row chapter, std::int64_t storyNum)
{
    const std::string code = chapter.Text("chapter_cd");
    const std::string kind = chapter.Text("kind");
    // A chapter has at most one side story here, so its row shows either the point of view or the
    // premium mission, or neither. An empty row makes both flags 0 and the codes under "sub"
    // empty.
    const Row side = SideStoryOf(masters, chapter);
    const bool hasPremium = side.Text("kind") == "prm";
    // Shown only in a main chapter that names such a gift. The key is written in any case, with an
    // empty code when there is none.
    const auto gift = [&](std::string_view key) {
        return JsonObject{{"visible", kind == "main" && !chapter.Text(key).empty() ? 1 : 0},
                          {key, chapter.Text(key)},
                          {"need_param", Rules::LoveForGifts(chapter)}};
    };
    JsonArray tickets;
    for (const Row ticket : chapter.List("tickets"))
        tickets.push_back(JsonObject{{"ticket_cd", ticket.Text("ticket_cd")}});

    return {{"story_num", storyNum},
            {"main_chapter_cd", code},
            {"chara_cd", chapter.Text("chara_cd")},
            {"title", chapter.Text("title")},
            {"preview", chapter.Text("preview")},
            {"route_type", chapter.Text("route_type")},
            {"epilog_flg", kind == "epilogue" ? 1 : 0},
            {"epilog_comp_flg", kind == "epicmp" ? 1 : 0},
            {"voice", chapter["voice"].Object()},
            {"mission", JsonObject{{"visible", hasPremium ? 1 : 0},
                                   {"type", hasPremium ? "18" : ""},
                                   {"mission_cd", hasPremium ? "avatar_" + chapter.Text("chara_cd") : ""}}},
            {"letter", gift("letter_cd")},
            {"card", gift("card_cd")},
            {"bonus", JsonObject{{"visible", kind == "main" ? 1 : 0}, {"mission_cd", "bonus_" + code}}},
            {"pov", JsonObject{{"visible", side.Text("kind") == "his" ? 1 : 0},
                               {"need_count", 0},
                               {"open_ticket_num", Rules::PovTicketNo}}},
            {"need", JsonObject{{"ticket", JsonObject{{"count", 1}, {"point", Rules::GemsPerTicket}}},
                                {"key", JsonObject{{"count", 1}, {"point", Rules::GemsPerKey}}}}},
            {"sub", JsonObject{{"chapter_cd", side.Text("chapter_cd")}, {"ticket_cd", TicketOf(side, 1)}}},
            {"ticket_list", tickets}};
}

}

// `tables` is changed in place, and the subscripts create a table that is not there yet.
void DeriveMasters(const Masters& masters, std::map<std::string, Json>& tables)
{
    NameAfterPictures(ListIn(tables["item"], "item_mst_list"), masters.Table("catalog"), "items");
    NameAfterPictures(ListIn(tables["avatar"], "avatar_mst_list"), masters.Table("catalog"), "avatars");
    for (Json& offer : ListIn(tables["shop_item"], "shop_item_list"))
    {
        const Row item = masters.Item(Row(offer).Text("item_cd"));
        // Inserting keeps whatever the offer states itself, so an offer can have its own name or
        // effect and take the rest from its item.
        offer.as_object().insert({{"shop_item_name", item.Text("item_name")},
                                  {"shop_item_description", item.Text("description")},
                                  {"item_target", item.Text("item_target")},
                                  {"item_effect", item.Int("item_effect")}});
    }
    DeriveCards(masters, tables);
    DeriveSpecialStories(masters, tables);
    DeriveMissions(masters, tables["mission"]);
}

// Main chapters come first, then the epilogues, and last the "epicmp" chapters.
JsonObject StoryListOf(const Masters& masters, const std::string& charaCd)
{
    JsonArray chapters;
    // Follows the number of the latest row added. When the epilogues end at 21, each "epicmp"
    // chapter gets 22; with no chapters before it, it gets 1.
    std::int64_t lastNumber = 0;
    for (const char* kind : {"main", "epilogue"})
        for (const Row chapter : masters.Chapters(kind, charaCd))
            chapters.push_back(ChapterRow(masters, chapter, lastNumber = chapter.Int("story_num")));
    for (const Row chapter : masters.Chapters("epicmp", charaCd))
        chapters.push_back(ChapterRow(masters, chapter, lastNumber + 1));
    return {{"story_list_list", chapters}};
}

std::string TicketOf(Row chapter, int ticketNo)
{
    const std::vector<Row> tickets = chapter.List("tickets");
    // The range is tested before the step from 1-based to 0-based, so ticket 0, a number past the
    // end and a chapter without tickets all give an empty code.
    return ticketNo >= 1 && ticketNo <= std::ssize(tickets) ? tickets[ticketNo - 1].Text("ticket_cd") : "";
}

std::string GroupOf(Row chapter)
{
    // A parent alone does not make a chapter a part: side stories name their chapter there, and
    // card stories may name their card. So other kinds than talks need a group title as well.
    const bool isPart = chapter.Text("kind") == "talk" || !chapter.Text("group_title").empty();
    return isPart ? chapter.Text("parent_cd") : "";
}

// "his" is searched before "prm", so it wins where a chapter has both. Only stories of the same
// character are looked at, and an empty row means that there is none.
Row SideStoryOf(const Masters& masters, Row chapter)
{
    for (const char* kind : {"his", "prm"})
        for (const Row side : masters.Chapters(kind, chapter.Text("chara_cd")))
            if (side.Text("parent_cd") == chapter.Text("chapter_cd"))
                return side;
    return {};
}

}
