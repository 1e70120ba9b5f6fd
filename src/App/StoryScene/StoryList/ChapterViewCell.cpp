/*
 * Fills the cells and route headers of the chapter list and handles their taps. UpdateContent
 * stores the item and derives every part of the cell from it, so the helpers take no arguments and
 * rely on the stored item. A tap goes to the selected callback or, while a route or epilogue has
 * to be chosen, to the scene's mission. A header keeps its route's cells and shows or hides them
 * together.
 */
#include "App/StoryScene/StoryList/ChapterViewCell.h"

#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/StoryScene/StoryList/StoryListSceneController.h"

namespace App::StoryScene
{

void ChapterViewCell::UpdateContent(ChapterCellItem value)
{
    // Comes first, because the helpers below read the member and not the parameter.
    item = std::move(value);
    const UserChapterStatus& status = item.status;
    cellButton->SetInteractable(status.isEnabled);
    SetChapterNumber();
    // While a route is being chosen, the mark points out the enabled chapters off the common
    // route, new or not.
    newMark->SetActive(item.isSelectingRoute ? status.isEnabled && !status.IsCommon() : status.isNew);
    progressGauge->SetCurrentPosition(status.progression, item.isSelectingRoute);
    SetupIcons();
    rereadMark->SetActive(status.isReread);
    // Index 0 is the gauge. An epilogue uses its route's number instead, which picks that route's
    // emblem.
    centerToggle->SetIndex(status.IsEpilogue() || status.IsCompEpilogue() ? static_cast<int>(status.ChapterRoute())
                                                                          : 0);
    for (const auto& text : centerTextList)
        text->SetText(status.master.title);
    allGuardCollider->SetActive(!status.isEnabled);
    ShowPrompt(item.isPromptVisible);
    // Comes after SetupIcons, which moves icons into or out of disableTarget: the material goes to
    // whatever lies below it at this moment.
    ChangeSelectStatus();
}

void ChapterViewCell::SetChapterNumber()
{
    chapterToggle->SetToggle(item.status.ChapterRoute());
    chapterToggle->SetText(StoryListUtility::GetChapterToggleText(item.status));
}

void ChapterViewCell::SetupIcons()
{
    missionIcon->SetMission(item.status);
    itemIcon->SetItem(item.status.item);
    povStoryIcon->SetState(item.status.pov);
    completeBonusIcon->SetBonus(item.status);
    // Reparenting precedes the placing below, so each position is set under the icon's final
    // parent.
    ChangeParent(itemIcon->Owner(), itemIcon->IsUnlocked());
    ChangeParent(povStoryIcon->Owner(), povStoryIcon->IsUnlocked());

    // They have different parents, so no row can close the gaps between them.
    Vec2 place = IconMargin;
    // Places run from right to left. With the bonus icon shown at x -14, the item icon goes to
    // -102; with the bonus hidden it takes -14 itself, since an inactive icon uses no width.
    for (const auto& icon :
         {completeBonusIcon->Owner(), itemIcon->Owner(), povStoryIcon->Owner(), missionIcon->Owner()})
    {
        icon->SetAnchoredPosition(place);
        place.x -= icon->IsActive() ? IconWidth : 0;
    }
}

/// What the player has stays in colour, and within reach, on a locked chapter.
void ChapterViewCell::ChangeParent(Ref<SceneObject> icon, bool isUnlocked)
{
    icon->SetParent(isUnlocked ? Owner() : disableTarget);
}

void ChapterViewCell::ChangeSelectStatus()
{
    // Null takes the grey material off again when the cell is filled with an enabled chapter.
    for (const auto& graphic : disableTarget->GetComponentsInChildren<Graphic>())
        graphic->SetMaterial(item.status.isEnabled ? nullptr : disableMaterial);
}

void ChapterViewCell::ShowPrompt(bool isVisible)
{
    // Kept in the item too, because the list finds its prompted chapter by asking the cells.
    item.isPromptVisible = isVisible;
    selectToggle->SetIndex(static_cast<int>(isVisible ? SelectToggle::Active : SelectToggle::Inactive));
}

void ChapterViewCell::StorySelected()
{
    const UserChapterStatus& status = item.status;
    // Left null in collection mode, so a tap there goes straight to the callback.
    const auto scene = status.isCollectionMode ? nullptr : Owner()->GetComponentInParent<StoryListSceneController>();
    const bool choosesRoute = item.isSelectingRoute && !status.IsCommon();
    const bool choosesEpilogue = item.isSelectingEpilogue && status.IsEpilogue();
    if (!scene || (scene->EnablePlayStory() && !choosesRoute && !choosesEpilogue))
        return Invoke(onChapterSelected, status);

    // Reached when reading is not allowed or a choice is due. In the first case the tap ends with
    // the sound; in the second the mission with the choice is opened.
    sound->PlayButtonSE(true);
    if (scene->EnablePlayStory())
        scene->ShowPrepareMission(status);
}

void RouteViewCell::SetRoute(RouteType::Route route)
{
    // In the order of Route. The empty first entry holds the place of Common, which returns before
    // the lookup.
    constexpr std::array keys{"", "STORY_LIST_ROUTE_VIEW_A", "STORY_LIST_ROUTE_VIEW_B", "STORY_LIST_ROUTE_VIEW_COMP"};
    emblemToggle->SetIndex(static_cast<int>(route));
    if (route == RouteType::Route::Common)
        return;
    SetRouteText(language->LocalizeText(keys.at(static_cast<std::size_t>(route))));
    routeText->SetColor(CommonUI::ColorOf(route));
}

std::vector<const char*> RouteViewCell::Emblems()
{
    // The first four follow Route, so a route's number is its index. SetRoute and ShowEnding both
    // depend on this order.
    std::vector<const char*> emblems{"", "story_route_a", "story_route_b", "icon_ranking"};
    for (const CommonUI::EndingLook& look : CommonUI::EndingLooks)
        emblems.push_back(look.emblem);
    return emblems;
}

void RouteViewCell::ShowEnding(CommonUI::Ending ending)
{
    // Comp is the last route, at 3, so the endings start at 4 and the second kind of ending has
    // index 5.
    constexpr int FirstEnding = static_cast<int>(RouteType::Route::Comp) + 1;
    emblemToggle->SetIndex(FirstEnding + static_cast<int>(ending));
    routeText->SetColor(CommonUI::LookOf(ending).color);
}

void RouteViewCell::SetRouteText(std::string name)
{
    routeText->SetText(std::move(name));
}

void RouteViewCell::ChangeOpenClose()
{
    isView = !isView;
    // The mark is turned by 90 degrees while the chapters are folded away.
    foldMark->SetLocalRotation({0, 0, isView ? 0 : 90});
    SetActiveAll(isView);
}

void RouteViewCell::SetActiveAll(bool isActive)
{
    for (const auto& cell : cells)
        cell->SetActive(isActive);
}

}
