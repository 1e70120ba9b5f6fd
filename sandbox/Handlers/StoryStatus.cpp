/*
 * Answers the requests that report how far the stories with the characters have come. Progress
 * describes one character's story in detail, AllStatuses gives a short entry for each character of
 * the master list, and ChosenPartners names the characters whose story has a chapter under way or
 * done. They put together the player's saved stories, the chapter and mission masters and the
 * helpers of Story.h, and write nothing back to the player. StoryStatusHandlers ties them to the
 * action names.
 */
#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Handlers.h"
#include "sandbox/Handlers/Story.h"

namespace Sandbox
{
namespace
{

// Sent as "selection_id" while the current ticket has no stored answer.
constexpr int NoSelection = -1;
/// A chapter's letter or card is announced from this ticket on.
constexpr int AnnouncementTicketNo = 4;

// Works out the mission to show without storing it. For a main chapter at ticket 4 or later, with
// no stored mission, the code is made from the chapter's: "card_" or "letter_" followed by the
// chapter code. At ticket 3 the same chapter still gives an empty code.
std::string MissionInForce(const Call& call, const Reading& reading)
{
    const Row chapter = call.masters.Chapter(reading.chapterCd);
    // A stored mission wins over the derived ones. In the other three cases the stored code is
    // empty, so returning it means that no mission is in force.
    if (!reading.missionCd.empty() || reading.finished || chapter.Text("kind") != "main" ||
        reading.ticketNo < AnnouncementTicketNo)
        return reading.missionCd;
    // The card is tested before the letter, so a chapter that has both names its card until the
    // player owns it, and its letter after that.
    if (const std::string card = chapter.Text("card_cd"); !card.empty() && !call.player.cards.contains(card))
        return "card_" + reading.chapterCd;
    if (const std::string letter = chapter.Text("letter_cd"); !letter.empty() && !call.player.letters.contains(letter))
        return "letter_" + reading.chapterCd;
    return "";
}

// The chapters come from Masters::Chapters, so the bought ones are listed by "story_num" and not
// in the order of purchase.
JsonArray BoughtPovs(const Call& call, const std::string& charaCd)
{
    JsonArray bought;
    for (const Row pov : call.masters.Chapters("his", charaCd))
        if (call.player.specialStories.contains(pov.Text("chapter_cd")))
            bought.emplace_back(pov.Text("chapter_cd"));
    return bought;
}

/// The answers that a reread of the named chapter replays; with no chapter named, all of the reading's.
JsonArray RereadAnswers(const Call& call, const Reading& reading)
{
    const std::string chapterCd = call.data.Text("reread_chapter_cd");
    const Row chapter = call.masters.Chapter(chapterCd);
    JsonArray answers;
    // Answers are stored by ticket and not by chapter, so the chapter's own ticket list decides
    // which of them belong to the reread.
    for (const auto& [ticketCd, answer] : reading.answers)
        if (chapterCd.empty() || chapter.Find("tickets", "ticket_cd", ticketCd))
            answers.push_back(
                JsonObject{{"ticket_cd", ticketCd}, {"scene_cd", answer.sceneCd}, {"answer_no", answer.number}});
    return answers;
}

// The "collection" type looks at the character named in the request, who need not be the partner;
// any other type reports on the current partner and ignores "chara_cd".
JsonObject Progress(Call& call)
{
    const Player& player = call.player;
    const std::string charaCd = call.data.Text("type") == "collection" ? call.data.Text("chara_cd") : player.partner;
    // This is a local copy of the story, and the reference to its reading below stays valid until
    // the answer is built.
    const Story story = Peek(player.stories, charaCd);
    const Reading& reading = story.reading;
    const std::string ticketCd = CurrentTicket(call, reading);
    // The love needed for the two routes is kept as conditions of one mission per character,
    // "route_" and the character's code. Its "a_parameter" goes with "love_p1" and its
    // "b_parameter" with "love_p2".
    const Row borders = call.masters.Table("mission").Find("route", "mission_cd", "route_" + charaCd)["conditions"];

    const JsonArray routes = ListOf(story.clearedRoutes, [&](const std::string& route) {
        return JsonObject{{"chara_cd", charaCd}, {"route", route}};
    });
    const JsonArray missions = ListOf(story.clearedMissions, [](const auto& mission) {
        return JsonObject{{"mission_cd", mission.first}, {"clear_type", mission.second}};
    });
    // A chapter's bonus has no record of its own: it counts as received once "bonus_" and the
    // chapter code is among the cleared missions. Chapters not yet read are not listed.
    const JsonArray bonuses = ListOf(story.readChapters, [&](const std::string& chapter) {
        return JsonObject{{"mission_cd", "bonus_" + chapter},
                          {"receive_flg", Flag(story.clearedMissions.contains("bonus_" + chapter))}};
    });

    // The ticket is looked up with contains before at, which would throw for a ticket that has no
    // answer yet.
    return {{"chara_cd", charaCd},
            {"ticket_no", reading.ticketNo},
            {"chapter_cd", reading.chapterCd},
            {"ticket_cd", ticketCd},
            {"mission_cd", MissionInForce(call, reading)},
            {"love_p1", reading.loveA},
            {"need_love_p1", borders.Int("a_parameter")},
            {"love_p2", reading.loveB},
            {"need_love_p2", borders.Int("b_parameter")},
            {"clear_count", story.clearCount},
            {"route", RouteCode(reading)},
            {"selection_id", reading.answers.contains(ticketCd) ? reading.answers.at(ticketCd).number : NoSelection},
            {"ticket_free", player.freeTickets.value},
            {"ticket_limited", CountOf(player, ItemCd::LimitedStoryTicket)},
            {"ticket", CountOf(player, ItemCd::StoryTicket)},
            {"point", player.Gems()},
            {"key", CountOf(player, ItemCd::Key)},
            {"clear_chara_list", routes},
            {"clear_mission_list", missions},
            {"buy_chapter_cd_list", BoughtPovs(call, charaCd)},
            {"complete_ticket_bonus_list", bonuses},
            {"reread_answer_list", RereadAnswers(call, reading)}};
}

// The plain clear flags come from the cleared routes and the "max" flags from the epilogue routes,
// so a route can be cleared without its "max" flag being set.
JsonObject StatusOf(const Call& call, const std::string& charaCd)
{
    const Story story = Peek(call.player.stories, charaCd);
    const Reading& reading = story.reading;
    // A reading without a route goes out as "0" here, through RouteCode, while the history below
    // sends the chapter's own "route_type".
    const JsonObject current{{"route", RouteCode(reading)},
                             {"chapter_no", call.masters.Chapter(reading.chapterCd).Int("story_num")},
                             {"clear_flg", Flag(reading.finished)}};
    const JsonArray history = ListOf(story.readChapters, [&](const std::string& code) {
        const Row chapter = call.masters.Chapter(code);
        return JsonObject{{"route", chapter.Text("route_type")}, {"chapter_no", chapter.Int("story_num")}};
    });
    // The first-time present is offered only while the reading has no chapter; once one is set,
    // the field is empty.
    return {{"chara_cd", charaCd},
            {"select_flg", Flag(charaCd == call.player.partner)},
            {"clear_a_flg", Flag(Has(story.clearedRoutes, "a"))},
            {"clear_b_flg", Flag(Has(story.clearedRoutes, "b"))},
            {"clear_a_max_flg", Flag(Has(story.epilogueRoutes, "a"))},
            {"clear_b_max_flg", Flag(Has(story.epilogueRoutes, "b"))},
            {"clear_count", story.clearCount},
            {"history", history},
            {"current", current},
            {"partner_card_present_cd", reading.chapterCd.empty() ? PartnerCardOf(call, charaCd) : ""}};
}

/// A neighbour has read their partner's story once, to its first route.
JsonObject NeighbourStatus(const Neighbour& neighbour, const std::string& charaCd)
{
    // This one comparison sets the selected flag, the cleared first route and the clear count, so
    // the neighbour's partner gets 1 in all three and every other character 0.
    const bool isPartner = charaCd == neighbour.charaCd;
    return {{"chara_cd", charaCd},
            {"select_flg", Flag(isPartner)},
            {"clear_a_flg", Flag(isPartner)},
            {"clear_b_flg", 0},
            {"clear_a_max_flg", 0},
            {"clear_b_max_flg", 0},
            {"clear_count", Flag(isPartner)},
            {"history", JsonArray{}},
            {"current", JsonObject{{"route", ""}, {"chapter_no", 1}, {"clear_flg", 0}}},
            {"partner_card_present_cd", ""}};
}

// A search code that belongs to a neighbour answers with that neighbour's made-up statuses. With
// any other code, the player's own are sent.
JsonObject AllStatuses(Call& call)
{
    if (const Neighbour* neighbour = FindNeighbour(call.data.Text("friend_search_code")))
        return {{"chara_list", ListOf(call.masters.Table("chara").List("chara_mst_list"),
                                      [&](Row chara) { return NeighbourStatus(*neighbour, chara.Text("chara_cd")); })}};
    return {{"chara_list", ListOf(call.masters.Table("chara").List("chara_mst_list"),
                                  [&](Row chara) { return StatusOf(call, chara.Text("chara_cd")); })}};
}

JsonObject ChosenPartners(Call& call)
{
    // An entry in the stories is not enough to count as chosen: its reading must have a chapter,
    // so entries without one are passed over.
    JsonArray chosen;
    for (const auto& [charaCd, story] : call.player.stories)
        if (!story.reading.chapterCd.empty())
            chosen.emplace_back(charaCd);
    return {{"chara_cd_list", chosen}};
}

}

// "story/init" has nothing to prepare and answers with a fixed flag, leaving the player as it is.
Handlers StoryStatusHandlers()
{
    return {{"story/list", Progress},
            {"story/status", AllStatuses},
            {"chara/listselected", ChosenPartners},
            {"story/init", [](Call&) { return JsonObject{{"initialized_flg", 1}}; }}};
}

}
