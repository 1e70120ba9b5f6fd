/*
 * Handles the start of a game session, the player's name, the tutorial's progress and the gifts
 * for using a feature for the first time. GameStart records the new start and gathers what the
 * client needs to resume, while the other handlers read or update one part of the player each.
 * TutorialHandlers ties them to the action names.
 */
#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"
#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"
#include "sandbox/Handlers/Story.h"

namespace Sandbox
{
namespace
{

// Counted in UTF-16 units. SaveName also refuses characters outside the basic plane, which would
// take two units, so an accepted name has at most six code points.
constexpr int LongestName = 6;

JsonObject GameStart(Call& call)
{
    // The new start is stored and the old one handed back in one step. The two flags below need
    // the old value: compared with the new one, the day would never differ.
    const Time lastStart = std::exchange(call.player.lastStart, call.now);
    const Row chapter = NextPrologue(call);
    JsonObject answer{
        {"tutorial_id", call.player.tutorialId},  {"first_login_flg", Flag(DayOf(lastStart) != DayOf(call.now))},
        {"init_user_flg", Flag(lastStart == 0)},  {"friend_search_code", call.player.SearchCode()},
        {"next_ticket_cd", TicketOf(chapter, 1)}, {"next_ticket_chapter_cd", chapter.Text("chapter_cd")}};

    if (const std::string& reason = call.player.account.banReason; !reason.empty())
        answer["banned"] = JsonObject{{"notice_title", "帳號已停權"}, {"notice_message", reason}};
    JsonArray held;
    for (const std::string& code : call.player.heldDraw)
        held.push_back(JsonObject{{"hit_present_cd", code}, {"give_present_cd", code}});
    // The field is left out altogether when no draw is held. Each held code is sent both as the
    // present hit and as the one given.
    if (!held.empty())
        answer["hold_gacha_result"] =
            JsonObject{{"gacha_cd", call.player.heldGachaCd}, {"present_list", held}, {"period_flg", true}};
    return answer;
}

// The nickname is assigned after the last check, and the blank test comes first so that an empty
// name gets its own message.
JsonObject SaveName(Call& call)
{
    const std::string name = call.data.Text("name");
    Require(!Strings::IsBlank(name), "0201", "請輸入名字。");
    Require(Fits(name, {LongestName, Measure::Utf16Units}), "0202", "名字太長了。");
    // The client refuses any character outside the basic plane, as most emoji are.
    Require(std::ranges::all_of(Unicode::ToUtf32(name), [](char32_t letter) { return letter <= 0xFFFF; }) &&
                IsPlainText(name),
            "0203", "名字裡有無法使用的字。");
    Require(name.find("管理員") == std::string::npos, "0203", "這個名字無法使用。");
    call.player.nickname = name;
    return {};
}

JsonObject SaveProgress(Call& call)
{
    const std::int64_t id = call.data.Int("tutorial_id");
    Require(id == Tutorial::PrologueSkipped || id == Tutorial::End);
    // Progress never moves back: a repeated or late request with a lower id leaves the higher one
    // in place.
    call.player.tutorialId = std::max(call.player.tutorialId, static_cast<int>(id));
    return {};
}

JsonObject FirstUses(Call& call)
{
    return {{"key_name_list", ListOf(call.player.firstUses)}};
}

// Answers with the presents granted, which is an empty list for an unknown key, a key already used
// or one without a gift.
JsonObject SaveFirstUse(Call& call)
{
    const std::string key = call.data.Text("key_name");
    const Row table = call.masters.Table("first_use");
    const Row gift = table.Find("gifts", "key", key);
    JsonArray presents;
    // Only a key of the client's own list is kept, so that made-up ones leave nothing behind.
    if (std::ranges::none_of(table.List("keys"), [&](Row known) { return known.Text() == key; }))
        return {{"present_list", presents}};
    // AddOnce stands first so that a key without a gift is still recorded. Its result keeps a
    // repeated request from granting the gift again.
    if (AddOnce(call.player.firstUses, key) && gift)
    {
        const std::string itemCd = gift.Text("item_cd");
        // Counted before the grant, because the answer shows the amounts on both sides of it.
        const std::int64_t before = CountOf(call.player, itemCd);
        GrantItem(call, itemCd, gift.Int("count"));
        presents.push_back(
            JsonObject{{"key", key}, {"item_cd", itemCd}, {"before", before}, {"after", CountOf(call.player, itemCd)}});
    }
    return {{"present_list", presents}};
}

}

Handlers TutorialHandlers()
{
    return {{"user/gamestart", GameStart},
            {"user/savename", SaveName},
            {"tutorial/save", SaveProgress},
            {"tutorial/getfirstuse", FirstUses},
            {"tutorial/savefirstuse", SaveFirstUse}};
}

}
