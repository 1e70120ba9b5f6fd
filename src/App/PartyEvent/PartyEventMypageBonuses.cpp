/*
 * Runs the bonus presentation as a chain of callbacks: join dialog, login dialog, popups, then the
 * caller's end action. A step with nothing to show invokes the next one directly, so the end
 * action is still reached. The next-bonus panel is filled from the event record, the user status
 * and the early list, and it leaves `hasLevelBonusItem` behind for `SetupUI`. After an item use
 * the event is requested again, the panel and voice lines follow, and the rest of the page is
 * refreshed once the popups are done.
 */
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"
#include "App/PartyEvent/PartyEventFirstPresentModalController.h"
#include "App/PartyEvent/PartyEventGuideModalController.h"
#include "App/PartyEvent/PartyEventMypageController.h"

// The bonuses of a visit to the party event's home, the next-bonus panel, and the refresh after an item use.
namespace App::PartyEvent
{

using BonusKind = PartyEventMypageController::Bonus::Type;

namespace
{

// Decides two things alike: whether a bonus gets the one-item dialog, and whether a tap on a
// next-bonus image opens the item detail. Rewards of other types can still show an image, but
// without a tap action.
bool IsPresent(const Common::Api::EventReward& item)
{
    using enum Common::Api::EventReward::ItemType;
    return item.Type() == Item || item.Type() == Card || item.Type() == Avatar;
}

}

// The list is taken by value, so sorting leaves the caller's order alone. The lowest priority
// number wins: with priorities 2, 1, 1 the result is the second entry, because the stable sort
// keeps it ahead of the third.
std::optional<PartyEventMypageController::Reward> PartyEventMypageController::FirstByPriority(std::vector<Reward> items)
{
    std::ranges::stable_sort(items, {}, &Reward::Priority);
    return items.empty() ? std::nullopt : std::optional(items.front());
}

std::vector<PartyEventMypageController::Bonus> PartyEventMypageController::BonusesOf(
    const EventRecord& m, const std::vector<std::string>& codes)
{
    return m.bonus_list.FindBonusesByBonusCodes(codes);
}

PartyEventMypageController::RankingLine PartyEventMypageController::RankingLineOf(const EventRecord& m)
{
    const auto& ranking = m.bonus_list.ranking_bonus;
    // The default line has a null `textKey`, which the caller turns into an empty text.
    if (ranking.empty())
        return {};
    const auto items = ranking.front().AllItemList();
    return {LocalizeKey::NextBonusRanking, items.empty() ? std::nullopt : std::optional(items.front())};
}

// Hours are not wrapped into days. For 3725 seconds: 3725 / 3600 = 1 hour, 3725 / 60 - 60 = 2
// minutes, 3725 % 60 = 5 seconds; 90000 seconds give 25, 0, 0.
std::array<std::int64_t, 3> PartyEventMypageController::SplitTime(std::int64_t seconds)
{
    const std::int64_t hours = seconds / 3600;
    return {hours, seconds / 60 - hours * 60, seconds % 60};
}

// Noon belongs to the second half: hours 0 to 11 take the first text, 12 to 23 the other.
const char* PartyEventMypageController::LoginTopTextKey(int hourOfDay)
{
    return hourOfDay < 12 ? LocalizeKey::AmLoginPresentTopText : LocalizeKey::PmLoginPresentTopText;
}

// The presentation: the join bonus, the login bonus, then the popups of the others

void PartyEventMypageController::ShowJoinedEventBonus(EventRecord m, std::vector<std::string> codes, Action endAction)
{
    ui->InputNG();
    // The record and the codes are copied into the callback, because it runs after this call has
    // returned, when the dialog is done.
    ShowFirstPresent(m, codes, BonusKind::JoinedEventBonus, language->LocalizeText(LocalizeKey::FirstPresentTitle),
                     LocalizeKey::FirstPresentTopText,
                     Guard(this, [this, m, codes, endAction] { ShowLoginMypageBonus(m, codes, endAction); }));
}

void PartyEventMypageController::ShowLoginMypageBonus(EventRecord m, std::vector<std::string> codes, Action endAction)
{
    ui->InputNG();
    ShowFirstPresent(m, codes, BonusKind::LoginMypageBonus, language->LocalizeText(LocalizeKey::LoginPresentTitle),
                     LoginTopTextKey(api->DateTime().Hour()),
                     Guard(this, [this, m, codes, endAction] { ShowBonusEffect(m, codes, endAction); }));
}

// Whatever is missing on the way (a bonus of the type, an item in it, a fitting type, the masters
// or the item's record) leaves `record` null, and one check then covers all of these cases.
void PartyEventMypageController::ShowFirstPresent(const EventRecord& m, const std::vector<std::string>& codes,
                                                  std::string_view bonusType, const std::string& title,
                                                  const char* topTextKey, Action next)
{
    // Held in a local because `bonus` is an iterator into this list.
    const auto bonuses = BonusesOf(m, codes);
    const auto bonus = std::ranges::find(bonuses, bonusType, &Bonus::bonus_type);
    const auto item = bonus == bonuses.end() ? std::nullopt : FirstByPriority(bonus->AllItemList());
    const auto* record =
        item && IsPresent(*item) && masters ? masters->itemMst.GetByItemCd(item->GetTargetCdForItemType()) : nullptr;
    // `next` must run here too, or the chain would stop and the end action would never be reached.
    if (!record)
        return Invoke(next);
    const auto* present = masters->presentMst.GetByPresentItemCd(item->present_cd);
    // A present code without a record shows the count as 0; the dialog still opens.
    const std::int64_t count = present ? present->item_count : 0;
    StartRoutine(firstPresentModal->SetupToShow(title, language->Format(topTextKey, record->item_name, count),
                                                record->image_filename, record->item_name, record->description,
                                                std::move(next)));
}

// Join and login bonuses had their own dialogs, so just the three level and point types go on to
// the popups. The filtered codes keep the order of `BonusesOf`.
void PartyEventMypageController::ShowBonusEffect(EventRecord m, std::vector<std::string> codes, Action endAction)
{
    ui->InputNG();
    std::vector<std::string> effects;
    for (const Bonus& bonus : BonusesOf(m, codes))
        if (bonus.bonus_type == BonusKind::PartyLevelBonus || bonus.bonus_type == BonusKind::PartyPointBonus ||
            bonus.bonus_type == BonusKind::EarlyPpartyLevelBonus)
            effects.push_back(bonus.party_bonus_cd);
    StartRoutine(StartPartyBonusEffect(std::move(effects), std::move(endAction)));
}

Routine PartyEventMypageController::StartPartyBonusEffect(std::vector<std::string> codes, Action endAction)
{
    // The masters are read once and then reused by later calls, such as the one after an item use.
    if (!masters)
        masters = Common::Events::BonusMasters::Read(*api);
    // The popup list is looked at only after this wait, since the setup is what prepares it. The
    // event is the manager's current one, not the copy that came through the chain.
    co_await partyEvents->SetupBonusPopup(BonusesOf(*partyEvents->partyEvent, codes), masters);
    if (partyEvents->partyEventBonusPopupDataList.empty())
        co_return Invoke(endAction);
    partyEventBonusPopupController->Show(partyEvents->partyEventBonusPopupDataList, std::move(endAction));
}

Routine PartyEventMypageController::ShowGuideModal(Action endAction)
{
    ui->InputNG();
    using Guide = PartyEventGuideModalController::Guide;
    co_await guideModalController->Open(Guide::EventDescription, Guide::EventDescription, std::move(endAction));
}

// The next bonuses

Routine PartyEventMypageController::SetNextBonusItemToCome(EventRecord m, Common::Api::PartyUserStatus s)
{
    // `levelBonus` points into `m`. As `m` is a by-value parameter, it lives as long as the
    // routine and the pointer survives the waits below.
    const auto* levelBonus = m.bonus_list.GetNextPartyLevelBonusByLevel(s.party_level);
    // With no further level bonus the point bonus takes the same place in the panel.
    if (!levelBonus)
        levelBonus = m.bonus_list.GetPartyPointBonus();
    const auto levelItem = levelBonus ? FirstByPriority(levelBonus->AllItemList()) : std::nullopt;
    // Read by `SetupUI`, so this routine has to finish before that is called.
    hasLevelBonusItem = levelItem.has_value();
    co_await LoadNextBonusImage(partyLevelBonusImage, partyLevelBonusButton, levelItem);

    std::optional<Reward> next;
    // An early bonus not yet received takes precedence over the ranking bonus; the two share one
    // image, button and text.
    if (const auto* early = partyBonusEarlylist.GetNotGetEaryBonus())
    {
        // The items of all bonuses under the code are pooled first, so priority is compared across
        // them and not within each one.
        std::vector<Reward> items;
        for (const Bonus& bonus : m.bonus_list.FindAllBonusItems(early->party_bonus_cd))
            std::ranges::copy(bonus.AllItemList(), std::back_inserter(items));
        next = FirstByPriority(std::move(items));
        nextBonusText->SetText(language->LocalizeText(LocalizeKey::NextBonusEarlyPartyLevelBonus));
        // The old countdown is stopped before a new one starts; otherwise two routines would write
        // to the same text after an item use.
        countdown.Stop();
        countdown = StartRoutine(RemainTimeCountDown(early->limit_time));
    }
    else
    {
        // An event without a ranking bonus has nothing to name here.
        const RankingLine line = RankingLineOf(m);
        next = line.item;
        nextBonusText->SetText(line.textKey ? language->LocalizeText(line.textKey) : std::string());
        // The ranking line has no time limit to show.
        nextBonusTimeObject->SetActive(false);
    }
    co_await LoadNextBonusImage(bonusImage, bonusButton, next);
}

Routine PartyEventMypageController::LoadNextBonusImage(Ref<RawImage> image, Ref<CommonButton> button,
                                                       std::optional<Reward> item)
{
    // One detail action a button, whatever the panel showed before.
    button->onClick.Clear();
    // The image object is hidden without an item, and the click action was already cleared above,
    // so nothing stale can be opened.
    image->Owner()->SetActive(item.has_value());
    if (!item)
        co_return;
    // A file name is looked up for the `Item` type alone; other types pass an empty one.
    const std::string filename = item->Type() == Reward::ItemType::Item && masters
                                     ? masters->itemMst.GetImageFilename(item->GetTargetCdForItemType())
                                     : std::string();
    TexturePtr texture;
    // The callback writes to the local `texture` by reference. That holds because the routine, and
    // the local with it, stays alive until the wait ends.
    co_await Common::Events::EventManager::LoadItemImage([&texture](TexturePtr t) { texture = t; }, *item, filename);
    image->SetTexture(texture);
    if (IsPresent(*item))
        button->onClick.Add(this, Guard(this, [this, present = *item, texture] { OpenItemDetail(present, texture); }));
}

void PartyEventMypageController::OpenItemDetail(Reward present, TexturePtr texture)
{
    ui->InputNG();
    StartRoutine(partyEvents->OpenItemDetailModal(Ref<Common::Events::IItemDetailModal>(itemDetailModalController),
                                                  std::move(present), std::move(texture), masters));
}

// One second is taken off before the first display. Starting from 61, the text shows 0, 1, 0 (60
// seconds), then 59 and so on to zero, which stays for a second before the routine ends. A start
// value of 0 is shown as it is. The time object stays visible afterwards.
Routine PartyEventMypageController::RemainTimeCountDown(std::int64_t seconds)
{
    nextBonusTimeObject->SetActive(true);
    if (seconds > 0)
        --seconds;
    while (true)
    {
        const auto [hours, minutes, rest] = SplitTime(seconds);
        nextBonusTimeText->SetText(language->Format(LocalizeKey::NextBonusTime, hours, minutes, rest));
        co_await Seconds(1);
        if (seconds < 1)
            co_return;
        --seconds;
    }
}

// After an item use

void PartyEventMypageController::ItemUseEnd(std::string eventCd, CommonUI::UseItemModal::UseItemResult result)
{
    StartRoutine(CoItemUseEnd(std::move(eventCd), std::move(result)));
}

Routine PartyEventMypageController::CoItemUseEnd(std::string eventCd, CommonUI::UseItemModal::UseItemResult result)
{
    // Renews the manager's event and user status; everything below reads the new level and points
    // from there.
    co_await partyEvents->Request(eventCd);
    // The early list is the one of this visit.
    co_await SetNextBonusItemToCome(*partyEvents->partyEvent, *partyEvents->partyUserStatus);

    const auto& status = *partyEvents->partyUserStatus;
    const auto voices = partyEvents->partyEvent->mypage_chara.GetVoiceListCdByLevel(status.party_level);
    // Equal sizes plus every new voice found among the current lines count as the same set; order
    // is not compared. An unchanged set keeps its place in the rotation, so an item use without a
    // new set of voices does not restart the lines.
    const bool isSame =
        voices.size() == voiceLines->Lines().size() && std::ranges::all_of(voices, [this](const auto& voice) {
            const auto& lines = voiceLines->Lines();
            return std::ranges::find(lines, voice.voice_cd, &Common::Api::VoiceMst::Voice::voice_cd) != lines.end();
        });
    if (!isSame)
    {
        // The remembered position belongs to the old list and is reset before the new lines go in.
        voiceLines->SetLastShown(0);
        BuildVoiceList(status);
    }

    // Reads the manager's event and status when it runs, not when it is created, as it may wait
    // behind the popups.
    const auto setupUI = Guard(this, [this] {
        RefreshPresentBadge();
        SetupUI(*partyEvents->partyEvent, *partyEvents->partyUserStatus);
    });
    // A null result or one of another type gives null here, and the page is refreshed without
    // popups. `used` points into `result`, which the routine holds by value across the wait.
    const auto* used =
        dynamic_cast<const CommonUI::UseItemModal::ScenarioEventUseItemModalCallbackParam*>(result.get());
    if (used)
        co_await StartPartyBonusEffect(used->eventBonusCdList, setupUI);
    else
        setupUI();
}

}
