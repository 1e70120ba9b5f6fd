/*
 * Fills the home page from the event record, the user's status and the shared collect state.
 * SetupUI is the pass that sets texts, buttons and icons at once, while the two bonus routines are
 * coroutines because they wait for a picture to load. Both routines remember the reward they last
 * took on, so a later refresh loads a picture only when CheckLoadImage asks for it. The kind
 * pointer may be null; texts worded by kind then become empty and the use-item button is hidden.
 * SetupVoice chooses the character's lines, and ChangeNextVoice moves through them on a tap, on a
 * refresh and when SetVisible turns isAction off.
 */
#include "App/CollectEvent/CollectEventMypageController.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/EventTop/EventHomeInterface.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/Shop.h"
#include "Vestra/SceneManager/AppSceneManager.h"

// What the collect event's home page shows once it is up: the counts and the use-item button, the route or stage,
// the rank, the bonuses to come with the early bonus's countdown, the fever icon and the home character's lines.
namespace App::CollectEvent
{

using Common::Api::CollectUserStatus;

namespace
{

constexpr char VoteOnlyRanking[] = "vote_only";

}

// The order of the checks is the rule, since the first match wins. A user who has not entered gets
// RankNotEntry even with a rank of 12, and a vote-only event hides the rank even while counting is
// active. With entry, no vote-only ranking and no counting, rank 12 with rankinFlg gives
// RankLabel.
const char* CollectEventMypageController::DisplayRankKey(bool isEntry, bool isVoteOnlyRanking, bool isRankingCounting,
                                                         int rank, bool rankinFlg, bool rankingTallyFlg)
{
    if (!isEntry)
        return LocalizeKey::RankNotEntry;
    if (isVoteOnlyRanking)
        return LocalizeKey::RankHisOnly;
    if (isRankingCounting)
        return LocalizeKey::RankUncontedLabel;
    // Both conditions are needed: rank 0 is no rank, and a positive rank without the flag falls
    // through to the tally check.
    if (rank > 0 && rankinFlg)
        return LocalizeKey::RankLabel;
    if (rankingTallyFlg)
        return LocalizeKey::RankNotContains;
    // Without a rank and without the tally flag the result is the same text as during counting.
    return LocalizeKey::RankUncontedLabel;
}

std::string CollectEventMypageController::DisplayRank(int rank, bool rankinFlg, bool rankingTallyFlg,
                                                      bool isEntry) const
{
    const char* key = DisplayRankKey(isEntry, collectEvent->user_ranking_type == VoteOnlyRanking,
                                     collect->IsEventRankingCountingActive(), rank, rankinFlg, rankingTallyFlg);
    // Only RankLabel has a place for the number. The comparison is between pointers, so it relies
    // on DisplayRankKey returning the constant itself and not a copy of its text.
    return key == LocalizeKey::RankLabel ? language->Format(key, rank) : language->LocalizeText(key);
}

// Tells whether the slot needs a new picture. Items, cards and avatars are compared by present_cd,
// so card A followed by card B loads again. The four types in the switch are compared by type
// alone, so a Title after a Title keeps its picture. Any other type answers false, even when
// nothing has been shown yet, which is why the callers test for an empty slot themselves.
bool CollectEventMypageController::CheckLoadImage(const Reward& item, const std::optional<Reward>& shown)
{
    using enum Reward::ItemType;
    const auto isPresent = [](const Reward& reward) {
        return reward.Type() == Item || reward.Type() == Card || reward.Type() == Avatar;
    };
    if (isPresent(item))
        return !shown || !isPresent(*shown) || shown->present_cd != item.present_cd;
    switch (item.Type())
    {
    case Letter:
    case SpecialStory:
    case Still:
    case Title: return !shown || shown->Type() != item.Type();
    default: return false;
    }
}

// The lowest Priority value comes first, and the stable sort lets the earlier reward win a tie:
// priorities 3, 1, 1 give the second reward. An empty list gives no reward. The list is taken by
// value, so sorting leaves the caller's order alone.
std::optional<CollectEventMypageController::Reward> CollectEventMypageController::FirstByPriority(
    std::vector<Reward> items)
{
    std::ranges::stable_sort(items, {}, &Reward::Priority);
    return items.empty() ? std::nullopt : std::optional(items.front());
}

// Hours are not wrapped into days: 3725 gives 1, 2 and 5, while 90000 gives 25, 0 and 0.
std::array<std::int64_t, 3> CollectEventMypageController::SplitRemainTime(std::int64_t seconds)
{
    return {seconds / 3600, (seconds / 60) % 60, seconds % 60};
}

// An unknown kind has no window. The kind decides whether the use of items ends with the play
// period or follows the ranking period.
bool CollectEventMypageController::IsInUseWindow() const
{
    return kind && (kind->usesInPlayPeriodOnly ? collect->IsEventActive() : collect->IsEventRankingActive());
}

// Can run again for a refresh, so each button handler set here is cleared before it is added;
// otherwise the handler of an earlier run would stay beside the new one. Both route and stage may
// be null.
void CollectEventMypageController::SetupUI(const EventRecord& event, const Route* route, const Stage* stage,
                                           const CollectUserStatus& status, bool isFirst)
{
    // For a Touch event the lines that voiceLines already holds are left as they are.
    if (event.EventType() != PlayEventType::Touch)
        SetupVoice(event, status, viewCharaCd);
    const int unit = event.use_unit_count;
    totalCountText->SetText(
        kind ? language->Format(kind->wording.totalCountValue, ToUnits(std::max(status.total_collect_count, 0), unit))
             : std::string());

    const bool isEntry = collect->IsEventEntry();
    const bool isUsable = IsInUseWindow() && isEntry;
    // There are three states: Disable outside the window or without entry, Off when the window is
    // open but CollectItemUseOk says no, and On otherwise. Only On goes with a button that can be
    // pressed.
    useItemButtonImage->SetSpriteName(!isUsable                     ? UseItemImageDisable
                                      : collect->CollectItemUseOk() ? UseItemImageOn
                                                                    : UseItemImageOff);
    useItemButton->SetInteractable(isUsable && collect->CollectItemUseOk());
    useItemButton->Owner()->SetActive(kind != nullptr);
    getItemButton->SetInteractable(isEventActive);
    // The enumerator's value serves as the index, so the looks built in UseItemButton have to
    // stand in the same order as PlayEventType.
    switchToggleUseItem->SetIndex(static_cast<int>(event.EventType()));

    if (kind)
    {
        const UseItemButtonTexts& texts = useItemTexts[static_cast<std::size_t>(kind->type)];
        texts.middle->SetText(language->Format(kind->wording.useButtonMiddle, collect->CollectItemCount(), unit));
        // The colour follows isUsable alone, so with the Off image the texts still have their
        // enabled colour.
        for (const auto& text : {texts.upper, texts.middle, texts.lower})
            if (isUsable)
                text->SetEnabledColor();
            else
                text->SetDisabledColor();
        // Emptied first, so that nothing from an earlier run survives when a condition below
        // fails. The two are then set together or not at all.
        itemOfItemMst.reset();
        itemOfItemList.reset();
        if (kind->keepsEventItem && isUsable && collect->itemMst)
            if (const auto* item = collect->itemMst->GetByItemCd(event.item_cd))
            {
                itemOfItemMst = *item;
                itemOfItemList =
                    Common::Api::ItemList::Item{.item_cd = event.item_cd, .item_count = collect->CollectItemCount()};
            }
        // Without an icon of its own the kind leaves the present picture in place.
        if (kind->partnerIcon)
            changePartnerIcon->SetSpriteName(kind->partnerIcon);
    }
    else
        Log::Error("The collect event kind '{}' is not recognised.", event.event_type);

    switch (event.EventType())
    {
    case PlayEventType::Normal:
        // A name is shown only where there is a choice: with a single route the text is still
        // filled in below, but its object stays inactive.
        routeNameText->Owner()->SetActive(event.route_list.size() >= 2 && route);
        if (route)
            routeNameText->SetText(language->Format(LocalizeKey::RouteName, route->route_name));
        break;
    case PlayEventType::Touch:
        routeNameText->Owner()->SetActive(route && stage);
        if (route && stage)
            routeNameText->SetText(
                language->Format(LocalizeKey::RouteAndStageName, route->route_name, stage->stage_no));
        break;
    default: routeNameText->Owner()->SetActive(false); break;
    }
    // Has to come after the switch, because it overrides what the switch decided when no route has
    // been selected.
    if (status.touch_select_route_cd.empty())
        routeNameText->Owner()->SetActive(false);
    // Reads the final state of the label, so it must stay below the check above. The row goes away
    // only when neither the label nor the stage tag is active.
    routeRow->SetActive(routeNameText->Owner()->IsActive() || stageObject->IsActive());

    getItemButtonText->SetText(language->Format(LocalizeKey::ItemGetButton, event.collect_item_name));
    scheduleButton->Owner()->SetActive(isEventActive);
    rankText->SetText(DisplayRank(status.ranking, status.RankinFlg(), status.RankingTallyFlg(), isEntry));
    feverIcon->SetActive(isEventActive && status.IsFeverActive());

    prologueButton->Owner()->SetActive(!event.collect_prologue_ticket_cd.empty() && isEventActive);
    prologueButton->onClick.Clear();
    prologueButton->onClick.Add(
        this, Guard(this, [this] { PlayPrologue(Guard(this, [this] { sound->RestoreBgm(false); })); }));
    exchangeShopButton->Owner()->SetActive(!event.exchange_cd.empty());
    exchangeShopButton->onClick.Clear();
    // The code is copied into the handler, because the event reference need not be valid any more
    // when the button is tapped.
    exchangeShopButton->onClick.Add(
        this, [exchangeCd = event.exchange_cd] { Navigation::ExchangeShop::ChangeScene(exchangeCd); });

    CommonUI::EventTop::ResetInterface(Interface(), this, Bind(this, &CollectEventMypageController::SetVisible));

    // On the first run no line is started from here; later runs move on to the next one.
    if (!isFirst)
        ChangeNextVoice();
    // Depends on SetupVoice having run further up, so that an event without usable lines shows no
    // message button.
    messageButton->Owner()->SetActive(!voiceLines->IsEmpty());
    messageButton->onClick.Clear();
    messageButton->onClick.Add(this, Bind(this, &CollectEventMypageController::ChangeNextVoice));
}

// Keeps the lines of one home character that fit the units collected so far, in the order of
// voice_list. The old lines are dropped first, so a character missing from the event ends up with
// none.
void CollectEventMypageController::SetupVoice(const EventRecord& event, const CollectUserStatus& status,
                                              const std::string& charaCd)
{
    voiceLines->SetLines({});
    const int units = ToUnits(status.total_collect_count, event.use_unit_count);
    const auto* home = Common::Api::FindBy(event.mypage_chara_list, &EventRecord::MypageChara::chara_cd, charaCd);
    if (!home)
        return;
    std::vector<Common::Api::VoiceMst::Voice> lines;
    for (const auto& line : home->voice_list)
    {
        // General lines ignore the range. For the others both ends count: from 10 to 20 is kept at
        // 10 and at 20 units but not at 21, and WithoutLimit removes the upper end.
        const bool isKept =
            line.type == EventRecord::MypageChara::Voice::TypeCd::General ||
            (line.from <= units && (line.to == EventRecord::MypageChara::Voice::WithoutLimit || line.to >= units));
        // A line whose code the voice master does not have is left out.
        if (const auto* voice = isKept ? voiceMst.GetByVoiceCd(line.voice_cd) : nullptr)
            lines.push_back(*voice);
    }
    voiceLines->SetLines(std::move(lines));
}

// The bonuses to come

Routine CollectEventMypageController::SetNextBonusItem(EventRecord event, CollectUserStatus status, Action onComplete)
{
    const PlayEventType type = event.EventType();
    const bool isEntry = collect->IsEventEntry();
    // Runs onComplete on every way out, including the early returns, so a caller waiting for it is
    // not left hanging when no picture is loaded.
    const auto ended = ScopeExit([onComplete] { Invoke(onComplete); });
    // Anyone who has not entered gets the end text, whatever the kind. Of those who have entered,
    // only users of a Vote event outside its play period get it; for other kinds the next bonus is
    // still worked out.
    if ((type == PlayEventType::Vote && !collect->IsEventActive() && isEntry) || !isEntry)
    {
        nextBonusText->SetText(language->LocalizeText(LocalizeKey::NextBonusEventEnd));
        nextBonusImage->Owner()->SetActive(false);
        co_return;
    }
    // The rewards of all matching bonuses are pooled before one is picked, so the priority counts
    // across bonuses and not within each.
    std::vector<Reward> items;
    for (const auto& bonus : event.bonus_list.FindAllCollectBonusItems(status.collect_bonus_cd))
        for (auto& item : bonus.AllItemList())
            items.push_back(std::move(item));
    const std::optional<Reward> next = FirstByPriority(std::move(items));
    nextBonusText->SetText(
        kind ? language->Format(kind->wording.nextBonus, ToUnits(status.next_collect_count, event.use_unit_count))
             : std::string());
    // A collection bonus that the master does not have shows no picture.
    nextBonusImage->Owner()->SetActive(next.has_value());
    // Returning here keeps the present picture together with its tap handler. The first reward is
    // always loaded, even one of a type for which CheckLoadImage answers false.
    if (!next || !(!nextBonusItem || CheckLoadImage(*next, nextBonusItem)))
        co_return;
    // Stored before the wait, so that another run during the load already compares with this
    // reward.
    nextBonusItem = next;
    TexturePtr loaded;
    co_await collect->LoadItemImage([&loaded](TexturePtr texture) { loaded = std::move(texture); }, *next);
    nextBonusImage->SetTexture(loaded);
    nextBonusButton->onClick.Clear();
    // The handler holds its own copies of the reward and the texture, so the detail opened by a
    // tap matches the picture on the button.
    nextBonusButton->onClick.Add(this, Guard(this, [this, item = *next, loaded] { ShowItemDetail(item, loaded); }));
}

// One slot serves two bonuses: an early bonus that is still available goes first, with a
// countdown, and otherwise the ranking bonus takes the place without one.
Routine CollectEventMypageController::SetEarlyOrRankingBonusItem(EventRecord event,
                                                                 Common::Api::CollectBonusEarlyList bonusEarlylist)
{
    if (!collect->IsEventActive())
    {
        earlyOrRankingBonusImage->Owner()->SetActive(false);
        co_return;
    }
    auto early = bonusEarlylist.early_bonus_list;
    // Sorted by limit, so the first available bonus is the one that runs out soonest: of 7200 and
    // 1800, both available, 1800 is chosen and counted down.
    std::ranges::stable_sort(early, {}, &Common::Api::CollectBonusEarlyList::EarlyBonus::limit);
    const auto* available = Common::Api::FindIf(early, [](const auto& bonus) { return bonus.IsAvaiable(); });

    std::optional<Reward> item;
    if (available)
    {
        std::vector<Reward> items;
        for (const auto& bonus : event.bonus_list.FindAllBonusItems(available->bonus_cd))
            for (auto& reward : bonus.AllItemList())
                items.push_back(std::move(reward));
        item = FirstByPriority(std::move(items));
        // The old countdown must end before a new one starts, or two routines would write to
        // timeText in turn.
        countdown.Stop();
        bonusTitleText->SetText(language->LocalizeText(LocalizeKey::EarlyBonus));
        timeObject->SetActive(true);
        countdown = StartRoutine(RemainTimeCountDown(timeText, available->limit));
    }
    else
    {
        // An event without a ranking bonus leaves the place empty.
        const auto& ranking = event.bonus_list.ranking_bonus;
        // Only the first reward of the first ranking bonus is used, with no sorting by priority.
        const auto rewards = ranking.empty() ? std::vector<Reward>() : ranking.front().AllItemList();
        if (!rewards.empty())
            item = rewards.front();
        bonusTitleText->SetText(language->LocalizeText(LocalizeKey::RankingBonus));
        timeObject->SetActive(false);
    }
    earlyOrRankingBonusImage->Owner()->SetActive(item.has_value());
    if (!item || !(!earlyOrRankingBonusItem || CheckLoadImage(*item, earlyOrRankingBonusItem)))
        co_return;
    earlyOrRankingBonusItem = item;
    TexturePtr loaded;
    co_await collect->LoadItemImage([&loaded](TexturePtr texture) { loaded = std::move(texture); }, *item);
    earlyOrRankingBonusImage->SetTexture(loaded);
    earlyOrRankingBonusButton->onClick.Clear();
    earlyOrRankingBonusButton->onClick.Add(
        this, Guard(this, [this, reward = *item, loaded] { ShowItemDetail(reward, loaded); }));
}

void CollectEventMypageController::ShowItemDetail(Reward item, TexturePtr texture)
{
    ui->InputNG();
    StartRoutine(
        collect->OpenItemDetailModal(itemDetailModal, std::move(item), std::move(texture), masters, cardSkill));
}

// Takes one second off before the first display, then one per second. From 3 it shows 2 at once,
// then 1, then 0, and ends a second after that; from 0 it shows 0 and ends after one wait.
Routine CollectEventMypageController::RemainTimeCountDown(Ref<CommonText> textField, std::int64_t remainTimeSec)
{
    std::int64_t seconds = remainTimeSec;
    const auto show = [&] {
        const auto [hours, minutes, rest] = SplitRemainTime(seconds);
        textField->SetText(language->Format(LocalizeKey::NextBonusEarly, hours, minutes, rest));
    };
    if (seconds > 0)
        --seconds;
    show();
    while (true)
    {
        co_await Seconds(1);
        if (seconds < 1)
            co_return;
        --seconds;
        show();
    }
}

// The home character's lines

void CollectEventMypageController::ChangeNextVoice()
{
    voiceLines->ShowNext();
}

// Puts together the same set of widgets for ResetInterface and ShowInterface, so both work on the
// same objects.
CommonUI::EventTop::EventHomeInterface CollectEventMypageController::Interface() const
{
    return {uiSwitchToggle, uiOnButton, uiOffButton, interfaceObjects, hiddenInterfaceObjects};
}

// Each call flips isAction first, since ShowInterface needs the new state. Starting from false,
// the first call passes true and leaves the line alone; the second passes false and moves on to
// the next line.
void CollectEventMypageController::SetVisible()
{
    isAction = !isAction;
    CommonUI::EventTop::ShowInterface(Interface(), isAction, *ui, *header, *footer);
    if (!isAction)
        ChangeNextVoice();
}

}
