/*
 * Fetches the party events, keeps the current one with the player's status, and turns earned
 * bonuses into popup pages. A status request fills the held records, and the queries answer from
 * those without asking the server again. `SetupBonusPopup` sends each bonus through
 * `GeneratePopupItem` to the page generator shared with other events, and gathers the pages in one
 * list.
 */
#include "App/Common/Events/PartyEventManager.h"

#include "App/Common/Api/Request/MasterRequests.h"
#include "App/Common/Api/Request/PartyEventRequests.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/PartyEvent.h"
#include "Engine/Core/SceneObject.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Common::Events
{

namespace
{

using Key = PartyEventManager::LocalizeKey;

// The keys for the line under each kind of reward. `omitsForCollectItems` keeps its default of
// false.
constexpr RewardDescriptions Descriptions{.present = Key::GetBonusDescription,
                                          .specialStory = Key::GetBonusStoryDescription,
                                          .letter = Key::GetBonusLetterDescription,
                                          .still = Key::GetBonusStillDescription,
                                          .title = Key::GetBonusTitleDescription};

}

PartyEventManager& PartyEventManager::InstallBindings()
{
    return Install<PartyEventManager>("PartyEventManager");
}

// Replaces `partyMst` alone. `partyEvent` goes on pointing into the master it came from, which it
// keeps alive.
Routine PartyEventManager::RequestPartyMst()
{
    Api::PartyMstRequest request;
    co_await request.Request();
    if (TakeOutcome(request))
        partyMst = ReadMaster<Api::PartyMst>();
}

Routine PartyEventManager::Request()
{
    // `eventCd` is passed as a copy, so the overload can assign the member while it runs.
    if (CheckEventCd())
        co_await Request(eventCd);
}

Routine PartyEventManager::Request(std::string requestedCd)
{
    Api::PartyEventStatusRequest request;
    co_await request.Request(requestedCd);
    if (!TakeOutcome(request))
        co_return;

    // Moved only here, because the request above still needed the code.
    eventCd = std::move(requestedCd);
    partyMst = ReadMaster<Api::PartyMst>();
    if (!partyMst)
        co_return;
    userStatus = ReadUser<Api::UserStatus>();
    partyUserStatus = ReadUser<Api::PartyUserStatus>();
    // Shares ownership of the master it lies in. It becomes null if the master has no event with
    // this code.
    partyEvent = Within(partyMst, partyMst->GetPartyEventByEventCd(eventCd));
}

std::vector<PartyEventManager::EventRecord> PartyEventManager::ActiveEventList() const
{
    return partyMst ? partyMst->ActiveEventList(Now()) : std::vector<EventRecord>();
}

std::vector<PartyEventManager::EventRecord> PartyEventManager::ActiveEventRankingList() const
{
    return partyMst ? partyMst->GetActiveEventRankingList(Now()) : std::vector<EventRecord>();
}

std::string PartyEventManager::DisplayRank() const
{
    // A default status takes the place of a missing one, so `RankText` has values to work with
    // before the first request.
    const Api::PartyUserStatus status = partyUserStatus ? *partyUserStatus : Api::PartyUserStatus();
    return RankText(status.ranking, status.RankinFlg(), status.RankingTallyFlg(),
                    {.numberFormat = Key::RankingNumberFormat,
                     .outsideRange = Key::RankingOutsideRange,
                     .uncounted = Key::RankingUncontedLabel});
}

EventManager::EndedMessage PartyEventManager::GetEndedMessage() const
{
    // Has to use the same test as `EventEndAction`, so that the message names the screen that
    // closing it leads to.
    return {Key::NotPeriodEventErrorTitle, IsEventRankingActive() ? Key::NotPeriodEventErrorMessageEventMypage
                                                                  : Key::NotPeriodEventErrorMessageMypage};
}

void PartyEventManager::EventEndAction()
{
    if (IsEventRankingActive())
        Navigation::PartyEventMypage::ChangeScene(eventCd);
    else
        Navigation::MyPage::ChangeScene();
}

Routine PartyEventManager::SetupBonusPopup(std::vector<Bonus> bonuses, BonusMastersPtr masters)
{
    // The old pages and the cached lists go before the first `co_await`, so neither lingers while
    // the new pages load.
    partyEventBonusPopupDataList.clear();
    apiRequestManager->RemoveCache(Api::UserApi::PresentList);
    for (const Bonus& bonus : bonuses)
        RemoveRewardCaches(*apiRequestManager, bonus);

    const auto append = [this](EventBonusPopupData page) { partyEventBonusPopupDataList.push_back(std::move(page)); };
    // Awaited one at a time, which keeps the pages in order: a bonus with a present and a title,
    // followed by one with a letter, gives present, title, letter.
    for (const Bonus& bonus : bonuses)
        co_await GeneratePopupItem(append, bonus, masters);
}

Routine PartyEventManager::GeneratePopupItem(PageCallback callback, Bonus bonus, BonusMastersPtr masters) const
{
    // The bonus's own title is used unless its type is level or point, which have fixed localized
    // names.
    std::string name = bonus.title;
    if (bonus.bonus_type == Bonus::Type::PartyLevelBonus)
        name = languageManager->LocalizeText(Key::GetBonusLevelTitle);
    else if (bonus.bonus_type == Bonus::Type::PartyPointBonus)
        name = languageManager->LocalizeText(Key::GetBonusPointTitle);

    const std::string title = languageManager->Format(Key::GetBonusTitle, name);
    // The heading carries no `collectBonusMessage`, so the pages hide that line.
    co_await GenerateRewardPages(std::move(callback), bonus, {.title = title}, Descriptions, std::move(masters));
}

}
