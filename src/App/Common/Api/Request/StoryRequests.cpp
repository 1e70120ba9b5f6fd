/*
 * Builds the batches for reading the main and special stories: listing them, validating and
 * unlocking tickets, answering scenes and reporting completed tickets and missions. The methods
 * assemble a plan and pass it to Send with the callbacks. Completion requests share one action per
 * kind of progress and differ in the parameters, the lists reread afterwards and whether the
 * header checks are switched off. The parameters of the user's story list come from one static
 * function, except in StoryProgressRequest, which builds its own.
 */
#include "App/Common/Api/Request/StoryRequests.h"

#include "App/Common/Api/Request/Shorthand.h"

namespace App::Common::Api
{

namespace
{

// A story that was read must be delivered even if a new version came out meanwhile.
constexpr HeaderChecks Unchecked{.appVersion = false, .resourceHash = false};

/// The refusals of a story's progress that its screens tell the player about.
std::vector<std::string> ProgressCodes()
{
    return {Statuses::NotHaveStoryTicketError, Statuses::NotGemQuantityError, Statuses::UserStoryDataError};
}

}

// Collection mode wins over a chapter: with it on, the result holds the type and the character,
// and chapterCd is ignored. With it off, a chapter C2 gives only the reread key with C2, and
// charaCd is ignored. With it off and no chapter, the object is empty.
JsonObject StoryListRequest::GetUserStoryListParameter(bool isCollectionMode, const std::string& charaCd,
                                                       const std::string& chapterCd)
{
    if (isCollectionMode)
        return {{Key::Type, Value::Collection}, {Key::CharaCd, charaCd}};
    if (!chapterCd.empty())
        return {{Key::RereadChapterCd, chapterCd}};
    return {};
}

JsonObject UserStoryListRequest::GetUserStoryListParameter(bool isCollectionMode, const std::string& charaCd)
{
    // The empty chapter rules out the reread case, leaving collection mode or no parameters.
    return StoryListRequest::GetUserStoryListParameter(isCollectionMode, charaCd, {});
}

Routine StoryRequest::Request(const std::string& charaCd, Callbacks callbacks)
{
    // Only the story list is narrowed to the character; the other tables are requested without
    // parameters.
    return Send({.master = {{M::StoryList, {{Key::CharaCd, charaCd}}},
                            M::Chara,
                            M::Mission,
                            M::Voice,
                            M::Letter,
                            M::Commu,
                            M::StorySpecial,
                            M::Item}},
                std::move(callbacks));
}

Routine StoryListRequest::Request(const std::string& charaCd, const std::string& originalCharaCd, bool isCollectionMode,
                                  Callbacks callbacks)
{
    // Two character codes are in play: charaCd matters only to the story list in collection mode,
    // while originalCharaCd is sent for the commu status in every mode.
    return Send({.user = {{U::StoryList, GetUserStoryListParameter(isCollectionMode, charaCd, {})},
                          U::LetterList,
                          U::CardList,
                          U::ItemList,
                          U::StoryStatus,
                          {U::CommuCharaStatus, {{Key::CharaCd, originalCharaCd}}},
                          U::CharaListSelected}},
                std::move(callbacks));
}

Routine StoryListRequest::RequestByChapterCd(const std::string& charaCd, bool isCollectionMode,
                                             const std::string& chapterCd, Callbacks callbacks)
{
    // Fetches the story list alone, and forced, so that a reread chapter does not also request the
    // letters, cards and items that Request asks for.
    return Send({.forced = {{U::StoryList, GetUserStoryListParameter(isCollectionMode, charaCd, chapterCd)}}},
                std::move(callbacks));
}

Routine UserStoryListRequest::Request(const std::string& charaCd, bool isCollectionMode, Callbacks callbacks)
{
    // The same call that RequestByChapterCd makes with an empty chapter.
    return Send({.forced = {{U::StoryList, GetUserStoryListParameter(isCollectionMode, charaCd)}}},
                std::move(callbacks));
}

Routine StoryBonusMstRequest::Request(Callbacks callbacks)
{
    return Send({.master = {M::Present, M::Card, M::Avatar}}, std::move(callbacks));
}

Routine StoryValidateRequest::RequestValidateMain(const std::string& ticketCode, bool useGem, Callbacks callbacks)
{
    // The payment type is "gem" or "ticket" here, but "gem" or "key" when unlocking a special
    // story, so the two cannot share one mapping.
    return Send(
        {.forced = {{U::StoryValidMain, {{Key::TicketCd, ticketCode}, {Key::PayType, useGem ? "gem" : "ticket"}}}},
         .codes = {"0108", "1412"}},
        std::move(callbacks));
}

Routine StoryValidateRequest::RequestValidateSpecial(const std::string& ticketCode, Callbacks callbacks)
{
    // Sends no payment type, unlike the main story, but names the same codes.
    return Send({.forced = {{U::StoryValidSpecial, {{Key::TicketCd, ticketCode}}}}, .codes = {"0108", "1412"}},
                std::move(callbacks));
}

Routine StoryAnswerSceneRequest::Request(const std::string& sceneCd, int selection, Callbacks callbacks)
{
    return Send(
        {.forced = {{U::StoryAnswerScene, {{Key::SceneCd, sceneCd}, {Key::Selection, selection}}}, U::UserStatus}},
        std::move(callbacks));
}

Routine StoryUnlockSpecialRequest::Request(const std::string& ticketCode, bool useGem, Callbacks callbacks)
{
    // Unlocking may be paid with gems or a key, so the player's status and items are reread along
    // with the special stories and presents.
    return Send(
        {.forced = {{U::StoryUnlockspecial, {{Key::TicketCd, ticketCode}, {Key::PayType, useGem ? "gem" : "key"}}},
                    U::UserStatus,
                    U::ItemList,
                    U::StoryListSpecial,
                    U::PresentList}},
        std::move(callbacks));
}

Routine StoryReadSpecialRequest::Request(const std::string& ticketCd, Callbacks callbacks)
{
    // The parameter key is written out here, so a change to Key::TicketCd does not reach this
    // call. Both badge calls follow the special story list.
    return Send({.forced = {{U::StoryReadSpecial, {{"ticket_cd", ticketCd}}},
                            U::StoryListSpecial,
                            U::UserCollectionBadge,
                            U::UserBadge}},
                std::move(callbacks));
}

Routine StoryCompleteTicketRequest::Request(const std::string& ticketCd, bool isTutorial, Callbacks callbacks)
{
    // The tutorial stops at these three calls. Otherwise seven more are added at the end, ten in
    // all, to reread what a finished ticket can affect. The completion stays first in both cases.
    std::vector<UserCall> calls{{U::StoryCompleteTicket, {{Key::TicketCd, ticketCd}}}, U::UserStatus, U::StoryStatus};
    if (!isTutorial)
        calls.insert(calls.end(), {U::PresentList, U::StillList, U::LetterList, U::ItemList, U::StoryListSpecial,
                                   U::UserCollectionBadge, U::CardList});
    return Send({.master = {M::Mission}, .forced = std::move(calls), .codes = ProgressCodes(), .checks = Unchecked},
                std::move(callbacks));
}

Routine StoryCompleteTicketHistoryRequest::Request(const std::string& chapterCd, int ticketNo, Callbacks callbacks)
{
    // Identifies the ticket by chapter and number instead of by ticket code, and rereads only the
    // collection badge.
    return Send({.forced = {{U::StoryCompleteTicketHistory, {{Key::ChapterCd, chapterCd}, {Key::TicketNo, ticketNo}}},
                            U::UserCollectionBadge}},
                std::move(callbacks));
}

Routine StoryProgressRequest::Request(const std::string& charaCd, const std::string& collectionMode,
                                      Callbacks callbacks)
{
    // An empty mode asks for the plain story list, wrapped in Fresh, and leaves charaCd unused.
    // Any other text is sent as the type together with the character, and that call is not wrapped
    // in Fresh.
    const UserCall list = collectionMode.empty()
                              ? Fresh(U::StoryList)
                              : UserCall(U::StoryList, {{Key::Type, collectionMode}, {Key::CharaCd, charaCd}});
    // Shares its codes with StoryCompleteTicketRequest but leaves the header checks at their
    // defaults, as it only reads.
    return Send({.master = {M::Still, M::Present, M::Card, M::Avatar, M::Item},
                 .user = {list, U::UserStatus, U::UserEventStatus, U::LetterList},
                 .codes = ProgressCodes()},
                std::move(callbacks));
}

// The variants below send the same action and differ in the extra choice and in what they reread.
// Of all of them, only this one and the epilogue choice turn the header checks off.
Routine StoryCompleteMissionRequest::Request(const std::string& missionCd, Callbacks callbacks)
{
    return Send({.forced = {{U::StoryCompleteMission, {{Key::MissionCd, missionCd}}}, U::StoryListSpecial},
                 .checks = Unchecked},
                std::move(callbacks));
}

Routine StoryCompleteMissionRequest::RequestParameterMission(const std::string& missionCd, Callbacks callbacks)
{
    // Rereads the presents instead of the special stories.
    return Send({.forced = {{U::StoryCompleteMission, {{Key::MissionCd, missionCd}}}, U::PresentList}},
                std::move(callbacks));
}

Routine StoryCompleteMissionRequest::RequestAvatarMission(const std::string& missionCd, int selectAvatar,
                                                          Callbacks callbacks)
{
    // The chosen avatar travels with the mission code in the same call, so the choice and the
    // completion cannot be sent separately.
    return Send({.forced = {{U::StoryCompleteMission, {{Key::MissionCd, missionCd}, {Key::SelectAvatar, selectAvatar}}},
                            U::StoryListSpecial}},
                std::move(callbacks));
}

Routine StoryCompleteMissionRequest::RequestRouteSelectMission(const std::string& missionCd, int selectRoute,
                                                               Callbacks callbacks)
{
    // Rereads nothing, so a caller that needs the story list after the route choice has to request
    // it.
    return Send({.forced = {{U::StoryCompleteMission, {{Key::MissionCd, missionCd}, {Key::SelectRoute, selectRoute}}}}},
                std::move(callbacks));
}

Routine StoryCompleteMissionRequest::RequestCompleteBonusMission(const std::string& missionCd, Callbacks callbacks)
{
    // Sends the bare completion. Compared with Request it rereads no special stories and keeps the
    // default header checks.
    return Send({.forced = {{U::StoryCompleteMission, {{Key::MissionCd, missionCd}}}}}, std::move(callbacks));
}

Routine StoryCompleteMissionRequest::RequestEpilogueSelectMission(const std::string& missionCd, int selectEpilogue,
                                                                  Callbacks callbacks)
{
    // Carries the choice like the route variant and rereads nothing either, but goes out with the
    // header checks off.
    return Send(
        {.forced = {{U::StoryCompleteMission, {{Key::MissionCd, missionCd}, {Key::SelectEpilogue, selectEpilogue}}}},
         .checks = Unchecked},
        std::move(callbacks));
}

}
