/*
 * Fetches the badge counters in a batch of its own and publishes them through reactive properties.
 * RefreshRequest starts Pull, which sends the batch, waits for success or failure and passes a
 * usable record to UserBadgeUpdate. A timestamp kept in the manager limits how often the batch
 * also asks for compensation.
 */
#include "App/Common/Manager/UserBadgeManager.h"

#include "Engine/Core/SceneObject.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/HTTPCommunication/RequestWWW.h"

namespace App::Common::Manager
{

using namespace Vestra::HTTPCommunication;

UserBadgeManager& UserBadgeManager::InstallBindings()
{
    return Install<UserBadgeManager>("UserBadgeManager");
}

RoutineHandle UserBadgeManager::RefreshRequest(ICommonUIManager* commonUIManager, Action onEndCallback)
{
    if (commonUIManager)
        commonUIManager->SetUserBadgeEventFlg(eventFlg);
    return StartRoutine(Pull(std::move(onEndCallback)));
}

Routine UserBadgeManager::RefreshRequestCoroutine(ICommonUIManager* commonUIManager, Action onEndCallback)
{
    co_await RefreshRequest(commonUIManager, std::move(onEndCallback));
}

Routine UserBadgeManager::Pull(Action onEndCallback)
{
    const auto batch = std::make_shared<RequestData>();
    batch->checks = {.appVersion = false, .resourceHash = false};
    if (TakeCompensateTurn())
        batch->requestParams.push_back({ApiActionUserCompensate});
    batch->requestParams.push_back({ApiActionUserBadge});

    // Both handlers complete this signal, so the wait ends on an error too. The result then stays
    // empty and the counters keep their old values.
    const Completion done;
    const auto result = std::make_shared<SharedJson>();
    const auto onFinished = [done, result](const Response& response) {
        *result = response.FindResult(ApiActionUserBadge);
        done.Complete();
    };
    const auto onError = [done](const WebRequest&) { done.Complete(); };
    RequestWWW::Create(batch, {.onFinishedJson = onFinished, .onError = onError})->Request();
    co_await done;

    // A result that is no record would read as all zeros and clear every counter.
    if (*result && (*result)->is_object())
        UserBadgeUpdate(ReadRecord<Api::UserBadge>(**result));
    Invoke(onEndCallback);
}

bool UserBadgeManager::TakeCompensateTurn()
{
    const auto now = static_cast<std::int64_t>(Time::UnixSeconds());
    // With a last turn at 1000, a call at 1300 is refused, since 1300 - 300 is still 1000, and one
    // at 1301 passes. The initial -1 lets the first call through.
    if (lastCompensateTimestamp >= now - CompensateIntervalSec)
        return false;
    // The turn is used up before the request is sent, so a failed request also waits out the
    // interval.
    lastCompensateTimestamp = now;
    return true;
}

void UserBadgeManager::UserBadgeUpdate(const Api::UserBadge& badge)
{
    // Adds the counts as unsigned numbers, so a sum that is too large wraps instead of being
    // undefined. Counts of 2, 3 and 1 publish 6.
    const auto publish = [](ReactiveProperty<int>& counter, auto... counts) {
        counter.Set(static_cast<int>((static_cast<std::uint32_t>(counts) + ...)));
    };
    userBadge = badge;
    publish(present, badge.present);
    publish(panelChallenge, badge.panelmission_present);
    publish(friendTotal, badge.not_read_message_count, badge.friend_count, badge.friend_);
    publish(friendAgree, badge.friend_);
    publish(friendCount, badge.friend_count);
    publish(notReadMessageCount, badge.not_read_message_count);
    publish(collection, badge.collection);
    publish(likeCount, badge.like_count);
    publish(commuBonus, badge.commu_bonus);
    total.Set(badge.Total());
    eventFlg.Set(badge.EventFlg());
    gachaFlg.Set(badge.GachaFlg());
    shopFlg.Set(badge.ShopFlg());
}

}
