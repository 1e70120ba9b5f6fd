/*
 * Runs the epilogue shop screen of a story event from its first load to the reload after a
 * purchase. Init requests the event, loads packages and the shop through LoadShop, and takes a
 * snapshot of masters and purchase record in ReadRecords. SetupCharacterCell then turns the
 * event's epilogues into entries, which ShowCards puts on the strip and SetupButton offers for the
 * current page. A purchase goes from the confirm dialog through the bonus popup, if there is
 * anything to show, into Reload, which repeats the middle of Init. The steps share the entry list,
 * the masters and the cell index, so each must finish before the next one reads them.
 */
#include "App/EpilogueShop/ScenarioEventEpilogueShopController.h"

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventCarousel/EventCarouselController.h"
#include "App/EpilogueShop/EpilogueShopRules.h"
#include "App/EpilogueShop/ScenarioEventEpilogueModals.h"
#include "App/Navigation/Collection.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/Format.h"
#include "Vestra/AppManager/VestraAppManager.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::EpilogueShop
{

using Common::Api::EventReward;
using Common::ResourceDataRequest::PackageTextureChara;
using Common::ResourceDataRequest::PackageTextureStoryBg;
using Common::ResourceDataRequest::ScenarioTexturePackage;
using EventType = ScenarioEventEpilogueCharaDetailGridViewCell::EventType;
using PresentType = Common::Api::PresentMst::Present::TypeCode;

namespace
{

constexpr char DefaultBgm[] = "1002";
constexpr auto SavedStoryOtherTab = static_cast<int>(Navigation::CollectionSavedStory::TabType::Other);

// Sets nothing but the type, which is how letters, special stories and titles are passed to the
// image loader; RewardOfPresent adds the codes afterwards.
EventReward RewardOf(EventReward::ItemType type)
{
    EventReward reward;
    reward.itemType = type;
    return reward;
}

/// How a set item of an item, card or avatar is named and rated.
struct SetItemLook
{
    std::string name;
    int rarity = 0;
    int charm = 0;
    // True for a card that has at least one card story; items and avatars leave it false.
    bool isStoryIcon = false;
};

// Reads the one code that belongs to the reward's type. A code that the master lacks, or a type
// outside the three, gives the default look: an empty name, zero rating and no story icon.
SetItemLook LookOf(const EventReward& reward, const Common::Events::BonusMasters& masters)
{
    SetItemLook look;
    switch (reward.Type())
    {
    case EventReward::ItemType::Item:
        if (const auto* item = masters.itemMst.GetByItemCd(reward.item_cd))
            look.name = item->item_name;
        break;
    case EventReward::ItemType::Card:
        // Aggregate order matters here: name, rarity, charm, story icon. A card has no charm value
        // of its own, so its parameter fills that place.
        if (const auto* card = masters.cardMst.GetByCardCd(reward.card_cd))
            look = {card->name, card->rarity, card->parameter, !card->card_story_list.empty()};
        break;
    case EventReward::ItemType::Avatar:
        if (const auto* avatar = masters.avatarMst.GetByAvatarItemCd(reward.avatar_item_cd))
            look = {avatar->item_name, avatar->rarity, avatar->charm_value, false};
        break;
    default: break;
    }
    return look;
}

/// The reward that a present of the master gives; none for a kind that is not sold with an epilogue.
std::optional<EventReward> RewardOfPresent(const Common::Api::PresentMst::Present& present)
{
    EventReward reward;
    if (present.type == PresentType::Item)
        reward = RewardOf(EventReward::ItemType::Item);
    else if (present.type == PresentType::Card)
        reward = RewardOf(EventReward::ItemType::Card);
    else if (present.type == PresentType::Avatar)
        reward = RewardOf(EventReward::ItemType::Avatar);
    else
        return std::nullopt;
    // The codes are copied whatever the kind, since LookOf picks the one that matches the type set
    // above.
    reward.present_cd = present.present_cd;
    reward.item_cd = present.item_cd;
    reward.card_cd = present.card_cd;
    reward.avatar_item_cd = present.avatar_item_cd;
    return reward;
}

}

// Loading

Routine ScenarioEventEpilogueShopController::Init()
{
    // Without an argument, param keeps its default values and the request below goes out with
    // those.
    if (const auto argument = sceneManager->GetArgument<SceneParam>())
        param = *argument;
    ui->InputNG();
    ui->FadeOut();
    {
        // The handle is kept so that the unload and the event request can overlap; both have ended
        // before any package of this screen is loaded.
        const RoutineHandle unload = sceneManager->UnloadScenes();
        co_await events->Request(param.eventCd, param.eventKind);
        co_await unload;
    }
    // Appended here and not in LoadShop, because Reload calls LoadShop again and would add the
    // event's package a second time. It has to follow the request, and OnDestroyed unloads the
    // same list.
    _packageList.push_back(events->GetEventPackage());
    // A Routine hands back no value, so the outcome travels through a shared flag that both
    // coroutine frames keep alive. It starts false, and LoadShop's early exit leaves it so.
    const auto isLoaded = std::make_shared<bool>(false);
    co_await LoadShop(isLoaded);
    if (!*isLoaded)
        co_return;
    // The player's own window may be open while the test fails, so the message is shown whatever the event's period.
    if (!IsShopOpen())
        co_return events->ShowEventEndedError();

    // From here the order is fixed: the records feed the entries, the entries feed the offer and
    // the cards, and the all-epilogues bonus looks its names up in the same masters.
    ReadRecords();
    topLabelText->SetText(language->LocalizeText(events->ScenarioEvent()->EventTypeCd() == EventType::Group
                                                     ? LocalizeKey::GroupTopLabel
                                                     : LocalizeKey::TopLabel));
    co_await SetupCharacterCell();
    ShowOffer();
    co_await ShowCards();
    // Started without waiting, so a slow logo does not hold back the rest of the screen.
    if (const auto package = packages->FindPackage(events->GetEventPackage()).As<ScenarioTexturePackage>())
        StartRoutine(package->LoadLogoImage(_logoImage, events->ScenarioEvent()->event_cd));
    co_await SetupAllEpilogueBonus();

    header->SetUpHeaderUI(language->LocalizeText(LocalizeKey::Title),
                          {.backButtonCb = Bind(this, &ScenarioEventEpilogueShopController::OnBackButton)});
    ui->ShowHeaderFooter();
    // The device's back key gets the same handler as the header's button, so both leave the shop
    // the same way.
    Resolve<VestraAppManager>().SetBackKeyEvent(Bind(this, &ScenarioEventEpilogueShopController::OnBackButton));
    events->PlaySceneBgm("EpilogueShop", DefaultBgm);
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

// Checks two outcomes in turn: the facade's own event status, then the shop request. The flag
// becomes true when the status succeeded and the shop request either succeeded or was never made.
Routine ScenarioEventEpilogueShopController::LoadShop(std::shared_ptr<bool> isLoaded)
{
    const auto* kind = Common::Events::FindStoryEventKind(events->eventKind);
    std::optional<Common::Events::StartedRequest> started;
    // The request is made before the packages load and awaited after them, so the two waits can
    // overlap. The optional stays empty for a kind without an entry in the table.
    if (kind)
        started = kind->requests.epilogueShop({.eventCd = events->eventCd}, {});
    co_await packages->LoadPackageCoroutine(_packageList, {.isAutoUnload = true});
    if (started)
        co_await std::move(started->routine);
    // The status comes first: if it failed, the screen stops here even when the shop request
    // itself went through.
    if (!events->IsSucceeded())
    {
        // The status failed: the facade tells it, with the shop's refusal when there was one.
        events->OnRecoverableError(started && started->request.IsRecoverable()
                                       ? Common::Events::OptionalError(started->request.RecoverableError())
                                       : Common::Events::OptionalError());
        co_return;
    }
    // A kind outside the three has no shop request, and nothing for sale.
    *isLoaded = !started || started->request.IsSucceeded();
    // A false flag implies that a request was made, since an empty optional sets it to true;
    // started can therefore be dereferenced here.
    if (!*isLoaded)
        OnShopRequestFailed(started->request);
}

// Each kind has its own closing rule: the ranking period, the master's period, or, for an archive
// event, both the event and its master being active. Init asks this once, after the load; Reload
// does not ask it again after a purchase.
bool ScenarioEventEpilogueShopController::IsShopOpen() const
{
    switch (events->eventKind)
    {
    case EventKind::ScenarioEvent: return events->IsEventRankingActive();
    case EventKind::RookieEvent: return events->IsEventMstActive();
    case EventKind::ArchiveEvent: return events->IsEventActive() && events->IsEventMstActive();
    }
    // Reached for a kind value that no case names; such an event counts as open.
    return true;
}

// Tells a refusal in two steps. The event facade gets the first chance, and the shared message
// modal shows whether it took it; only if the modal is still closed does the server's own text
// appear, and closing that ends the event.
void ScenarioEventEpilogueShopController::OnShopRequestFailed(const Common::Api::AbstractApiRequestBase& request)
{
    if (!request.IsRecoverable())
        return; // The common notice takes over.
    events->OnRecoverableError(request.RecoverableError());
    // A refusal that the manager has no message for (a rookie request's "3001") is told as the server words it.
    if (!_messageModal->IsShowing())
        _messageModal->ShowMessage(ModalSize::Small, {}, request.ErrorMessage(),
                                   Guard(this, [this] { events->EventEndAction(); }));
}

// Replaces both the masters and the purchase record. Init and Reload call it after a successful
// LoadShop and before building entries, so that a reload sees the epilogue just bought as bought.
void ScenarioEventEpilogueShopController::ReadRecords()
{
    masters = Common::Events::BonusMasters::Read(*api);
    // The record is emptied for an unlisted kind, so nothing of an earlier read can affect the
    // purchase status.
    if (const auto* kind = Common::Events::FindStoryEventKind(events->eventKind))
        _eventEpilogueGet = api->Get<Common::Api::EventEpilogueGet>(kind->actions.epilogueGet);
    else
        _eventEpilogueGet = {};
}

// The entries

std::string ScenarioEventEpilogueShopController::NameOfChara(const std::string& charaCd) const
{
    // An unknown code gives an empty name, so callers need no check of their own.
    const auto* chara = masters->charaMst.GetByCharaCd(charaCd);
    return chara ? chara->chara_name : std::string();
}

// Builds one entry for each epilogue, with the name and picture of its bonus. The first code
// present decides the bonus, in the order present, letter, special story, title. An entry without
// a bonus is added at once, the others when their picture has come: if A has a letter whose
// picture is still loading and B has no bonus, the strip shows B before A.
Routine ScenarioEventEpilogueShopController::SetupCharacterCell()
{
    // A reload builds the list anew, so the old entries must go first or each epilogue would
    // appear twice.
    _charaDetailGridViewCellDatas.clear();
    const auto event = events->ScenarioEvent();
    const bool isGroup = event->EventTypeCd() == EventType::Group;
    const auto& epilogues = event->event_epilog;
    // A local copy in either case, so the references taken in the loop stay valid across the waits
    // below.
    const std::vector<Epilog> sources =
        isGroup ? epilogues.GetDuplicatedEventRouteCdEpilogList() : epilogues.chara_list;

    std::vector<RoutineHandle> loads;
    for (const Epilog& epilogue : sources)
    {
        EpilogueEntry entry{.EpilogueData = epilogue,
                            .CharaName = NameOfChara(epilogue.chara_cd),
                            .CharaImageCd = epilogue.chara_image_cd,
                            .BgCd = epilogue.bg_cd,
                            .CharaCd = epilogue.chara_cd,
                            .EventType = event->EventTypeCd()};
        // RouteName keeps its default when the epilogue has no route code or the event does not
        // know the route.
        if (!epilogue.event_route_cd.empty())
            if (const auto* route = event->FindRoutenameMst(epilogue.event_route_cd))
                entry.RouteName = route->route_name;
        // The drawn member replaces just the displayed picture, code and name. EpilogueData keeps
        // the epilogue's own chara_cd, on which BuyEpilogue relies for the dialog's name and face.
        if (isGroup && !epilogue.chara_group.empty())
        {
            // Each build may show another member of the group.
            const auto& member = epilogue.chara_group[static_cast<std::size_t>(
                Random::Range(0, static_cast<int>(epilogue.chara_group.size())))];
            entry.CharaImageCd = member.chara_image_cd;
            entry.CharaCd = member.chara_cd;
            entry.CharaName = NameOfChara(member.chara_cd);
        }

        if (!epilogue.present_item_cd.empty())
        {
            // A missing present takes the whole epilogue off the strip, whereas a missing letter,
            // story or title further down merely leaves the bonus without a name.
            const auto* present = masters->presentMst.GetByPresentItemCd(epilogue.present_item_cd);
            if (!present)
                continue; // Nothing to show of a present that the master lacks.
            entry.ItemCount = present->item_count;
            const std::optional<EventReward> reward = RewardOfPresent(*present);
            if (!reward)
                continue; // Any other kind of present is not sold with an epilogue.
            const SetItemLook look = LookOf(*reward, *masters);
            entry.ItemName = look.name;
            entry.Rarity = look.rarity;
            entry.Charm = look.charm;
            entry.IsStoryIcon = look.isStoryIcon;
            entry.ItemType = reward->Type();
            // Items are loaded by the file name from their master; for cards and avatars it stays
            // empty and the reward's codes are passed along.
            const std::string filename =
                reward->Type() == ItemType::Item ? masters->itemMst.GetImageFilename(present->item_cd) : std::string();
            // The routine takes its arguments by value, so it owns the entry after this pass of
            // the loop has ended.
            loads.push_back(StartRoutine(LoadEntryThumbnail(std::move(entry), *reward, filename)));
        }
        else if (!epilogue.letter_cd.empty())
        {
            const auto* letter = masters->letterMst.GetByLetterCd(epilogue.letter_cd);
            entry.ItemName = letter ? letter->title : std::string();
            entry.ItemType = ItemType::Letter;
            loads.push_back(StartRoutine(LoadEntryThumbnail(std::move(entry), RewardOf(ItemType::Letter), {})));
        }
        else if (!epilogue.special_story_cd.empty())
        {
            const auto* story = masters->storySpecialMst.GetBySpecialStoryCd(epilogue.special_story_cd);
            entry.ItemName = story ? story->title : std::string();
            entry.ItemType = ItemType::SpecialStory;
            loads.push_back(StartRoutine(LoadEntryThumbnail(std::move(entry), RewardOf(ItemType::SpecialStory), {})));
        }
        else if (!epilogue.title_cd.empty())
        {
            const auto* title = masters->titleMst.GetByTitleCd(epilogue.title_cd);
            entry.ItemName = title ? title->title_name : std::string();
            entry.ItemType = ItemType::Title;
            // Awaited on the spot instead of being collected, so a title's entry is in the list
            // before the next epilogue is looked at.
            co_await LoadEntryThumbnail(std::move(entry), RewardOf(ItemType::Title), {});
        }
        else
            _charaDetailGridViewCellDatas.push_back(std::move(entry));
    }
    // No picture load may still be running when this returns: ShowOffer and ShowCards index the
    // list, and a late push_back could move its elements.
    for (const RoutineHandle& load : loads)
        co_await load;
}

Routine ScenarioEventEpilogueShopController::LoadEntryThumbnail(EpilogueEntry entry, EventReward reward,
                                                                std::string imageFilename)
{
    // Shared between this frame and the callback. If the callback is never called or brings
    // nothing, the pointer stays null and SetupButton hides the bonus area for this entry.
    const auto picture = std::make_shared<TexturePtr>();
    co_await Common::Events::CommonEventManager::LoadItemImage([picture](TexturePtr loaded) { *picture = loaded; },
                                                               reward, imageFilename);
    // The entries keep the order in which their pictures came; one whose picture failed is shown without it.
    entry.BonusThumbnail = *picture;
    _charaDetailGridViewCellDatas.push_back(std::move(entry));
}

Routine ScenarioEventEpilogueShopController::ShowCards()
{
    // Found now: while the cards load their characters, no package can be found by its class.
    const EpilogueCardPackages found{
        .event = packages->FindPackage(events->GetEventPackage()).As<ScenarioTexturePackage>(),
        .storyBg = packages->FindPackage(Package::TextureStoryBg).As<PackageTextureStoryBg>()};
    // Set before SetData, so page changes during the build already reach the offer. The handler
    // reads the member list when it fires, and the size test drops an index past the end of a list
    // that a reload has shortened.
    _charaViewController->onPageChanged = Guard(this, [this](int index) {
        if (index < static_cast<int>(_charaDetailGridViewCellDatas.size()))
            SetupButton(index, _charaDetailGridViewCellDatas[static_cast<std::size_t>(index)]);
    });
    // The page callback captures the packages by value, so every cell's setup uses the ones found
    // above rather than searching again.
    co_await _charaViewController->SetData(
        static_cast<int>(_charaDetailGridViewCellDatas.size()), [this, found](Ref<SceneObject> page, int index) {
            return page->GetComponent<ScenarioEventEpilogueCharaDetailGridViewCell>()->SetupCell(
                _charaDetailGridViewCellDatas[static_cast<std::size_t>(index)], found);
        });
}

// The offer

void ScenarioEventEpilogueShopController::ShowOffer()
{
    // An event without epilogues has no offer to show.
    _offerArea->SetActive(!_charaDetailGridViewCellDatas.empty());
    // The return also protects the clamp below, whose upper bound would be -1 for an empty list,
    // less than its lower bound of 0.
    if (_charaDetailGridViewCellDatas.empty())
        return;
    // Keeps the player's place over a reload as far as the new list allows: with three entries
    // left, an index of 4 becomes 2, while 1 stays 1.
    _cellIndex = std::clamp(_cellIndex, 0, static_cast<int>(_charaDetailGridViewCellDatas.size()) - 1);
    SetupButton(_cellIndex, _charaDetailGridViewCellDatas[static_cast<std::size_t>(_cellIndex)]);
}

ScenarioEventEpilogueShopController::PurchaseStatusType ScenarioEventEpilogueShopController::PurchaseStatus(
    const EpilogueEntry& entry) const
{
    // Worked out from the current record on every call and never stored in the entry, so a status
    // cannot outlive the ReadRecords that it came from.
    return EpilogueShopRules::PurchaseStatusOf(entry, events->ScenarioEvent()->event_epilog, _eventEpilogueGet);
}

// Fills the area beneath the strip for one entry and remembers its index for the next ShowOffer.
// It runs again on each page change, so every part is either set or hidden, lest something of the
// previous entry remain.
void ScenarioEventEpilogueShopController::SetupButton(int cellIndex, const EpilogueEntry& entry)
{
    _cellIndex = cellIndex;
    const Epilog& epilogue = entry.EpilogueData;
    // Leaves exactly one of the three buttons visible and empties its click list; without the
    // clear, the Add calls below would pile up a handler for each page turned.
    const auto show = [this](const Ref<CommonButton>& shown) {
        for (const Ref<CommonButton>& button : {_canNotBuyEpilogueButton, _buyEpilogueButton, _transitionButton})
            button->Owner()->SetActive(button == shown);
        shown->onClick.Clear();
    };
    switch (PurchaseStatus(entry))
    {
    case PurchaseStatusType::CanNotBuy:
        show(_canNotBuyEpilogueButton);
        _canNotBuyEpiloguePriceText->SetText(std::to_string(epilogue.point_price));
        // The button stays clickable although the epilogue cannot be bought; the shared click
        // handler then explains why. The entry is captured by value because a reload rebuilds the
        // list it came from.
        _canNotBuyEpilogueButton->onClick.Add(this, Guard(this, [this, entry] { OnClickBuyEpilogueButton(entry); }));
        break;
    case PurchaseStatusType::CanBuy:
        show(_buyEpilogueButton);
        _buyEpiloguePriceText->SetText(std::to_string(epilogue.point_price));
        _buyEpilogueButton->onClick.Add(this, Guard(this, [this, entry] { OnClickBuyEpilogueButton(entry); }));
        break;
    case PurchaseStatusType::SoldOut:
        show(_transitionButton);
        // The local name is a reference, but the capture copies the Epilog, so the handler does
        // not depend on the entry still existing.
        _transitionButton->onClick.Add(this, Guard(this, [this, epilogue] { OnClickTransitionButton(epilogue); }));
        break;
    }

    // The picture decides whether the bonus is shown at all: an entry whose bonus has a name but
    // no picture has its area hidden.
    _scenarioEventEpilogueShopBonusObject->SetActive(static_cast<bool>(entry.BonusThumbnail));
    if (entry.BonusThumbnail)
    {
        const auto& cell = *_scenarioEventEpilogueShopBonusCell;
        cell.ItemRawImage->SetTexture(entry.BonusThumbnail);
        cell.StoryIconObject->SetActive(entry.IsStoryIcon);
        // An item with a count of 3 shows its counter; a card with a count of 3 does not, nor does
        // an item with a count of 0. The text is set in either case, unseen while its owner is
        // inactive.
        const bool isCounted = entry.ItemType == ItemType::Item && entry.ItemCount > 0;
        cell.CounterText->Owner()->SetActive(isCounted);
        cell.CounterText->SetText(language->LocalizeText(LocalizeKey::Times) + FormatValue(entry.ItemCount, "N0"));
        _bonusItemButton->onClick.Set(Guard(this, [this, entry] {
            OnClickBonusThumbnail(entry.ItemType, entry.ItemCount, entry.ItemName, entry.BonusThumbnail, entry.Rarity,
                                  entry.Charm, false, entry.IsStoryIcon);
        }));
    }

    // The digest is opened by its ticket code, so an epilogue without one has no button. The
    // button does not depend on the purchase status.
    const bool hasDigest = !epilogue.digest_ticket_cd.empty();
    _freeDigestButton->Owner()->SetActive(hasDigest);
    if (hasDigest)
    {
        _freeDigestButtonText->SetText(language->LocalizeText(
            entry.EventType == EventType::Group ? LocalizeKey::GroupFreeDigest : LocalizeKey::FreeDigest));
        _freeDigestButton->onClick.Set(Guard(this, [this, epilogue] { OnClickFreeDigestButton(epilogue); }));
    }
}

// Buying

void ScenarioEventEpilogueShopController::OnClickBuyEpilogueButton(EpilogueEntry entry)
{
    // Serves both price buttons, so the status is asked anew at the click. A sold-out epilogue
    // needs nothing here, since its transition button has a handler of its own.
    switch (PurchaseStatus(entry))
    {
    case PurchaseStatusType::CanNotBuy:
        ShowMessageModal(language->LocalizeText(entry.EventType == EventType::Group
                                                    ? LocalizeKey::GroupNotClearEndMessage
                                                    : LocalizeKey::NotClearEndMessage),
                         language->LocalizeText(LocalizeKey::NotClearEndTitle));
        break;
    case PurchaseStatusType::CanBuy: StartRoutine(BuyEpilogue(std::move(entry))); break;
    case PurchaseStatusType::SoldOut: break;
    }
}

// Gathers what the confirm dialog shows, waits for the face picture, then opens the dialog. The
// purchase result comes back through the callback, which goes on to StartBonusEffect.
Routine ScenarioEventEpilogueShopController::BuyEpilogue(EpilogueEntry entry)
{
    ui->InputNG();
    // Refers into entry, which is moved into the dialog below; everything needed from it has to be
    // read before that call.
    const Epilog& epilogue = entry.EpilogueData;
    // In a group event the name is the epilogue's own chara's, not the drawn member's.
    const std::string charaName = NameOfChara(epilogue.chara_cd);
    const auto* story = masters->storySpecialMst.GetBySpecialStoryCd(epilogue.special_story_cd);
    const std::string storyCharaCd = story ? story->chara_cd : std::string();
    const auto face = std::make_shared<TexturePtr>();
    if (const auto package = packages->FindPackage<PackageTextureChara>())
        co_await package->LoadCommonThumbnail([face](TexturePtr loaded) { *face = loaded; }, epilogue.chara_cd);
    // Without a user status the dialog gets a default-constructed one.
    const auto user = events->UserStatus();
    const auto& dialog = _scenarioEventConfirmBuyEpilogueModalController;
    dialog->Init(
        std::move(entry), charaName, *face, user ? *user : Common::Api::UserStatus(),
        Guard(this, [this](const Common::Api::ShopBuyItem& result) { StartRoutine(StartBonusEffect(result)); }),
        storyCharaCd);
    dialog->Show();
}

// Every way through ends in a reload: at once when the purchase brought no bonus codes or the
// codes led to no popup data, otherwise when the popup closes. The result is taken by value
// because the routine can outlive the callback's reference.
Routine ScenarioEventEpilogueShopController::StartBonusEffect(Common::Api::ShopBuyItem shopBuyItem)
{
    const std::vector<std::string> codes = EpilogueShopRules::ReceivedBonusCodes(shopBuyItem);
    if (codes.empty())
        co_return ReloadEpilogueShopList();
    const auto event = events->ScenarioEvent();
    std::vector<Common::Events::ScenarioEventBaseManager::Bonus> bonuses = event->FindBonusesByEventBonusCodes(codes);
    // Fills the popup list that the facade holds, which is why that list is read only after the
    // wait.
    co_await events->SetupBonusPopup(std::move(bonuses), masters);
    if (events->ScenarioEventBonusPopupDataList().empty())
        co_return ReloadEpilogueShopList();
    _scenarioEventBonusPopupController->Show(events->ScenarioEventBonusPopupDataList(),
                                             Guard(this, [this] { ReloadEpilogueShopList(); }));
}

void ScenarioEventEpilogueShopController::ReloadEpilogueShopList()
{
    StartRoutine(Reload());
}

// Repeats the load and the list behind a faded screen. The header, the back key, the logo and the
// all-epilogues bonus keep what Init gave them.
Routine ScenarioEventEpilogueShopController::Reload()
{
    ui->InputNG();
    co_await ui->FadeOutAndWait();
    // The request is repeated so that the entries and the purchase record come from the state
    // after the purchase.
    co_await events->Request(events->eventCd, events->eventKind);
    const auto isLoaded = std::make_shared<bool>(false);
    co_await LoadShop(isLoaded);
    if (!*isLoaded)
        co_return;
    // Tested before ReadRecords and SetupCharacterCell, as the latter dereferences the event
    // without a check; LoadShop's success says nothing about the event still being in the master.
    if (!events->ScenarioEvent())
        co_return events->OnEventEndedError(); // The master no longer has the event.
    ReadRecords();
    co_await SetupCharacterCell();
    ShowOffer();
    co_await ShowCards();
    co_await ui->FadeInAndWait();
    ui->InputOK();
}

// The rest of the offer

void ScenarioEventEpilogueShopController::OnClickFreeDigestButton(const Epilog& epilogue)
{
    StartRoutine(PlayTalk(epilogue.digest_ticket_cd));
}

Routine ScenarioEventEpilogueShopController::PlayTalk(std::string ticketCd)
{
    co_await ui->FadeOutAndWait();
    // Each digest gets a fresh player made from the template, under the screen's root.
    const auto player = Instantiate(_commonStoryPlayer);
    player->SetSkipButtonType(SkipButtonType::Skip);
    // Undoes the fade and brings back the header, footer and music. It fills both callback
    // arguments of Play, so whichever is called leaves the shop in the same state; the list needs
    // no reload after a digest.
    const Action back = Guard(this, [this] {
        ui->FadeIn();
        ui->ShowHeaderFooter();
        sound->RestoreBgm(false);
    });
    player->Play(std::move(ticketCd), _root, back, back);
}

void ScenarioEventEpilogueShopController::OnClickTransitionButton(const Epilog& epilogue)
{
    const auto* story = masters->storySpecialMst.GetBySpecialStoryCd(epilogue.special_story_cd);
    // The saved stories open at the character who owns the special story; if the master lacks the
    // story, the epilogue's own character is used.
    Navigation::CollectionSavedStory::ChangeScene(story ? story->chara_cd : epilogue.chara_cd, SavedStoryOtherTab,
                                                  epilogue.special_story_cd);
}

void ScenarioEventEpilogueShopController::OnClickBonusThumbnail(ItemType itemType, std::int64_t itemCount,
                                                                const std::string& itemName, TexturePtr thumbnail,
                                                                int rarity, int charm, bool isAll, bool isStoryIcon)
{
    // One dialog serves both an entry's bonus and the bonus for all epilogues; isAll tells them
    // apart.
    const auto& dialog = _scenarioEventEpilogueBonusDetailModalController;
    dialog->Init(itemType, itemCount, itemName, std::move(thumbnail), rarity, charm, isAll, isStoryIcon);
    dialog->Show();
}

void ScenarioEventEpilogueShopController::ShowMessageModal(const std::string& message, const std::string& title,
                                                           Action callback)
{
    // The modal wants the title before the message, the reverse of this method's own order.
    _messageModal->ShowMessage(ModalSize::Small, title, message, std::move(callback));
}

void ScenarioEventEpilogueShopController::OnBackButton()
{
    events->ChangeSceneMypage();
}

// The all-epilogues bonus

Routine ScenarioEventEpilogueShopController::SetupAllEpilogueBonus()
{
    const auto event = events->ScenarioEvent();
    const auto bonus = std::ranges::find(
        event->bonus_list, std::string_view(Common::Events::ScenarioEventBaseManager::Bonus::Type::AllEpilogueGet),
        &Common::Events::ScenarioEventBaseManager::Bonus::bonus_type);
    allEpilogueBonus->SetActive(bonus != event->bonus_list.end());
    if (bonus == event->bonus_list.end())
        co_return;

    const auto& cell = *_scenarioEventAllEpilogueShopBonusCell;
    // Counter and story icon start hidden, so only the item and card cases below need to turn them
    // on.
    cell.CounterText->Owner()->SetActive(false);
    cell.StoryIconObject->SetActive(false);
    // Stays 1 when no present record is found, so an item then still shows a counter of 1.
    std::int64_t count = 1;
    SetItemLook look;
    // Doubles as the sign that there is something to show: a present of an unhandled type leaves
    // it empty, and the routine ends before loading a picture.
    std::optional<EventReward> reward;
    std::string filename;
    if (!bonus->present_list.empty())
    {
        const EventReward& present = bonus->present_list.front();
        if (const auto* record = masters->presentMst.GetByPresentItemCd(present.present_cd))
            count = record->item_count;
        look = LookOf(present, *masters);
        switch (present.Type())
        {
        case ItemType::Item:
            cell.CounterText->Owner()->SetActive(count >= 1);
            cell.CounterText->SetText(language->Format(LocalizeKey::BonusDetailCount, count));
            filename = masters->itemMst.GetImageFilename(present.item_cd);
            reward = present;
            break;
        case ItemType::Card:
            cell.StoryIconObject->SetActive(look.isStoryIcon);
            reward = present;
            break;
        case ItemType::Avatar: reward = present; break;
        default: break;
        }
    }
    else if (!bonus->letter_list.empty())
    {
        const auto* letter = masters->letterMst.GetByLetterCd(bonus->letter_list.front().letter_cd);
        look.name = letter ? letter->title : std::string();
        reward = RewardOf(ItemType::Letter);
    }
    else if (!bonus->special_story_list.empty())
    {
        const auto* story =
            masters->storySpecialMst.GetBySpecialStoryCd(bonus->special_story_list.front().special_story_cd);
        look.name = story ? story->title : std::string();
        reward = RewardOf(ItemType::SpecialStory);
    }
    else if (!bonus->title_list.empty())
    {
        const auto* title = masters->titleMst.GetByTitleCd(bonus->title_list.front().title_cd);
        look.name = title ? title->title_name : std::string();
        reward = RewardOf(ItemType::Title);
    }
    if (!reward)
        co_return; // The area shows without a picture or a detail.

    const auto picture = std::make_shared<TexturePtr>();
    co_await Common::Events::CommonEventManager::LoadItemImage([picture](TexturePtr loaded) { *picture = loaded; },
                                                               *reward, filename);
    cell.ItemRawImage->SetTexture(*picture);
    // Set after the picture has arrived, since the handler captures the texture by value along
    // with the name and rating. The true argument marks this as the bonus for all epilogues.
    _allBonusItemButton->onClick.Set(Guard(this, [this, type = reward->Type(), count, look, texture = *picture] {
        OnClickBonusThumbnail(type, count, look.name, texture, look.rarity, look.charm, true, look.isStoryIcon);
    }));
}

void ScenarioEventEpilogueShopController::OnDestroyed()
{
    // The component may be destroyed before the package manager is there, hence the test. The list
    // holds the event's own package as well once Init has got that far.
    if (packages)
        packages->UnloadPackage(_packageList, true);
}

}
