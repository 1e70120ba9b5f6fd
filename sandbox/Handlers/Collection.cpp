/*
 * Answers the requests about what a player has collected: letters, titles and stills, plus the
 * unread counts per character. The handlers read and change call.player directly and take names,
 * characters and totals from call.masters. Titles and stills share the Keepsake map type, so
 * Listed and MarkRead serve both and differ only in the JSON key that carries the code. The read
 * flag set by the read requests is the one that BadgeOf counts, so a badge drops as soon as its
 * item is marked.
 */
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

using Collection = std::map<std::string, Keepsake>;

// The map's key is the code, so the list comes out in code order, not in the order of acquisition.
JsonArray Listed(const Collection& collection, std::string_view codeKey)
{
    return ListOf(collection, [&](const auto& entry) {
        return JsonObject{
            {codeKey, entry.first}, {"read_flg", Flag(entry.second.read)}, {"opened_at", entry.second.at}};
    });
}

JsonObject MarkRead(Collection& collection, const std::vector<Row>& entries, std::string_view codeKey)
{
    for (const Row entry : entries)
    {
        // Must stand before the lookup below: operator[] would create a Keepsake for an unknown
        // code and so give the player an item that was not earned.
        Require(collection.contains(entry.Text(codeKey)));
        collection[entry.Text(codeKey)].read = true;
    }
    return {};
}

JsonObject Letters(Call& call)
{
    return {{"letter_list", ListOf(call.player.letters, [](const auto& entry) {
                 const auto& [code, letter] = entry;
                 return JsonObject{{"user_letter_id", letter.id},
                                   {"letter_cd", code},
                                   {"read_flg", Flag(letter.read)},
                                   {"receipt_date", letter.at}};
             })}};
}

JsonObject ReadLetter(Call& call)
{
    // The map is keyed by letter code but the request names the letter by its id, so this searches
    // the values.
    const auto letter = std::ranges::find(call.player.letters, call.data.Int("user_letter_id"),
                                          [](const auto& entry) { return entry.second.id; });
    Require(letter != call.player.letters.end());
    letter->second.read = true;
    return {};
}

JsonObject Titles(Call& call)
{
    return {{"all_title_count", call.masters.Table("title").List("title_mst_list").size()},
            {"have_title_count", call.player.titles.size()},
            {"title_list", Listed(call.player.titles, "title_cd")}};
}

/// The titles earned since the client last asked.
JsonObject NewTitles(Call& call)
{
    // The counter "title/<code>/told" remembers what was reported. std::exchange reads the old
    // value and stores 1 in one step, and operator[] starts an unseen code at 0. With titles A and
    // B held, the first call lists both and the second none; once C is earned, the next call lists
    // only C.
    JsonArray titles;
    for (const auto& [code, title] : call.player.titles)
        if (std::exchange(call.player.counts["title/" + code + "/told"], 1) == 0)
            titles.push_back(
                JsonObject{{"title_cd", code},
                           {"title_name",
                            call.masters.Table("title").Find("title_mst_list", "title_cd", code).Text("title_name")}});
    return {{"title_list", titles}};
}

/// Sets the profile's two titles at once; each is empty or held.
JsonObject SetTitles(Call& call)
{
    // Codes are gathered here and stored after the loop, so the profile is assigned only when both
    // have passed the check. The order matters: p1_title_cd comes first, p2_title_cd second.
    Codes titles;
    for (const char* key : {"p1_title_cd", "p2_title_cd"})
    {
        const std::string titleCd = call.data.Text(key);
        Require(titleCd.empty() || call.player.titles.contains(titleCd), "0901", "尚未取得這個稱號。");
        titles.push_back(titleCd);
    }
    call.player.setTitles = titles;
    return {};
}

// Counts the unread items of one character. The player's entries hold no character, so each unread
// entry is matched to its master row to find out whose it is.
JsonObject BadgeOf(const Call& call, Row chara)
{
    const std::string charaCd = chara.Text("chara_cd");
    const auto unread = [&](const auto& collection, const char* table, const char* list, const char* codeKey) {
        return std::ranges::count_if(collection, [&](const auto& entry) {
            return !entry.second.read &&
                   call.masters.Table(table).Find(list, codeKey, entry.first).Text("chara_cd") == charaCd;
        });
    };
    const Player& player = call.player;
    // The three story counters below divide the types between them: "commu", "mngspe" and the
    // rest. An unread story of this character therefore counts in exactly one badge.
    const auto unreadStories = [&](auto isCounted) {
        return std::ranges::count_if(player.specialStories, [&](const auto& entry) {
            // A special story's code is its chapter's; a talk is a part of a special talk.
            const Row chapter = call.masters.Chapter(entry.first);
            const std::string type =
                chapter.Text("kind") == "talk" ? "mngspe" : call.masters.SpecialStory(entry.first).Text("type");
            return !entry.second.read && chapter.Text("chara_cd") == charaCd && isCounted(type);
        });
    };
    return {{"chara_cd", charaCd},
            {"type", chara.Text("type")},
            {"mail", unread(player.letters, "letter", "letter_mst_list", "cd")},
            {"card", unread(player.cards, "card", "card_mst_list", "card_cd")},
            {"still", unread(player.stills, "still", "still_mst_list", "still_cd")},
            {"story", unreadStories([](const std::string& type) { return type != "commu" && type != "mngspe"; })},
            {"special", unreadStories([](const std::string& type) { return type == "mngspe"; })},
            {"commu", unreadStories([](const std::string& type) { return type == "commu"; })},
            {"title", unread(player.titles, "title", "title_mst_list", "title_cd")}};
}

JsonObject Badges(Call& call)
{
    // The list covers the characters of the master table, so one without unread items still
    // appears, with zero counts.
    return {{"chara_list", ListOf(call.masters.Table("chara").List("chara_mst_list"),
                                  [&](Row chara) { return BadgeOf(call, chara); })}};
}

}

Handlers CollectionHandlers()
{
    return {
        {"letter/list", Letters},
        {"letter/read", ReadLetter},
        {"title/holder", Titles},
        {"title/info", NewTitles},
        {"title/set", SetTitles},
        {"user/collectionbadge", Badges},
        {"title/read",
         [](Call& call) { return MarkRead(call.player.titles, call.data.List("title_list"), "title_cd"); }},
        {"still/list", [](Call& call) { return JsonObject{{"still_list", Listed(call.player.stills, "still_cd")}}; }},
        {"still/read",
         [](Call& call) { return MarkRead(call.player.stills, call.data.List("still_list"), "still_cd"); }}};
}

}
