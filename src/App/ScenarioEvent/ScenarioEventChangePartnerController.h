/*
 * Holds the state and operations of the screen on which the partner of a story event is chosen.
 * OnStart launches the Initialize coroutine, and the public Refs are the widgets that
 * ScenarioEventChangePartnerLayout fills while it builds the view. The screen has two areas, a
 * grid of partners and a carousel of detail pages, and BuildPageData yields the data a page is
 * filled from. The event route code ties a page to the choose buttons and to the change request.
 */
#pragma once

#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Api/Response/Ranking.h"
#include "App/Common/Events/EventBonus.h"
#include "App/Navigation/ScenarioEvent.h"
#include "App/ScenarioEvent/ScenarioEventCharaDetailGridViewCell.h"

#include <optional>

namespace App::CommonUI
{
class EventCarouselController;
class ScenarioEventStoryProgressModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::ScenarioEvent
{

/// The partners' strip.
using ScenarioEventCharaViewController = CommonUI::EventCarouselController;

class ScenarioEventChangePartnerConfirmModalController;
class ScenarioEventGuideModalController;

/// Where the player chooses the partner of a story event of any kind and type, and with the partner the route.
class ScenarioEventChangePartnerController : public Component
{
public:
    using SceneParam = Navigation::ScenarioEventChangePartner::SceneParam;
    using EventChara = Common::Api::EventMst::ScenarioEvent::EventChara;

    struct LocalizeKey
    {
        static constexpr char PeriodUntilAt[] = "SCENARIO_EVENT_MYPAGE_PERIOD_UNTIL_AT";
        static constexpr char PeriodEndAt[] = "SCENARIO_EVENT_MYPAGE_PERIOD_END_AT";
        static constexpr char Title[] = "SCENARIO_EVENT_CHANGE_PARTNER_TITLE";
    };

    /// The partner grid of a partner event.
    struct CellSize
    {
        float GridLayoutX, GridLayoutY, PivotX, PivotY;
    };
    // The sizes repeat the numbers the list item templates are built with in the layout, 176 by
    // 312 here and 249 by 441 for the large cell, so a change on one side needs the same change on
    // the other.
    static constexpr CellSize NormalCellSize{176, 312, 0, 1};
    static constexpr CellSize LargeCellSize{249, 441, 0, 0.5f};

    static constexpr char SweetEnd[] = "seb";
    static constexpr char PremierEnd[] = "peb";
    static constexpr char SecretEnd[] = "sceb";

    /// Both choose buttons answer for the route on show.
    void SetupButton(const std::string& routeCd);
    void OnHelpButton();
    // The partner comes by value because a coroutine keeps such a parameter in its own frame; a
    // reference could dangle once the routine has suspended.
    Routine OnSelectButton(EventChara chara);
    void ChangePartnerRequest(std::string routeCd);
    Routine ShowGuideModal(Action closeEndAction);

    std::vector<PageData> BuildPageData() const;
    /// Shows that route's page and keeps the strip there.
    void SetPageByEventRouteCd(const std::string& eventRouteCd);

    Ref<CommonButton> selectButton;
    Ref<CommonButton> vsSelectButton;
    Ref<CommonButton> progressCheckButton;
    Ref<RawImage> logoImage;
    Ref<CommonText> eventEndDateTimeText;
    Ref<SceneObject> eventEndDateObject;
    Ref<ScenarioEventCharaViewController> charaViewController;
    Ref<ScenarioEventChangePartnerConfirmModalController> changePartnerConfirmModalController;
    Ref<ScenarioEventGuideModalController> guideModalController;
    Ref<CommonUI::ScenarioEventStoryProgressModalController> storyProgressModalController;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;
    /// One for all the pages: a dialog inside a page would vanish with it when the carousel turns.
    Ref<CommonUI::ItemDetail::ItemDetailModalController> itemDetailModal;
    // Both areas lie in one Stack and cover the same space. The layout starts with this one hidden
    // and the detail area visible.
    Ref<SceneObject> charaListArea;
    Ref<SceneObject> charaDetailArea;
    // Templates, not visible items: the grid is filled with copies of one or the other, depending
    // on the cell size in use.
    Ref<ScenarioEventChangePartnerCharaListItem> selectItemBase;
    Ref<ScenarioEventChangePartnerCharaListItem> selectLargeItemBase;
    Ref<SceneObject> selectItemParent;
    Ref<SceneObject> selectLargeItemParent;
    std::vector<Ref<SceneObject>> arrows;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    void SetHeader(bool onGrid);
    void SetBackKey();
    Routine BuildPartnerGrid();
    void OpenPartnerPage(std::string eventRouteCd);
    void ReturnToGrid();
    Routine ChangePartner(std::string routeCd);
    void ShowEndDate();
    const EventChara* CharaOfActivePage() const;

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<TextModalController> textModal;
    Inject<Common::Events::CommonEventManager> events;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    SceneParam param;
    // The page cell names packages of its own in GetPackageList; TextureStoryBg and TextureAvatar
    // stand in both lists.
    std::vector<Package> packageList{Package::TextureStoryBg, Package::TextureChara, Package::TextureAvatar,
                                     Package::VoiceStory};
    bool isEventActive = false;
    bool isFirstVisit = false;
    // A page that is given an empty list marks no end as cleared.
    std::optional<Common::Api::EventStoryList> eventStoryList;
    std::optional<Common::Api::EventRankingPartnerStatus> partnerStatus;
    // A page reads the masters without a null check, so they must be loaded before the first page
    // is filled.
    Common::Events::BonusMastersPtr masters;
    std::vector<PageData> pages;
};

// Writes the widgets into the public Refs of c as it builds, so those fields are of no use before
// it has run.
Node ScenarioEventChangePartnerLayout(ScenarioEventChangePartnerController& c);

}
