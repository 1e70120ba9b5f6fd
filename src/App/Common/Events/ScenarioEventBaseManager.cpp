/*
 * Turns an event master and the player's status into one current event with its route, partner and
 * rivals, and answers questions about it. ApplyStatus is the way in: it looks the event up, then
 * SelectRouteAndPartner fills the selection, or ForgetSelection empties it when something needed
 * is absent. The look-ups for chapters, scenes, endings and rank read that shared state, so they
 * describe the event applied last. SetupBonusPopup turns a list of bonuses into popup pages, whose
 * titles depend on the current event too. The remaining methods pick the message and page for an
 * event that is over.
 */
#include "App/Common/Events/ScenarioEventBaseManager.h"

#include "App/Common/Api/Response/Lookup.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/ScenarioEvent.h"
#include "Engine/Data/Numbers.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Common::Events
{

using Base = ScenarioEventBaseManager;
using Key = Base::LocalizeKey;
using EventType = Base::EventRecord::EventType;
using Api::EventUserStatus;

namespace
{

constexpr RewardDescriptions Descriptions{.present = Key::GetBonusDescription,
                                          .specialStory = Key::GetBonusStoryDescription,
                                          .letter = Key::GetBonusLetterDescription,
                                          .still = Key::GetBonusStillDescription,
                                          .title = Key::GetBonusTitleDescription};

/// The player's own choice, or else the least such code among the characters.
std::string ChosenOrLeast(const std::string& chosen, const std::vector<Base::EventChara>& charas,
                          std::string Base::EventChara::* code)
{
    // Without characters the function must leave here: min_element would give the end iterator,
    // which may not be read. The answer is then the empty choice itself.
    if (!chosen.empty() || charas.empty())
        return chosen;
    // Codes are compared as text, so "10" comes before "9"; codes of unequal length do not sort by
    // their number.
    return *std::ranges::min_element(charas, {}, code).*code;
}

bool IsBeingRead(const Base::Chapter& chapter, const EventUserStatus& status)
{
    // After the branch the route type decides alone and the chapter number is ignored. Before it,
    // a story_status of "3" picks the chapter whose story_num is 3, and a story not yet begun
    // counts as chapter 1.
    if (status.IsBranched())
        return chapter.route_type == status.route_type;
    if (status.story_status == EventUserStatus::StoryStatusNotStory)
        return chapter.story_num == 1;
    return std::to_string(chapter.story_num) == status.story_status;
}

int LastStoryNum(const Base::EventRecord& event, const std::string& eventCharaCd)
{
    const auto* story = Api::FindBy(event.story_list, &Base::EventRecord::Story::event_chara_cd, eventCharaCd);
    if (!story || story->chapter_list.empty())
        return 1;
    // Takes the highest number, not the last element, so the order of chapter_list does not
    // matter.
    return std::ranges::max_element(story->chapter_list, {}, &Base::Chapter::story_num)->story_num;
}

}

void Base::ApplyStatus(std::string requestedCd)
{
    // The code is moved away first, so the look-up below has to use eventCd; requestedCd no longer
    // holds it.
    eventCd = std::move(requestedCd);
    userStatus = ReadUser<Api::UserStatus>();
    scenarioEvent = eventMst ? Within(eventMst, eventMst->GetScenarioEventByEventCd(eventCd)) : nullptr;
    if (!scenarioEvent || !HasOwnEntry() || !eventUserStatus)
    {
        // The request has done its part: the screens find no event, and nothing chosen in another is left.
        ForgetSelection();
        return;
    }
    SelectRouteAndPartner();
    // Comes after the look-ups because IsEventEntry reads scenarioEvent and eventUserStatus. Once
    // the event's period is over this is false, even if the player's status is still First.
    isNotTransitionMypage = IsEventEntry() && eventUserStatus->user_status == EventUserStatus::Status::First;
}

// Resets what SelectRouteAndPartner and the end of ApplyStatus set; eventCd, userStatus and
// scenarioEvent keep what was just read. A field added to the selection must be reset here too, or
// it carries over from the previous event.
void Base::ForgetSelection()
{
    selectRouteCd.clear();
    selectEventCharaCd.clear();
    selectEventChara = nullptr;
    selectRouteAEventCharaData = nullptr;
    selectRouteBEventCharaData = nullptr;
    isVersus = false;
    isNotTransitionMypage = false;
}

void Base::SelectRouteAndPartner()
{
    const auto& charas = scenarioEvent->event_chara;
    selectRouteCd = ChosenOrLeast(eventUserStatus->event_route_cd, charas, &EventChara::event_route_cd);
    selectEventCharaCd = ChosenOrLeast(eventUserStatus->event_chara_cd, charas, &EventChara::event_chara_cd);
    selectEventChara = Within(scenarioEvent, Api::FindBy(charas, &EventChara::event_chara_cd, selectEventCharaCd));

    // Must be set before charaOf is called, which reads it. Outside a versus event charaOf ignores
    // the route type, so both calls search by the selected route alone; in a versus event the type
    // has to match as well.
    isVersus = scenarioEvent->EventTypeCd() == EventType::Versus;
    const auto charaOf = [&](std::string_view routeType) {
        return Within(scenarioEvent, Api::FindIf(charas, [&](const EventChara& chara) {
                          return chara.event_route_cd == selectRouteCd &&
                                 (!isVersus || chara.select_route.route_type == routeType);
                      }));
    };
    selectRouteAEventCharaData = charaOf(EventUserStatus::RouteTypeA);
    selectRouteBEventCharaData = charaOf(EventUserStatus::RouteTypeB);
}

// Takes the same flag as GoToHomePage, and a kind has to pass both the same condition, or the
// message names one page and closing it opens another.
EventManager::EndedMessage Base::HomePageMessage(bool hasEventPage)
{
    return {Key::NotPeriodEventErrorTitle,
            hasEventPage ? Key::NotPeriodEventErrorMessageEventMypage : Key::NotPeriodEventErrorMessageMypage};
}

void Base::GoToHomePage(bool hasEventPage, EventKind kind) const
{
    if (hasEventPage)
        Navigation::ScenarioEventMypage::ChangeScene(eventCd, kind);
    else
        Navigation::MyPage::ChangeScene();
}

void Base::OnRefusal(const OptionalError& error)
{
    // An error passed in wins over the one kept in recoverableError.
    const OptionalError& actual = error ? error : recoverableError;
    if (!actual)
        return; // The request layer's notice has it.
    // An empty message joins the standard text here, since the modal below would have nothing to
    // say.
    if (actual->status == NotInPeriodStatus() || actual->message.empty())
        return ShowEventEndedError();
    ShowEventEndedErrorModal(languageManager->LocalizeText(Key::NotPeriodEventErrorTitle), actual->message);
}

std::vector<Base::EventRecord> Base::ActiveEventList() const
{
    return eventMst ? eventMst->GetActiveEventList(Now()) : std::vector<EventRecord>();
}

std::vector<Base::EventRecord> Base::ActiveEventRankingList() const
{
    return eventMst ? eventMst->GetActiveEventRankingList(Now()) : std::vector<EventRecord>();
}

std::vector<Base::Chapter> Base::CurrentStoryChapters() const
{
    const auto* story = scenarioEvent ? scenarioEvent->FindStoryByRouteCode(eventUserStatus->event_route_cd) : nullptr;
    return story ? story->chapter_list : std::vector<Chapter>();
}

std::optional<Base::Chapter> Base::CurrentStoryChapter() const
{
    // The chapters come as a temporary copy, which lives as long as the loop; the match is copied
    // out before it goes.
    for (const Chapter& chapter : CurrentStoryChapters())
    {
        if (IsBeingRead(chapter, *eventUserStatus))
            return chapter;
    }
    Log::Warning("current story chapter null!!");
    return std::nullopt;
}

// Finds the scenes for the player's progress, moved on by one when nextTicletNo is 1. With five
// chapters and a status of "2", that gives scenes for "3"; with "5" the progress stays at 5, as it
// may not pass the last chapter. A status that is no number counts as 1, and one below 1 is raised
// to 1 without moving on.
std::vector<Base::SceneSettingInfo> Base::GetCurrentSceneSettingInfo(int nextTicletNo) const
{
    if (!scenarioEvent)
        return {};
    const int last = LastStoryNum(*scenarioEvent, eventUserStatus->event_chara_cd);
    int progress = ParseInt(eventUserStatus->story_status).value_or(1);
    if (progress < 1)
        progress = 1;
    else if (nextTicletNo == 1 && progress < last)
        ++progress;

    // At the last chapter the scenes are filed under the route type instead of a number. Partner
    // events keep the number to the end.
    const bool isInEnding = progress == last && scenarioEvent->EventTypeCd() != EventType::Partner;
    return SceneSettingsAt(eventUserStatus->event_route_cd,
                           isInEnding ? eventUserStatus->route_type : std::to_string(progress));
}

std::vector<Base::SceneSettingInfo> Base::GetNoEntrySettingInfo() const
{
    if (!scenarioEvent || scenarioEvent->route_name_list.empty())
        return {};
    return SceneSettingsAt(scenarioEvent->route_name_list.front().event_route_cd, "1");
}

// Reads scenarioEvent unchecked, so a caller must test it first, as both do. Progress is matched
// as text, because it can be a chapter number or a route type.
std::vector<Base::SceneSettingInfo> Base::SceneSettingsAt(std::string_view eventRouteCd,
                                                          std::string_view progress) const
{
    return Api::Filter(scenarioEvent->scene_setting_list, [&](const SceneSettingInfo& setting) {
        return setting.event_route_cd == eventRouteCd && setting.progress == progress;
    });
}

void Base::PlaySceneBgm(std::string_view sceneCd, const std::string& defaultBgmSoundCd) const
{
    PlayBgm(scenarioEvent ? scenarioEvent->FindBgm(sceneCd) : nullptr, defaultBgmSoundCd);
}

std::string Base::DisplayRank() const
{
    // Without a status a default one stands in, so RankText still gets its ranking and flags.
    const EventUserStatus status = eventUserStatus ? *eventUserStatus : EventUserStatus();
    return RankText(status.ranking, status.RankinFlg(), status.RankingTallyFlg(),
                    {.numberFormat = Key::RankingNumberFormat,
                     .outsideRange = Key::RankingOutsideRange,
                     .uncounted = Key::RankingUncontedLabel});
}

std::string Base::GetNormalCharaCdByEventCharaCd(std::string_view eventCharaCd) const
{
    const auto* chara = scenarioEvent ? scenarioEvent->FindEventCharaByEventCharaCd(eventCharaCd) : nullptr;
    return chara ? chara->chara_cd : "";
}

// Holds the one null check on scenarioEvent for the ending look-ups; the test runs on the event's
// endings and not at all without an event.
template <class Test>
Held<Base::Endname> Base::FindEndName(Test test) const
{
    return scenarioEvent ? Within(scenarioEvent, Api::FindIf(scenarioEvent->end_name_list, test)) : nullptr;
}

Held<Base::Endname> Base::GetRouteEndName(std::string_view eventRouteCd, Api::EventStoryList::Route route) const
{
    const std::string letter = Api::EventStoryList::RouteList(route);
    return FindEndName(
        [&](const Endname& end) { return end.event_route_cd == eventRouteCd && end.route_type == letter; });
}

Held<Base::Endname> Base::GetRouteEndName(std::string_view eventRouteCd, std::string_view eventCharaCd) const
{
    return FindEndName(
        [&](const Endname& end) { return end.event_route_cd == eventRouteCd && end.event_chara_cd == eventCharaCd; });
}

// Tells whether the master lists a C ending for the player's route and partner, not whether the
// player has reached it.
bool Base::IsRouteC() const
{
    const auto isOwnSecretEnd = [&](const Endname& end) {
        return end.route_type == EventUserStatus::RouteTypeC && end.event_route_cd == eventUserStatus->event_route_cd &&
               end.event_chara_cd == eventUserStatus->event_chara_cd;
    };
    return FindEndName(isOwnSecretEnd) != nullptr;
}

Routine Base::SetupBonusPopup(std::vector<Bonus> bonusListData, BonusMastersPtr masters)
{
    // Emptied before the first co_await, so pages of an earlier popup never mix with the new ones.
    // The bonuses are taken by value because the coroutine still reads them after it has been
    // suspended.
    scenarioEventBonusPopupDataList.clear();
    apiRequestManager->RemoveCache(Api::UserApi::PresentList);
    for (const Bonus& bonus : bonusListData)
        RemoveRewardCaches(*apiRequestManager, bonus);

    const auto append = [this](EventBonusPopupData page) {
        scenarioEventBonusPopupDataList.push_back(std::move(page));
    };
    for (const Bonus& bonus : bonusListData)
        co_await GeneratePopupItem(append, bonus, masters);
}

Routine Base::GeneratePopupItem(PageCallback callback, Bonus bonus, BonusMastersPtr masters) const
{
    const std::optional<std::string> ending = EndingOf(bonus);
    const std::string title = ending ? languageManager->Format(Key::GetEndBonusTitle, *ending)
                                     : languageManager->Format(Key::GetBonusTitle, bonus.bonus_name);
    co_await GenerateRewardPages(std::move(callback), bonus, {.title = title}, Descriptions, std::move(masters));
}

// None means that the title uses the bonus's own name. A sweet end stands for route A and a
// premier end for route B. A secret end has a fixed text, but in a versus event it falls through
// to none.
std::optional<std::string> Base::EndingOf(const Bonus& bonus) const
{
    if (bonus.bonus_type == Bonus::Type::SecretEndClear && !isVersus)
        return languageManager->LocalizeText(Key::RouteCEnd);

    const bool isRouteA = bonus.bonus_type == Bonus::Type::SweetEndClear;
    if (!scenarioEvent || (!isRouteA && bonus.bonus_type != Bonus::Type::PremierEndClear))
        return std::nullopt;

    switch (scenarioEvent->EventTypeCd())
    {
    case EventType::Normal: return languageManager->LocalizeText(isRouteA ? Key::RouteAEnd : Key::RouteBEnd);
    case EventType::Group: return languageManager->LocalizeText(isRouteA ? Key::GroupRouteAEnd : Key::GroupRouteBEnd);
    case EventType::Versus:
    {
        // A versus ending has no fixed text: its name comes from the ending listed for that side's
        // rival, and with no rival or no such ending the bonus keeps its own name.
        const auto& rival = isRouteA ? selectRouteAEventCharaData : selectRouteBEventCharaData;
        const auto end =
            FindEndName([&](const Endname& e) { return rival && e.event_chara_cd == rival->event_chara_cd; });
        return end ? std::optional(end->end_name) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

}
