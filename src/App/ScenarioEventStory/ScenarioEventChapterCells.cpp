/*
 * Fills the rows of the event chapter list from a chapter's state and turns taps into callbacks or
 * modals. A chapter row's UpdateContent stores a pointer to the status and derives the whole look
 * from it; the tap handlers later read the same pointer, so the status must outlive the row's use
 * of it. Epilogue rows hold no status: SetUp gives them a title, an enabled flag and the action to
 * run. The grey look and the prompt come from the shared base.
 */
#include "App/ScenarioEventStory/ScenarioEventChapterCells.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/StoryWidgets/RouteType.h"
#include "App/Navigation/Minigame.h"
#include "Engine/UI/Graphic.h"

namespace App::ScenarioEventStory
{

namespace
{

constexpr const char* ChapterNo = "CHAPTER_NO";

}

// What every row shares

void ScenarioEventCellBase::ShowPrompt(bool show)
{
    selectToggle->SetIndex(static_cast<int>(show ? SelectToggle::Active : SelectToggle::Inactive));
}

// Passing false clears the material again, so a reused row loses the grey of its previous chapter.
// The children are searched on each call, and only graphics under disableTarget change.
void ScenarioEventCellBase::SetGrey(bool isGrey)
{
    for (const auto& graphic : disableTarget->GetComponentsInChildren<Graphic>())
        graphic->SetMaterial(isGrey ? disableMaterial : nullptr);
}

// A chapter

std::optional<ScenarioEventChapterViewCell::MissionStatusToggle> ScenarioEventChapterViewCell::MissionIconOf(
    const ScenarioEventUserChapterStatus& status, bool isScenarioEvent)
{
    if (!status.IsMissionExist())
        return std::nullopt;
    // An occurred mission wins over a cleared one, and with neither the icon stays inactive.
    MissionStatusToggle look = MissionStatusToggle::InactiveParameter;
    if (status.IsMissionOccurred())
        look = MissionStatusToggle::ActiveParameter;
    else if (status.IsLastParameterMissionCleared() || status.IsMissionCleared())
        look = MissionStatusToggle::ClearParameter;
    // The rookie looks follow the scenario ones in the same order.
    if (!isScenarioEvent)
        look = static_cast<MissionStatusToggle>(static_cast<int>(look) +
                                                static_cast<int>(MissionStatusToggle::RookieInactiveParameter));
    return look;
}

void ScenarioEventChapterViewCell::UpdateContent(const ScenarioEventChapterCellItem& item, bool isScenarioEvent)
{
    // These two members are refreshed on every update, because OnTap reports whatever chapter the
    // row shows now.
    isSelectingRoute = item.IsSelectingRoute;
    status = item.Status;
    cellButton->SetInteractable(status->IsEnabled());
    chapterToggle->SetToggle(CommonUI::RouteType::Route::Common);
    chapterToggle->SetText(languageManager->Format(ChapterNo, status->StoryNum()));
    const bool isCommon = CommonUI::RouteType::IsCommon(status->ChapterRouteType());
    // While a route is being picked the mark singles out the route chapters, whatever IsNew says;
    // otherwise it follows IsNew.
    newMark->SetActive(isSelectingRoute ? !isCommon : status->IsNew());

    const auto icon = MissionIconOf(*status, isScenarioEvent);
    // The icon's owner is switched off without a mission, so the toggle's old index may stay: it
    // is set again before the icon next shows.
    missionIconToggle->Owner()->SetActive(icon.has_value());
    if (icon)
        missionIconToggle->SetIndex(static_cast<int>(*icon));

    // A missing list of mission order numbers is passed as an empty one, so the gauge gets a
    // vector either way.
    progressGauge->SetCurrentPosition(status->Progression(), isSelectingRoute,
                                      status->IsMissionOrderNoList().value_or(std::vector<int>{}));
    allGuardCollider->SetActive(!status->IsEnabled());
    ShowPrompt(item.IsPromptVisible);
    SetGrey(!status->IsEnabled());
}

void ScenarioEventChapterViewCell::OnTap()
{
    // Taps before the first UpdateContent, or without a callback set, do nothing.
    if (status && onChapterSelected)
        onChapterSelected(*status);
}

// A partner chapter

void ScenarioEventPartnerChapterViewCell::UpdateContent(const ScenarioEventChapterCellItem& item)
{
    status = item.Status;
    const bool hasPoints = status->IsRequirePoint();
    // Reading stays open for a cleared chapter even when its points fall short; an uncleared one
    // must be enabled and have the points.
    readButton->SetInteractable(status->IsCleared() || (status->IsEnabled() && hasPoints));
    newMark->SetActive(status->IsNew());
    allGuardCollider->SetActive(!status->IsEnabled());
    ShowPrompt(item.IsPromptVisible);
    SetGrey(!(status->IsEnabled() && hasPoints));

    titleText->SetText(status->ChapterTitle());
    situationText->SetText(status->ChapterGetSituation());
    // The text shows when either condition fails. If both fail, the points message wins, since
    // hasPoints is tested first when the wording is chosen.
    disableText->Owner()->SetActive(!hasPoints || !status->IsEnabled());
    disableText->SetText(
        !hasPoints ? languageManager->Format(LocalizeKey::DisableTextPoint, status->ChapterRecord().require_point)
                   : languageManager->LocalizeText(LocalizeKey::DisableTextClear));
    // Short points alone bring the lock, even on a cleared chapter. With enough points, a cleared
    // chapter shows no lock although it may not be enabled.
    lockIcon->SetActive((!status->IsCleared() && !status->IsEnabled()) || !hasPoints);
}

// Checks points first, then whether the chapter is enabled, so a chapter failing both offers the
// mini-game instead of the message about clearing.
void ScenarioEventPartnerChapterViewCell::StorySelected()
{
    if (!status)
        return;
    if (!status->IsRequirePoint())
    {
        // Event points are earned in the event's mini-game; the close button only closes.
        const Action toMinigame = Guard(this, [this] {
            // Input is turned off before the scene change, so no further tap lands on the list
            // while it is leaving.
            commonUIManager->InputNG();
            Navigation::Minigame::ChangeScene({.minigameType = Api::MinigameType::ScenarioEvent});
        });
        // The modal is filled in steps and shown last: title and buttons' layout, then the
        // message, then the positive button's action.
        textModal->SetupBegin(ButtonLayout::OneP1, languageManager->LocalizeText(LocalizeKey::PointModalTitle),
                              {.showCloseButton = true});
        textModal->SetupViewContent(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::PointModalMessage));
        textModal->SetupPositiveButton(ButtonPos::Center, languageManager->LocalizeText(LocalizeKey::PointModalButton),
                                       Guard(this, [this, toMinigame] { textModal->Close(toMinigame); }));
        return textModal->Show();
    }
    if (status->IsEnabled())
    {
        if (onChapterSelected)
            onChapterSelected(*status);
        return;
    }
    textModal->ShowMessage(ModalSize::Small, languageManager->LocalizeText(LocalizeKey::ClearModalTitle),
                           languageManager->LocalizeText(LocalizeKey::ClearModalMessage));
}

void ScenarioEventPartnerChapterViewCell::OnRead()
{
    if (status && onChapterRead)
        onChapterRead(*status);
}

// An epilogue

void ScenarioEventEpilogueViewCell::SetUp(const std::string& title, bool isEnabled, Action action)
{
    textTitle->SetText(title);
    chapterToggle->SetToggle(CommonUI::RouteType::Route::Comp);
    chapterToggle->SetText(languageManager->LocalizeText(Epilogue));
    ShowPrompt(isEnabled);
    // Only the look changes here. The touch guard is left alone, so a grey epilogue can still be
    // tapped and run its action.
    SetGrey(!isEnabled);
    // The list decides between the replay and the shop.
    onTap = std::move(action);
    // The button looks up onTap when it is tapped, so it runs the action of the latest SetUp. Set
    // is used rather than adding a handler, which keeps repeated set-ups from stacking.
    cellButton->onClick.Set(Guard(this, [this] { Invoke(onTap); }));
}

}
