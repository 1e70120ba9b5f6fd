/*
 * Runs the screen that lists what one gacha can give, from loading its data to opening the detail
 * of a tapped present. Initialize drives it as one routine: it waits for packages and API
 * responses, builds the data model, fills the pickup list and then the rate groups, and fades in
 * once the cells in view have finished loading. The grids recycle their cells, so a cell may be
 * bound again while a picture is still on its way; a binding counter sorts out the late ones.
 * Entries point into the controller's data model, which must therefore stay unchanged once the
 * lists are filled.
 */
#include "App/GachaItemList/GachaItemListController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/Gacha/GachaPickupCell.h"
#include "App/GachaItemList/GachaRateDetailModalController.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/GachaAnimation.h"
#include "App/Navigation/Shop.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::GachaItemList
{

using Self = GachaItemListController;
using namespace Common::ResourceDataRequest;

namespace
{

// These two are also the ends of the clamp in Initialize. The one value between them, 1, has no
// name here and selects the avatar lists.
constexpr int CardTab = 0;
constexpr int CoinTab = 2;

/// As a rate group's step or an item group's step copies it (the two groups' steps differ in what they carry).
GachaDetailStatus StatusOf(const LineupEntry& entry)
{
    // The pointer is followed unchecked, so an entry needs its `info` set before a cell is bound
    // to it; a default LineupEntry holds null.
    const GachaItemInfo& info = *entry.info;
    GachaDetailStatus status{.presentType = info.PresentType,
                             .itemSpriteName = info.SpriteName,
                             .isNewIcon = info.IsNew,
                             .isPickupIcon = entry.isPickup};
    // A rarity entry leaves the count and item info at their defaults; an item entry does so with
    // the card and avatar info and the skill and story marks.
    if (entry.isRarityStep)
    {
        status.isSkillIcon = info.IsSkill;
        status.isStoryIcon = info.HasStory;
        // A present without a card, or without an avatar, gets an empty one, so the status never
        // has to carry an optional.
        status.cardInfo = info.CardInfo.value_or(Api::CardMst::Card{});
        status.avatarInfo = info.AvatarInfo.value_or(Api::AvatarMst::Avatar{});
    }
    else
    {
        status.itemCount = info.ItemCount;
        status.itemInfo = info.ItemInfo.value_or(Api::ItemMst::Item{});
    }
    return status;
}

}

void GachaItemThumbnailController::UpdateContent(const LineupEntry& itemData)
{
    // What all thumbnails share is read from the grid at each binding. The cell therefore works
    // only inside a GachaItemGridView, and Setup has to come before SetData.
    const GachaItemGridView& grid = *viewController.As<GachaItemGridView>();
    Init(grid.detailModal, StatusOf(itemData), grid.packageDataManager, grid.cardSkill,
         grid.collectItemThumbnailTexture);
}

// Runs on each binding, but reloads the picture only if the type or sprite differs or the last
// load did not finish. A cell that has loaded sprite A and is bound to another present of the same
// type and sprite keeps its texture and just refreshes the marks, the count and the tap.
void GachaItemThumbnailController::Init(Ref<CommonUI::ItemDetail::ItemDetailModalController> detailModal,
                                        GachaDetailStatus detailStatus, PackageDataManager* packageDataManager,
                                        const Api::CardSkill* cardSkill, TexturePtr collectItemThumbnailTexture)
{
    // Worked out before `status` is overwritten below; after that the comparison would find no
    // difference.
    const bool isAnotherPicture = !isLoaded || detailStatus.presentType != status.presentType ||
                                  detailStatus.itemSpriteName != status.itemSpriteName;
    _gachaRateDetailCotroller = std::move(detailModal);
    _packageDataManager = packageDataManager;
    _cardSkill = cardSkill;
    status = std::move(detailStatus);
    collectItemThumbnail = std::move(collectItemThumbnailTexture);
    if (isAnotherPicture)
    {
        // The old texture is dropped at once, both from the image and from the copy a tap hands to
        // the dialog. Otherwise the cell would show the previous present until the new picture
        // came.
        isLoaded = false;
        _thumbnailTexure = nullptr;
        _thumbnailImage->SetTexture(nullptr);
        // Raising the counter here makes earlier loads stale: one started as binding 3 now finds 4
        // and drops its picture.
        StartRoutine(LoadImage(++bindings));
    }
    // The marks are set for true and false alike, because a recycled cell still has the state its
    // last present left.
    _pickupIcon->SetActive(status.isPickupIcon);
    _storyIcon->SetActive(status.isStoryIcon);
    const bool isItem = status.presentType == GachaItemInfo::Item;
    _itemCountText->Owner()->SetActive(isItem);
    if (isItem)
        _itemCountText->SetText(_languageManager->LocalizeText("PLUS_STRING") + std::to_string(status.itemCount));
    // The cell is initialised many times over its life. Without the clear, handlers would pile up
    // and one tap would open the detail several times.
    _myButton->onClick.Clear();
    _myButton->onClick.Add(this, Bind(this, &GachaItemThumbnailController::OnTap));
}

// Picks the texture package by present type and lets `into` receive the picture. If the package is
// not found, the load is skipped and the cell still counts as loaded, so a wait on
// AreShownCellsLoaded does not hang on it.
Routine GachaItemThumbnailController::LoadImage(int binding)
{
    // A picture that comes after the cell was bound to another is not its own.
    const auto isCurrent = [this, binding] { return binding == bindings; };
    const auto into = [this, isCurrent](TexturePtr texture) {
        if (!isCurrent())
            return;
        // Kept besides the image because OpenDetail reuses the thumbnail for avatars and items.
        _thumbnailTexure = texture;
        _thumbnailImage->SetTexture(std::move(texture));
    };
    if (status.presentType == GachaItemInfo::Card)
    {
        if (const auto cards = _packageDataManager->FindPackage<PackageTextureCard>())
            co_await cards->LoadThumbnail(into, status.itemSpriteName);
    }
    else if (status.presentType == GachaItemInfo::Avatar)
    {
        if (const auto avatars = _packageDataManager->FindPackage<PackageTextureAvatar>())
            co_await avatars->LoadThumbnail(into, status.itemSpriteName);
    }
    else if (status.presentType == GachaItemInfo::Item)
    {
        if (const auto items = _packageDataManager->FindPackage<PackageTextureItem>())
            co_await items->LoadThumbnail(into, status.itemSpriteName);
    }
    // Whatever the load gave, the line-up goes on; a load cut off as the cell is parked leaves it to load again.
    isLoaded = isLoaded || isCurrent();
}

void GachaItemThumbnailController::OnTap()
{
    // On the grid, which stays while the cell may leave the view and be parked.
    viewController->StartRoutine(OpenDetail());
}

// Opens the dialog in one of three forms: a card first waits for its long picture, while avatars
// and items reuse the thumbnail. After the co_await only locals are read, so a cell bound again in
// the meantime cannot mix two presents.
Routine GachaItemThumbnailController::OpenDetail()
{
    // Taken at once: the cell may be bound to another present while the long picture loads.
    const GachaDetailStatus shown = status;
    const TexturePtr thumbnail = _thumbnailTexure;
    const Ref<CommonUI::ItemDetail::ItemDetailModalController> dialog = _gachaRateDetailCotroller;
    PackageDataManager* const packages = _packageDataManager;
    const Api::CardSkill* const cardSkill = _cardSkill;
    const TexturePtr icon = collectItemThumbnail;
    // A tap while the card's long picture loads would reach the list beneath; the detail gives input back as it shows.
    _commonUIManager->InputNG();
    if (shown.presentType == GachaItemInfo::Card)
    {
        // Filled by reference from the callback, which works because this local lives in the
        // coroutine frame during the co_await. It stays null if the card package is not found.
        TexturePtr longImage;
        if (const auto cards = packages->FindPackage<PackageTextureCard>())
            co_await cards->LoadLongThumbnail([&longImage](TexturePtr texture) { longImage = std::move(texture); },
                                              shown.itemSpriteName);
        dialog->Init(longImage, shown, cardSkill, icon, true);
    }
    else if (shown.presentType == GachaItemInfo::Avatar)
        dialog->Init(thumbnail, shown, cardSkill, icon, false);
    else
        dialog->Init(thumbnail, shown.itemInfo, 0);
    dialog->Show();
}

// Does nothing if the same card, told by its address in the card master, is already loaded. If its
// load is unfinished, the card is set up again under a new number.
void GachaPickupListCell::UpdateContent(const PickupEntry& itemData)
{
    if (itemData.card == shownCard && isLoaded)
        return;
    shownCard = itemData.card;
    isLoaded = false;
    const GachaPickupListView& list = *viewController.As<GachaPickupListView>();
    // The number is taken as the callback is made. If card A was set up as 1 and card B as 2, A's
    // late callback compares 1 with 2 and leaves `isLoaded` false; the `||` stops a late callback
    // from clearing a flag that is already true.
    pickupCell->SetupCell(*itemData.card, itemData.voiceActor, itemData.skillValue, list.collectItemThumbnailTexture,
                          Guard(this, [this, binding = ++bindings] { isLoaded = isLoaded || binding == bindings; }));
    pickupCell->Bg->SetActive(true);
}

// With no cells in view this is true, so a wait on an empty list ends at once.
bool GachaPickupListView::AreShownCellsLoaded() const
{
    return std::ranges::all_of(ShownCellsAs<GachaPickupListCell>(), &GachaPickupListCell::IsLoaded);
}

void GachaItemGridView::Setup(Ref<CommonUI::ItemDetail::ItemDetailModalController> detailModal,
                              PackageDataManager* packageDataManager, const Api::CardSkill* cardSkill,
                              TexturePtr collectItemThumbnailTexture)
{
    this->detailModal = std::move(detailModal);
    // The grid keeps plain pointers to the manager and the card skills and owns neither, so both
    // have to outlive it.
    this->packageDataManager = packageDataManager;
    this->cardSkill = cardSkill;
    this->collectItemThumbnailTexture = std::move(collectItemThumbnailTexture);
}

std::vector<Ref<GachaItemThumbnailController>> GachaItemGridView::ShownCells() const
{
    return ShownCellsAs<GachaItemThumbnailController>();
}

bool GachaItemGridView::AreShownCellsLoaded() const
{
    return std::ranges::all_of(ShownCells(), &GachaItemThumbnailController::IsLoaded);
}

// Either part may be unset; the other is still switched.
void Self::RateContainers::SetActive(bool isActive) const
{
    if (Content)
        Content->SetActive(isActive);
    if (LabelBase)
        LabelBase->SetActive(isActive);
}

// Input is off from the first statement until the fade-in ends, so nothing can be tapped over
// half-filled lists. The steps depend on each other: later ones read members that earlier ones
// have stored.
Routine Self::Initialize()
{
    _commonUIManager->InputNG();
    co_await _appSceneManager->UnloadScenes();
    co_await _packageDataManager->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});
    // Both conditions are needed: MakeDataModel reads the API responses, and the cells take their
    // pictures from the packages.
    co_await Until([this] { return _apiRequestManager->IsSucceeded() && _packageDataManager->IsCompleted(); });

    // Without an argument both indices stay 0, which means the first card gacha.
    if (const auto param = _appSceneManager->GetArgument<Navigation::GachaItemList::SceneParam>())
    {
        // A tab index of 5 becomes 2 and -1 becomes 0. The sub-index is not clamped, so each use
        // of it checks the range.
        _tabIndex = std::clamp(param->tabIndex, CardTab, CoinTab);
        _subIndex = param->subIndex;
    }
    // Needs the two indices above, since it picks the selected gacha by them.
    MakeDataModel();
    // LoadCollectIcon asks this manager for the active events, so the master is requested first.
    // The icon must in turn be there before the pickup list and the grids take their copy of it.
    co_await Service<Common::Events::CollectEventManager>().RequestCollectMst();
    co_await LoadCollectIcon();

    const std::vector<Api::GachaList::GachaListInfo>& gachas = _tabIndex == CardTab   ? _selectCardGachas
                                                               : _tabIndex == CoinTab ? _selectCoinGachas
                                                                                      : _selectAvatarGachas;
    // With 3 gachas, -1 fails the first test and 3 the second; the title is then left blank.
    const bool hasGacha = _subIndex >= 0 && _subIndex < std::ssize(gachas);
    _subTitle->SetText(hasGacha ? gachas[_subIndex].gacha_name : std::string());
    _pickupContent->SetActive(_tabIndex == CardTab);
    // Awaited before the rate groups, because the pickup list lies above them and its height
    // decides which of their rows come into view.
    if (_tabIndex == CardTab)
        co_await MakePickupList();
    co_await InitItemIcons();

    _detailButton->onClick.Add(this, Bind(this, &Self::DispDetailModal));
    if (_selectDetailClass)
        _detailModal->Init(*_selectDetailClass, _tabIndex);
    _gemPurchaseButton->onClick.Add(this, [] { Navigation::GemShop::ChangeScene(); });
    SetUpHeader();
    _commonUIManager->ShowHeaderFooter();
    // Input is given back in the callback rather than right here, so taps have to wait for the
    // fade to end.
    _commonUIManager->FadeIn(Guard(this, [this] { _commonUIManager->InputOK(); }));
    _systemSoundManager->PlayBgm(BgmSoundCd::GachaOther);
}

// Keeps the responses in members, because the entries made later point into them. Gachas are
// sorted by kind into paired lists: if the response holds card, avatar, card, then tab 0 with
// sub-index 1 means the third gacha. The lists are only appended to, so a second call would double
// them.
void Self::MakeDataModel()
{
    _cardMst = _apiRequestManager->Get<Api::CardMst>();
    _cardSkill = _apiRequestManager->Get<Api::CardSkill>();
    _presentMst = _apiRequestManager->Get<Api::PresentMst>();
    _avatarMst = _apiRequestManager->Get<Api::AvatarMst>();
    _itemMst = _apiRequestManager->Get<Api::ItemMst>();
    _charaMst = _apiRequestManager->Get<Api::CharaMst>();
    _gachaList = _apiRequestManager->Get<Api::GachaList>();
    _userStatus = _apiRequestManager->Get<Api::UserStatus>();

    const GachaDetailMasters masters{_presentMst, _cardMst, _avatarMst, _itemMst};
    const std::int64_t now = _apiRequestManager->Timestamp();
    for (const Api::GachaList::GachaListInfo& gacha : _gachaList.gacha_list)
    {
        // A gacha whose category maps to no kind is left out and does not use up a sub-index.
        const std::optional<GachaKind> kind = KindOfCategory(gacha.category);
        if (!kind)
            continue;
        std::vector<GachaDetailDataClass>& details = *kind == GachaKind::Card     ? _gachaTopCardClasses
                                                     : *kind == GachaKind::Avatar ? _gachaTopAvatarClasses
                                                                                  : _gachaTopCoinClasses;
        std::vector<Api::GachaList::GachaListInfo>& gachas = *kind == GachaKind::Card     ? _selectCardGachas
                                                             : *kind == GachaKind::Avatar ? _selectAvatarGachas
                                                                                          : _selectCoinGachas;
        // The two pushes belong together: they keep the same index on the same gacha in both
        // lists. Initialize takes the title from one and the line-up from the other.
        details.push_back(GetDetailParam(gacha, *kind, masters, now, *_languageManager));
        gachas.push_back(gacha);
    }
    // Chosen after the loop, because `_selectDetailClass` points into the vector and a further
    // push_back could move its elements.
    const std::vector<GachaDetailDataClass>& details = _tabIndex == CardTab   ? _gachaTopCardClasses
                                                       : _tabIndex == CoinTab ? _gachaTopCoinClasses
                                                                              : _gachaTopAvatarClasses;
    // A page that has lost the gacha shows an empty line-up rather than another gacha's.
    _selectDetailClass = _subIndex >= 0 && _subIndex < std::ssize(details) ? &details[_subIndex] : nullptr;

    const bool isCoin = _tabIndex == CoinTab;
    _gemStatusObject->SetActive(!isCoin);
    _coinStatusObject->SetActive(isCoin);
    if (isCoin)
        _coinText->SetText(_languageManager->Format("NUM_COMMA", _userStatus.gold));
    else
    {
        _gemFreeText->SetText(_languageManager->Format("NUM_COMMA", _userStatus.point_free));
        _gemPurchasedText->SetText(_languageManager->Format("NUM_COMMA", _userStatus.point_purchased));
    }
}

// Takes the icon of the first active event. With no active event, an empty code or no package, the
// texture stays null and the line-up is built without it.
Routine Self::LoadCollectIcon()
{
    auto& collect = Service<Common::Events::CollectEventManager>();
    if (!collect.IsAnyEventActive())
        co_return;
    const std::string eventCd = collect.ActiveEventList().front().event_cd;
    if (eventCd.empty())
        co_return;
    if (const auto icons = _packageDataManager->FindPackage<PackageTextureCollectevent>())
        co_await icons->LoadItemIconImage(
            [this](TexturePtr texture) { _collectItemThumbnailTexture = std::move(texture); }, eventCd);
}

// Resolves each pickup in two look-ups, from present code to present and from its card code to the
// card, and returns only when the cells in view are loaded.
Routine Self::MakePickupList()
{
    if (_subIndex < 0 || _subIndex >= std::ssize(_selectCardGachas))
        co_return;
    const std::int64_t now = _apiRequestManager->Timestamp();
    std::vector<PickupEntry> entries;
    for (const Api::GachaList::PickupItemListInfo& pickup : _selectCardGachas[_subIndex].pickup_item_list)
    {
        const Api::PresentMst::Present* present = _presentMst.GetByPresentItemCd(pickup.present_cd);
        const Api::CardMst::Card* card = present ? _cardMst.GetByCardCd(present->card_cd) : nullptr;
        // Covers both failures, since an unknown present leaves the card null as well. Such a
        // pickup is logged and skipped, and the rest are still shown.
        if (!card)
        {
            Log::Warning("The pickup {} of the line-up is no card of the master", pickup.present_cd);
            continue;
        }
        // A missing character costs only the voice actor's name; the card stays in the list.
        const Api::CharaMst::Chara* chara = _charaMst.GetByCharaCd(card->chara_cd);
        entries.push_back({.card = card,
                           .voiceActor = chara ? chara->voice_actor : std::string(),
                           .skillValue = Gacha::PickupSkillValue(*card, _cardSkill, now)});
    }
    // Set before SetData, because a cell reads it from the list as it is bound.
    _pickupList->collectItemThumbnailTexture = _collectItemThumbnailTexture;
    _pickupList->SetData(std::move(entries));
    // The reference is captured by value and tested first, so the wait also ends if the list is
    // gone.
    co_await Until([list = _pickupList] { return !list || list->AreShownCellsLoaded(); });
}

Routine Self::InitItemIcons()
{
    if (!_selectDetailClass)
    {
        for (const RateContainers& containers : _rateContainers)
            containers.SetActive(false);
        co_return;
    }
    const GachaDetailDataClass& detail = *_selectDetailClass;
    // The group numbers 0 to 4 index this array, `entries` and `_rateContainers` alike, so the
    // three have to keep the same order.
    const std::array<Ref<GachaItemGridView>, 5> grids{_ssrContent, _srContent, _rContent, _nContent, _itemContent};
    struct Step
    {
        const std::vector<GachaItemInfo>& list;
        std::size_t group;
        // The rarity mark a present must have to be taken; without a value the whole list is
        // taken.
        std::optional<int> mark;
        bool isPickup;
    };
    // Within a group the pickup step comes first, so featured presents lead the grid. A present
    // with mark 4 in the pickup list fails the first step, passes the third and lands in group 1
    // with its pickup mark on.
    const std::array<Step, 10> steps{{{detail.NormalPickupItemList, 0, 5, true},
                                      {detail.NormalItemList, 0, 5, false},
                                      {detail.NormalPickupItemList, 1, 4, true},
                                      {detail.NormalItemList, 1, 4, false},
                                      {detail.NormalPickupItemList, 2, 3, true},
                                      {detail.NormalItemList, 2, 3, false},
                                      {detail.NormalPickupItemList, 3, 2, true},
                                      {detail.NormalItemList, 3, 2, false},
                                      {detail.PickupItemListForCoin, 4, std::nullopt, true},
                                      {detail.ItemListForCoin, 4, std::nullopt, false}}};
    std::array<std::vector<LineupEntry>, 5> entries;
    for (const Step& step : steps)
    {
        // Bound by reference because its address goes into the entry; the address of a loop copy
        // would dangle.
        for (const GachaItemInfo& info : step.list)
        {
            if (!step.mark || ParameterConst::GetRarityMarkNum(static_cast<int>(info.Rarity)) == *step.mark)
                entries[step.group].push_back({.info = &info, .isPickup = step.isPickup, .isRarityStep = !!step.mark});
        }
    }
    // The empty groups go first: a group binds the rows that lie in view, where the groups above it put them.
    for (std::size_t group = 0; group < grids.size(); ++group)
        _rateContainers[group].SetActive(!entries[group].empty());
    for (std::size_t group = 0; group < grids.size(); ++group)
    {
        if (entries[group].empty())
            continue;
        const Ref<GachaItemGridView>& grid = grids[group];
        // Setup comes first, as the cells read these values from the grid when SetData binds them.
        grid->Setup(_gachaRateItemDetailController, &*_packageDataManager, &_cardSkill, _collectItemThumbnailTexture);
        grid->SetData(std::move(entries[group]));
        // One grid finishes before the next is filled, so the groups load from top to bottom.
        co_await Until([grid] { return !grid || grid->AreShownCellsLoaded(); });
    }
}

void Self::SetUpHeader()
{
    // The indices are captured by value, so going back reopens the gacha page at this tab and
    // sub-index without reading the controller.
    _headerController->SetUpHeaderUI(
        _languageManager->LocalizeText(Title), {.backButtonCb = [tab = _tabIndex, sub = _subIndex] {
            Navigation::Gacha::ChangeScene({.tabIndex = tab, .subIndex = sub, .isSpecialBackButton = true}, false);
        }});
}

// The modal is set up anew at each press and shown last, when its content is in place.
void Self::DispDetailModal()
{
    _detailModal->SetupBegin();
    _detailModal->SetupViewContent();
    _detailModal->Show();
}

void Self::OnDestroyed()
{
    // Releases the same list that Initialize loaded; a package added to UsePackageList is thus
    // covered at both ends.
    if (_packageDataManager)
        _packageDataManager->UnloadPackage(UsePackageList, /*isQueue=*/true);
    if (_systemSoundManager)
        _systemSoundManager->RemoveAllCueSheet();
}

}
