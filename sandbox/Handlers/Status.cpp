/*
 * Reports the player's state to the client and saves the two profile fields, introduction and
 * birthday. The full status starts from the short one and adds the partner's story, whose flags
 * come from StageOf. Most handlers only read the player. The exceptions are the two that save a
 * field, the panel news, which remembers what it has told, and the birthday bonus, which counts
 * its years.
 */
#include "Engine/Data/DateTime.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/Data/Unicode.h"
#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Commu.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Handlers.h"
#include "sandbox/Handlers/Story.h"

namespace Sandbox
{
namespace
{

// Both the present that is sent and the code that the client is told, so the two cannot differ.
constexpr char BirthdayPresent[] = "gems_50";
/// The client's limit of an introduction, by its measure of width.
constexpr int WidestIntroduction = 80;
/// Line breaks have no width to the client: at most one after each character.
constexpr int LongestIntroduction = 2 * WidestIntroduction;

/// As the client measures it: a unit of UTF-16 below a space is 0 wide, a half-width one 1, any other 2.
int WidthOf(std::u16string_view units)
{
    const auto widthOf = [](char16_t unit) {
        if (unit < u' ')
            return 0;
        // The second range takes in the half-width katakana: "ｱ" (U+FF71) is 1 wide, but "ア"
        // (U+30A2) is 2. A character outside the basic plane is two surrogate units of 2 each, so
        // most emoji are at least 4 wide.
        return unit < 0x2000 || (unit >= 0xFF60 && unit < 0xFFA0) ? 1 : 2;
    };
    return std::transform_reduce(units.begin(), units.end(), 0, std::plus(), widthOf);
}

// Both limits are needed, since width alone would let through any number of line breaks. 40
// Chinese characters are 80 wide and fit, as do 80 letters with a line break after each, which
// make 160 units.
bool FitsItsField(std::string_view introduction)
{
    return Fits(introduction, {LongestIntroduction, Measure::Utf16Units}) &&
           WidthOf(Unicode::ToUtf16(introduction)) <= WidestIntroduction;
}

/// Four digits, the month's and the day's, as the client's picker makes them: February has a 29th.
bool IsBirthday(std::string_view text)
{
    constexpr int DaysOf[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only ASCII digits get past this, so both numbers below can be parsed and neither has a sign.
    if (text.size() != 4 || !std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return false;
    const int month = ParseInt(text.substr(0, 2)).value();
    const int day = ParseInt(text.substr(2)).value();
    // The month is tested before it serves as an index: "1301" stops at the month, while "0230"
    // fails because 30 is more than 29.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysOf[month - 1];
}

// Shared by the full status and "user/contactus", which have to give the same identity.
std::string ContactIdentity(const Player& player)
{
    return "contact-" + player.SearchCode();
}

/// The mission that holds up the partner's story, by the list of the mission master that has it.
JsonArray PendingMissions(const Call& call)
{
    const Reading reading = Peek(call.player.stories, call.player.partner).reading;
    // The name of the list is also the type that the client gets. The search stops at the first
    // list that has the code, so the answer holds one mission at most, and none while no mission
    // waits.
    for (const char* type : {"parameter", "avatar", "route", "choice_premier_route"})
        if (call.masters.Table("mission").Find(type, "mission_cd", reading.missionCd))
            return JsonArray(1, JsonObject{{"mission_cd", reading.missionCd}, {"type", type}});
    return {};
}

// Also the base of FullStatus, so a field added here appears in both answers.
JsonObject ShortStatus(Call& call)
{
    const Player& player = call.player;
    return {{"chara_cd", player.partner},
            {"gold", player.gold},
            {"point", player.Gems()},
            {"point_free", player.freeGems},
            {"point_purchased", player.paidGems},
            {"minigame_p", player.minigamePoints},
            {"mission_minigame_p_base", Peek(player.stories, player.partner).reading.missionPointsBase},
            {"avatar_p", AvatarPoints(call)},
            {"stamina_point", player.stamina.value},
            {"remain_tickets", player.freeTickets.value},
            {"card_cd", player.homeCards.empty() ? "" : player.homeCards.front()},
            {"friend_search_code", player.SearchCode()},
            {"nickname", player.nickname},
            {"birthday", player.birthday},
            {"tutorial_id", player.tutorialId}};
}

JsonObject FullStatus(Call& call)
{
    const Player& player = call.player;
    const Story story = Peek(player.stories, player.partner);
    // Worked out once, because several of the fields below depend on it and have to agree.
    const StoryStage stage = StageOf(call);
    JsonObject status = ShortStatus(call);
    status.insert({{"love_p_a", story.reading.loveA},
                   {"love_p_b", story.reading.loveB},
                   {"clear_count", story.clearCount},
                   {"follow_count", player.follows.size()},
                   {"max_follow_count", MaxFollowers},
                   {"follower_count", std::ssize(Followers(call))},
                   {"max_follower_count", MaxFollowers},
                   {"total_received_like_count", player.LikesReceived()},
                   {"avatar_count", player.avatars.size()},
                   {"mission_list", PendingMissions(call)},
                   {"room_avatar_max", player.closetSize},
                   {"room_coordinate_max", player.outfitSlots},
                   {"introduction", player.introduction},
                   {"route", RouteCode(story.reading)},
                   {"avatar_chara_cd", player.avatarCharaCd},
                   {"story_status", static_cast<int>(stage)},
                   {"all_routes_clear_flg", Flag(story.clearedRoutes.size() > 1)},
                   {"created_at", player.createdAt},
                   {"reset_tickets_range", player.freeTickets.secondsPerPoint},
                   {"reset_tickets_at", player.freeTickets.since},
                   {"contactus_identity", ContactIdentity(player)},
                   {"subscription", SubscriptionFlags(call)},
                   {"init_story_flg", Flag(stage == StoryStage::NotSelected)},
                   {"is_epilog_unread_flg", Flag(stage == StoryStage::RouteEnded || stage == StoryStage::Epilogue)},
                   {"deck_card_max", DeckCardMax(call)},
                   {"set_title_info", ListOf(player.setTitles, [position = 0](const std::string& titleCd) mutable {
                        // The position is counted from 1 in the order of setTitles. The lambda is
                        // mutable because it keeps the counter between titles.
                        return JsonObject{{"position", ++position}, {"title_cd", titleCd}};
                    })}});
    return status;
}

// Takes any map whose values have a read mark, which lets Badges add up five collections of
// different types.
std::int64_t Unread(const auto& collection)
{
    return std::ranges::count_if(collection, [](const auto& entry) { return !entry.second.read; });
}

JsonObject Badges(Call& call)
{
    const Player& player = call.player;
    // A present whose receivedAt is 0 has not been taken yet, and only those are counted.
    return {{"present", std::ranges::count(player.presents, 0, &Present::receivedAt)},
            {"story_ticket", player.freeTickets.value},
            {"event_flg", Flag(!RunningEvents(call, ScenarioEvent).empty())},
            {"collection", Unread(player.letters) + Unread(player.stills) + Unread(player.specialStories) +
                               Unread(player.cards) + Unread(player.titles)},
            {"commu_bonus", WaitingCommuBonuses(call)}};
}

/// The panels that moved on since the client last asked.
JsonObject PanelNews(Call& call)
{
    // Each panel has two counters: its progress, and under "/told" the progress last reported.
    // With 3 against 2 the panel is listed with 3 and "/told" becomes 3, so a second request
    // straight afterwards leaves it out.
    JsonArray news;
    for (const Row board : call.masters.Table("panelmission").List("panelmission_mst_list"))
        for (const Row panel : board.List("panels"))
        {
            const std::string key = "panel/" + panel.Text("panelmission_panel_cd");
            const std::int64_t count = Peek(call.player.counts, key);
            // Compares for equality, not for growth, so a count that went down is news as well.
            if (count == Peek(call.player.counts, key + "/told"))
                continue;
            call.player.counts[key + "/told"] = count;
            news.push_back(JsonObject{{"panel_text", panel.Text("name")},
                                      {"user_panel_condition_count", count},
                                      {"need_count", panel["condition_info"].Int("need_count")}});
        }
    return {{"panel_list", news}};
}

// A blank text is refused, so an introduction can be replaced but not emptied. The player is
// changed only after the last check.
JsonObject SaveIntroduction(Call& call)
{
    const std::string introduction = call.data.Text("introduction");
    Require(!Strings::IsBlank(introduction), "0201", "請輸入自我介紹。");
    Require(FitsItsField(introduction), "0202", "自我介紹太長了。");
    Require(IsPlainText(introduction, true), "0203", "自我介紹裡有無法使用的字。");
    Require(introduction.find("管理員") == std::string::npos, "0203", "自我介紹裡有無法使用的詞。");
    call.player.introduction = introduction;
    return {};
}

JsonObject SaveBirthday(Call& call)
{
    const std::string birthday = call.data.Text("birthday");
    Require(IsBirthday(birthday), Status::BadParameter, "生日的格式不正確。");
    // Kept as the four digits themselves, the form in which BirthdayBonus writes today's date for
    // its comparison.
    call.player.birthday = birthday;
    return {};
}

JsonObject BirthdayBonus(Call& call)
{
    // The offset is added before the date is taken apart, so that the day changes at local
    // midnight and not at midnight UTC.
    const DateTime today = DateTime::FromUnixSeconds(call.now + TimeZoneOffset);
    // The order matters: the counter is reached only when the date matches, so asking on another
    // day does not use up the year. On 5 March the text is "0305"; the first request finds 0 and
    // leaves 1, and later ones that year find at least 1. As the key is the year, a changed
    // birthday brings no second present in it.
    const bool isDue = call.player.birthday == fmt::format("{:02}{:02}", today.Month(), today.Day()) &&
                       call.player.counts[fmt::format("birthday/{}", today.Year())]++ == 0;
    if (isDue)
        SendPresent(call, BirthdayPresent);
    // The first argument is the number of copies: one entry when the present is due, otherwise an
    // empty list.
    return {{"bonus_list", JsonArray(isDue ? 1 : 0, JsonObject{{"present_item_cd", BirthdayPresent}})}};
}

}

Handlers StatusHandlers()
{
    return {
        {"user/status", FullStatus},
        {"user/statusmin", ShortStatus},
        {"user/badge", Badges},
        {"user/access", Acknowledge},
        {"user/compensate", Acknowledge},
        {"user/saveintroduction", SaveIntroduction},
        {"user/savebirthday", SaveBirthday},
        {"birthday/bonus", BirthdayBonus},
        {"panelmission/info", PanelNews},
        {"user/contactus", [](Call& call) { return JsonObject{{"contactus_identity", ContactIdentity(call.player)}}; }},
        {"pelliro/idfa", [](Call&) { return JsonObject{{"validate", 1}}; }},
        {"pelliro/purchaseinfo",
         [](Call& call) { return JsonObject{{"purchase_cash", Peek(call.player.counts, "cash")}}; }}};
}

}
