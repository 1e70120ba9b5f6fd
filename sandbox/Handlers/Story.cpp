/*
 * Moves the player through the prologue, a partner's common chapter, one of two routes and its
 * epilogue. The position is the partner's Reading: a chapter, a ticket number counted from 1 and
 * perhaps a waiting mission, which blocks reading until it is cleared. Validate checks a ticket,
 * AnswerScene notes a choice, and CompleteTicket charges, rewards and advances. At a chapter's end
 * a mission usually opens, and CompleteMission clears it and enters the next chapter. StageOf
 * derives the overall stage from the same data.
 */
#include "sandbox/Handlers/Story.h"

#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Commu.h"
#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Handlers.h"

// Reading the prologue and the partner's story. A ticket is checked when it is opened and paid for when it ends.
namespace Sandbox
{
namespace
{

// Told to the client for a cost that the ticket did not have.
constexpr int Unused = -1;

constexpr int CommuPointsPerTicket = 10;
constexpr char WrongTicket[] = "0601";

// Creates an empty story for a partner who has none yet. The reference leads into the player, so
// changes made through it stay.
Story& PartnerStory(Call& call)
{
    return call.player.stories[call.player.partner];
}

// Tickets are numbered from 1, so their count is also the number of the last one.
int LastTicketNo(Row chapter)
{
    return static_cast<int>(chapter.List("tickets").size());
}

// An empty row means that the list has no such mission. Callers test for that to find out which
// kind of mission a code is.
Row MissionOf(const Call& call, std::string_view list, const std::string& code)
{
    return call.masters.Table("mission").Find(list, "mission_cd", code);
}

Row RouteChapter(const Call& call, std::string_view kind, const std::string& route)
{
    for (const Row chapter : call.masters.Chapters(kind, call.player.partner))
        if (chapter.Text("route_type") == route)
            return chapter;
    return {};
}

// Sets the position only. The love points, a waiting mission and the finished mark are left as
// they are, so a caller that needs them cleared does so first.
void Enter(Reading& reading, Row chapter)
{
    reading.chapterCd = chapter.Text("chapter_cd");
    reading.route = chapter.Text("route_type");
    reading.ticketNo = 1;
}

Reading& RequireCurrent(Call& call)
{
    Reading& reading = PartnerStory(call).reading;
    const std::string ticketCd = call.data.Text("ticket_cd");
    // CurrentTicket is empty once the story is finished, so an empty ticket from the client would
    // match it without the first test. The last test keeps the story shut while a mission waits.
    Require(!ticketCd.empty() && ticketCd == CurrentTicket(call, reading) && reading.missionCd.empty(), WrongTicket,
            "現在還不能閱讀這段故事。");
    return reading;
}

/// An epilogue opens straight from its choice, with no cost dialog.
bool IsFree(Row chapter, const Reading& reading)
{
    return chapter.Text("kind") == "epilogue" && reading.ticketNo == 1;
}

// Gems are used only if Validate noted that choice. Otherwise a free ticket goes first, then a
// limited one, then an ordinary one, and with none of them the request is refused. Only gems and
// ticket items are named in the result; after a free ticket Completion fills both fields with
// Unused.
JsonObject Pay(Call& call, const Reading& reading)
{
    if (IsFree(call.masters.Chapter(reading.chapterCd), reading))
        return {};
    if (reading.payWithGems)
    {
        PayGems(call, Rules::GemsPerTicket);
        return {{"use_gem_count", Rules::GemsPerTicket}};
    }
    if (call.player.freeTickets.value > 0)
    {
        call.player.freeTickets.Spend(1, call.now);
        return {};
    }
    for (const char* ticket : {ItemCd::LimitedStoryTicket, ItemCd::StoryTicket})
        if (CountOf(call.player, ticket) > 0)
        {
            PayItem(call, ticket, 1);
            return {{"use_ticket_item_count", 1}};
        }
    throw Refusal("0108", "故事券不足。");
}

JsonObject Validate(Call& call)
{
    Reading& reading = RequireCurrent(call);
    // Stored in the real reading, not the trial one, because Pay needs it again when the ticket
    // ends.
    reading.payWithGems = call.data.Text("pay_type") == "gem";
    // Pay runs against a copy of the player, so a shortage is refused now while the real balance
    // stays as it is.
    Player trial = call.player;
    Call trialCall{trial, call.masters, call.store, call.now};
    Pay(trialCall, reading);
    return {};
}

// Scene and number must both match, and an empty row means that the ticket has no such choice.
Row ChoiceOf(Row ticket, const Answer& answer)
{
    for (const Row choice : ticket.List("choices"))
        if (choice.Text("scene_cd") == answer.sceneCd && choice.Int("answer_no") == answer.number)
            return choice;
    return {};
}

/// The love points wait for the ticket's end, so that a resumed ticket cannot earn them twice.
JsonObject AnswerScene(Call& call)
{
    Reading& reading = PartnerStory(call).reading;
    const std::string ticketCd = CurrentTicket(call, reading);
    const Answer answer{call.data.Text("scene_cd"), call.data.Int<int>("selection")};
    // An answer that the current ticket does not offer is ignored without a refusal. A later
    // answer to the same ticket replaces the earlier one, so a ticket has one answer at most.
    if (ChoiceOf(call.masters.Chapter(reading.chapterCd).Find("tickets", "ticket_cd", ticketCd), answer))
        reading.answers[ticketCd] = answer;
    return {};
}

void GainLove(Call& call, Row ticket, JsonObject& result)
{
    Reading& reading = PartnerStory(call).reading;
    Row choice = ChoiceOf(ticket, Peek(reading.answers, ticket.Text("ticket_cd")));
    if (const std::vector<Row> choices = ticket.List("choices"); !choice && !choices.empty())
        choice = choices.front(); // Tests and presets finish tickets without answering.

    // A copy, because reading is a reference to the points that AddLove changes. The answer gives
    // the real difference: from 20 to 25 it reports 5 added and 25 in total.
    const Reading before = reading;
    AddLove(call, choice.Int("love_a"), choice.Int("love_b"));
    result.insert({{"add_love_p_a", reading.loveA - before.loveA},
                   {"total_love_p_a", reading.loveA},
                   {"add_love_p_b", reading.loveB - before.loveB},
                   {"total_love_p_b", reading.loveB}});
}

// Grants the present and returns its master entry, so the client can show what was given.
JsonObject GrantShown(Call& call, const std::string& presentCd)
{
    Grant(call, presentCd);
    return call.masters.Present(presentCd).Object();
}

void GiveChapterGifts(Call& call, Row chapter, JsonObject& result)
{
    Story& story = PartnerStory(call);
    // The gold is given at the first reading only. The same record of read chapters is what
    // ReceiveChapterBonus demands later.
    if (AddOnce(story.readChapters, chapter.Text("chapter_cd")))
        result["init_item"] = JsonArray(1, GrantShown(call, "gold_500"));
    if (Keep(call, call.player.stills, chapter.Text("still_cd")))
        result["still_cd"] = chapter.Text("still_cd");
    // Holds back the letter and the card of a main chapter, so it has to stay below the gold and
    // the still. Against a threshold of 100, points of 60 and 30 make 90 and end here. An epilogue
    // has no such threshold.
    if (chapter.Text("kind") == "main" && story.reading.loveA + story.reading.loveB < Rules::LoveForGifts(chapter))
        return;
    if (Keep(call, call.player.letters, chapter.Text("letter_cd")))
        result["letter_cd"] = chapter.Text("letter_cd");
    if (const std::string cardCd = chapter.Text("card_cd"); !cardCd.empty() && !call.player.cards.contains(cardCd))
    {
        GrantCard(call, cardCd);
        result["card_cd"] = cardCd;
    }
}

// The group is the same number that CompleteMission later answers as the type: 17 for the choice
// of route, 21 for the epilogue and 47 for the complete story.
JsonArray Opened(const std::string& missionCd, const char* group)
{
    return JsonArray(1, JsonObject{{"mission_cd", missionCd}, {"mission_group_cd", group}});
}

void EndCommonChapter(Call& call, JsonObject& result)
{
    Reading& reading = PartnerStory(call).reading;
    const Row mission = MissionOf(call, "route", "route_" + call.player.partner);
    // Without a route mission the partner's story stops here. It counts as finished, so StageOf
    // reports NotSelected and a partner can be chosen anew.
    if (!mission)
    {
        reading.finished = true;
        result["notice"] = "這段故事還在信封裡，等待下一班船。";
        return;
    }
    // From here RequireCurrent refuses every ticket until ClearWaitingMission has taken the code
    // away.
    reading.missionCd = mission.Text("mission_cd");
    result.insert({{"mission_list", Opened(reading.missionCd, "17")},
                   {"border_love_p_a", mission["conditions"].Int("a_parameter")},
                   {"border_love_p_b", mission["conditions"].Int("b_parameter")}});
}

// Every reading to the end raises clearCount, but a route's bonus comes once. Reading a, a and b
// gives a count of 3, the gems twice and the lantern once, because the size is looked at only when
// a new route was added.
void EndRoute(Call& call, JsonObject& result)
{
    Story& story = PartnerStory(call);
    ++story.clearCount;
    if (AddOnce(story.clearedRoutes, story.reading.route))
    {
        result["route_clear_bonus"] = JsonArray(1, GrantShown(call, "gems_50"));
        if (story.clearedRoutes.size() == 2)
            result["both_route_clear_bonus"] = GrantShown(call, "avatar_lantern");
    }
    // ClearWaitingMission looks this code up among the "choice_premier_route" missions, and
    // StageOf recognises RouteEnded by the same list.
    story.reading.missionCd = "epilogue_" + call.player.partner;
    result["mission_list"] = Opened(story.reading.missionCd, "21");
}

void EndEpilogue(Call& call, JsonObject& result)
{
    Story& story = PartnerStory(call);
    story.reading.finished = true;
    Keep(call, call.player.specialStories, story.reading.chapterCd);
    // True only for the ending that adds the second route, so rereading an epilogue does not
    // announce the complete story again.
    if (AddOnce(story.epilogueRoutes, story.reading.route) && story.epilogueRoutes.size() == 2)
        result["mission_list"] = Opened("complete_" + call.player.partner, "47");

    // With both routes cleared the client advertises the complete story instead of the other route.
    if (story.clearedRoutes.size() < 2)
        result["route_appeal_name"] = call.player.partner + "_" + story.reading.route;
    result["comp_appeal_name"] = call.player.partner + (story.reading.route == "a" ? "_b" : "_a");
}

// Ends the current ticket. The payment comes first, so a player who cannot pay gets no points,
// gifts or progress. The steps up to the advance use the number of the ticket just read.
JsonObject CompleteMain(Call& call, Row chapter)
{
    Reading& reading = RequireCurrent(call);
    JsonObject result = Pay(call, reading);
    // The choice of gems holds for one ticket; the next one has to be validated with gems again.
    reading.payWithGems = false;
    result.insert({{"ticket_order_no", reading.ticketNo},
                   {"commu_add_point_list", AddCommuPoints(call, call.player.partner, CommuPointsPerTicket)}});
    // Has to run before ticketNo moves on, since the number picks the ticket, and before the
    // chapter gifts, whose threshold counts the points earned here.
    GainLove(call, chapter.List("tickets").at(reading.ticketNo - 1), result);
    AdvancePanels(call, "story");
    GiveCollectItems(call, "story");

    const Row side = SideStoryOf(call.masters, chapter);
    if (reading.ticketNo == Rules::PovTicketNo && side.Text("kind") == "his" &&
        !call.player.specialStories.contains(side.Text("chapter_cd")))
        result["his_story_ticket_cd"] = TicketOf(side, 1);

    // In a chapter of 3 tickets, ending 1 or 2 moves on and returns. Ending 3 leaves the number at
    // 3 and goes on to the gifts and the next mission.
    if (reading.ticketNo < LastTicketNo(chapter))
    {
        ++reading.ticketNo;
        result.insert(
            {{"next_ticket_cd", CurrentTicket(call, reading)}, {"next_ticket_chapter_cd", reading.chapterCd}});
        return result;
    }
    GiveChapterGifts(call, chapter, result);
    // The epilogue is tested first because its reading has a route as well and would otherwise be
    // taken for the end of that route.
    if (chapter.Text("kind") == "epilogue")
        EndEpilogue(call, result);
    else if (reading.route.empty())
        EndCommonChapter(call, result);
    else
        EndRoute(call, result);
    return result;
}

JsonObject CompletePrologue(Call& call, Row chapter)
{
    int& tutorialId = call.player.tutorialId;
    Require(chapter.Text("chapter_cd") == NextPrologue(call).Text("chapter_cd"), WrongTicket,
            "現在還不能閱讀這段故事。");
    Keep(call, call.player.specialStories, chapter.Text("chapter_cd"));
    // The first chapter lifts the id to FirstChapterRead and each later one adds 1. NextPrologue
    // counts the chapters read from this id, so it has to be raised before the next chapter is
    // looked up.
    tutorialId = std::max(tutorialId + 1, Tutorial::FirstChapterRead);
    const Row next = NextPrologue(call);
    if (!next)
        tutorialId = Tutorial::PrologueEnd;
    return {{"next_ticket_cd", TicketOf(next, 1)}, {"next_ticket_chapter_cd", next.Text("chapter_cd")}};
}

// Adds the fields common to all endings. They serve as defaults: a map's insert leaves existing
// keys alone, so a cost from Pay or a notice from EndCommonChapter stays.
JsonObject Completion(Row chapter, JsonObject result)
{
    result.insert({{"chapter_order_no", chapter.Int("story_num")},
                   {"ticket_order_no", 1},
                   {"last_ticket_order_no", LastTicketNo(chapter)},
                   {"use_ticket_item_count", Unused},
                   {"use_gem_count", Unused},
                   {"complete_message", "故事已讀完"},
                   {"notice", chapter.Text("preview")}});
    return result;
}

JsonObject CompleteTicket(Call& call)
{
    const Row chapter = call.masters.ChapterOfTicket(call.data.Text("ticket_cd"));
    const std::string kind = chapter.Text("kind");
    if (kind == "prologue")
        return Completion(chapter, CompletePrologue(call, chapter));
    if (kind == "main" || kind == "epilogue")
        return Completion(chapter, CompleteMain(call, chapter));

    // Any other kind is a special story. It must be in the collection, and finishing it costs
    // nothing and only sets the read mark.
    const auto story = call.player.specialStories.find(chapter.Text("chapter_cd"));
    Require(story != call.player.specialStories.end(), WrongTicket, "現在還不能閱讀這段故事。");
    story->second.read = true;
    return Completion(chapter, {{"special_story_cd", story->first}});
}

// Rereading changes nothing of the player's. The ticket number in the answer is the one the client
// sent.
JsonObject CompleteReplay(Call& call)
{
    const Row chapter = call.masters.Chapter(call.data.Text("chapter_cd"));
    Require(bool(chapter));
    return Completion(chapter, {{"ticket_order_no", call.data.Int("ticket_no")}});
}

void ChooseRoute(Call& call, Reading& reading, Row conditions)
{
    // 0 chooses route a and any other number route b. Only the points of the chosen route are
    // compared, and reaching the border exactly is enough.
    const bool isA = call.data.Int("select_route") == 0;
    Require(isA ? reading.loveA >= conditions.Int("a_parameter") : reading.loveB >= conditions.Int("b_parameter"),
            Status::BadParameter, "好感度不足。");
    Enter(reading, RouteChapter(call, "main", isA ? "a" : "b"));
}

void ChooseEpilogue(Call& call, Reading& reading, Row conditions)
{
    // Anything but 1 declines the epilogue and finishes the story where it is.
    reading.finished = call.data.Int("select_epilog") != 1;
    if (reading.finished)
        return;
    // The sum decides, not each side: with borders of 30 and 30, points of 10 and 50 suffice.
    Require(reading.loveA + reading.loveB >= conditions.Int("a_parameter") + conditions.Int("b_parameter"),
            Status::BadParameter, "好感度不足。");
    Enter(reading, RouteChapter(call, "epilogue", reading.route));
}

/// The outfit chosen opens its own bonus story, which joins the player's stories at once.
JsonObject ClearAvatarMission(Call& call, Story& story, const std::string& code)
{
    const bool isPremium = call.data.Int("select_avatar") == 1;
    const std::string outfit =
        MissionOf(call, "avatar", code)["conditions"].Text(isPremium ? "premiere_item_cd" : "normal_item_cd");
    Require(std::ranges::count(call.player.avatars, outfit, &Avatar::code) > 0, Status::BadParameter,
            "還沒有這件服飾。");
    // Replaces the "n" that ClearWaitingMission has just noted. The mark decides which bonus story
    // Validate in SideStories.cpp lets in.
    story.clearedMissions[code] = isPremium ? "p" : "n";
    JsonObject result{{"type", "18"}, {"avatar_mission_clear_type", isPremium ? 1 : 2}};
    const std::vector<Row> bonuses = call.masters.Chapters(isPremium ? "prm" : "nrm", call.player.partner);
    if (!bonuses.empty())
    {
        Keep(call, call.player.specialStories, bonuses.front().Text("chapter_cd"));
        result.insert({{"bonus_story_ticket_cd", TicketOf(bonuses.front(), 1)},
                       {"bonus_story_chapter_cd", bonuses.front().Text("chapter_cd")}});
    }
    return result;
}

JsonObject ClearWaitingMission(Call& call, const std::string& code)
{
    Story& story = PartnerStory(call);
    // Takes the waiting code out of the reading and compares it with the one sent. The empty code
    // is ruled out first, since it would equal the state in which no mission waits.
    Require(!code.empty() && std::exchange(story.reading.missionCd, "") == code);
    story.clearedMissions[code] = "n";
    // The lists are tried in turn, and a code found in none of these three is handled as an outfit
    // mission.
    if (const Row route = MissionOf(call, "route", code))
    {
        ChooseRoute(call, story.reading, route["conditions"]);
        return {{"type", "17"}};
    }
    if (const Row epilogue = MissionOf(call, "choice_premier_route", code))
    {
        ChooseEpilogue(call, story.reading, epilogue["conditions"]);
        // The ticket is the first of the epilogue, or empty if the player declined it.
        return {{"type", "21"}, {"epilog_story_ticket_cd", CurrentTicket(call, story.reading)}};
    }
    if (const Row parameter = MissionOf(call, "parameter", code))
    {
        // Only points earned since OpenMission count. With 200 at that time and 50 demanded, the
        // player needs 250.
        Require(call.player.minigamePoints >=
                    parameter["conditions"].Int("parameter") + story.reading.missionPointsBase,
                Status::BadParameter, "點數不足。");
        story.reading.missionPointsBase = 0;
        return {{"type", "19"}};
    }
    return ClearAvatarMission(call, story, code);
}

JsonObject ReceiveChapterBonus(Call& call, const std::string& code, Row bonus)
{
    // The chapter code is whatever follows the first underscore; a code without one is taken
    // whole, as npos + 1 is 0.
    const Row chapter = call.masters.Chapter(code.substr(code.find('_') + 1));
    Story& story = call.player.stories[chapter.Text("chara_cd")];
    // The emplace fails if the code is already noted, so each bonus is given once. It is reached
    // only for a chapter that was read, so asking too early leaves no mark.
    Require(Has(story.readChapters, chapter.Text("chapter_cd")) && story.clearedMissions.emplace(code, "n").second);
    const std::string presentCd = bonus["conditions"].Text("present_item_cd");
    SendPresent(call, presentCd);
    return {{"type", "49"}, {"present_list", ListOf(Codes{presentCd})}};
}

JsonObject OpenCompleteStory(Call& call)
{
    Require(PartnerStory(call).epilogueRoutes.size() == 2);
    const Row chapter = call.masters.Chapters("epicmp", call.player.partner).at(0);
    // The grant depends on Keep returning true, while the ticket is answered every time.
    if (Keep(call, call.player.specialStories, chapter.Text("chapter_cd")))
        GrantBonus(call, call.masters.SpecialStory(chapter.Text("chapter_cd")));
    return {{"type", "47"}, {"comp_story_ticket_cd", TicketOf(chapter, 1)}};
}

JsonObject CompleteMission(Call& call)
{
    const std::string code = call.data.Text("mission_cd");
    JsonObject result;
    if (const Row bonus = MissionOf(call, "complete_ticket_bonus", code))
        result = ReceiveChapterBonus(call, code, bonus);
    else
        result = MissionOf(call, "story_route_comp", code) ? OpenCompleteStory(call) : ClearWaitingMission(call, code);

    // Read after the mission is cleared, so that the ticket and chapter are those which the choice
    // has just entered.
    const Reading& reading = PartnerStory(call).reading;
    const Row chapter = call.masters.Chapter(reading.chapterCd);
    result.insert({{"mission_cd", code},
                   {"chapter_order_no", chapter.Int("story_num")},
                   {"ticket_order_no", reading.ticketNo},
                   {"last_ticket_order_no", LastTicketNo(chapter)},
                   {"complete_message", "任務完成"},
                   {"ticket_cd", CurrentTicket(call, reading)},
                   {"chapter_cd", reading.chapterCd},
                   {"ticket_no", reading.ticketNo}});
    return result;
}

JsonObject ChoosePartner(Call& call)
{
    Player& player = call.player;
    const std::string charaCd = call.data.Text("chara_cd");
    const std::vector<Row> chapters = call.masters.Chapters("main", charaCd);
    Require(!charaCd.empty() && !chapters.empty() && player.tutorialId >= Tutorial::PrologueEnd);
    // Has to be set before PartnerStory is called, which looks up the story of the current
    // partner.
    player.partner = charaCd;
    player.tutorialId = std::max(player.tutorialId, Tutorial::PartnerChosen);

    Reading& reading = PartnerStory(call).reading;
    // An empty chapter means that this partner's story was never begun. The gift is settled here
    // because Enter fills the chapter in below.
    const std::string gift = reading.chapterCd.empty() ? PartnerCardOf(call, charaCd) : "";
    if (!gift.empty())
        Grant(call, gift);
    // Starts over only if there is nothing to resume or the client asks for it; otherwise the
    // partner's story goes on where it was left. Only the reading is reset, while the cleared
    // routes, read chapters and counts of the story remain.
    if (reading.chapterCd.empty() || reading.finished || call.data.Int("reset_flg") == 1)
        Enter(reading = {}, chapters.front());
    return {{"present_item_cd", gift}, {"current_tutorial_id", player.tutorialId}};
}

}

StoryStage StageOf(const Call& call)
{
    const Reading reading = Peek(call.player.stories, call.player.partner).reading;
    // The tutorial is looked at first, since before a partner is chosen the reading says nothing
    // about the stage.
    if (call.player.tutorialId < Tutorial::PartnerChosen)
        return call.player.tutorialId < Tutorial::PrologueEnd ? StoryStage::Prologue : StoryStage::ChoosingPartner;
    if (reading.chapterCd.empty() || reading.finished)
        return StoryStage::NotSelected;
    if (call.masters.Chapter(reading.chapterCd).Text("kind") == "epilogue")
        return StoryStage::Epilogue;
    return MissionOf(call, "choice_premier_route", reading.missionCd) ? StoryStage::RouteEnded : StoryStage::Reading;
}

Row NextPrologue(const Call& call)
{
    const std::vector<Row> chapters = call.masters.Chapters("prologue");
    // An id below FirstChapterRead means that none was read, and FirstChapterRead itself means
    // one, so the next is chapters[1]. Past the last chapter the row is empty, by which
    // CompletePrologue knows the end.
    const int read = std::max(0, call.player.tutorialId - Tutorial::FirstChapterRead + 1);
    return read < std::ssize(chapters) ? chapters[read] : Row();
}

std::string CurrentTicket(const Call& call, const Reading& reading)
{
    return reading.finished ? "" : TicketOf(call.masters.Chapter(reading.chapterCd), reading.ticketNo);
}

// Empty if the present master has no such card, in which case ChoosePartner grants nothing.
std::string PartnerCardOf(const Call& call, const std::string& charaCd)
{
    return call.masters.Present(fmt::format("card_{}_2", charaCd)).Text("present_cd");
}

// Makes a mission wait in the partner's story, under a code such as "avatar_" and the partner.
// Nothing happens if there is no such mission or no story in progress.
void OpenMission(Call& call, std::string_view kind)
{
    Reading& reading = PartnerStory(call).reading;
    const Row mission = MissionOf(call, kind, fmt::format("{}_{}", kind, call.player.partner));
    if (!mission || reading.chapterCd.empty() || reading.finished)
        return;
    reading.missionCd = mission.Text("mission_cd");
    // The starting level from which ClearWaitingMission measures the points of a "parameter"
    // mission.
    reading.missionPointsBase = call.player.minigamePoints;
}

Handlers StoryHandlers()
{
    return {{"chara/save", ChoosePartner},
            {"story/validmain", Validate},
            {"story/answerscene", AnswerScene},
            {"story/completeticket", CompleteTicket},
            {"story/completetickethistory", CompleteReplay},
            {"story/completemission", CompleteMission}};
}

}
