/*
 * Declares the controller of the panel mission scene and the two filters that pick its boards from
 * the master data. OnStart launches Initialize, which fills both views through the other private
 * routines; SelectPage then serves that routine as well as the tab clicks. The views reach the
 * item dialog, the event icon and the master tables through this controller.
 */
#pragma once

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/PanelChallenge/PanelChallengeViews.h"

namespace App::PanelChallenge
{

using Common::ResourceDataRequest::Package;

/// The running event boards, latest start first: both ends of the period count.
std::vector<Board> EventBoards(const Api::PanelChallengeMst& master, std::int64_t now);
// Takes no time, so a normal board is listed whether or not its period is running.
std::vector<Board> NormalBoards(const Api::PanelChallengeMst& master);

/// The panel missions: normal boards on one tab, the running event boards on the other.
class PanelChallengeSceneController : public Component
{
public:
    enum class TabType
    {
        Normal,
        Event
    };

    void SelectPage(TabType tab, int pageIndex);
    // A tab click starts again at the first board, even if another page was open before.
    void OnClickNormalTab() { SelectPage(TabType::Normal, 0); }
    void OnClickEventTab() { SelectPage(TabType::Event, 0); }
    void OnHelpButton();
    void PlayGetBonusVoice();

    // Refers to the member itself, so a pointer taken from it is good only while this controller
    // lives.
    const PanelChallengeDatabase& Database() const { return database; }
    TexturePtr CollectItemThumbnailTexture;

    Ref<PanelChallengeTopView> normalPanelViewController;
    Ref<PanelChallengeTopView> eventPanelViewController;
    Ref<CommonButton> normalTabButton;
    Ref<CommonButton> eventTabButton;
    Ref<BasicWebViewModalController> webViewModal;
    Ref<ItemDetailModalController> itemDetailModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    Routine BuildBoards();
    // These routines take their arguments by value: while a coroutine is suspended, it must not
    // depend on the caller's objects.
    Routine SetupBoard(Board board, Ref<PanelChallengeTopView> view);
    Routine PrepareCompleteItem(Api::PanelChallengeMst::PresentInfo present, std::shared_ptr<CompleteItemInfo> info);

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<HeaderController> header;
    Inject<FooterController> footer;

    // Empty until BuildBoards fills it, which happens before the first board is set up.
    PanelChallengeDatabase database;
    std::vector<Package> usePackageList;
};

Node PanelChallengeLayout(PanelChallengeSceneController& c);

}
