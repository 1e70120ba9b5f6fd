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

constexpr RewardDescriptions Descriptions{.present = "PARTY_EVENT_GET_BONUS_DESCRIPTION",
                                          .specialStory = "PARTY_EVENT_GET_BONUS_STORY_DESCRIPTION",
                                          .letter = "PARTY_EVENT_GET_BONUS_LETTER_DESCRIPTION",
                                          .still = "PARTY_EVENT_GET_BONUS_STILL_DESCRIPTION",
                                          .title = "PARTY_EVENT_GET_BONUS_TITLE_DESCRIPTION"};

}

PartyEventManager& PartyEventManager::InstallBindings()
{
    return Install<PartyEventManager>("PartyEventManager");
}

Routine PartyEventManager::RequestPartyMst()
{
    Api::PartyMstRequest request;
    co_await request.Request();
    if (TakeOutcome(request))
        partyMst = ReadMaster<Api::PartyMst>();
}

Routine PartyEventManager::Request()
{
    if (CheckEventCd())
        co_await Request(eventCd);
}

Routine PartyEventManager::Request(std::string requestedCd)
{
    Api::PartyEventStatusRequest request;
    co_await request.Request(requestedCd);
    if (!TakeOutcome(request))
        co_return;

    eventCd = std::move(requestedCd);
    partyMst = ReadMaster<Api::PartyMst>();
    if (!partyMst)
        co_return;
    userStatus = ReadUser<Api::UserStatus>();
    partyUserStatus = ReadUser<Api::PartyUserStatus>();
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
    const Api::PartyUserStatus status = partyUserStatus ? *partyUserStatus : Api::PartyUserStatus();
    return RankText(status.ranking, status.RankinFlg(), status.RankingTallyFlg(),
                    {.numberFormat = "PARTY_EVENT_RANKING_NUMBER_FORMAT",
                     .outsideRange = "PARTY_EVENT_RANKING_OUTSIDE_RANGE",
                     .uncounted = "PARTY_EVENT_RANKING_UNCOUNTED_LABEL"});
}

EventManager::EndedMessage PartyEventManager::GetEndedMessage() const
{
    return {"PARTY_EVENT_NOT_PERIOD_EVENT_ERROR_TITLE", IsEventRankingActive()
                                                            ? "PARTY_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_EVENT_MYPAGE"
                                                            : "PARTY_EVENT_NOT_PERIOD_EVENT_ERROR_MESSAGE_MYPAGE"};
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
    partyEventBonusPopupDataList.clear();
    apiRequestManager->RemoveCache(Api::UserApi::PresentList);
    for (const Bonus& bonus : bonuses)
        RemoveRewardCaches(*apiRequestManager, bonus);

    const auto append = [this](EventBonusPopupData page) { partyEventBonusPopupDataList.push_back(std::move(page)); };
    for (const Bonus& bonus : bonuses)
        co_await GeneratePopupItem(append, bonus, masters);
}

Routine PartyEventManager::GeneratePopupItem(PageCallback callback, Bonus bonus, BonusMastersPtr masters) const
{
    std::string name = bonus.title;
    if (bonus.bonus_type == Bonus::Type::PartyLevelBonus)
        name = languageManager->LocalizeText("PARTY_EVENT_GET_BONUS_LEVEL_TITLE");
    else if (bonus.bonus_type == Bonus::Type::PartyPointBonus)
        name = languageManager->LocalizeText("PARTY_EVENT_GET_BONUS_POINT_TITLE");

    const std::string title = languageManager->Format("PARTY_EVENT_GET_BONUS_TITLE", name);
    co_await GenerateRewardPages(std::move(callback), bonus, {.title = title}, Descriptions, std::move(masters));
}

}
