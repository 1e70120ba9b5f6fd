/*
 * Declares the page of one partner, the bonus icon used on it, the item of the partner grid and
 * the data a page is filled from. The controller supplies a PageData, and SetupCell spreads it
 * over the widgets that the layout has put into the public Refs. The grid item has no logic and
 * only gives access to its widgets. Bonus icons get their values from the page through SetupIcon.
 */
#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Common/Events/ScenarioEventBaseManager.h"
#include "App/Common/ResourceDataRequest/Package.h"

#include <optional>

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::Common::Chrome
{
class FooterController;
class HeaderController;
}

namespace App::CommonUI
{
class CharacterViewController;
class SwitchToggle;
}

namespace App::CommonUI::ItemDetail
{
class ItemDetailModalController;
}

namespace Vestra::CommonUI
{
class GaussianBlur;
}

namespace App::ScenarioEvent
{

/// One end bonus of a partner's page.
class ScenarioEventChangePartnerBonusIcon : public Component
{
public:
    using EndingIconType = Common::Events::ScenarioEventBaseManager::EndingIconType;

    // An empty clickAction is allowed and leaves the icon without a reaction to taps.
    void SetupIcon(const std::string& endName, EndingIconType type, bool isClear, TexturePtr texture,
                   Action clickAction, bool isStoryIcon);

    Ref<CommonText> endNameText;
    // Holds the badge looks in the order of EndingIconType; SetupIcon selects one by number.
    Ref<CommonUI::SwitchToggle> bgToggle;
    Ref<SceneObject> clearObject;
    Ref<RawImage> itemIcon;
    Ref<CommonButton> buttonItem;
    Ref<SceneObject> storyIconObject;
};

/// One partner of a partner event's grid.
class ScenarioEventChangePartnerCharaListItem : public Component
{
public:
    Ref<CommonButton> Button;
    Ref<RawImage> Thumbnail;
    Ref<SceneObject> SelectIcon;
    Ref<SceneObject> ClearIcon;
    Ref<CommonText> PointText;
};

/// One partner's page: the partner or the versus pair, the route, a preview, the end bonuses and the outline story.
class ScenarioEventCharaDetailGridViewCell : public Component
{
public:
    using Bonus = Common::Events::ScenarioEventBaseManager::Bonus;
    using EventType = Common::Api::EventMst::ScenarioEvent::EventType;

    struct LocalizeKey
    {
        static constexpr char RouteName[] = "SCENARIO_EVENT_MYPAGE_ROUTE_NAME";
    };

    // A plain copy of what one page needs, so a page that is still loading does not depend on the
    // list it came from.
    struct ScenarioEventCharaDetailGridViewCellData
    {
        std::string CharaCd;
        // Compared with the user's status to mark the chosen partner, while CharaCd above selects
        // the figure to draw. A versus page is marked by EventRouteCd instead.
        std::string EventCharaCd;
        std::string EventRouteCd;
        // B stands before A here, so fill these by name; values given by position would swap the
        // first two bonuses.
        std::optional<Bonus> BPresentItemInfo;
        std::optional<Bonus> APresentItemInfo;
        std::optional<Bonus> CPresentItemInfo;
        std::string Preview;
        std::string RouteTitle;
        // Empty means that the event's my page image is used as background.
        std::string BgCd;
        // Empty hides the outline button.
        std::string PrologueTicketCd;
        EventType Type = EventType::Normal;
    };

    static const std::vector<Package>& GetPackageList();
    static bool IsStoryIcon(const Common::Api::CardMst& cardMst, const Common::Api::EventReward& item);

    // Must run as a coroutine to its end before the page is complete, since it waits for figures
    // and images on the way. The masters must not be null as soon as there is a bonus to show.
    Routine SetupCell(ScenarioEventCharaDetailGridViewCellData data,
                      std::optional<Common::Api::EventStoryList> eventStoryList,
                      Common::Events::BonusMastersPtr masters);
    void ReadOutlineStory(std::string ticketCd);
    void OnEndOfPlayStory();

    // This and versusEventObject exclude each other: ShowCharacters turns one on and the other off
    // for the types it draws.
    Ref<SceneObject> normalEventObject;
    Ref<SceneObject> versusEventObject;
    Ref<RawImage> bgImage;
    // Lies over bgImage and is switched off when the background is not a story background.
    Ref<Vestra::CommonUI::GaussianBlur> bgBlur;
    Ref<CommonUI::CharacterViewController> characterViewController;
    Ref<CommonUI::CharacterViewController> versusLeftCharacterViewController;
    Ref<CommonUI::CharacterViewController> versusRightCharacterViewController;
    Ref<CommonText> characterInfo;
    Ref<CommonText> routeNameText;
    Ref<SceneObject> selectIcon;
    Ref<CommonButton> peepingButton;
    // A template from which ReadOutlineStory makes a player, not a player that is already running.
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;
    // The order counts: the entries belong to the routes A, B and C by index.
    std::vector<Ref<ScenarioEventChangePartnerBonusIcon>> listScenarioEventChangePartnerBonusIcon;
    Ref<SceneObject> clearBonusBg;
    // Not filled by PageLayout, so it has to be handed to the page before a bonus icon can open
    // its detail.
    Ref<CommonUI::ItemDetail::ItemDetailModalController> itemDetailModal;

private:
    // The private routines take their arguments by value for the same reason as SetupCell: they
    // suspend, and the caller's objects need not last that long.
    Routine ShowCharacters(ScenarioEventCharaDetailGridViewCellData data);
    Routine SetupBonusIcon(Ref<ScenarioEventChangePartnerBonusIcon> icon, Bonus bonus, std::string eventRouteCd,
                           Common::Api::EventStoryList::Route route,
                           std::optional<Common::Api::EventStoryList> eventStoryList,
                           Common::Events::BonusMastersPtr masters);
    Routine LoadBackground(ScenarioEventCharaDetailGridViewCellData data);

    Inject<PackageDataManager> packages;
    Inject<Common::Events::CommonEventManager> events;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;
};

using PageData = ScenarioEventCharaDetailGridViewCell::ScenarioEventCharaDetailGridViewCellData;

}
