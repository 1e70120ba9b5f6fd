#pragma once

#include "App/Common/Api/Response/CollectMst.h"
#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Events/EventManager.h"
#include "App/Common/Manager/CollectEventToasts.h"

namespace App::Common::Events
{

/// The collect events, whose item the player gains all over the game and spends for bonuses.
class CollectEventManager : public EventManager, public Manager::ICollectEventPage
{
public:
    using EventRecord = Api::CollectMst::CollectEvent;
    using Combination = EventRecord::SkillBonusList::Combination;
    using Deck = Api::DeckGet::Deck;

    static CollectEventManager& InstallBindings();
    static CollectEventManager& Instance() { return InstallBindings(); }

    Routine RequestCollectMst();
    /// Takes a master that the caller holds.
    void RequestCollectMst(Held<Api::CollectMst> master) { collectMst = std::move(master); }
    /// Repeats the last status request.
    Routine Request();
    /// Fetches the masters and the player's status, and makes that event the current one.
    Routine Request(std::string requestedCd);

    /// For the error of a screen's own request: shows the event-over message if that is what it says.
    void OnRecoverableError(const OptionalError& error = {}) { ShowEndedMessageFor(error, "3101"); }
    void EventEndAction() override;

    // Over all events. An open one can be played; it stays active until its ranking closes.
    std::vector<EventRecord> ActiveEventList() const;
    std::vector<EventRecord> OpenEventList() const;
    bool IsAnyEventActive() const { return !ActiveEventList().empty(); }
    bool IsAnyEventOpen() const { return !OpenEventList().empty(); }

    // Of the current event.
    bool IsEventActive() const override { return collectEvent && collectEvent->IsActive(Now()); }
    bool IsEventRankingActive() const { return collectEvent && collectEvent->IsRankingActive(Now()); }
    bool IsEventRankingCountingActive() const { return collectEvent && collectEvent->IsRankingCountingActive(Now()); }
    bool IsEventEntry() const { return collectEvent && collectUserStatus && collectUserStatus->IsEntry(); }

    /// The items that are not spent yet.
    int CollectItemCount() const;
    bool CollectItemUseOk() const { return collectEvent && CollectItemCount() >= collectEvent->use_unit_count; }
    /// How many units have been spent.
    int CollectUseCount() const;

    /// Shows a toast for each item that the player has gained in that way. Check `IsAnyEventActive` first.
    Routine Launch(std::string type = "get", Action endCallback = {});
    std::optional<std::string> GetLastAcquisitionText(const std::string& type) const;
    std::optional<std::string> LinkedEventCd() const override;
    Routine LoadCollectItemIconTexture();
    Routine LoadItemIcon(std::string itemCd, std::function<void(TexturePtr)> loaded) override;
    void PlaySceneBgm(std::string_view sceneCd, const std::string& defaultBgmSoundCd) const;

    /// In deck order, repeats kept.
    static std::vector<std::string> GetDeckToCharaCdList(const Deck& deck, const Api::CardMst& cardMst);
    bool IsCombinationSkillActive(const Combination& combination, const Deck& deck, const Api::CardMst& cardMst) const;
    bool IsAnyCombinationSkillActive(const Deck& deck, const Api::CardMst& cardMst) const;
    /// The characters of the first combination that the deck meets.
    std::vector<std::string> GetCombinationSkillActiveCharaCdList(const Deck& deck, const Api::CardMst& cardMst) const;

    static bool IsGetBonusPopup(const Api::CollectItemUse& collectItemUse);
    /// Rebuilds `collectEventBonusPopupDataList`.
    Routine SetupBonusPopup(Api::CollectItemUse collectItemUse, BonusMastersPtr masters);
    /// Appends the pages of one bonus.
    Routine GeneratePopupItem(BonusHeading heading, Api::EventRewardLists rewards, BonusMastersPtr masters);
    Routine LoadItemImage(PictureTarget callback, Api::EventReward item) const;
    /// A reward that is no present has no dialog, and only releases input.
    Routine OpenItemDetailModal(Ref<IItemDetailModal> itemDetailModalController, Api::EventReward bonusItem,
                                TexturePtr thumbnailTexture, BonusMastersPtr masters,
                                std::optional<Api::CardSkill> cardSkill = {});

    Held<Api::CollectMst> collectMst;
    Held<Api::ItemMst> itemMst;
    Held<Api::CollectUserStatus> collectUserStatus;
    Held<EventRecord> collectEvent;
    // Normal and touch events.
    std::string selectRouteCd;
    Held<Api::CollectUserStatus::TouchRoute> selectTouchRoute;
    Held<EventRecord::Route> selectRoute;
    Held<EventRecord::Route::Stage> selectRouteStage;
    // Vote and contribute events.
    std::string selectMypageCharaCd;
    Held<EventRecord::VoteChara> selectVoteChara;

    TexturePtr collectItemImage;
    std::vector<CollectEventBonusPopupData> collectEventBonusPopupDataList;

private:
    EndedMessage GetEndedMessage() const override;
    void ResolveSelections();
    void ResolveRoute(bool isTouch);
    const Combination* FindActiveCombination(const Deck& deck, const Api::CardMst& cardMst) const;

    BonusHeading HeadingOf(const EventRecord::BonusList::Bonus& bonus, const Api::CharaMst& charaMst) const;
    BonusHeading HeadingOf(const EventRecord::BonusList::CollectionBonus& bonus) const;
    std::optional<std::string> CountMessage(int collectItemCount) const;
    std::string TouchRouteCharaName(const std::string& touchRouteCd, const Api::CharaMst& charaMst) const;

    Inject<ICommonUIManager> commonUIManager;
    Inject<Manager::ICollectEventLauncher> launcher;
    /// The item whose icon `collectItemImage` is.
    std::string loadItemCd;
};

}

namespace App
{
using Common::Events::CollectEventManager;
}
