/*
 * Runs the partner selection scene from its first frame to its teardown. The first frame starts
 * StartUp, which loads the packages, requests the master and user data, builds the Main and Future
 * lists and picks the opening panel. LazyLoad then fetches the remaining pictures and gives each
 * detail view its data, which OpenDetail waits for before it turns to a page. The panel held by
 * mainPanelToggle is the shared state: it decides which season's view and list an index belongs
 * to, so the order of panel changes and page calls matters.
 */
#include "App/ChangePartner/ChangePartnerController.h"

#include "App/ChangePartner/CharaAllViewController.h"
#include "App/ChangePartner/CharaDetailViewController.h"
#include "App/ChangePartner/TutorialModals.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/CharaRequests.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Prompts/StoreReviewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/MyPage.h"
#include "Platform/Browser.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"
#include "Vestra/User/UserConfig.h"

#include <charconv>

namespace App::ChangePartner
{

using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageTextureChara;
using Common::ResourceDataRequest::PackageTextureCharaSelection;
using Common::ResourceDataRequest::PackageVoiceCommon;
using Common::ResourceDataRequest::PackageVoiceStory;
using CommonUI::Prompts::StoreReviewModalController;

namespace
{

// StartUp loads this list, ReadOutlineStory takes it out of the unload queue and OnDestroyed
// unloads it, so a package added here is covered by all three steps.
const std::vector<Package> _usePackageList{Package::TextureChara, Package::TextureCharaSelection, Package::VoiceStory,
                                           Package::VoiceCommon,  Package::TextureTutorial,       Package::TextureCard};

// Compared with userStatus.tutorial_id: 1099 opens the outline at once, 1100 shows the skip modal
// first, and 9999 counts as finished.
constexpr int TutorialPrologueEndId = 1099;
constexpr int TutorialPrologueSkipId = 1100;
constexpr int TutorialEndId = 9999;
constexpr char Bgm[] = "1002";

// Reads the leading digits of a code. The error result is ignored, so a code without digits, or
// one too large for 64 bits, leaves the number at 0. Compared as numbers 2 sorts before 102, while
// as text 102 would come first.
std::int64_t CodeNumber(const std::string& code)
{
    std::int64_t number = 0;
    std::from_chars(code.data(), code.data() + code.size(), number);
    return number;
}

// Gives the index of the first match or -1. StartUp clamps -1 to 0; the other callers treat it as
// not found.
int PositionOf(const CharaList& list, std::string_view code)
{
    const auto found = std::ranges::find_if(list, [code](const CharaPtr& chara) { return chara->CharaCode == code; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// A texture target that keeps what arrives.
auto Into(TexturePtr& slot)
{
    // Holds a reference, so the slot must outlive the load. Callers here pass a local of the
    // waiting coroutine or a field of a character which that coroutine keeps alive.
    return [&slot](TexturePtr texture) { slot = std::move(texture); };
}

}

ChangePartnerController::MainPanelStatus ChangePartnerController::Panel() const
{
    // The cast works only while the enum's order equals the order of the panels handed to Switch
    // in ChangePartnerLayout.
    return static_cast<MainPanelStatus>(mainPanelToggle->Index());
}

Ref<CharaDetailViewController> ChangePartnerController::CharaDetailView() const
{
    const MainPanelStatus panel = Panel();
    return panel == MainPanelStatus::FutureCharaListArea || panel == MainPanelStatus::FutureCharaDetailArea
               ? futureCharaDetailView
               : charaDetailView;
}

void ChangePartnerController::OnStart()
{
    ui->FadeOut();
    status = Status::Init;
}

void ChangePartnerController::OnFrame()
{
    // StartUp sets InitWait as its first step, so later frames do not start it again.
    if (status == Status::Init)
        StartRoutine(StartUp());
}

void ChangePartnerController::OnDestroyed()
{
    packages->UnloadPackage(_usePackageList, /*isQueue=*/true);
    sound->RemoveAllCueSheet();
}

Routine ChangePartnerController::StartUp()
{
    status = Status::InitWait;
    ui->InputNG();
    co_await sceneManager->UnloadScenes();
    co_await packages->LoadPackageCoroutine(_usePackageList, {.isAutoUnload = true});

    Api::ChangePartnerTopRequest request;
    co_await request.Request();
    co_await Until([this] { return packages->IsCompleted(); });
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    // StopsForGuard, BuildList and the header code read these members, so they must be filled
    // before any of those run. The single timestamp makes both seasons judge story release at the
    // same moment.
    cardMst = api->Get<Api::CardMst>();
    presentMst = api->Get<Api::PresentMst>();
    charaMst = api->Get<Api::CharaMst>();
    storyStatus = api->Get<Api::StoryStatus>();
    charaListSelected = api->Get<Api::CharaListSelected>();
    userStatus = api->Get<Api::UserStatus>();
    now = api->Timestamp();
    packages->AddVoicesToCueSheet<PackageVoiceStory>("VOICE_STORY");
    packages->AddVoicesToCueSheet<PackageVoiceCommon>("VOICE_COMMON");

    // Stopping here leaves the lists empty and the status at InitWait; the notice's callback goes
    // back.
    if (StopsForGuard())
        co_return;

    _isInTutorial = api->UserResponse() && api->UserResponse()->IsInTutorial();
    co_await BuildList(Api::CharaMst::CharaType::Main);
    initSelectCharaIndex = std::max(PositionOf(_charas, InitSelectCharaCode), 0);
    charaAllView->SetData(_charas);
    charaAllView->ShowChara(initSelectCharaIndex);

    co_await BuildList(Api::CharaMst::CharaType::Future);
    // The detail list shares its character objects with _futureCharas, so a picture loaded through
    // one is seen through the other. Only the positions differ, and ReloadCharaDetail translates
    // them.
    std::ranges::copy_if(_futureCharas, std::back_inserter(_futureCharasDetail),
                         [](const CharaPtr& chara) { return chara->IsStoryRelease; });
    initSelectFutureCharaIndex = std::max(PositionOf(_futureCharas, InitSelectFutureCharaCode), 0);
    futureCharaAllView->SetData(_futureCharas);
    futureCharaAllView->ShowChara(initSelectFutureCharaIndex);

    ShowTutorialStart();

    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    sound->PlayBgm(Bgm);
    SetUpInitialHeader();
    // Tested after SetUpInitialHeader, which outside the tutorial empties a code it cannot place.
    // A code that opened a detail page is still set, so that page is not replaced here.
    if (param.charaCd.empty())
    {
        if (userStatus.tutorial_id == TutorialEndId)
            ChangeTopArea();
        else
            OnChangeCharaListArea();
    }

    _arrows->SetActive(false);
    _futureArrows->SetActive(false);

    if (param.isStoreReviewShow)
        co_await ShowStoreReview();

    // Started on its own rather than awaited, so the scene reaches Main while pictures still load.
    // A detail page chosen by the scene argument is waiting in OpenDetail for the data this
    // routine delivers.
    StartRoutine(LazyLoad());
    status = Status::Main;
}

// True means a notice is already up and StartUp has to end. The suspended story is tested first,
// so one notice appears even if both conditions hold.
bool ChangePartnerController::StopsForGuard()
{
    if (Vestra::Story::Corvalis::TicketProgression::IsStorySuspended())
    {
        OnCaution("CHARA_CHANGE_HAS_SUSPEND_MESSAGE");
        return true;
    }
    if (userStatus.IsEpilogUnreadFlg())
    {
        OnCaution("CHARA_CHANGE_EPILOGUE_UNREAD_MESSAGE");
        return true;
    }
    return false;
}

void ChangePartnerController::OnCaution(std::string_view messageKey)
{
    ui->HideLoadingDisplay();
    textModal->ShowMessage(ModalSize::Small, language->LocalizeText("CAUTION_TITLE"),
                           language->LocalizeText(messageKey), Guard(this, [this] { header->DefaultBack(); }));
    // Undoes the InputNG from StartUp, which returns right after this and would otherwise leave
    // input off under the notice.
    ui->InputOK();
}

// Appends without clearing, so a second run for one season would double its list. The type is
// taken by value because the coroutine still needs it after suspending, when a caller's temporary
// could be gone.
Routine ChangePartnerController::BuildList(std::string type)
{
    CharaList& list = type == Api::CharaMst::CharaType::Future ? _futureCharas : _charas;
    std::vector<const Api::CharaMst::Chara*> records;
    for (const auto& chara : charaMst.chara_mst_list)
    {
        if (chara.type == type)
            records.push_back(&chara);
    }
    std::ranges::stable_sort(records, {}, [](const auto* chara) { return CodeNumber(chara->chara_cd); });

    const auto selection = packages->FindPackage<PackageTextureCharaSelection>();
    const auto cards = packages->FindPackage<PackageTextureCard>();
    for (const Api::CharaMst::Chara* record : records)
    {
        const std::string code = record->chara_cd;
        const auto* entry = storyStatus.GetByCharaCd(code);
        // A character without a story status gets a default one. This local hides the controller's
        // own status inside the loop.
        const Api::StoryStatus::CharaInfo status = entry ? *entry : Api::StoryStatus::CharaInfo{};
        auto chara = std::make_shared<Models::Chara>(Models::Chara::Make(*record, status, now));

        TexturePtr select;
        if (selection)
            co_await selection->LoadTexture(Into(select), PackageTextureCharaSelection::GetChoiceThumPath(code));
        // Pushed even when there is no picture, so back() further down is this character's entry
        // and not the one before.
        _selectImages.push_back(select);

        const auto present = std::ranges::find(presentMst.present_mst_list, status.partner_card_present_cd,
                                               &Api::PresentMst::Present::present_cd);
        // The card is reached in two steps, from the status to a present and from the present to
        // its card. The tests run from left to right, so present is dereferenced only once it is
        // known not to be the end.
        const auto* card = !status.partner_card_present_cd.empty() && present != presentMst.present_mst_list.end() &&
                                   !present->card_cd.empty()
                               ? cardMst.GetByCardCd(present->card_cd)
                               : nullptr;
        if (card && cards)
        {
            chara->CardRarity = card->rarity;
            chara->CardName = card->name;
            co_await cards->LoadThumbnail(Into(chara->CardThumnail), card->card_cd);
        }

        chara->IsNew = record->NewDispFlg() && std::ranges::find(charaListSelected.chara_cd_list, code) ==
                                                   charaListSelected.chara_cd_list.end();
        const std::string pair = charaMst.GetPairCharaCd(code);
        // The pair is recorded only if its own story is released at this moment; otherwise the
        // code found above is dropped.
        if (!pair.empty() && charaMst.IsStoryRelease(pair, now))
        {
            chara->PairCharaCd = pair;
            if (selection)
                co_await selection->LoadTexture(Into(chara->StoryTypeChangeButtonTexture),
                                                PackageTextureCharaSelection::GetStoryTypeChangeButtonImagePath(code));
        }
        chara->SelectTexture = _selectImages.back();
        list.push_back(std::move(chara));
    }
    // Polls until each character reports its list pictures loaded; an empty list passes at once.
    co_await Until([this, type] {
        const CharaList& built = type == Api::CharaMst::CharaType::Future ? _futureCharas : _charas;
        return std::ranges::all_of(built, [](const CharaPtr& chara) { return chara->IsLoadedListResource(); });
    });
}

// Both cases end at the outline, 1099 directly and 1100 through the button of the skip modal.
// Other ids show nothing here.
void ChangePartnerController::ShowTutorialStart()
{
    if (userStatus.tutorial_id == TutorialPrologueEndId)
    {
        ShowOutline();
    }
    else if (userStatus.tutorial_id == TutorialPrologueSkipId)
    {
        tutorialSkipModal->SetupBegin();
        tutorialSkipModal->SetupViewContent();
        tutorialSkipModal->SetupButton(Bind(this, &ChangePartnerController::OnTouchEndTutorialSkipButton));
        tutorialSkipModal->Show();
    }
}

void ChangePartnerController::ShowOutline()
{
    tutorialOutlineModal->SetupToShow(
        Guard(this, [this] { app->SetBackKeyEvent(Guard(this, [this] { textModal->ShowGoTitle(); })); }));
}

void ChangePartnerController::OnTouchEndTutorialSkipButton()
{
    // The outline is handed to Close as its callback rather than opened beside the skip modal.
    tutorialSkipModal->Close(Bind(this, &ChangePartnerController::ShowOutline));
}

// Headers and panels

void ChangePartnerController::OnBack()
{
    if (param.isSpecialBackButton)
        header->DefaultBack();
    else
        Navigation::MyPage::ChangeScene();
}

void ChangePartnerController::SetUpInitialHeader()
{
    const bool isFinished = userStatus.tutorial_id == TutorialEndId;
    ui->ShowHeaderFooter();
    Common::Chrome::HeaderOptions options{.backButton = isFinished, .menuButton = isFinished};
    if (isFinished)
        options.backButtonCb = Bind(this, &ChangePartnerController::OnBack);
    options.helpCb = Bind(this, &ChangePartnerController::ShowHelpModal);
    header->SetUpHeaderUI(language->LocalizeText("CHANGE_PARTNER_TITLE"), std::move(options));
    footer->SetUp(FooterTab::None);

    // Main is searched first and Future only if that fails, so at most one index is 0 or more.
    // With Main codes 1, 2 and 3, the code 2 gives detailIndex 1 and leaves futureIndex at -1. A
    // Future character is found only if its story is released, and in the tutorial both stay -1.
    const int detailIndex = param.charaCd.empty() || _isInTutorial ? -1 : PositionOf(_charas, param.charaCd);
    const int futureIndex = param.charaCd.empty() || _isInTutorial || detailIndex >= 0
                                ? -1
                                : PositionOf(_futureCharasDetail, param.charaCd);
    if (detailIndex >= 0)
    {
        // The panel must change before OpenDetail starts, because that routine picks its view, and
        // the meaning of the index, from the current panel.
        ChangeCharaDetailArea();
        StartRoutine(OpenDetail(detailIndex));
    }
    else if (futureIndex >= 0)
    {
        ChangeFutureCharaDetailArea();
        StartRoutine(OpenDetail(futureIndex));
    }
    else
    {
        // A code that names no listed character opens the scene as if none was given; in the tutorial a code
        // chooses no panel, and the scene opens on the one its layout starts with.
        if (!_isInTutorial)
            param.charaCd.clear();
        ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
    }
    footer->SetInteractable(!_isInTutorial);
}

// The back callback is used only together with a back button, so callers may pass one in any case,
// as the list panels do in the tutorial.
void ChangePartnerController::SetUpHeader(const PanelHeader& panel)
{
    ui->ShowHeaderFooter();
    Common::Chrome::HeaderOptions options{.backButton = panel.backButton, .menuButton = !_isInTutorial};
    if (panel.backButton)
        options.backButtonCb = panel.back;
    if (panel.help)
        options.helpCb = Bind(this, &ChangePartnerController::ShowHelpModal);
    header->SetUpHeaderUI(language->LocalizeText(panel.titleKey), std::move(options));
    footer->SetUp(FooterTab::None);
    footer->SetInteractable(!_isInTutorial);
}

void ChangePartnerController::SetPanel(MainPanelStatus panel)
{
    // A detail view is told to leave whenever the target is not its own page, even if it was not
    // on show. Moving between the two detail pages thus notifies the old one before the toggle
    // changes.
    if (panel != MainPanelStatus::CharaDetailArea)
        charaDetailView->OnLeavePage();
    if (panel != MainPanelStatus::FutureCharaDetailArea)
        futureCharaDetailView->OnLeavePage();
    mainPanelToggle->SetIndex(static_cast<int>(panel));
}

void ChangePartnerController::ChangeTopArea()
{
    SetUpHeader({"CHANGE_PARTNER_TITLE", true, Bind(this, &ChangePartnerController::OnBack), false});
    ui->AvailableBackKey();
    SetPanel(MainPanelStatus::TopArea);
}

// The strip returns to the initial character, not to the one last opened. In the tutorial the back
// button and the season button are both missing, which keeps the player in the Main list.
void ChangePartnerController::OnChangeCharaListArea()
{
    SetUpHeader(
        {"CHANGE_PARTNER_TITLE_MAIN", !_isInTutorial, Bind(this, &ChangePartnerController::ChangeTopArea), true});
    SetPanel(MainPanelStatus::CharaListArea);
    charaAllView->ShowChara(initSelectCharaIndex);
    storyTypeChangeButton->Owner()->SetActive(!_isInTutorial);
}

void ChangePartnerController::OnChangeFutureCharaListArea()
{
    SetUpHeader(
        {"CHANGE_PARTNER_TITLE_FUTURE", !_isInTutorial, Bind(this, &ChangePartnerController::ChangeTopArea), true});
    SetPanel(MainPanelStatus::FutureCharaListArea);
    futureCharaAllView->ShowChara(initSelectFutureCharaIndex);
}

void ChangePartnerController::ChangeCharaDetailArea()
{
    SetUpHeader({"CHANGE_PARTNER_TITLE_MAIN", true, Bind(this, &ChangePartnerController::ShowDetailBackScene), true});
    SetPanel(MainPanelStatus::CharaDetailArea);
}

void ChangePartnerController::ChangeFutureCharaDetailArea()
{
    SetUpHeader({"CHANGE_PARTNER_TITLE_FUTURE", !_isInTutorial,
                 Bind(this, &ChangePartnerController::ShowFutureDetailBackScene), true});
    SetPanel(MainPanelStatus::FutureCharaDetailArea);
}

void ChangePartnerController::ShowDetailBackScene()
{
    charaAllView->ShowChara(initSelectCharaIndex);
    _arrows->SetActive(false);
    OnChangeCharaListArea();
    ui->AvailableBackKey();
    sound->StopVoice();
}

void ChangePartnerController::ShowFutureDetailBackScene()
{
    futureCharaAllView->ShowChara(initSelectFutureCharaIndex);
    _futureArrows->SetActive(false);
    OnChangeFutureCharaListArea();
    ui->AvailableBackKey();
    sound->StopVoice();
}

// Detail pages

void ChangePartnerController::ShowCharaDetail(int dataIndex)
{
    StartRoutine(OpenDetail(dataIndex));
}

Routine ChangePartnerController::OpenDetail(int dataIndex)
{
    ui->InputNG();
    const Ref<CharaDetailViewController> view = CharaDetailView();
    // The view gets its data from LoadDetailPictures, which may still be loading when a page is
    // asked for early.
    if (!view->IsSetData())
        ui->ShowLoadingDisplay();
    co_await Until([view] { return view->IsSetData(); });
    ReloadCharaDetail(dataIndex);
    ui->HideLoadingDisplay();
    CharaDetailView()->PlayVoice(0, true);
    ui->InputOK();
}

// Turns to a page and, when coming from a list, switches to that season's detail panel. On a
// detail panel dataIndex already counts pages and is used as it is.
void ChangePartnerController::ReloadCharaDetail(int dataIndex)
{
    const MainPanelStatus panel = Panel();
    int index = dataIndex;
    if (panel == MainPanelStatus::FutureCharaListArea)
    {
        // A list position has to be translated, because unreleased characters have no page. If
        // _futureCharas holds 101, 102 and 103 and 102 is unreleased, position 2 finds code 103
        // and becomes page 1, while position 1 gives -1. A position outside the list gives -1 as
        // well.
        const bool isListed = dataIndex >= 0 && dataIndex < std::ssize(_futureCharas);
        index = isListed
                    ? PositionOf(_futureCharasDetail, _futureCharas[static_cast<std::size_t>(dataIndex)]->CharaCode)
                    : -1;
        if (index < 0)
            return; // A Future character whose story has not started has no page.
    }
    CharaDetailView()->ShowCharaDetail(index);
    if (panel == MainPanelStatus::FutureCharaListArea)
    {
        ChangeFutureCharaDetailArea();
        _futureArrows->SetActive(_futureCharasDetail.size() > 1);
    }
    else if (panel == MainPanelStatus::CharaListArea)
    {
        ChangeCharaDetailArea();
        _arrows->SetActive(true);
    }
}

// Goes from a page to its pair in the other season. A pair that is not in the target list, or a
// target view without data, leaves the page as it is and plays no voice.
void ChangePartnerController::ChangeStoryType(const std::string& pairCharaCd)
{
    const MainPanelStatus panel = Panel();
    if (panel == MainPanelStatus::FutureCharaDetailArea)
    {
        const int index = PositionOf(_charas, pairCharaCd);
        if (index < 0 || !charaDetailView->IsSetData())
            return;
        // Named directly, because CharaDetailView() would still return the Future view until the
        // panel changes on the next line.
        charaDetailView->ShowCharaDetail(index);
        ChangeCharaDetailArea();
        _arrows->SetActive(true);
    }
    else if (panel == MainPanelStatus::CharaDetailArea)
    {
        const int index = PositionOf(_futureCharasDetail, pairCharaCd);
        if (index < 0 || !futureCharaDetailView->IsSetData())
            return;
        futureCharaDetailView->ShowCharaDetail(index);
        ChangeFutureCharaDetailArea();
        _futureArrows->SetActive(_futureCharasDetail.size() > 1);
    }
    CharaDetailView()->PlayVoice(0, true);
}

void ChangePartnerController::ReadOutlineStory(std::string ticketCode, int dataIndex)
{
    sound->StopVoice();
    // The pages still need these packages after the story, when LazyLoad looks them up again.
    packages->RemoveUnloadPackageQueue(_usePackageList);
    const auto player = Instantiate(commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    // Play gets the same callback twice, and the page index is bound into it so that the page can
    // be opened again.
    const Action ended = Bind(this, &ChangePartnerController::OnOutlineStoryEnded, dataIndex);
    player->Play(std::move(ticketCode), Owner(), ended, ended);
}

void ChangePartnerController::OnOutlineStoryEnded(int dataIndex)
{
    ui->InputNG();
    sound->PlayBgm(Bgm);
    // The toggle still tells which season was left, and the call restores its header. A detail
    // panel must be set before the reload, which then takes dataIndex as a page number without
    // translating it.
    if (Panel() == MainPanelStatus::FutureCharaDetailArea)
        ChangeFutureCharaDetailArea();
    else
        ChangeCharaDetailArea();
    ReloadCharaDetail(dataIndex);
    // Hiding the scene for the story stopped the loading of pictures; what is missing is loaded now.
    StartRoutine(LazyLoad());
    ui->FadeIn(Guard(this, [this] { ui->InputOK(); }));
}

void ChangePartnerController::ShowHelpModal()
{
    const MainPanelStatus panel = Panel();
    if (panel == MainPanelStatus::TopArea)
        return;
    const bool isFuture =
        panel == MainPanelStatus::FutureCharaListArea || panel == MainPanelStatus::FutureCharaDetailArea;
    tutorialPrologueInductionModal->SetupToShow(
        {}, isFuture ? Api::CharaMst::StorySeasonNumber::Future : Api::CharaMst::StorySeasonNumber::Main,
        /*isHelp=*/true, userStatus.tutorial_id != TutorialEndId);
}

// Store review

Routine ChangePartnerController::ShowStoreReview()
{
    // The flag is set by an answer, not by showing the modal, so a player who leaves without
    // answering can be asked again.
    if (Vestra::User::UserConfig::GetStoreReviewModalShowedFlg())
        co_return;
    co_await storeReviewModal->Init();
    storeReviewModal->SetUpToShowTwoButton(StoreReviewModalController::StoreReviewModalCharaCd,
                                           StoreReviewModalController::StoreReviewModalVoiceCd,
                                           Bind(this, &ChangePartnerController::OnStoreReviewAnswered, true),
                                           Bind(this, &ChangePartnerController::OnStoreReviewAnswered, false));
}

void ChangePartnerController::OnStoreReviewAnswered(bool isAccepted)
{
    Vestra::User::UserConfig::SetStoreReviewModalShowedFlg(true);
    const Action openStore = Guard(this, [this] {
        Resolve<Platform::IBrowser>().OpenURL(language->LocalizeText(StoreReviewModalController::GooglePlayStoreURL));
    });
    // A refusal gives Close an empty action, so only an accepted offer leads to the store.
    storeReviewModal->Close(isAccepted ? openStore : Action(), /*isUnloadPackage=*/true);
}

// Pictures that the lists do not need

Routine ChangePartnerController::LazyLoad()
{
    // The seasons load one after the other, so the Future view gets its data only after the Main
    // pictures have been handled.
    co_await LoadDetailPictures(_charas, charaDetailView);
    co_await LoadDetailPictures(_futureCharasDetail, futureCharaDetailView);
}

// Can be run again: a slot that has its picture is skipped, and the view's data is set only once.
// The list is copied so that it outlives the suspensions, but the copy points to the same
// character objects.
Routine ChangePartnerController::LoadDetailPictures(CharaList list, Ref<CharaDetailViewController> view)
{
    const auto selection = packages->FindPackage<PackageTextureCharaSelection>();
    const auto charaPictures = packages->FindPackage<PackageTextureChara>();
    if (!selection || !charaPictures)
        co_return;
    for (const CharaPtr& chara : list)
    {
        if (!chara->VisualTexture)
            co_await selection->LoadTexture(Into(chara->VisualTexture),
                                            PackageTextureCharaSelection::GetVisualPath(chara->CharaCode));
    }
    // Placed after the visual pictures and before the thumbnails: from here on OpenDetail can show
    // pages, and the other pictures follow while they are open.
    if (!view->IsSetData())
        view->SetData(list, _isInTutorial, userStatus, storyStatus);
    for (const CharaPtr& chara : list)
    {
        if (!chara->ThumbnailTexture)
            co_await charaPictures->LoadTexture(Into(chara->ThumbnailTexture),
                                                PackageTextureChara::GetThumbnailCommonPath(chara->CharaCode));
        // The Main list is not filtered by release, so the test is needed here; the Future detail
        // list holds released characters only.
        if (chara->IsStoryRelease && !chara->ClearBonusTexture)
            co_await selection->LoadTexture(Into(chara->ClearBonusTexture),
                                            PackageTextureCharaSelection::GetOutlinePath(chara->CharaCode));
    }
}

}
