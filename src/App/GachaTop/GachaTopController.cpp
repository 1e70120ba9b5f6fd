/*
 * Runs the gacha entrance screen from load to draw. Initialize fetches data and textures, has
 * MakeDataModel sort the gachas onto the card, avatar and coin pages, fills the views and then
 * fades in. After that SetPriceMessage is the central refresh: page and panel changes lead to it,
 * and it redraws the buttons and side panels for whatever ShownGacha returns. A press on a draw
 * button goes through GachaSelectButtonPush to GachaAnimation and Draw, which sends the request
 * and changes scene. Balances, lists and master data stay as MakeDataModel left them, so methods
 * that read them must run after it.
 */
#include "App/GachaTop/GachaTopController.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Models/Gacha.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Gacha/DrawGachaButtonContent.h"
#include "App/Gacha/GachaConst.h"
#include "App/Gacha/GachaDrawButtons.h"
#include "App/Gacha/GachaGuaranteedInfoContent.h"
#include "App/Gacha/GachaSelectModalController.h"
#include "App/Gacha/GachaSelectTicketModalController.h"
#include "App/GachaTop/GachaPickupCardController.h"
#include "App/GachaTop/GachaTopPanels.h"
#include "App/GachaTop/GachaTopView.h"
#include "App/Navigation/GachaAnimation.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/Shop.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Stream.h"
#include "Vestra/CommonUI/Views/CommonPageScrollView.h"
#include "Vestra/CommonUI/Views/PageScrollViewController.h"
#include "Vestra/CommonUI/Views/TabContainerController.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::GachaTop
{

using Self = GachaTopController;
using Button = Gacha::GachaCommonButtonClass;
using ImageType = Button::GachaImageType;
namespace TimeLog = Common::Utility::TimeLog;
using Common::ResourceDataRequest::PackageVoiceMypage;

namespace
{

constexpr int TutorialGachaId = Const::TutorialCharaSelectEndId;

// Returns the first entry with this code, or null when there is none. The pointer leads into the
// list passed in, so it holds only while that list lives and is not rebuilt.
const Api::GachaList::GachaListInfo* FindGacha(const std::vector<Api::GachaList::GachaListInfo>& list,
                                               const std::string& code)
{
    const auto found = std::ranges::find(list, code, &Api::GachaList::GachaListInfo::gacha_cd);
    return found == list.end() ? nullptr : &*found;
}

void Show(const Ref<SceneObject>& object, bool shown = true)
{
    if (object)
        object->SetActive(shown);
}

}

std::optional<int> PageOfCategory(std::string_view category, bool isTutorial)
{
    // The card page takes one category or the other, not both: in the tutorial an ordinary card
    // gacha falls through the tests below and gets no page, and outside it a tutorial gacha does.
    // Avatar and gold gachas are placed the same way in both cases.
    if (category == (isTutorial ? Gacha::GachaConst::Tutorial : Gacha::GachaConst::Card))
        return Self::Page::Card;
    if (category == Gacha::GachaConst::Avatar)
        return Self::Page::Avatar;
    if (category == Gacha::GachaConst::Gold)
        return Self::Page::Coin;
    return std::nullopt;
}

Routine Self::Initialize()
{
    _commonUIManager->InputNG();
    co_await _appSceneManager->UnloadScenes();

    co_await _collectEventManager->RequestCollectMst();
    // The event package joins the member list before loading starts, because OnDestroyed hands the
    // same list to UnloadPackage; that way what is loaded and what is released stay the same.
    if (_collectEventManager->IsAnyEventActive())
        usePackageList.push_back(Package::TextureEventCollectEvent);

    Api::GachaLoadRequest gachaLoadRequest;
    const RoutineHandle packages =
        StartRoutine(_packageDataManager->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true}));
    const RoutineHandle load = StartRoutine(gachaLoadRequest.Request());
    co_await packages.WaitForEnd();
    co_await load.WaitForEnd();
    if (!gachaLoadRequest.IsSucceeded())
        co_return; // The error notice takes over, and the screen stays covered.

    // Must come before the view Inits and SetBadges, which read pageData, and before SetUpHeader
    // and StartTutorial, which ask IsTutorial and so depend on _userStatus.
    MakeDataModel();
    _popupThumbnails.clear();
    // The icons load alongside the views and are awaited before the buttons get their handlers, so
    // _popupThumbnails no longer changes by the time GachaSelectButtonPush passes it on.
    const RoutineHandle icons = StartRoutine(LoadIcons());
    co_await _gachaTopCardView->Init(pageData[Page::Card], this);
    _gachaTopCoinView->Owner()->SetActive(true);
    co_await _gachaTopCoinView->Init(pageData[Page::Coin], this);
    co_await _gachaTopAvatarView->Init(pageData[Page::Avatar], this);
    co_await icons.WaitForEnd();
    _gachaTopController->CreateTab();

    const auto param = _appSceneManager->GetArgument<Navigation::Gacha::SceneParam>();
    int page = Page::Card;
    if (param)
    {
        // Keeps a page number from the caller within the three pages: 7 becomes 2 (Coin) and -1
        // becomes 0 (Card). Without an argument the screen starts on Card.
        page = std::clamp(param->tabIndex, Page::Card, Page::Coin);
        SelectStartPage(param.get(), page);
    }
    co_await NextFrame();

    SetBadges();
    if (_gachaTopController->tabContainerController)
        for (const Ref<CommonButton>& tab : _gachaTopController->tabContainerController->GetTabs())
            tab->onClick.Add(this, [this] { _displayPickupCard = 0; });

    _commonUIManager->ShowHeaderFooter();
    ChangeCardAvatarCallback();
    InitAllButtonSetting();
    SetPriceMessage();
    ChangePageTriggerSet();
    _footerController->SetActiveBg(false);
    _footerController->SetUp(Common::Chrome::FooterController::SelectType::Gacha);
    SetUpHeader(param.get(), page);

    _commonUIManager->FadeIn(Bind(this, &Self::StartTutorial));
    _systemSoundManager->PlayBgm(BgmSoundCd::GachaTop);
}

Routine Self::LoadIcons()
{
    const auto package = _packageDataManager->FindPackage(Package::TextureItem);
    if (!package)
        co_return;
    const std::array<std::pair<const char*, ImageType>, 5> icons{{{"gacha_medal", ImageType::Ticket},
                                                                  {"gacha_decide5_medal", ImageType::SSRTicket},
                                                                  {"gacha_decide4_medal", ImageType::SRTicket},
                                                                  {"freegem_001", ImageType::Dia},
                                                                  {"gold_001", ImageType::Coin}}};
    for (const auto& [code, type] : icons)
    {
        TexturePtr texture;
        co_await package->LoadTexture(
            texture, Common::ResourceDataRequest::PackageTextureItem::GetThumbnailPath(Const::GetThumbnailName(code)));
        _popupThumbnails[type] = texture;
    }
}

bool Self::IsTutorial() const
{
    return _userStatus.tutorial_id == TutorialGachaId;
}

void Self::MakeDataModel()
{
    _itemMaster = std::make_shared<const Api::ItemMst>(_apiRequestManager->Get<Api::ItemMst>());
    _cardMaster = _apiRequestManager->Get<Api::CardMst>();
    _cardSkill = _apiRequestManager->Get<Api::CardSkill>();
    _presentMaster = _apiRequestManager->Get<Api::PresentMst>();
    _charaMst = _apiRequestManager->Get<Api::CharaMst>();
    _avatarMaster = _apiRequestManager->Get<Api::AvatarMst>();
    _gachaList = _apiRequestManager->Get<Api::GachaList>();
    // Has to be set before the loop below: IsTutorial reads it, and that decides which category
    // lands on the card page.
    _userStatus = _apiRequestManager->Get<Api::UserStatus>();

    for (auto& list : pageGachas)
        list.clear();
    for (auto& list : pageData)
        list.clear();
    // Fills both arrays in step, so one position means the same gacha in pageData, which the views
    // show, and in pageGachas, which ShownGacha reads. Outside the tutorial, the order card A,
    // gold B, card C puts A and C at 0 and 1 of the card page and B at 0 of the coin page. A gacha
    // without a page remains in _gachaList only.
    for (const Api::GachaList::GachaListInfo& info : _gachaList.gacha_list)
        if (const std::optional<int> page = PageOfCategory(info.category, IsTutorial()))
        {
            pageData[static_cast<std::size_t>(*page)].push_back(GachaPack(info));
            pageGachas[static_cast<std::size_t>(*page)].push_back(info);
        }

    _ticketCount = _gachaList.medal;
    _over4TicketCount = _gachaList.over4_medal;
    _over5TicketCount = _gachaList.over5_medal;
    _gemFreeText->SetText(_languageManager->Format("NUM_COMMA", _userStatus.point_free));
    _gemPurchasedText->SetText(_languageManager->Format("NUM_COMMA", _userStatus.point_purchased));
    _coinText->SetText(_languageManager->Format("NUM_COMMA", _userStatus.gold));
}

// A gacha code wins over the sub-index. With codes A, B, C on the page, B opens panel 1, and a
// code not on the page opens panel 0. Without a code the sub-index is passed on as it came. The
// param must not be null.
void Self::SelectStartPage(const Navigation::Gacha::SceneParam* param, int page)
{
    _gachaTopController->commonPageScrollView->SetPage(page, false);
    _gachaTopController->SelectTab(page, true);
    int subIndex = param->subIndex;
    if (!param->gachaCode.empty())
    {
        const auto& list = pageData[static_cast<std::size_t>(page)];
        const auto found = std::ranges::find(list, param->gachaCode, &GachaTopDataClass::GachaCode);
        subIndex = found == list.end() ? 0 : static_cast<int>(found - list.begin());
    }
    ViewOf(page)->ShowPanel(subIndex);
}

// Card and avatar tabs are marked when one of their gachas is new, the coin tab when the coin
// gacha on show has a free draw. The footer badge is lit when at least one of the three is. The
// array order must match the Page numbers, as the loop uses the page as its index.
void Self::SetBadges()
{
    const auto anyNew = [](const std::vector<GachaTopDataClass>& list) {
        return std::ranges::any_of(list, [](const GachaTopDataClass& data) { return data.NewFlg == 1; });
    };
    const GachaTopDataClass* coin = nullptr;
    // The view's index is capped at the last entry, so with three gachas an index of 4 reads entry
    // 2. An empty list leaves coin null and its badge off.
    if (const auto& list = pageData[Page::Coin]; !list.empty())
        coin = &list.at(static_cast<std::size_t>(std::min(_gachaTopCoinView->PageIndex(), int(list.size()) - 1)));
    const std::array<bool, 3> badges{anyNew(pageData[Page::Card]), anyNew(pageData[Page::Avatar]),
                                     coin && coin->FreeFlg == 1};
    const Ref<TabContainerController> tabs = _gachaTopController->tabContainerController;
    for (int page = 0; page < 3 && tabs; ++page)
        tabs->SetBadge(page, badges[static_cast<std::size_t>(page)],
                       _languageManager->LocalizeText(LocalizeKey::ExclamationMark));
    _footerController->SetGachaBadgeActive(std::ranges::any_of(badges, std::identity()));
}

void Self::SetUpHeader(const Navigation::Gacha::SceneParam* param, int page)
{
    const std::string title = _languageManager->LocalizeText(LocalizeKey::Title);
    if (IsTutorial())
    {
        // In the tutorial the other ways to go are shut: no back or menu button, scrolling off,
        // and the footer, tabs and side buttons made unresponsive. The page argument is ignored in
        // favour of Card, where the tutorial's gachas are. The draw buttons are not touched here.
        _headerController->SetUpHeaderUI(title, {.backButton = false, .menuButton = false});
        Show(_footerController->footerGachaTutorialArrow, false);
        Show(_gachaSceneButtonArrow);
        _footerController->SetInteractable(false);
        for (const Ref<CommonButton>& button : {_cautionButton, _gemPurcherButton, _lineupButton})
            button->SetInteractable(false);
        _gachaTopController->commonPageScrollView->SetPage(Page::Card, false);
        _gachaTopController->SelectTab(Page::Card, true);
        _gachaTopController->commonPageScrollView->isScrollEnable = false;
        if (const auto tabs = _gachaTopController->tabContainerController)
            for (const Ref<CommonButton>& tab : tabs->GetTabs())
                tab->SetInteractable(false);
        return;
    }
    Show(_gachaSceneButtonArrow, false);
    if (param && param->isSpecialBackButton)
        _headerController->SetUpHeaderUI(title, {.helpCb = Bind(this, &Self::ShowHelpModal)});
    else
    {
        _headerController->SetUpHeaderUI(title, {.backButtonCb = [] { Navigation::MyPage::ChangeScene(); },
                                                 .helpCb = Bind(this, &Self::ShowHelpModal)});
        _appSceneManager->ClearSceneHistoryExceptLast();
    }
    _gachaTopController->commonPageScrollView->SetPage(page, false);
    _gachaTopController->SelectTab(page, true);
}

// Runs as the fade-in's callback, in the tutorial or not: it ends the load timing and releases the
// input lock taken at the start of Initialize, and only then does the tutorial part begin.
void Self::StartTutorial()
{
    TimeLog::End(TimeLog::EventKey::GachaTop);
    _commonUIManager->InputOK();
    if (!IsTutorial())
        return;
    StartRoutine(_tutorialModal->Init(Guard(this, [this] {
        _tutorialModal->Owner()->SetActive(true);
        _tutorialModal->SetUpToShow({.title = _languageManager->LocalizeText(LocalizeKey::GachaTutorialModalTitle),
                                     .text = _languageManager->LocalizeText(LocalizeKey::GachaCommonTutorialModalText),
                                     .charaCd = TutorialInfoModalCharaCd,
                                     .voiceCd = TutorialInfoModalVoiceCd},
                                    Bind(this, &Self::ShowTutorialText));
    })));
}

void Self::ShowTutorialText()
{
    _textModal->SetupBegin(ButtonLayout::TwoN1P1, _languageManager->LocalizeText(LocalizeKey::GachaTutorialModalTitle));
    _textModal->SetupViewContent(ModalSize::Middle,
                                 _languageManager->LocalizeText(LocalizeKey::GachaTutorialModalText));
    _textModal->SetupPositiveButton(ButtonPos::Right,
                                    _languageManager->LocalizeText(LocalizeKey::GachaTutorialModalPositiveButton),
                                    Guard(this, [this] { _textModal->Close(Bind(this, &Self::ShowHelpModal)); }));
    _textModal->SetupNegativeButton(ButtonPos::Left,
                                    _languageManager->LocalizeText(LocalizeKey::GachaTutorialModalNegativeButton),
                                    Guard(this, [this] { _textModal->Close(); }));
    _textModal->Show();
    _commonUIManager->InputOK();
}

void Self::InitAllButtonSetting()
{
    _cautionButton->onClick.Add(this, Bind(this, &Self::OpenCautionModal));
    _lineupButton->onClick.Add(this, Bind(this, &Self::LineUpScene));
    _gemPurcherButton->onClick.Add(this, [] { Navigation::GemShop::ChangeScene(); });
    _oneDayLimitGachaButton->onClick.Add(this, [this] { GachaSelectButtonPush(ButtonType::OneDayLimit); });
    _tenTimeGachaButton->onClick.Add(this, [this] { GachaSelectButtonPush(ButtonType::TenTimes); });
    _oneTimeGachaButton->onClick.Add(this, [this] { GachaSelectButtonPush(ButtonType::OneTimes); });
    _pickupCardInfo->VoiceButton->onClick.Add(this, Bind(this, &Self::OnPlayVoice));
    _tenDiscountInfo->OpenButton->onClick.Add(this, [this] {
        _tenDiscountInfo->SwitchOpenAndCloseUI(GachaTenDiscountInfoContent::DoUIStatus::Open, currentTagCount);
    });
    _tenDiscountInfo->CloseButton->onClick.Add(
        this, [this] { _tenDiscountInfo->SwitchOpenAndCloseUI(GachaTenDiscountInfoContent::DoUIStatus::Close, 0); });
}

void Self::ChangePageTriggerSet()
{
    // Each watch tells the changes after its first value, which the refresh has already shown.
    const auto onChange = [this](Ref<PageScrollViewController> pager, std::function<void()> refresh) {
        Watch([pager] { return pager ? pager->Index() : -1; }).Skip(1).Subscribe(this, refresh);
    };
    // Moving between panels inside a page changes only the gacha, so the price refresh is enough;
    // a change of page, below, also has to swap the background and the gem or gold display.
    for (const Ref<PageScrollViewController>& pager :
         {_gachaTopCardView->_myPageScrollViewController, _gachaTopAvatarView->_myPageScrollViewController,
          _gachaTopCoinView->_myPageScrollViewController})
        onChange(pager, [this] { SetPriceMessage(); });
    onChange(_gachaTopController, [this] {
        _displayPickupCard = 0;
        ChangeCardAvatarCallback();
        ScrollEndCallback();
        SetPriceMessage();
    });
}

int Self::PageIndex() const
{
    return _gachaTopController ? std::max(0, _gachaTopController->Index()) : 0;
}

Ref<GachaTopView> Self::ViewOf(int page) const
{
    switch (page)
    {
    case Page::Avatar: return _gachaTopAvatarView;
    case Page::Coin: return _gachaTopCoinView;
    default: return _gachaTopCardView;
    }
}

int Self::GetSubIndex() const
{
    const int page = PageIndex();
    return page >= Page::Card && page <= Page::Coin ? ViewOf(page)->PageIndex() : 0;
}

const Api::GachaList::GachaListInfo* Self::ShownGacha() const
{
    const auto& list = pageGachas.at(static_cast<std::size_t>(PageIndex()));
    // A negative view index becomes a huge unsigned number and fails the range test like one past
    // the end, so both give null. The pointer leads into pageGachas and goes stale when
    // MakeDataModel fills it again.
    const auto index = static_cast<std::size_t>(GetSubIndex());
    return index < list.size() ? &list[index] : nullptr;
}

void Self::ScrollEndCallback()
{
    _displayPickupCard = 0;
    const int page = PageIndex();
    ViewOf(page)->ResetGachaTopBgImage();
    if (page == Page::Card)
        _gachaTopCardView->ScrollEndCallBack();
}

// Both balance displays go off first and one comes back: gold on the coin page, gems on the other
// two. The background object and the effect are swapped along with them, so the two looks do not
// mix after a change of page.
void Self::ChangeCardAvatarCallback()
{
    Show(_gemStatusObject, false);
    Show(_coinStatusObject, false);
    const int page = PageIndex();
    ViewOf(page)->ResetGachaTopBgImage();
    if (page == Page::Coin)
    {
        Show(_coinStatusObject);
        Show(_gachaBg, false);
        Show(_bgEffect);
        return;
    }
    if (page == Page::Card)
        _gachaTopCardView->ScrollEndCallBack();
    Show(_gemStatusObject);
    Show(_gachaBg);
    Show(_bgEffect, false);
}

// Redraws what depends on the gacha on show. The button contents are cleared first, so parts that
// FillDrawButtons does not switch on are not left over from the previous gacha.
void Self::SetPriceMessage()
{
    const Api::GachaList::GachaListInfo* shown = ShownGacha();
    const Gacha::DrawButtons buttons = DrawButtonsOf();
    for (const auto& content : {buttons.oneDayContent, buttons.tenContent, buttons.oneContent})
        content->AllObjectSetActiveFalse();
    // A page without gachas offers nothing to draw.
    for (const Ref<CommonButton>& button : {buttons.oneDay, buttons.ten, buttons.one})
        Show(button->Owner(), shown != nullptr);
    if (_menuAnimator)
        _menuAnimator->Play(ButtonAnimationState, 0);

    // These three run before the early return because each hides its own panel at the start;
    // returning sooner would leave the last gacha's panels on an empty page.
    PickupButtonDisplay();
    GuaranteedInfoDisplay();
    TenDiscountUIDisplay();
    if (!shown)
        return;
    const bool holdsCommon = _ticketCount + _over4TicketCount + _over5TicketCount > 0;
    const bool hasLimited = std::ranges::any_of(_gachaList.limited_medal,
                                                [&](const auto& medal) { return medal.gacha_cd == shown->gacha_cd; });
    Gacha::FillDrawButtons(buttons, *_languageManager, *shown,
                           {.isCoin = PageIndex() == Page::Coin,
                            .showsTicket = holdsCommon || hasLimited,
                            .remainingKey = LocalizeKey::OneTimeButtonMultipleLimitText});
}

// The values are matched to DrawButtons by position: button then content, for one-day, ten and
// one. The buttons share one type and the contents another, so two swapped entries would still
// compile and fill the wrong button.
Gacha::DrawButtons Self::DrawButtonsOf() const
{
    return {_oneDayLimitGachaButton, _oneDayLimitGachaButtonContent, _tenTimeGachaButton, _tenTimeGachaButtonContent,
            _oneTimeGachaButton,     _oneTimeGachaButtonContent};
}

const Api::GachaList::PortalListInfo* Self::GetCurrentPickupInfo() const
{
    const auto index = static_cast<std::size_t>(_displayPickupCard);
    return index < _pickupItemInfos.size() ? &_pickupItemInfos[index] : nullptr;
}

const Api::GachaList::PortalListInfo* Self::GetNextPickupInfo() const
{
    if (_pickupItemInfos.empty())
        return nullptr;
    // Wraps round: with three pickups and position 2, (2 + 1) % 3 gives 0. A single pickup is its
    // own successor. The test for an empty list also prevents a remainder by zero.
    return &_pickupItemInfos[static_cast<std::size_t>(_displayPickupCard + 1) % _pickupItemInfos.size()];
}

void Self::PickupButtonDisplay()
{
    Show(_pickupCardInfo->Owner(), false);
    _gachaPickupCardController->StopPickupAvatarAnimation();
    const Api::GachaList::GachaListInfo* shown = ShownGacha();
    _pickupItemInfos = shown ? shown->portal_list : std::vector<Api::GachaList::PortalListInfo>();
    if (PageIndex() == Page::Coin || _pickupItemInfos.empty())
        return;
    const auto count = static_cast<int>(_pickupItemInfos.size());
    const bool hasCard =
        std::ranges::any_of(_pickupItemInfos, [](const auto& entry) { return !entry.card_cd.empty(); });
    const bool hasItem =
        std::ranges::any_of(_pickupItemInfos, [](const auto& entry) { return !entry.item_cd.empty(); });
    if (hasCard)
    {
        // The avatar page has no slide show of its own; the index is the card page's, and may point past this list.
        const Ref<GachaTopContainerController> panel = _gachaTopCardView->GetCurrentGachaTopContainer();
        // Takes over the position of the slide show, so the panel's text goes with the picture.
        // The clamp fits it to this list: slide 4 with three pickups gives 2. The upper bound is
        // not negative, as an empty list has already returned.
        _displayPickupCard = std::clamp(panel ? panel->CurrentTextureIndex() : 0, 0, count - 1);
        FillPickup(_pickupItemInfos[static_cast<std::size_t>(_displayPickupCard)], true);
        if (panel)
            _gachaPickupCardController->InitPickupCardAnimation(panel->GetImageSlideShowView());
    }
    else if (hasItem)
    {
        _displayPickupCard = std::clamp(_displayPickupCard, 0, count - 1);
        FillPickup(_pickupItemInfos[static_cast<std::size_t>(_displayPickupCard)], true);
        Show(_pickupCardInfo->Owner());
        _gachaPickupCardController->StartPickupAvatarAnimation();
        return;
    }
    else
        return;
    Show(_pickupCardInfo->Owner());
}

// Fills the panel from a card or, if there is no card code, from an avatar item. A code the master
// data lacks leaves an empty name and zeros, and changesKind decides whether the panel's form may
// be switched too.
void Self::FillPickup(const Api::GachaList::PortalListInfo& entry, bool changesKind)
{
    std::string name;
    int rarity = 0;
    int charm = 0;
    // Cleared first so that after an avatar, or a card not found, OnPlayVoice has nothing to play
    // instead of the previous card's voice.
    _pickupCardData = nullptr;
    if (!entry.card_cd.empty())
    {
        // The single = is meant: it stores the card and tests it for null. The pointer leads into
        // _cardMaster, so that member must not be reassigned while the pointer is in use.
        if ((_pickupCardData = _cardMaster.GetByCardCd(entry.card_cd)))
        {
            name = _pickupCardData->name;
            rarity = _pickupCardData->rarity;
            charm = _pickupCardData->parameter;
            const bool hasVoice = std::ranges::any_of(_pickupCardData->messages,
                                                      [](const auto& message) { return !message.voice_cd.empty(); });
            if (changesKind)
                _pickupCardInfo->SwitchPickupContent(GachaPickupCardInfoContent::PickupType::Card, hasVoice);
        }
    }
    else if (!entry.item_cd.empty())
    {
        if (const Api::AvatarMst::Avatar* avatar = _avatarMaster.GetByItemCd(entry.item_cd))
        {
            name = avatar->item_name;
            rarity = avatar->rarity;
            charm = avatar->charm_value;
        }
        if (changesKind)
            _pickupCardInfo->SwitchPickupContent(GachaPickupCardInfoContent::PickupType::Avatar, false);
    }
    _pickupCardInfo->CardNameText->SetText(name);
    _pickupCardInfo->Rarity->SetIndex(ParameterConst::GetRarityMarkNum(rarity));
    _pickupCardInfo->CharmText->SetText(_languageManager->Format("NUM_COMMA", charm));
}

void Self::ChangePickupImage()
{
    if (_pickupItemInfos.empty())
        return;
    _displayPickupCard = (_displayPickupCard + 1) % static_cast<int>(_pickupItemInfos.size());
    FillPickup(_pickupItemInfos[static_cast<std::size_t>(_displayPickupCard)], true);
}

void Self::OnPlayVoice()
{
    if (!_pickupCardData || _pickupCardData->messages.empty())
        return;
    const auto& message = _pickupCardData->messages.front();
    // The order counts: the running voice is stopped before its sheet is removed, and the sheet is
    // added again before the voice is played from it.
    _systemSoundManager->StopVoice();
    if (!message.voice_sheet.empty())
        _packageDataManager->RemoveVoiceToCueSheet<PackageVoiceMypage>(message.voice_sheet);
    _packageDataManager->AddVoicesToCueSheet<PackageVoiceMypage>(message.voice_sheet);
    _systemSoundManager->PlayVoice(message.voice_sheet, message.voice_cd);
}

void Self::GuaranteedInfoDisplay()
{
    Show(_guaranteedInfo->Owner(), false);
    // Reset here because GachaSelectButtonPush passes the flag on; after the early return below it
    // would otherwise still hold the previous gacha's answer.
    _guaranteedInfo->IsNextGuaranteed = false;
    const Api::GachaList::GachaListInfo* shown = ShownGacha();
    // An exec_count of -1 means that no guarantee panel is set up; 0 is a real count and goes
    // through.
    if (PageIndex() == Page::Coin || !shown || shown->exec_count == -1)
        return;
    _guaranteedInfo->SetupGuaranteedInfoContent(shown->guaranteed.rarity, shown->exec_count, shown->guaranteed.count);
}

void Self::TenDiscountUIDisplay()
{
    Show(_tenDiscountInfo->Owner(), false);
    // Both values are read elsewhere, the flag by OpenCautionModal and the count by the open
    // button, so they are reset before the early return can leave old ones behind.
    isTenDiscountCaution = false;
    currentTagCount = 0;
    const Api::GachaList::GachaListInfo* shown = ShownGacha();
    _tenDiscountSerialList = shown ? shown->ten_discount_serial : std::vector<std::string>();
    if (PageIndex() == Page::Coin || !shown || shown->ten_discount_flg != 1 || _tenDiscountSerialList.empty())
        return;
    _tenDiscountInfo->CurrentDrawCountText->SetText(
        _languageManager->Format(LocalizeKey::TenDiscountCurrentDrawCount, shown->draw_count));
    for (const Ref<SceneObject>& tag : _tenDiscountInfo->Tags)
        tag->SetActive(false);
    for (std::size_t position = 0; position < _tenDiscountSerialList.size(); ++position)
    {
        // An empty price takes no tag but keeps its place in the count. With a start of 2 and the
        // prices 100, empty, 80, tag 0 reads draw 2 and tag 1 reads draw 4. Draw numbers follow
        // the position, tags follow currentTagCount.
        const std::string& price = _tenDiscountSerialList[position];
        // The panel has five tags; further prices are not shown.
        if (price.empty() || currentTagCount >= GachaTenDiscountInfoContent::TagCount)
            continue;
        const auto tag = static_cast<std::size_t>(currentTagCount++);
        // Only the entry at the very end of the list gets the looping text. If that entry is empty
        // or comes after the tags are used up, no tag has it.
        const bool isLast = position + 1 == _tenDiscountSerialList.size();
        _tenDiscountInfo->Tags.at(tag)->SetActive(true);
        _tenDiscountInfo->TagCountTexts.at(tag)->SetText(_languageManager->Format(
            isLast ? LocalizeKey::TenDiscountDrawCountLoop : LocalizeKey::TenDiscountDrawCountOnce,
            shown->ten_discount_start + static_cast<int>(position)));
        _tenDiscountInfo->TagPriceTexts.at(tag)->SetText(price);
    }
    Show(_tenDiscountInfo->Owner());
    isTenDiscountCaution = true;
    _tenDiscountInfo->isTweening = false;
    _tenDiscountInfo->SwitchOpenAndCloseUI(GachaTenDiscountInfoContent::DoUIStatus::Open, currentTagCount);
}

void Self::GachaSelectButtonPush(ButtonType buttonType)
{
    const Api::GachaList::GachaListInfo* shown = ShownGacha();
    if (!shown)
        return;
    // Looks the gacha up again in the full list. The result is not null: pageGachas is copied from
    // that list in MakeDataModel, so the code is found.
    const Api::GachaList::GachaListInfo* draw = FindGacha(_gachaList.gacha_list, shown->gacha_cd);
    // Balances and ticket counts come from the copies made at load, not from a new request. The
    // chosen draw and price types come back through the draw callback, which leads on to
    // GachaAnimation.
    Gacha::PushDrawButton({.paidGems = _userStatus.point_purchased,
                           .freeGems = _userStatus.point_free,
                           .gold = _userStatus.gold,
                           .tickets = Button::UserTicketStatus(_ticketCount, _over4TicketCount, _over5TicketCount,
                                                               _gachaList.limited_medal),
                           .gacha = *draw,
                           .itemMst = _itemMaster,
                           .thumbnails = _popupThumbnails,
                           .isCoin = PageIndex() == Page::Coin,
                           .isNextGuaranteed = _guaranteedInfo->IsNextGuaranteed,
                           .select = _selectModal,
                           .caution = _cautionSelectModal,
                           .ticket = _selectTicketModal,
                           .draw = Guard(this,
                                         [this](std::string drawType, std::string priceType) {
                                             GachaAnimation(std::move(drawType), std::move(priceType));
                                         })},
                          buttonType);
}

void Self::OpenCautionModal()
{
    _cautionModal->SetupBegin();
    _cautionModal->SetupViewContent(_gachaList.convert_gold_list, isTenDiscountCaution);
    _cautionModal->Show();
}

void Self::LineUpScene()
{
    Navigation::GachaItemList::ChangeScene(false, PageIndex(), GetSubIndex());
}

void Self::ShowHelpModal()
{
    _helpModal->ShowSitePage(Common::Const::UrlConst::Name::TutorialGachaUrl, LocalizeKey::Title);
}

void Self::GachaAnimation(std::string drawType, std::string priceType)
{
    const Api::GachaList::GachaListInfo* shown = ShownGacha();
    if (!shown)
    {
        _commonUIManager->InputOK();
        return;
    }
    // The type is copied before it is moved into Draw below. The code is kept as well, because
    // OnDrawFailed gets no arguments and finds the gacha through it.
    _selectGachaType = drawType;
    _selectGachaCode = shown->gacha_cd;
    StartRoutine(Draw(_selectGachaCode, std::move(drawType), std::move(priceType)));
}

// The strings are taken by value so that the coroutine owns them; references could dangle once the
// caller has returned at a suspension.
Routine Self::Draw(std::string code, std::string type, std::string price)
{
    Api::GachaExecRequest request;
    co_await request.GachaRequest(code, type, price, {.error = Bind(this, &Self::OnDrawFailed)});
    if (!request.IsSucceeded())
        co_return;
    namespace Ad = Common::Advertising::AdUtility;
    Ad::TrackGacha(type);
    const Api::GachaExec exec = _apiRequestManager->Get<Api::GachaExec>();
    // Against the balances read at load, as the spend events have always counted it.
    if (const std::int64_t gems = _userStatus.point - exec.point; gems > 0)
        Ad::TrackSpendVirtualCurrency("Gacha", "Gem", static_cast<int>(gems));
    // A balance of 5000 gold that the response gives as 4500 is tracked as 500. An unchanged or
    // higher balance gives zero or less and sends nothing.
    if (const std::int64_t gold = _userStatus.gold - exec.gold; gold > 0)
        Ad::TrackSpendVirtualCurrency("Gacha", "Gold", static_cast<int>(gold));
    auto masters = std::make_shared<Common::Models::Gacha::Masters>(
        Common::Models::Gacha::Masters{_cardMaster, _avatarMaster, *_itemMaster, _presentMaster, _charaMst});
    Navigation::GachaAnimation::ChangeScene(
        std::make_shared<Common::Models::Gacha>(code, exec, std::move(masters), PageIndex()));
}

void Self::OnDrawFailed()
{
    // The common notice has spoken; a gacha whose time is over cannot be drawn again, so its notice leads home.
    const Api::GachaList::GachaListInfo* drawn = FindGacha(_gachaList.gacha_list, _selectGachaCode);
    _commonUIManager->InputOK();
    // An end of 0 means no closing time, and an end later than now means still open; neither needs
    // the extra notice. With an end of 1000 the notice comes from time 1000 on, as 1000 > 1000 is
    // false.
    if (!drawn || drawn->end == 0 || drawn->end > _apiRequestManager->Timestamp())
        return;
    _textModal->SetupBegin(ButtonLayout::None, _languageManager->LocalizeText(LocalizeKey::OutOfTermModalTitle),
                           {.showCloseButton = true, .closeEndAction = [] { Navigation::MyPage::ChangeScene(); }});
    _textModal->SetupViewContent(ModalSize::Small,
                                 _languageManager->Format(LocalizeKey::OutOfTermModalText, drawn->gacha_name));
    _textModal->Show();
}

void Self::OnDestroyed()
{
    // Releases the packages in the list Initialize loaded from, then the cue sheets, among them
    // those OnPlayVoice added. The tests cover managers that are not there when the component is
    // destroyed.
    if (_packageDataManager)
        _packageDataManager->UnloadPackage(usePackageList, /*isQueue=*/true);
    if (_systemSoundManager)
        _systemSoundManager->RemoveAllCueSheet();
}

}
