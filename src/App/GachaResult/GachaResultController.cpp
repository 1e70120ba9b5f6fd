/*
 * Runs the screen that shows what a gacha draw gave. Init takes the draw from the scene argument,
 * loads master data, user data and textures, picks one of three modes (normal, tutorial or held)
 * and fills the cells. The fade in then leads through the synthesis result and tutorial, if there
 * are any, to the notices and the set offers. From there the user can draw again, redraw or decide
 * a held result, or move on to another scene. Input is locked while steps load and released at the
 * end of each path, so a new early exit must take care of that too.
 */
#include "App/GachaResult/GachaResultController.h"

#include "App/Avatar/AvatarThumbnailController.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/Modeless/CommonModelessController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Gacha/GachaGuaranteedInfoContent.h"
#include "App/Gacha/GachaSelectModalController.h"
#include "App/GachaResult/GachaResultMarks.h"
#include "App/GachaResult/GachaResultPanels.h"
#include "App/GachaResult/GachaSynthesisResultModalController.h"
#include "App/Navigation/Card.h"
#include "App/Navigation/DeckEdit.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/GachaAnimation.h"
#include "App/Navigation/GachaResult.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/PresentBox.h"
#include "App/Navigation/Shop.h"
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"
#include "App/Shop/StorePurchase/StorePurchaseFlow.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::GachaResult
{

using Self = GachaResultController;
using namespace Common::ResourceDataRequest;
using Models = Common::Models::Gacha;
using PresentType = Api::PresentMst::Present::TypeCode;
using ImageType = Gacha::GachaCommonButtonClass::GachaImageType;
using Shop::StorePurchase::StorePurchaseFlow;

namespace
{

// A user whose tutorial_id equals this sees the screen in tutorial mode, unless a held result
// takes precedence.
constexpr int TutorialResultId = Const::TutorialGachaEndId;

// Accepts a null object. That covers only the object itself: a call written with button->Owner()
// still needs the button to exist.
void Show(const Ref<SceneObject>& object, bool shown = true)
{
    if (object)
        object->SetActive(shown);
}

}

// The pointer leads into the masters held by _gacha and is good only as long as they are. Callers
// must handle null, which stands for a code that the master does not know.
const Api::PresentMst::Present* Self::PresentOf(const std::string& presentCd) const
{
    const auto& presents = _gacha->masters->PresentMaster.present_mst_list;
    const auto found = std::ranges::find(presents, presentCd, &Api::PresentMst::Present::present_cd);
    if (found == presents.end())
    {
        Log::Warning("The present {} of the draw is not in the present master", presentCd);
        return nullptr;
    }
    return &*found;
}

// A hold entry without presents counts as no held result, so both parts are tested.
bool Self::IsHeld() const
{
    return _gachaList.hold_gacha_result && !_gachaList.hold_gacha_result.present_list.empty();
}

Routine Self::Init()
{
    // Input stays locked through the whole of Init. It is released after the fade in, by
    // AfterFadeIn, FinishArrival or NextOffer.
    _commonUIManager->InputNG();
    co_await _appSceneManager->UnloadScenes();
    const auto param = _appSceneManager->GetArgument<Navigation::GachaResult::SceneParam>();
    if (!param || !param->gachaResult)
    {
        // Nothing to show: the home page is the way on.
        Log::Warning("The gacha result was opened without a draw");
        Navigation::MyPage::ChangeScene();
        co_return;
    }
    _gacha = param->gachaResult;

    auto& collect = Service<Common::Events::CollectEventManager>();
    // The event master has to be there first, since it decides below whether the event textures
    // join the package list.
    co_await collect.RequestCollectMst();
    Api::GachaResultRequest gachaResultRequest;
    // The request runs while the packages load, and WaitForEnd below joins the two. The results
    // may be read from the request manager only after that wait.
    const RoutineHandle load = StartRoutine(gachaResultRequest.Request());
    if (collect.IsAnyEventActive())
        usePackageList.push_back(Package::TextureEventCollectEvent);
    co_await _packageDataManager->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true});
    co_await load.WaitForEnd();
    if (!gachaResultRequest.IsSucceeded())
        co_return; // The error notice takes over.

    _gachaList = _apiRequestManager->Get<Api::GachaList>();
    _userStatus = _apiRequestManager->Get<Api::UserStatus>();
    _cardList = _apiRequestManager->Get<Api::CardList>();
    _itemMaster = std::make_shared<const Api::ItemMst>(_apiRequestManager->Get<Api::ItemMst>());
    _cardSkill = _apiRequestManager->Get<Api::CardSkill>();
    _shopCombinedsale = _apiRequestManager->Get<Api::ShopCombinedsale>();
    const auto listed =
        std::ranges::find(_gachaList.gacha_list, _gacha->GachaCode, &Api::GachaList::GachaListInfo::gacha_cd);
    // A gacha that is no longer listed leaves _drawGachaInfo empty. The screen still shows the
    // result, but without draw buttons and without a redraw.
    if (listed != _gachaList.gacha_list.end())
        _drawGachaInfo = *listed;
    _popupThumbnails.clear();
    co_await LoadThumbnails();
    co_await LoadCollectItemThumbnail();

    // The order matters. ShowBalances sets the ticket counts that SetUpMode needs for the draw
    // buttons, and SetUpMode sets the mode that the panels and the header read later.
    ShowBalances();
    SetUpMode();
    InitButtons();
    GuaranteedInfoDisplay();
    co_await MakeGetItemPanels();
    co_await Service<Common::Manager::UserBadgeManager>().RefreshRequestCoroutine(&*_commonUIManager);

    // A deployment that takes payment on the web sells no set here.
    if (StorePurchaseFlow::IsWebPayment())
    {
        // On the other path InitializePurchase does this. Since that step is skipped here, the
        // header and the fade in have to be started directly.
        ShowHeaderFooter();
        _systemSoundManager->PlayBgm(BgmSoundCd::GachaResult, true);
        co_return;
    }
    co_await InitializePurchase();
    // Reads the failure flag that InitializePurchase has just set. The list of offers must be
    // filled by the time the fade in started there reaches NextOffer.
    InitInsertCombinedsaleWindow();
    _systemSoundManager->PlayBgm(BgmSoundCd::GachaResult, true);
}

// Runs one queued action per call. Once the queue is used up, a call only sets finish.
void Self::InitInsertWindowController::Next()
{
    if (!HasNext())
    {
        finish = true;
        return;
    }
    // The cursor moves on before the action runs, so an action that itself leads to Next gets the
    // following entry and not itself again.
    Invoke(actions[cursor++]);
}

// Both handlers lead to NextOffer, so the chain of offers goes on whether the flow ends with a
// grant or without one. The header and the fade in wait until the purchase flow has been set up.
Routine Self::InitializePurchase()
{
    std::vector<Shop::StorePurchase::StoreOffer> offers;
    for (const OfferedSet& offer : _gacha->PopupPromoteCombinedsale)
        offers.push_back(Shop::StorePurchase::StoreOfferOfSet(offer));
    co_await purchaseFlow->InitializePurchase(
        Shop::StorePurchase::StorePurchaseScreen::GachaResultSetOffer, std::move(offers),
        {.goOn = Guard(this, [this] { NextOffer(); }), .granted = Guard(this, [this](bool) { NextOffer(); })});
    _isInitializePurchaseFailed = purchaseFlow->IsInitializeFailed();
    ShowHeaderFooter();
}

// Queues one action per set that can be bought through the store. The actions hold the index in
// the full list: of three sets where the second has no billing product, 0 and 2 are queued.
void Self::InitInsertCombinedsaleWindow()
{
    iiwController = {};
    // Without a working purchase flow the queue stays empty, and the first NextOffer simply
    // releases the input.
    if (_gacha->PopupPromoteCombinedsale.empty() || _isInitializePurchaseFailed)
        return;
    // Sets sold for gems or gold have no billing product, and are not offered here.
    for (int index = 0; index < std::ssize(_gacha->PopupPromoteCombinedsale); ++index)
        if (!_gacha->PopupPromoteCombinedsale[index].billing_product_cd.empty())
            iiwController.Add(Guard(this, [this, index] { StartRoutine(ShowOffer(index)); }));
}

// Opens the next offer, or releases the input when none is left, and returns whether there was
// one. With two offers the first two calls open them, and the third finds the queue empty and
// calls InputOK.
bool Self::NextOffer()
{
    // A purchase relayed before the scene has arrived must not open the first offer early.
    if (!hasArrived)
        return false;
    // Has to be read before Next, which moves the cursor: for the last offer HasNext would already
    // be false afterwards.
    isOfferShowing = iiwController.HasNext();
    iiwController.Next();
    if (!isOfferShowing)
        _commonUIManager->InputOK();
    return isOfferShowing;
}

// Looks up the set first and then the item within it. The result is null if either is unknown, and
// otherwise points into _shopCombinedsale.
const Self::SetMstItem* Self::MasterOf(const OfferedSet& offer) const
{
    const auto* set = _shopCombinedsale.GetByCombinedsaleCd(offer.combinedsale_cd);
    return set ? set->GetCombinedsaleItemCd(offer.combinedsale_item_cd) : nullptr;
}

// The reference and the pointer taken here are used again after the wait for the thumbnail, so
// neither the offer list nor _shopCombinedsale may be replaced in the meantime.
Routine Self::ShowOffer(int index)
{
    OfferedSet& offer = _gacha->PopupPromoteCombinedsale.at(index);
    const SetMstItem* mst = MasterOf(offer);
    if (!mst)
    {
        Log::Warning("The offered set {} of {} is not in the set master", offer.combinedsale_item_cd,
                     offer.combinedsale_cd);
        // A set that the master lacks is passed over, so it does not block the offers behind it or
        // leave the input locked.
        NextOffer();
        co_return;
    }
    _commonUIManager->InputNG();
    // The texture is stored in the offer itself, so it has to be loaded before the offer is handed
    // to the purchase modal.
    co_await LoadOfferThumbnail(index);
    _combinedsaleSpecialPurchaseController->InitGachaResult(
        *mst, offer, _gacha->masters->PresentMaster, _userStatus,
        Guard(this,
              [this](const SetMstItem& item, const OfferedSet& bought) { OnClickPurchaseButton(item, bought, 1); }),
        Guard(this, [this] { NextOffer(); }));
    _combinedsaleSpecialPurchaseController->Show();
}

// An offer with a card code shows that card. Otherwise the picture comes from the set textures,
// under the set code, "/thumbnail/" and the item code. If the package is not loaded, the offer's
// thumbnail stays as it was.
Routine Self::LoadOfferThumbnail(int index)
{
    OfferedSet& offer = _gacha->PopupPromoteCombinedsale.at(index);
    const auto into = [&offer](TexturePtr texture) { offer.thumbnail = std::move(texture); };
    if (offer.icon_card_cd.empty())
    {
        if (const auto sets = _packageDataManager->FindPackage<PackageTextureShopCombinedsale>())
            co_await sets->LoadThumbnail(into, offer.combinedsale_cd + "/thumbnail/" + offer.combinedsale_item_cd);
    }
    else if (const auto cards = _packageDataManager->FindPackage<PackageTextureCard>())
        co_await cards->LoadThumbnail(into, offer.icon_card_cd);
}

// Only the offer is used. The outcome comes back through the handlers given to InitializePurchase,
// which open the next offer.
void Self::OnClickPurchaseButton(const SetMstItem& /*combinedsaleItemMst*/, const OfferedSet& offer, int /*count*/)
{
    purchaseFlow->OnClickPurchaseButton(Shop::StorePurchase::StoreOfferOfSet(offer));
}

// Fills the icons that the draw modals receive through DrawContextOf. The Spar icon also serves
// the notice in AfterFadeIn. Without the item package the map stays empty.
Routine Self::LoadThumbnails()
{
    const auto items = _packageDataManager->FindPackage<PackageTextureItem>();
    if (!items)
        co_return;
    const std::array<std::pair<const char*, ImageType>, 6> icons{{{"gacha_medal", ImageType::Ticket},
                                                                  {"gacha_decide5_medal", ImageType::SSRTicket},
                                                                  {"gacha_decide4_medal", ImageType::SRTicket},
                                                                  {"freegem_001", ImageType::Dia},
                                                                  {"gold_001", ImageType::Coin},
                                                                  {"upgrade_card_001", ImageType::Spar}}};
    for (const auto& [code, type] : icons)
    {
        TexturePtr texture;
        // The callback writes to a local by reference. This works because the load is awaited
        // before the local goes out of scope.
        co_await items->LoadThumbnail([&texture](TexturePtr loaded) { texture = std::move(loaded); },
                                      Const::GetThumbnailName(code));
        _popupThumbnails[type] = texture;
    }
}

Routine Self::LoadCollectItemThumbnail()
{
    auto& collect = Service<Common::Events::CollectEventManager>();
    if (!collect.IsAnyEventActive())
        co_return;
    // If several events are active, the first in the list supplies the icon. Card details show it
    // later.
    _collectEventMaster = collect.ActiveEventList().front();
    if (_collectEventMaster->event_cd.empty())
        co_return;
    if (const auto icons = _packageDataManager->FindPackage<PackageTextureCollectevent>())
        co_await icons->LoadItemIconImage(
            [this](TexturePtr texture) { _collectItemThumbnailTexture = std::move(texture); },
            _collectEventMaster->event_cd);
}

// Only the currency of the current page is read and shown: gold for a coin gacha, gems otherwise.
// The tickets are read in both cases, because SetPriceMessage and DrawContextOf use them.
void Self::ShowBalances()
{
    Show(_gemStatusObject, false);
    Show(_coinStatusObject, false);
    if (IsCoin())
    {
        _userGoldValue = _userStatus.gold;
        _coinText->SetText(_languageManager->Format("NUM_COMMA", _userGoldValue));
        Show(_coinStatusObject);
    }
    else
    {
        _userPointPurchasedValue = _userStatus.point_purchased;
        _userPointFreeValue = _userStatus.point_free;
        _gemFreeText->SetText(_languageManager->Format("NUM_COMMA", _userPointFreeValue));
        _gemPurchasedText->SetText(_languageManager->Format("NUM_COMMA", _userPointPurchasedValue));
        Show(_gemStatusObject);
    }
    _ticketCount = _gachaList.medal;
    _over4TicketCount = _gachaList.over4_medal;
    _over5TicketCount = _gachaList.over5_medal;
    Show(_redrawBG, false);
    // The normal background is the default. MakeGetItemPanels swaps it for the redraw one when a
    // held result has other than one present.
    Show(_normalBG);
}

// A held result is tested first and so wins over the tutorial. In tutorial mode the footer, the
// gem button and the draw buttons are out of use, and the tutorial's next button appears instead.
void Self::SetUpMode()
{
    if (IsHeld())
    {
        SetUpHeldMode();
        return;
    }
    mode = _userStatus.tutorial_id == TutorialResultId ? Mode::Tutorial : Mode::Normal;
    const bool isTutorial = mode == Mode::Tutorial;
    Show(_tutorialNextButton->Owner(), isTutorial);
    _footerController->SetInteractable(!isTutorial);
    _gemPurcherButton->SetInteractable(!isTutorial);
    Show(_infoRedrawButtonContainerObject, false);
    Show(_infoNormalButtonContainerObject, !isTutorial);
    Show(_redrawOneText->Owner(), false);
    Show(_redrawTenText->Owner(), false);
    Show(_gachaMenuContainerObject, !isTutorial && _drawGachaInfo.has_value());
    // SetPriceMessage dereferences _drawGachaInfo, so it may be called only when the gacha is
    // still listed.
    if (!isTutorial && _drawGachaInfo)
        SetPriceMessage();
}

// The user has to redraw or decide here, so the ways out through the footer and the gem button are
// closed.
void Self::SetUpHeldMode()
{
    mode = Mode::Held;
    _footerController->SetInteractable(false);
    _gemPurcherButton->SetInteractable(false);
    const int remaining = _gachaList.hold_gacha_result.draw_remaining_count;
    // InfiniteRedraw is a marker and not a count, so it is handled before the number is used as
    // one. With 3 left, the texts show 3 and a redraw is possible. With 0, the limit text appears
    // and the redraw button is off.
    if (remaining == Api::GachaList::InfiniteRedraw)
    {
        for (const Ref<CommonText>& text : {_redrawOneText, _redrawTenText})
            text->SetText(_languageManager->LocalizeText("GACHA_REDRAW_INFINITE"));
        Show(_redrawRemainingCountObject, false);
    }
    else
    {
        for (const Ref<CommonText>& text : {_redrawOneText, _redrawTenText})
            text->SetText(
                _languageManager->Format(remaining == 0 ? "GACHA_REDRAW_LIMT_TEXT" : "GACHA_REDRAW_REMAIN", remaining));
        Show(_redrawRemainingCountObject);
        _redrawRemainingCountText->SetText(_languageManager->Format("GACHA_REDRAW_REMAIN_LABEL", remaining));
    }
    // A redraw needs its gacha: one that has left the list can only be decided.
    _redrawButton->SetInteractable(remaining != 0 && _drawGachaInfo.has_value());
    Show(_infoRedrawButtonContainerObject);
    Show(_infoNormalButtonContainerObject, false);
    Show(_redrawOneText->Owner());
    Show(_redrawTenText->Owner());
    Show(_gachaMenuContainerObject, false);
    Show(_tutorialNextButton->Owner(), false);
}

void Self::SetPriceMessage()
{
    // A limited ticket counts only if it belongs to this gacha. Together with the three general
    // ticket counts it decides whether tickets are shown on the buttons.
    const bool hasLimited = std::ranges::any_of(_gachaList.limited_medal,
                                                [&](const auto& medal) { return medal.gacha_cd == _gacha->GachaCode; });
    Gacha::FillDrawButtons(drawButtons, *_languageManager, *_drawGachaInfo,
                           {.isCoin = IsCoin(),
                            .showsTicket = _ticketCount + _over4TicketCount + _over5TicketCount > 0 || hasLimited,
                            .remainingKey = "GACHA_MULTIPLE_TIME_LIMIT_ONE_TIME",
                            .freeFaceShowsPrice = true});
}

void Self::InitButtons()
{
    // A redraw repeats the size that the gacha's draw_type gives: "one" means a single draw, and
    // other values mean ten.
    if (_drawGachaInfo)
        _rerawGachaType = _drawGachaInfo->draw_type == "one" ? ButtonType::OneTimes : ButtonType::TenTimes;
    const auto wire = [this](const Ref<CommonButton>& button, Action action) {
        button->onClick.Add(this, std::move(action));
    };
    wire(_gemPurcherButton, [] { Navigation::GemShop::ChangeScene(); });
    wire(drawButtons.oneDay, [this] { GachaSelectButtonPush(ButtonType::OneDayLimit); });
    wire(drawButtons.ten, [this] { GachaSelectButtonPush(ButtonType::TenTimes); });
    wire(drawButtons.one, [this] { GachaSelectButtonPush(ButtonType::OneTimes); });
    wire(_redrawButton, [this] { GachaSelectButtonPush(_rerawGachaType); });
    wire(_decideButton, Bind(this, &Self::Decide));
    wire(_presentButton, Bind(this, &Self::MovePresentScene));
    wire(_cardButton, [] { Navigation::Card::ChangeScene(); });
    wire(_tutorialNextButton, [] { Navigation::DeckEdit::ChangeScene(); });
}

void Self::GuaranteedInfoDisplay()
{
    Show(_guaranteedInfo->Owner(), false);
    // Reset before the early return, because DrawContextOf reads this flag even when no guarantee
    // is shown.
    _guaranteedInfo->IsNextGuaranteed = false;
    // An exec_count of -1, like a gacha that has left the list, leaves the notice hidden.
    if (!_drawGachaInfo || _drawGachaInfo->exec_count == -1)
        return;
    _guaranteedInfo->SetupGuaranteedInfoContent(_drawGachaInfo->guaranteed.rarity, _drawGachaInfo->exec_count,
                                                _drawGachaInfo->guaranteed.count);
}

// Puts the marks on one cell. The index is the same in the panel's cells, the present list and
// _presentTypeList, so _presentTypeList must be filled before this is called.
void Self::MarkCell(GachaResultPanelController& panel, std::size_t index, const Api::GachaExec::PresentInfo& present,
                    const Api::PresentMst::Present& record, bool isOne)
{
    const Ref<GachaResultItemController> cell = panel.Cell(index);
    // A draw can hold more presents than the panel has cells, and those beyond the last cell get
    // no marks.
    if (!cell)
        return;
    cell->SetActiveNewImage(present.NewFlg());
    const std::string& type = _presentTypeList.at(index);
    if (type != PresentType::Card)
    {
        // The avatar code takes precedence and the item code fills in when it is empty.
        // MakeGetItemPanels and ShowDetail follow the same rule, so the picture, the marks and the
        // detail agree on one item.
        const std::string code = record.avatar_item_cd.empty() ? record.item_cd : record.avatar_item_cd;
        const Api::AvatarMst::Avatar* avatar =
            type == PresentType::Avatar ? _gacha->masters->AvatarMaster.GetByItemCd(code) : nullptr;
        // An avatar item that the master lacks shows as a plain picture.
        avatar ? cell->AvatarThumbnailSetUp(*avatar) : cell->ItemThumbnailSetUp();
        cell->SetActiveDuplicateImage(false);
        cell->SetActiveAddCardVoiceImage(false);
        return;
    }
    // A single draw takes its marks from the present itself as well, while a cell of a larger draw
    // goes by the card code alone.
    const CardMarks marks = isOne ? MarksOfOne(*_gacha, present, record.card_cd) : MarksOfCell(*_gacha, record.card_cd);
    cell->CardThumbnailSetUp(marks.synthesisCount);
    cell->SetupCoinText(marks.coin);
    cell->SetActiveDuplicateImage(marks.duplicate);
    cell->SetActiveAddCardVoiceImage(marks.newVoice);
}

// Works out a picture for each present, loads the pictures and then marks the cells. It needs the
// mode set by SetUpMode and the item master and card list loaded in Init.
Routine Self::MakeGetItemPanels()
{
    // Any count other than one goes to the ten-cell panel.
    const bool isOne = _gacha->PresentList.size() == 1;
    const Ref<GachaResultPanelController> panel = isOne ? _oneItemController : _tenItemController;
    Show(_oneItemContainer, isOne);
    Show(_tenItemContainer, !isOne);
    if (!isOne && IsHeld())
    {
        Show(_redrawBG);
        Show(_normalBG, false);
    }
    _presentTypeList.clear();
    std::vector<GachaResultPanelController::Picture> pictures;
    std::vector<std::string> cardCodes;
    bool hasNewCard = false;
    Show(_cardButton->Owner(), false);
    Show(_presentButton->Owner(), false);
    for (const Api::GachaExec::PresentInfo& present : _gacha->PresentList)
    {
        const Api::PresentMst::Present* record = PresentOf(present.hit_present_cd);
        // Stays empty if the master lacks the present.
        GachaResultPanelController::Picture picture;
        if (record && record->type == PresentType::Card)
        {
            picture = {PresentType::Card, record->card_cd, record->card_cd};
            // The first run leads on to the decks alone.
            Show(_cardButton->Owner(), mode != Mode::Tutorial);
            hasNewCard |= present.NewFlg();
        }
        else if (record && record->type == PresentType::Avatar)
        {
            picture = {
                PresentType::Avatar, record->avatar_item_cd.empty() ? record->item_cd : record->avatar_item_cd, {}};
            Show(_presentButton->Owner());
        }
        else if (record)
        {
            picture = {PresentType::Item, _itemMaster->GetImageFilename(record->item_cd), {}};
            Show(_presentButton->Owner());
        }
        // One entry is added for every present, even an unknown one, so that the indices keep
        // matching. If the third of ten is unknown, entry 2 is empty and its cell hidden, while
        // the fourth present keeps cell 3.
        _presentTypeList.push_back(picture.type);
        cardCodes.push_back(picture.cardCd);
        pictures.push_back(std::move(picture));
    }
    // The grid has ten cells; a draw of more shows its first ten. A present that the master lacks is left out.
    for (std::size_t i = 0; i < panel->_itemController.size(); ++i)
        Show(panel->_itemController[i]->Owner(), i < pictures.size() && !pictures[i].type.empty());
    if (!isOne)
        panel->SetActiveFalseDuplicateCardsSecondLater(cardCodes);
    co_await panel->LoadImage(pictures, _cardList);
    for (std::size_t i = 0; i < _gacha->PresentList.size(); ++i)
        if (const Api::PresentMst::Present* record = PresentOf(_gacha->PresentList[i].hit_present_cd))
        {
            MarkCell(*panel, i, _gacha->PresentList[i], *record, isOne);
            // A tap can land on the cell's own button or on that of its avatar thumbnail, so both
            // open the same detail. The handler keeps the index and looks the present up again on
            // the tap.
            if (const auto cell = panel->Cell(i))
                for (const Ref<CommonButton>& button : {cell->Button, cell->AvatarThumbnail->ThumbnailImageButton()})
                    if (button)
                        button->onClick.Add(this, [this, i] { OnCellTap(i); });
        }
    // A new card can change the list of special stories, so the copy cached before the draw is
    // dropped.
    if (hasNewCard)
        _apiRequestManager->RemoveCache(Api::UserApi::StoryListSpecial);
    if (mode == Mode::Tutorial)
        Show(_cardButton->Owner(), false);
}

void Self::OnCellTap(std::size_t index)
{
    StartRoutine(ShowDetail(index));
}

// Opens the modal that fits the type of the present. If the present or its record is missing from
// the masters, the tap does nothing.
Routine Self::ShowDetail(std::size_t index)
{
    const Api::PresentMst::Present* record = PresentOf(_gacha->PresentList.at(index).hit_present_cd);
    if (!record)
        co_return;
    if (record->type == PresentType::Card)
    {
        if (const Api::CardMst::Card* card = _gacha->masters->CardMasters.GetByCardCd(record->card_cd))
            co_await ShowCardModal(*card, _collectItemThumbnailTexture);
    }
    else if (record->type == PresentType::Avatar)
    {
        const std::string code = record->avatar_item_cd.empty() ? record->item_cd : record->avatar_item_cd;
        if (const Api::AvatarMst::Avatar* avatar = _gacha->masters->AvatarMaster.GetByItemCd(code))
            co_await ShowAvatarModal(*avatar);
    }
    else if (const Api::ItemMst::Item* item = _itemMaster->GetByItemCd(record->item_cd))
        co_await ShowItemModal(*item);
}

// The card is taken by value because the routine waits for the texture and must not depend on the
// caller's object until then.
Routine Self::ShowCardModal(Api::CardMst::Card card, TexturePtr collectItemThumbnail)
{
    _commonUIManager->InputNG();
    // Releases the input whenever the routine ends, so the lock above cannot outlast it.
    const ScopeExit release([ui = _commonUIManager] { ui->InputOK(); });
    TexturePtr texture;
    const Api::CardList::UserCard* owned = _cardList.GetByCardCd(card.card_cd);
    // The alternate picture is asked for only if the user's card list has this card with the flag
    // set. Without the texture package the modal still opens, with an empty texture.
    if (const auto cards = _packageDataManager->FindPackage<PackageTextureCard>())
        co_await cards->LoadLongThumbnail([&texture](TexturePtr loaded) { texture = std::move(loaded); }, card.card_cd,
                                          owned && owned->ChangeIllustFlg());
    _itemDetailModalController->Init(texture, card, std::move(collectItemThumbnail), &_cardSkill, 0);
    _itemDetailModalController->Show();
}

// Follows the same course as ShowCardModal, with the avatar copied for the wait and the input
// released at the end.
Routine Self::ShowAvatarModal(Api::AvatarMst::Avatar avatar)
{
    _commonUIManager->InputNG();
    const ScopeExit release([ui = _commonUIManager] { ui->InputOK(); });
    TexturePtr texture;
    if (const auto avatars = _packageDataManager->FindPackage<PackageTextureAvatar>())
        co_await avatars->LoadThumbnail([&texture](TexturePtr loaded) { texture = std::move(loaded); }, avatar.item_cd);
    _itemDetailModalController->Init(texture, avatar, 0);
    _itemDetailModalController->Show();
}

Routine Self::ShowItemModal(Api::ItemMst::Item item)
{
    _commonUIManager->InputNG();
    const ScopeExit release([ui = _commonUIManager] { ui->InputOK(); });
    TexturePtr texture;
    if (const auto items = _packageDataManager->FindPackage<PackageTextureItem>())
        co_await items->LoadThumbnail([&texture](TexturePtr loaded) { texture = std::move(loaded); },
                                      item.image_filename);
    _itemDetailModalController->Init(texture, item, 0);
    _itemDetailModalController->Show();
}

// True only if every present was exchanged for something else. An empty list gives true as well.
bool Self::SelectHitPresent() const
{
    return std::ranges::all_of(_gacha->PresentList, IsExchanged);
}

// Chooses the present box tab where the presents of this draw are found. A coin draw with at least
// one avatar item opens the avatar tab, and otherwise the item tab. On the other pages one card
// that was not exchanged is enough to open the card tab.
void Self::MovePresentScene()
{
    const auto has = [this](const char* type) {
        return std::ranges::find(_presentTypeList, type) != _presentTypeList.end();
    };
    if (IsCoin())
        has(PresentType::Avatar) ? Navigation::PresentBox::ChangeSceneAndSwitchAvatar()
                                 : Navigation::PresentBox::ChangeSceneAndSwitchItem();
    else if (_gacha->Index == Models::GachaMode::Avatar)
        Navigation::PresentBox::ChangeSceneAndSwitchAvatar();
    else if (SelectHitPresent())
        Navigation::PresentBox::ChangeSceneAndSwitchItem();
    else
        Navigation::PresentBox::ChangeSceneAndSwitchCard();
}

// Only normal mode offers the back and help buttons. A held result or the tutorial must be
// finished through the buttons of the screen, so the header gives no way out there.
void Self::ShowHeaderFooter()
{
    _commonUIManager->ShowHeaderFooter();
    if (mode == Mode::Normal)
        headerController->SetUpHeaderUI(
            _languageManager->LocalizeText("GACHA_RESULT_TITLE"),
            {.backButtonCb = [index = _gacha->Index] { Navigation::Gacha::ChangeScene({.tabIndex = index}); },
             .helpCb = Bind(this, &Self::ShowTutorialModal)});
    else
        headerController->SetUpHeaderUI(
            _languageManager->LocalizeText(mode == Mode::Held ? "GACHA_REDRAW_TITLE" : "GACHA_RESULT_TITLE"),
            {.backButton = false, .menuButton = false});
    // The rest of the arrival hangs on this callback: nothing else starts AfterFadeIn.
    _commonUIManager->FadeIn(Bind(this, &Self::AfterFadeIn));
}

void Self::AfterFadeIn()
{
    if (_drawButtonsAnimator)
        _drawButtonsAnimator->SetTrigger(AnimatorStart);
    // With no card synthesised or turned into gold there is no result modal, and the arrival ends
    // at once.
    if (_gacha->SynthesisCardList.empty() && _gacha->ConvertGoldCardList.empty())
    {
        FinishArrival();
        return;
    }
    // The rest of the arrival runs when this modal reports back. StartTutorial decides there how
    // it goes on, and the exchanged cards turn over meanwhile.
    _gachaSynthesisResultModalController->SetupModal(*_gacha, Guard(this, [this] {
        StartTutorial();
        if (std::ranges::any_of(_gacha->PresentList, IsExchanged))
            StartRoutine(TurnCards());
        StartRoutine(_panelChallengeModelessController->Launch());
    }));
    _gachaSynthesisResultModalController->Show();
    if (_gacha->FeedbackItemCount >= 1)
        commonModelessController->Launch({},
                                         _languageManager->Format("GACHA_AFTER_GET_SPAR", _gacha->FeedbackItemCount),
                                         _popupThumbnails[ImageType::Spar], {}, true);
    // The modal needs the user's input to be closed, so the lock held since Init ends here.
    _commonUIManager->InputOK();
}

// The title notice starts only when the panel challenge notice reports that it is done, so the two
// do not overlap.
void Self::LaunchNotices()
{
    StartRoutine(_panelChallengeModelessController->Launch(
        Guard(this, [this] { StartRoutine(_titleModelessController->Launch()); })));
}

void Self::FinishArrival()
{
    LaunchNotices();
    // Must be set before NextOffer, which refuses to open anything until then.
    hasArrived = true;
    if (StorePurchaseFlow::IsWebPayment())
        _commonUIManager->InputOK();
    else
        NextOffer(); // An offer takes the input over; without one the input is released.
}

void Self::StartTutorial()
{
    auto& tutorials = Service<TutorialFirstInfoManager>();
    // The check reports through a callback, and only then does IsWillShow tell whether the
    // tutorial is still to be shown.
    tutorials.ShowCheck(Common::Tutorial::FirstTutorialType::CardSynthesis, Guard(this, [this] {
                            if (Service<TutorialFirstInfoManager>().IsWillShow())
                                ShowCommonTutorialModal();
                            else
                                FinishArrival();
                        }));
}

// Input is locked until the modal has been prepared. The web page with the explanation follows
// from the callback given to SetUpToShow.
void Self::ShowCommonTutorialModal()
{
    _commonUIManager->InputNG();
    StartRoutine(_commonTutorialModal->Init(Guard(this, [this] {
        _commonTutorialModal->SetUpToShow(
            {.title = _languageManager->LocalizeText("CARD_SYNTHESIS_TUTORIAL_MODAL_TITLE"),
             .text = _languageManager->LocalizeText("CARD_SYNTHESIS_TUTORIAL_MODAL_TEXT"),
             .charaCd = TutorialInfoModalCharaCd,
             .voiceCd = TutorialInfoModalVoiceCd},
            Bind(this, &Self::ShowTutorialModal));
    })));
}

// Serves both the tutorial modal and the help button in the header. Closing the page therefore
// saves the tutorial as seen and launches the notices in either case.
void Self::ShowTutorialModal()
{
    _webViewModal->ShowSitePage("TUTORIAL_AUTO_SYNTHESIS_URL", "CARD_SYNTHESIS_TUTORIAL_MODAL_TITLE",
                                Guard(this, [this] {
                                    // Locked while the flag is being saved, and released in the
                                    // callback of Save.
                                    _commonUIManager->InputNG();
                                    Service<TutorialFirstInfoManager>().Save(
                                        Common::Tutorial::FirstTutorialType::CardSynthesis, Guard(this, [this] {
                                            LaunchNotices();
                                            _commonUIManager->InputOK();
                                        }));
                                }));
}

Routine Self::TurnCards()
{
    // The picture of the first exchanged present is used for all the cards that turn.
    const auto exchanged = std::ranges::find_if(_gacha->PresentList, IsExchanged);
    if (exchanged == _gacha->PresentList.end())
        co_return;
    const Api::PresentMst::Present* granted = PresentOf(exchanged->give_present_cd);
    const std::string image = granted ? _itemMaster->GetImageFilename(granted->item_cd) : std::string();
    const bool isOne = _gacha->PresentList.size() == 1;
    std::vector<bool> flags;
    for (const auto& present : _gacha->PresentList)
        flags.push_back(IsExchanged(present));
    if (!isOne)
        flags.resize(_tenItemController->_itemController.size(), false);
    co_await (isOne ? _oneItemController : _tenItemController)->TurnTradeSeals(std::move(flags), image);
}

// Collects what the shared draw code needs to know. It is built anew for each press and
// dereferences _drawGachaInfo, so the caller must have checked that the gacha is listed.
Gacha::DrawContext Self::DrawContextOf()
{
    return {.paidGems = _userPointPurchasedValue,
            .freeGems = _userPointFreeValue,
            .gold = _userGoldValue,
            .tickets = Gacha::GachaCommonButtonClass::UserTicketStatus(_ticketCount, _over4TicketCount,
                                                                       _over5TicketCount, _gachaList.limited_medal),
            .gacha = *_drawGachaInfo,
            .itemMst = _itemMaster,
            .thumbnails = _popupThumbnails,
            .isCoin = IsCoin(),
            .isNextGuaranteed = _guaranteedInfo->IsNextGuaranteed,
            .select = _selectModal,
            .caution = _cautionSelectModal,
            .ticket = _selectTicketModal,
            .draw = Guard(this, [this](std::string drawType, std::string priceType) {
                StartRoutine(Draw(std::move(drawType), std::move(priceType)));
            })};
}

// A normal draw is handed to the shared code, which gets Draw as a callback. A redraw settles the
// draw and price type at once and asks only for a yes or no.
void Self::GachaSelectButtonPush(ButtonType type)
{
    // A held result whose gacha has left the list can only be decided.
    if (!_drawGachaInfo)
        return;
    const Gacha::DrawContext context = DrawContextOf();
    if (mode != Mode::Held)
    {
        Gacha::PushDrawButton(context, type);
        return;
    }
    Gacha::GachaCommonButtonClass button = Gacha::MakeButton(context);
    // The choice is taken before Dispose and copied into the callback, since the answer comes
    // after this method has returned.
    const Gacha::DrawChoice choice = Gacha::ChooseDraw(button, type, IsCoin(), _gacha->GachaCode);
    button.Dispose();
    _textModal->ShowMessageTwoButton(ModalSize::Small, _languageManager->LocalizeText("GACHA_REDRAW_MODAL_TITLE"),
                                     _languageManager->LocalizeText("GACHA_REDRAW_MODAL_TEXT"),
                                     _languageManager->LocalizeText("YES"), _languageManager->LocalizeText("NO"),
                                     Guard(this, [this, choice] {
                                         _commonUIManager->InputNG();
                                         StartRoutine(Draw(choice.drawType, choice.priceType));
                                     }));
}

// The strings are taken by value because they are used while the routine is suspended on the
// request. A failed request ends in OnDrawFailed, and a successful one builds a new result from
// the previous one and opens the animation.
Routine Self::Draw(std::string drawType, std::string priceType)
{
    _selectGachaType = drawType;
    _selectGachaCode = _drawGachaInfo ? _drawGachaInfo->gacha_cd : _gacha->GachaCode;
    Api::GachaExecRequest request;
    co_await request.GachaRequest(_selectGachaCode, drawType, priceType, {.error = Bind(this, &Self::OnDrawFailed)});
    if (!request.IsSucceeded())
        co_return;
    const Api::GachaExec exec = _apiRequestManager->Get<Api::GachaExec>();
    Navigation::GachaAnimation::ChangeScene(std::make_shared<Models>(_selectGachaCode, *_gacha, exec));
}

void Self::OnDrawFailed()
{
    // The input may still be locked from the confirmation, and the user has to be able to close
    // this message. Closing it leads to the home page.
    _commonUIManager->InputOK();
    _textModal->SetupBegin(ButtonLayout::None, _languageManager->LocalizeText("GACHA_OUTOFTERM_MODAL_TITLE"),
                           {.showCloseButton = true, .closeEndAction = [] { Navigation::MyPage::ChangeScene(); }});
    _textModal->SetupViewContent(ModalSize::Small,
                                 _languageManager->Format("GACHA_OUTOFTERM_MODAL_TEXT",
                                                          _drawGachaInfo ? _drawGachaInfo->gacha_name : std::string()));
    _textModal->Show();
}

void Self::Decide()
{
    // The code comes from the held result itself and is kept in a member, because SendDecide reads
    // it only after the user has confirmed.
    _selectGachaCode = _gachaList.hold_gacha_result.gacha_cd;
    _textModal->ShowMessageTwoButton(ModalSize::Small, _languageManager->LocalizeText("GACHA_DECIDE_MODAL_TITLE"),
                                     _languageManager->LocalizeText("GACHA_DECIDE_MODAL_TEXT"),
                                     _languageManager->LocalizeText("YES"), _languageManager->LocalizeText("NO"),
                                     Guard(this, [this] {
                                         _commonUIManager->InputNG();
                                         StartRoutine(SendDecide());
                                     }));
}

Routine Self::SendDecide()
{
    Api::GachaDecideRequest request;
    co_await request.Request(_selectGachaCode);
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.
    // Opens this same scene again, now with the decided result that the arrival service keeps.
    Navigation::GachaResult::ChangeScene(Service<Navigation::GachaResult::Arrival>().decideData);
}

// Gives back the packages by the same list that Init loaded, including the event textures if they
// were added.
void Self::OnDestroyed()
{
    if (_packageDataManager)
        _packageDataManager->UnloadPackage(usePackageList, /*isQueue=*/true);
}

}
