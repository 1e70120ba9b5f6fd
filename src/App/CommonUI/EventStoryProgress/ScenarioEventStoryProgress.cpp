/*
 * Fills the story progress modal and the route cells in it from the current event, the player's
 * status and the story list. On the first showing the modal controller shuts input off, copies
 * hidden template cells for the event's routes, waits while each copy loads its pictures and sets
 * its endings, and fills in the points and rank. Every showing then hands the same content to the
 * shared modal frame. Cells and controller read the event and the player's status from the
 * injected event manager, while the story list, partner ranking and character master come from the
 * caller.
 */
#include "App/CommonUI/EventStoryProgress/ScenarioEventStoryProgress.h"

#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/StoryWidgets/EndingLooks.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Data/Format.h"
#include "Engine/Data/Numbers.h"
#include "Engine/Data/Strings.h"
#include "Engine/UI/Layout.h"

namespace App::CommonUI
{

using Common::Api::EventStoryList;
using Common::Api::EventUserStatus;
using Common::ResourceDataRequest::PackageTextureChara;
using Route = EventStoryList::Route;
using EventType = Common::Events::EventType;
using EndingIconType = ScenarioEventEndingIcon::EndingIconType;

// The number is capped at the maximum and the bar is held between 0 and 1. With 30 points of 120
// the text is "30" and the bar a quarter full; with 150 of 120 the text is "120" and the bar full.
void ScenarioEventLovePointGauge::ShowLovePoint(int point, int maxPoint)
{
    pointText->SetText(std::to_string(std::min(point, maxPoint)));
    // Both values become floats before the division, as 30 / 120 in whole numbers would give 0 and
    // leave the bar empty until the maximum.
    barImage->SetFillAmount(std::clamp(static_cast<float>(point) / static_cast<float>(maxPoint), 0.0f, 1.0f));
}

void ScenarioEventEndingIcon::SetupIcon(const std::string& endName, EndingIconType endingIconType, bool isOpen,
                                        bool isClear)
{
    // Both the words to find and the words to put in their place are localized, so what changes in
    // the name depends on the current language's texts.
    endNameText->SetText(Strings::Replace(endName, language->LocalizeText(endNameOldValueKeyword),
                                          language->LocalizeText(endNameNewValueKeyword)));
    // The enum's number is used directly as the switch index, so its values must stay in step with
    // the order in which EndingIconLayout lists the pictures.
    iconToggle->SetIndex(static_cast<int>(endingIconType));
    lockObject->SetActive(!isOpen);
    clearObject->SetActive(isClear);
}

// False while the player has no status at all. A true result therefore also tells the callers that
// the status exists, and they dereference it on that ground.
bool ScenarioEventStoryProgressCell::IsPlayingRoute(const std::string& eventRouteCd) const
{
    const auto status = events->EventUserStatus();
    return status && status->event_route_cd == eventRouteCd;
}

// The code is taken by value, so the coroutine has its own copy while it waits. Without the
// texture package the target keeps whatever it showed before.
Routine ScenarioEventStoryProgressCell::LoadThumbnail(Ref<RawImage> target, std::string eventCharaCd)
{
    if (const auto package = packages->FindPackage<PackageTextureChara>())
        co_await package->LoadCommonThumbnail(target, events->GetNormalCharaCdByEventCharaCd(eventCharaCd));
}

// Leaves the gauge as it is when the template has none, when there is no story list or event, or
// when the list has no entry for this character. The check for a maximum above 0 also keeps the
// gauge's division valid.
void ScenarioEventStoryProgressCell::ShowLovePoint(Ref<ScenarioEventLovePointGauge> gauge,
                                                   const std::string& eventCharaCd,
                                                   const std::optional<EventStoryList>& eventStoryList) const
{
    if (!gauge)
        return;
    const auto event = events->ScenarioEvent();
    const auto* favorability = eventStoryList ? eventStoryList->GetFavorability(eventCharaCd) : nullptr;
    // A gauge without a maximum would have nothing to fill.
    if (favorability && event && event->max_favorability_p > 0)
        gauge->ShowLovePoint(favorability->total_favorability_p, event->max_favorability_p);
}

// Fills a cell for every kind of event except partner events. The pictures are awaited first, and
// the player's status is read only after that, so the rest of the cell is set without a pause from
// one state. The arguments are values because they are still needed after those waits.
Routine ScenarioEventStoryProgressCell::SetupCell(std::string routeName, std::string eventRouteCd,
                                                  std::string eventCharaCdA, std::string eventCharaCdB,
                                                  std::optional<EventStoryList> eventStoryList, bool isViewSelectIcon)
{
    routeNameText->SetText(routeName);
    if (thumbnailA)
        co_await LoadThumbnail(thumbnailA, eventCharaCdA);
    // Only the two-character templates have this view, so a route of one character never asks for
    // a picture with its empty second code.
    if (thumbnailB)
        co_await LoadThumbnail(thumbnailB, eventCharaCdB);

    const auto status = events->EventUserStatus();
    const bool isPlaying = IsPlayingRoute(eventRouteCd);
    // The route being played shows at least position 1, even when its status is "0" or does not
    // parse as a number; a status of "3" gives 3. A route that is not being played stays at 0.
    const int progression = isPlaying ? std::max(1, ParseInt(status->story_status).value_or(0)) : 0;
    if (storyProgressGauge)
        storyProgressGauge->SetCurrentPosition(progression);
    // The mark goes away once the status is past the ending, though the gauge above still shows
    // the position. The status is read only when `isPlaying` holds, which means it is there.
    selectIcon->SetActive(isPlaying && !status->IsPostEnd());

    const auto event = events->ScenarioEvent();
    const auto* story = event ? event->FindStoryByRouteCode(eventRouteCd) : nullptr;
    // Each lookup depends on the one before. If the event, the story or the mission is not found,
    // the pointer stays null and ending B counts as having no requirement.
    const auto* routeMission = story && event ? event->FindRouteMissionMst(story->GetRouteSelectMissionCd()) : nullptr;
    const bool bRequiresA = routeMission && routeMission->clear_required_route_b == EventUserStatus::RouteTypeA;

    // Without a story list this is false for every ending, so the icons take the look for endings
    // not cleared.
    const auto cleared = [&](Route route) {
        return eventStoryList && eventStoryList->IsRouteClear(route, eventRouteCd);
    };
    const bool clearedA = cleared(Route::A);
    const bool clearedB = cleared(Route::B);
    const bool clearedC = cleared(Route::C);
    const auto endName = [&](Route route) {
        const auto end = events->GetRouteEndName(eventRouteCd, route);
        return end ? end->end_name : std::string();
    };
    // In a versus event a cleared A or B shares the one versus look. Ending C does not go through
    // this and keeps its own.
    const auto clearedLook = [&](EndingIconType own) { return events->IsVersus() ? EndingIconType::IconVs : own; };
    // The badges are dressed for the kind of event before SetupIcon picks one of them. With no
    // event they are dressed as for a normal one.
    for (const auto& icon : {endingIconA, endingIconB, endingIconC})
    {
        if (icon)
            DressEndingBadges(*icon->iconToggle, event ? event->EventTypeCd() : EventType::Normal);
    }

    // Ending A is passed as open in every case, so its lock never shows.
    if (endingIconA)
        endingIconA->SetupIcon(endName(Route::A),
                               clearedA ? clearedLook(EndingIconType::IconRouteA) : EndingIconType::IconNotClear, true,
                               clearedA);
    ShowLovePoint(lovePointGaugeA, eventCharaCdA, eventStoryList);
    // B is locked only while the mission requires A and A is not cleared. With the requirement and
    // A uncleared, `false || !true` keeps the lock; clearing A, or a mission without the
    // requirement, opens it.
    if (endingIconB)
        endingIconB->SetupIcon(endName(Route::B),
                               clearedB ? clearedLook(EndingIconType::IconRouteB) : EndingIconType::IconNotClear,
                               clearedA || !bRequiresA, clearedB);
    ShowLovePoint(lovePointGaugeB, eventCharaCdB, eventStoryList);
    if (endingIconC)
    {
        // Not every route has a third ending. The whole icon is hidden when no end name exists for
        // C, and switched on otherwise; it opens once both A and B are cleared.
        const bool hasC = events->GetRouteEndName(eventRouteCd, Route::C) != nullptr;
        endingIconC->Owner()->SetActive(hasC);
        if (hasC)
            endingIconC->SetupIcon(endName(Route::C),
                                   clearedC ? EndingIconType::IconRouteC : EndingIconType::IconNotClear,
                                   clearedA && clearedB, clearedC);
    }
    // Has to come after the mark was set from the player's status, since it overrides that for
    // callers that do not want the mark.
    if (!isViewSelectIcon)
        selectIcon->SetActive(false);
}

// Needs a cell made with the `partner` look: the point, ranking and clear views used here are
// filled in by that template alone. There is no story gauge and no ending icon to set.
Routine ScenarioEventStoryProgressCell::SetupPartnerCell(std::string routeName, std::string eventRouteCd,
                                                         std::string eventCharaCd,
                                                         std::optional<EventStoryList> eventStoryList,
                                                         std::optional<RankInfo> rankInfo,
                                                         Common::Api::CharaMst charaMst)
{
    routeNameText->SetText(routeName);
    if (thumbnailA)
        co_await LoadThumbnail(thumbnailA, eventCharaCd);
    const auto status = events->EventUserStatus();
    // IsPlayingRoute stands first so that the status is dereferenced only when it exists.
    selectIcon->SetActive(IsPlayingRoute(eventRouteCd) && !status->IsPostEnd());
    // A partner that the ranking does not list yet has no points and no rank.
    const RankInfo rank = rankInfo.value_or(RankInfo{});
    pointText->SetText(language->Format(LocalizeKey::NumComma, rank.minigame_p));
    rankingText->SetText(rank.RankinFlg() ? language->Format(LocalizeKey::RankingRankLabel, rank.rank)
                                          : language->LocalizeText(LocalizeKey::RankingOutsideRange));
    // The master is searched by the normal code, not the event's. A character it does not hold
    // leaves the name in the title empty.
    const auto* chara = charaMst.GetByCharaCd(events->GetNormalCharaCdByEventCharaCd(eventCharaCd));
    rankingTitleText->SetText(
        language->Format(LocalizeKey::PartnerRankingTitleText, chara ? chara->chara_name : std::string()));
    const auto event = events->ScenarioEvent();
    // The ranking block is hidden only when the event ranks in the normal way alone. Without an
    // event it stays visible.
    rankingObject->SetActive(
        !(event && event->user_ranking_type == Common::Api::EventMst::ScenarioEvent::RankingType::NormalOnly));
    // One cleared ending of the route is enough for the stamp, whichever it is.
    clearIcon->SetActive(eventStoryList && eventStoryList->IsAnyRouteClear(eventRouteCd));
}

// The templates are laid out hidden, so the copy is switched on here. The caller still has to run
// one of the setup routines on it.
Ref<ScenarioEventStoryProgressCell> ScenarioEventStoryProgressModalController::AddCell(
    const Ref<ScenarioEventStoryProgressCell>& base) const
{
    const Ref<ScenarioEventStoryProgressCell> cell = Instantiate(base, modalContent->cellParent);
    cell->Owner()->SetActive(true);
    return cell;
}

Routine ScenarioEventStoryProgressModalController::SetupToShow(
    std::optional<EventStoryList> eventStoryList,
    std::optional<Common::Api::EventRankingPartnerStatus> eventRankingPartnerStatus, Common::Api::CharaMst charaMst)
{
    // The first showing builds its rows, pictures and all: a tap meanwhile would reach the screen beneath. The frame
    // gives input back as it shows.
    ui->InputNG();
    // Later showings reuse the rows and summary from the first, so the data passed to them is not
    // read.
    if (isFirstInitFlg)
    {
        co_await BuildCells(eventStoryList, eventRankingPartnerStatus, charaMst);
        FillSummary(eventStoryList);
        // Cleared only after the rows and the summary are finished, so the flag stands for content
        // that is complete.
        isFirstInitFlg = false;
        // The rows and texts are new at this point; the layout is worked out again before the
        // frame takes the content.
        Layout::Rebuild(modalContent->Owner());
    }
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(LocalizeKey::ModalTitle), {.showCloseButton = true});
    frame->SetupViewContent(ModalSize::Large, modalContent->Owner());
    frame->Show();
}

// Adds the rows in the order of the event's route list, waiting for each to finish before the next
// is made. Without an event it adds none, and SetupToShow still goes on to the summary.
Routine ScenarioEventStoryProgressModalController::BuildCells(
    std::optional<EventStoryList> eventStoryList,
    std::optional<Common::Api::EventRankingPartnerStatus> eventRankingPartnerStatus, Common::Api::CharaMst charaMst)
{
    const auto event = events->ScenarioEvent();
    if (!event)
        co_return;
    const bool isLovePoint = events->IsLovePoint();
    for (const auto& route : event->route_name_list)
    {
        const auto* chara = event->FindEventCharaByRouteCode(route.event_route_cd);
        const std::string charaA = chara ? chara->event_chara_cd : std::string();
        // A versus route has a character for each side, found through its endings A and B. The
        // other kinds use the route's single character.
        const auto endCharaOf = [&](Route end) {
            const auto name = events->GetRouteEndName(route.event_route_cd, end);
            return name ? name->event_chara_cd : std::string();
        };
        switch (event->EventTypeCd())
        {
        case EventType::Normal:
            co_await AddCell(isLovePoint ? cellBaseNormalLovePoint : cellBaseNormal)
                ->SetupCell(route.route_name, route.event_route_cd, charaA, {}, eventStoryList, true);
            break;
        case EventType::Versus:
            co_await AddCell(isLovePoint ? cellBaseVsLovePoint : cellBaseVs)
                ->SetupCell(route.route_name, route.event_route_cd, endCharaOf(Route::A), endCharaOf(Route::B),
                            eventStoryList, true);
            break;
        case EventType::Group:
            co_await AddCell(cellBaseGroup)
                ->SetupCell(route.route_name, route.event_route_cd, charaA, {}, eventStoryList, true);
            break;
        case EventType::Partner:
        {
            // Null when there is no ranking data or the partner is not in it. The entry is copied
            // into an optional below, so the cell does not hold on to this pointer.
            const auto* rank =
                eventRankingPartnerStatus ? eventRankingPartnerStatus->GetRankInfoByEventCharaCd(charaA) : nullptr;
            co_await AddCell(cellBasePartner)
                ->SetupPartnerCell(route.route_name, route.event_route_cd, charaA, eventStoryList,
                                   rank ? std::optional(*rank) : std::nullopt, charaMst);
            break;
        }
        // A birthday event gets no rows here.
        case EventType::Birthday: break;
        }
    }
}

// Without a status the points read as 0 and the rank is left blank.
void ScenarioEventStoryProgressModalController::FillSummary(const std::optional<EventStoryList>& eventStoryList)
{
    const auto status = events->EventUserStatus();
    modalContent->pointText->SetText(language->Format(LocalizeKey::NumComma, status ? status->event_p : 0));
    modalContent->rankingText->SetText(status ? status->DisplayRank() : std::string());
    // The templates sit in the same body as the list, so they must stay hidden or they would
    // appear as extra, unfilled rows.
    for (const auto& base :
         {cellBaseNormal, cellBaseNormalLovePoint, cellBaseVs, cellBaseVsLovePoint, cellBaseGroup, cellBasePartner})
        base->Owner()->SetActive(false);
    // Off by default, and switched back on below only for a partner event.
    modalContent->partnerObject->SetActive(false);
    const auto event = events->ScenarioEvent();
    if (events->IsScenarioEvent() && event && event->EventTypeCd() == EventType::Partner)
    {
        // The length of the list of cleared characters is both the count shown and the input to
        // the rate: with three entries the text is "3" and the rate is `GetRate(3)`. No list
        // counts as 0.
        const int clears = eventStoryList ? static_cast<int>(eventStoryList->clear_chara_list.size()) : 0;
        modalContent->partnerObject->SetActive(true);
        modalContent->clearCountText->SetText(std::to_string(clears));
        modalContent->rateText->SetText(FormatValue(event->GetRate(clears)));
    }
    // The wording of both labels comes from the kind of event, so it is looked up at run time and
    // not fixed in the layout.
    modalContent->pointLabelText->SetText(language->LocalizeText(events->KindInfo().texts.pointsLabel));
    modalContent->lovePtLabelText->SetText(language->LocalizeText(events->KindInfo().texts.lovePointLabel));
}

}
