#pragma once

#include "App/Common/Events/StoryEventKinds.h"
#include "App/EventBonusList/EventBonusListBase.h"

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::CommonUI
{
class ToggleButtonGroup;
}

namespace App::CommonUI::SlideShow
{
class ImageSlideShowView;
}

namespace App::EventBonusList
{

/// The pickup pictures and the sample avatars, each none when the event has no such folder.
struct PickupPictures
{
    std::optional<std::vector<TexturePtr>> pickups;
    std::optional<std::vector<TexturePtr>> avatars;
};

/// What tells the collect and the party events' bonus lists apart.
struct ItemEventBonusListKind
{
    const char* titleKey;
    const char* lastTabKey;
    RewardCellKeys cellKeys;
    /// Cells far out of view keep their contents hidden.
    bool hidesOutsideBand;
    Package eventPackage;
    std::vector<Package> packages;
    /// The event that the manager holds; empty when none has been requested.
    std::string (*currentEventCd)();
    /// The manager's status request.
    Routine (*requestStatus)(std::string eventCd);
    bool (*isEventKnown)();
    void (*showEventEnded)();
    Common::Events::StartedRequest (*requestBonusList)(const std::string& eventCd);
    ItemEventTabs (*tabs)(const ApiRequestManager& api, LanguageManager& language);
    Routine (*loadPickups)(std::function<void(PickupPictures)> callback, std::string eventCd);
    void (*playBgm)();
};

extern const ItemEventBonusListKind CollectEventBonusList;
extern const ItemEventBonusListKind PartyEventBonusList;

/// The rewards of the running collect or party event in four tabs: pickup, story, avatar, and the event's own last
/// tab (collection or party points), all built before the screen shows.
class EventBonusListController : public EventBonusListBase
{
public:
    static constexpr char SlideShowFolder[] = "sample_pickups";

    void OnClickTabPickupButton() { SelectTab(0); }
    void OnClickTabStoryBonusButton() { SelectTab(1); }
    void OnClickTabAvatarBonusButton() { SelectTab(2); }
    void OnClickTabLastBonusButton() { SelectTab(3); }
    void TabSelectExec();
    void OnBackButton();

    /// With H the content's height and V the viewport's, the position that shows the row's top at the view's top.
    static float VerticalPositionFor(float contentHeight, float viewHeight, float rowTop);

    const ItemEventBonusListKind* kind = &CollectEventBonusList;

    Ref<CommonUI::SlideShow::ImageSlideShowView> pickupImageSlideShowView;
    Ref<CommonUI::SlideShow::ImageSlideShowView> avatarImageSlideShowView;
    /// The slideshows with their frames.
    Ref<SceneObject> pickupSlideFrame, avatarSlideFrame;
    Ref<CommonUI::ToggleButtonGroup> tagTypeGroup;
    Ref<SceneObject> pickupContent, storyBonusContent, avatarBonusContent, lastBonusContent;
    Ref<ScrollRect> scrollRect;
    Ref<EventBonusListRootCell> clearBonusCellBase, rankingBonusCellBase, bonusCellBase;
    Ref<SceneObject> storyCategory, avatarCategory;
    Ref<CommonButton> tabPickupButton, tabStoryBonusButton, tabAvatarBonusButton, tabLastBonusButton;

protected:
    void OnStart() override { StartRoutine(Init()); }

private:
    Routine Init();
    Routine BuildTab(Ref<SceneObject> content, Ref<SceneObject> category, std::vector<BonusRow> rows,
                     std::size_t categoryAt, bool keepsReached);
    Ref<EventBonusListRootCell> TemplateOf(RowKind rowKind) const;
    void SelectTab(int index);
    void SetVerticalNormalizedPosition(const Ref<SceneObject>& row);

    Inject<AppSceneManager> sceneManager;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    std::vector<Ref<SceneObject>> tabContentObjectList;
    ItemEventTabs tabs;
    /// The last row of the last tab that the player has reached.
    Ref<SceneObject> lastReachedRow;
};

Node EventBonusListLayout(EventBonusListController& c, const ItemEventBonusListKind* kind);

}
