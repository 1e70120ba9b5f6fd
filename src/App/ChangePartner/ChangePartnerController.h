/*
 * Declares the scene's controller, the references its layout fills and the state its routines
 * share. ChangePartnerLayout fills the public members, StartUp loads data into the private ones,
 * and the public methods then move between panels. An index named dataIndex is a position in a
 * list, and which list depends on the panel on show.
 */
#pragma once

#include "App/ChangePartner/CharaStrip.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/ChangePartner.h"

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::CommonUI::Prompts
{
class StoreReviewModalController;
}

namespace App::ChangePartner
{

class CharaAllViewController;
class CharaDetailViewController;

namespace Modals
{
class TutorialOutlineModalController;
class TutorialPrologueInductionModalController;
class TutorialSkipModalController;
}

/// Where the player chooses the partner whose story they read, from the love interests of both seasons.
class ChangePartnerController : public Component
{
public:
    using SceneParam = Navigation::ChangePartner::SceneParam;

    enum class Status
    {
        // Goes from Init to InitWait to Main. A start that ends early, through a failed request or
        // a guard, stays in InitWait.
        Init,
        InitWait,
        Main,
        End
    };

    /// The panel that shows.
    enum class MainPanelStatus
    {
        // The values serve as positions in mainPanelToggle, so the order must equal that of the
        // panels in ChangePartnerLayout: TopArea is 0 and FutureCharaDetailArea is 4.
        TopArea,
        CharaListArea,
        CharaDetailArea,
        FutureCharaListArea,
        FutureCharaDetailArea
    };

    // Codes the two lists open on. If one is not listed, the first character takes its place.
    static constexpr char InitSelectCharaCode[] = "2";
    static constexpr char InitSelectFutureCharaCode[] = "102";

    Status CurrentStatus() const { return status; }
    MainPanelStatus Panel() const;
    /// The Future season's on its panels, else the Main one's.
    Ref<CharaDetailViewController> CharaDetailView() const;
    const CharaList& Charas() const { return _charas; }

    void ShowCharaDetail(int dataIndex);
    void ChangeStoryType(const std::string& pairCharaCd);
    // dataIndex is a page number; it is kept until the story ends and then opens the same page
    // again.
    void ReadOutlineStory(std::string ticketCode, int dataIndex);
    void ChangeTopArea();
    void OnChangeCharaListArea();
    void OnChangeFutureCharaListArea();
    void ChangeCharaDetailArea();
    void ChangeFutureCharaDetailArea();
    void ShowDetailBackScene();
    void ShowFutureDetailBackScene();
    void ReloadCharaDetail(int dataIndex);
    void ShowHelpModal();
    void OnTouchEndTutorialSkipButton();

    Ref<CommonUI::SwitchToggle> mainPanelToggle;
    Ref<CharaAllViewController> charaAllView;
    Ref<CharaAllViewController> futureCharaAllView;
    Ref<CharaDetailViewController> charaDetailView;
    Ref<CharaDetailViewController> futureCharaDetailView;
    // Each holds a left and a right arrow as one object, so one SetActive call covers the pair.
    Ref<SceneObject> _arrows;
    Ref<SceneObject> _futureArrows;
    Ref<CommonButton> storyTypeChangeButton;
    Ref<Modals::TutorialSkipModalController> tutorialSkipModal;
    Ref<Modals::TutorialOutlineModalController> tutorialOutlineModal;
    Ref<Modals::TutorialPrologueInductionModalController> tutorialPrologueInductionModal;
    Ref<CommonUI::Prompts::StoreReviewModalController> storeReviewModal;
    // A template: each outline story plays in a fresh instance.
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct PanelHeader
    {
        // Only a view of the text, so the key must outlive the call; the callers pass literals.
        std::string_view titleKey;
        bool backButton;
        Action back;
        bool help;
    };

    Routine StartUp();
    bool StopsForGuard();
    /// Fills the season's list of the master's `type`.
    Routine BuildList(std::string type);
    Routine OpenDetail(int dataIndex);
    Routine LazyLoad();
    Routine LoadDetailPictures(CharaList list, Ref<CharaDetailViewController> view);
    Routine ShowStoreReview();
    void OnStoreReviewAnswered(bool isAccepted);
    void ShowTutorialStart();
    void ShowOutline();
    void SetUpInitialHeader();
    void SetUpHeader(const PanelHeader& panel);
    void SetPanel(MainPanelStatus panel);
    void OnOutlineStoryEnded(int dataIndex);
    void OnCaution(std::string_view messageKey);
    void OnBack();

    Inject<AppSceneManager> sceneManager;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;
    Inject<TextModalController> textModal;
    Inject<VestraAppManager> app;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    Status status = Status::Init;
    // Taken from the user response, apart from userStatus.tutorial_id, which the first header and
    // the opening panel also go by.
    bool _isInTutorial = false;
    SceneParam param;
    CharaList _charas;
    CharaList _futureCharas;
    // The released part of _futureCharas, in the same order and with shared objects. Future page
    // numbers count in this list.
    CharaList _futureCharasDetail;
    std::vector<TexturePtr> _selectImages;
    int initSelectCharaIndex = 0;
    int initSelectFutureCharaIndex = 0;
    Api::CardMst cardMst;
    Api::PresentMst presentMst;
    Api::CharaMst charaMst;
    Api::StoryStatus storyStatus;
    Api::UserStatus userStatus;
    Api::CharaListSelected charaListSelected;
    std::int64_t now = 0;
};

Node ChangePartnerLayout(ChangePartnerController& c);

}
