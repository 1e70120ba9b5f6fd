/*
 * Declares the still gallery controller, its widget references and the data it keeps between taps.
 * The layout function fills the public references, and OnStart launches Initialize as a routine
 * that uses them. The private routines take strings and records by value because they run on
 * across awaits.
 */
#pragma once

#include "App/Collection/ThumbnaillSelectItem.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Still.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace Engine
{
// Only a Ref to it is held here, so the source file that uses the grid includes the full
// definition.
class GridLayoutGroup;
}

namespace App::Collection
{

// Declared ahead for the same reason; code that shows or builds the modal includes its header.
class UnAcquiredStillModalController;

/// The stills that are offered now, owned ones in colour; an owned one opens full screen.
class CollectionStillSceneController : public Component
{
public:
    enum class Status
    {
        None,
        Initalize,
        Select,
        ReadWait,
        Detail,
        End
    };

    /// Those still offered at that time, of one character or of the common entry, by `order_no`.
    static std::vector<Api::StillMst::Still> SelectStills(const Api::StillMst& stillMst, const Api::CharaMst& charaMst,
                                                          std::string_view charaCd, std::int64_t now);

    // Two handlers without arguments, so that each filter button can be bound directly to its own
    // mode.
    void OnClickFilterAllButton() { OnClickFilter(false); }
    void OnClickFilterAcquiredButton() { OnClickFilter(true); }
    void OnClickSelectButton(const std::string& stillCd);
    void OnClickDetailUISwitch();
    void OnReturnFromDetail();

    // Height of the gap above the panel. The layout starts with the character value and Initialize
    // picks one of the two by character code.
    static constexpr float charaModeTopPosition = 470;
    static constexpr float commonModeTopPosition = 150;

    Status currentStatus = Status::None;
    // Whether the header and description are showing in the detail view; it has no bearing on the
    // gallery.
    bool isShowUi = true;

    Ref<SceneObject> mainPanelTransform;
    // Template for the cells, kept inactive by Initialize and copied by AddCell.
    Ref<ThumbnaillSelectItem> selectItemBase;
    Ref<SceneObject> selectItemParent;
    Ref<ScrollRect> scrollRect;
    Ref<GridLayoutGroup> gridLayoutGroup;
    Ref<CommonButton> filterAllButton;
    Ref<CommonButton> filterAcquiredButton;
    Ref<SceneObject> noAcquiredObject;
    Ref<CommonText> countText;
    Ref<SceneObject> stillDetailViewObject;
    Ref<RawImage> stillDetailImage;
    Ref<SceneObject> stillDetailDescriptionObject;
    Ref<CommonText> stillDetailDescriptionText;
    Ref<CommonButton> stillDetailUISwitchButton;
    Ref<RawImage> nameTagImage;
    Ref<UnAcquiredStillModalController> unAcquiredStillModal;
    Ref<CharacterViewController> characterViewController;
    Ref<SelectCharaBg> selectCharaBg;

protected:
    void OnCreated() override;
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    // Ends after the thumbnail load, when the cell has been added to selectItemList.
    Routine AddCell(Api::StillMst::Still still, std::vector<Api::StillList::StillInfo> owned);
    Routine ShowScreen();
    void OnClickFilter(bool isAcquiredOnly);
    void SetupHeader();
    Routine ShowDetail(std::string stillCd);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    std::string charaCd;
    // Cells in display order with their acquired and read flags; the order has to match the grid
    // for the opening scroll position.
    ThumbnailGallery selectItemList;
    // Filled by Initialize before any cell exists, and searched by still code on each accepted
    // tap.
    Api::StillMst stillMst;
    // Copy of the still opened last, so the description toggle needs no new lookup.
    Api::StillMst::Still showDetailStillMst;
};

Node CollectionStillLayout(CollectionStillSceneController& c);

}
