/*
 * Fills the panels shown inside the confirmation frame from one ConfirmModalData. Open runs the
 * shared part first, with holdings, letter or card, and route warning, then the panel's own
 * OnOpen, and activates the panel last. The play panel chooses its message, cost row, banner and
 * chapter gauge by the cost result; the resume panel serves resuming and missions. For a mission,
 * the caller must set the name after Open, since OnOpen leaves that message alone.
 */
#include "App/StoryScene/Dialogs/ConfirmModals.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/StoryScene/Dialogs/ItemInfo.h"

namespace App::StoryScene
{

using Common::ResourceDataRequest::PackageTextureStorySpecial;

// Both the play panel and the controller rely on this group: it swaps the chapter gauge for the
// banner and decides whether the banner's ticket code is supplied. A new point-of-view result has
// to be added here too.
bool IsPovResult(CostResult result)
{
    using enum CostResult;
    return result == Key || result == ReplayPov || result == NotEnoughPointForPov || result == PointSubstitutionForKey;
}

// Activation comes last, so the panel appears with its new contents already set.
void ConfirmModalBase::Open(const ConfirmModalData& data)
{
    SetHoldings(data);
    SetItemInfo(data);
    SetDecidingRouteInfo(data.decidingRoute);
    OnOpen(data);
    SetActive(true);
}

void ConfirmModalBase::SetHoldings(const ConfirmModalData& data)
{
    // Zero counts as a holding to show: amounts of -1, -1 and 0 keep the row visible, and it hides
    // only when all three are negative.
    storyUserItems->SetActive(data.ticket >= 0 || data.key >= 0 || data.point >= 0);
    // Grouped as the header writes them.
    ticketQtText->SetText(language->Format("NUM_COMMA", data.ticket));
    keyQtText->SetText(language->Format("NUM_COMMA", data.key));
    pointQtText->SetText(language->Format("NUM_COMMA", data.point));
}

void ConfirmModalBase::SetItemInfo(const ConfirmModalData& data)
{
    // A panel without this part also skips the gauge below, whatever the data holds.
    if (!itemInfo)
        return;
    // The letter wins if both are given, and the gauge below follows the same order.
    if (data.letter)
        itemInfo->ShowLetterPopup(*data.letter, data.reOpenCallback);
    else if (data.card)
        itemInfo->ShowCardPopup(*data.card, data.reOpenCallback);
    else
        itemInfo->SetActive(false);

    if (!lovePointGauge)
        return;
    const std::optional<ModalItemInfo>& shown = data.letter ? data.letter : data.card;
    lovePointGauge->SetActive(shown && shown->isGaugeVisible);
    if (shown)
        lovePointGauge->ShowLovePoint(shown->lovePointA, shown->lovePointB, data.lovePMax);
}

void ConfirmModalBase::SetDecidingRouteInfo(std::string_view decidingRoute)
{
    if (!routeWarningText)
        return;
    std::string chosen = language->LocalizeText("ROUTE_A"), other = language->LocalizeText("ROUTE_B");
    // For route B the two names trade places, so the warning names the chosen route first.
    if (!RouteType::IsRouteA(decidingRoute))
        std::swap(chosen, other);
    routeWarningText->SetText(
        decidingRoute.empty() ? "" : language->Format("STORY_LIST_ROUTE_SELECT_WARNING", chosen, other));
    routeWarningText->SetActive(!decidingRoute.empty());
}

void StoryListPlayModal::OnOpen(const ConfirmModalData& data)
{
    // A result without a message leaves the text as it was.
    if (std::optional<std::string> message = Message(data))
        messageText->SetText(std::move(*message));

    // Hidden first and switched on again by ShowCost, so a panel opened before does not keep its
    // old cost row. The amounts differ in kind: for a free ticket it is what the player holds, for
    // missing gems it is what the story needs.
    costRow->SetActive(false);
    if (data.verifyResult == CostResult::FreeTicket)
        ShowCost(CostToggleIndex::Ticket, "STORY_LIST_COST_FREE_TICKET", data.currentAmount);
    else if (data.verifyResult == CostResult::NotEnoughPointForPov)
        ShowCost(CostToggleIndex::Dia, "STORY_LIST_COST_GEM", data.cost.key.RequiredPoint());

    const bool isPov = IsPovResult(data.verifyResult);
    povBanner->SetActive(isPov);
    if (isPov)
        ShowPovBanner(data.povStoryTicketCd);
    // Point-of-view and premium stories hide the gauge, though the progress below it is still set
    // up.
    chapterGaugeObject->SetActive(!isPov && data.verifyResult != CostResult::Premium);
    progressChapter->Setup(data.chapterToggleText, data.routeTypeRoute, data.sceneNo, false, data.missionOrderNoList);
}

std::string StoryListPlayModal::StoryName(const ConfirmModalData& data) const
{
    // Without a route the name holds chapter and scene, such as chapter 3 and scene 2; with one,
    // the route's name takes the chapter number's place.
    if (data.routeType.empty())
        return language->Format("STORY_READ_CHAPTER_SCENE", data.chapterNo, data.sceneNo);
    const std::string route = language->LocalizeText(RouteType::IsRouteA(data.routeType) ? "ROUTE_A" : "ROUTE_B");
    return language->Format("STORY_LIST_ROUTE_NAME", route, data.sceneNo);
}

std::optional<std::string> StoryListPlayModal::Message(const ConfirmModalData& data) const
{
    using enum CostResult;
    const int keys = data.cost.key.count;
    switch (data.verifyResult)
    {
    case NotEnough: return language->LocalizeText("STORY_LIST_SHORTAGE_ITEM");
    case FreeTicket: return StoryName(data);
    case Ticket: return language->Format("STORY_LIST_USE_STORY_TICKET", StoryName(data));
    case LimitedTicket: return language->Format("STORY_LIST_USE_STORY_LIMITED_TICKET", StoryName(data));
    case Point: return language->LocalizeText("STORY_LIST_USE_GEM");
    case Key: return language->Format("STORY_LIST_CONFIRM_POV_KEY", keys);
    case ReplayPov: return language->LocalizeText("STORY_LIST_CONFIRM_REPLAY_POV");
    case NotEnoughPointForPov: return language->Format("STORY_LIST_CONFIRM_NOT_KEY_AND_GEM", keys);
    case PointSubstitutionForKey: return language->Format("STORY_LIST_CONFIRM_PURCHASE_KEY", keys);
    case Premium: return language->LocalizeText("STORY_LIST_READ_PREMIUM_STORY");
    // Covers PremiumResume, Mission, EventRouteMission and Epilogue, which the controller's table
    // does not open in this panel.
    default: return std::nullopt;
    }
}

void StoryListPlayModal::ShowCost(CostToggleIndex currency, std::string_view labelKey, int amount)
{
    costRow->SetActive(true);
    costToggle->SetIndex(static_cast<int>(currency));
    costUsageText->SetText(language->LocalizeText(labelKey));
    itemAmountText->SetText(std::to_string(amount));
}

void StoryListPlayModal::ShowPovBanner(const std::string& ticketCd)
{
    // Disabled until its texture arrives, so the picture of an earlier story does not show
    // meanwhile. If the package is not found, it stays disabled.
    povBanner->SetEnabled(false);
    // On the package manager, as this panel is hidden with its frame until that opens.
    if (const auto package = packages->FindPackage<PackageTextureStorySpecial>())
        packages->StartRoutine(package->LoadThumbnail(Bind(this, &StoryListPlayModal::OnPovBannerLoaded),
                                                      PackageTextureStorySpecial::PrefixSpecialStoryCd + ticketCd));
}

void StoryListPlayModal::OnPovBannerLoaded(TexturePtr texture)
{
    povBanner->SetTexture(std::move(texture));
    povBanner->SetEnabled(true);
}

void StoryListResumeModal::OnOpen(const ConfirmModalData& data)
{
    const CostResult result = data.verifyResult;
    // This case hides the gauge and leaves the progress display without setup. An epilogue passes
    // its title in addition and an empty mission list.
    if (result == CostResult::PremiumResume)
        chapterGaugeObject->SetActive(false);
    else if (result == CostResult::Epilogue)
        progressChapter->Setup(data.chapterToggleText, data.routeTypeRoute, data.sceneNo, false, {},
                               data.epilogueTitle);
    else
        progressChapter->Setup(data.chapterToggleText, data.routeTypeRoute, data.sceneNo, false,
                               data.missionOrderNoList);

    // Missions are left out because SetMissionName writes their message after Open.
    if (result != CostResult::Mission && result != CostResult::EventRouteMission)
        messageText->SetText(language->LocalizeText("RESUME_STORY_MESSAGE"));
}

void StoryListResumeModal::SetMissionName(MissionGroupCd type, bool isScenarioEvent)
{
    const char* key = nullptr;
    if (type == MissionGroupCd::Avatar)
        key = "STORY_LIST_AVATAR_MISSION_OCCURRED";
    else if (type == MissionGroupCd::Parameter)
        key = "STORY_LIST_PARAMETER_MISSION_OCCURRED";
    else if (type == MissionGroupCd::ParameterInScenarioEvent)
        key = isScenarioEvent ? "SCENARIO_EVENT_STORY_LIST_PARAMETER_MISSION_OCCURRED"
                              : "SCENARIO_EVENT_STORY_LIST_ROOKIE_PARAMETER_MISSION_OCCURRED";
    // Any other mission group leaves the key null and clears the message, so text from an earlier
    // dialog cannot remain. The scenario flag matters only for ParameterInScenarioEvent.
    messageText->SetText(key ? language->LocalizeText(key) : "");
}

}
