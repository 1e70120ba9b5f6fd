#pragma once

#include "App/Common/Api/Response/UserBadge.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Stream.h"

namespace App::Common::Manager
{

/// Fetches and publishes the counters of the menu, the footer and the home page. It sends its own batch, so it never
/// waits for a screen's request and never touches the user-response cache.
class UserBadgeManager : public Component
{
public:
    static constexpr int CompensateIntervalSec = 300;
    static constexpr char ApiActionUserBadge[] = "user/badge";
    static constexpr char ApiActionUserCompensate[] = "user/compensate";

    static UserBadgeManager& InstallBindings();
    static UserBadgeManager& Instance() { return InstallBindings(); }

    /// Hands `eventFlg` to the UI manager, when one is given, and pulls. The callback also runs after a failure.
    RoutineHandle RefreshRequest(ICommonUIManager* commonUIManager, Action onEndCallback = {});
    Routine RefreshRequestCoroutine(ICommonUIManager* commonUIManager, Action onEndCallback = {});
    Routine Pull(Action onEndCallback = {});
    /// Also for screens whose own answers hold a badge record.
    void UserBadgeUpdate(const Api::UserBadge& badge);

    ReactiveProperty<int> present;
    ReactiveProperty<int> panelChallenge;
    /// The sum of the next three.
    ReactiveProperty<int> friendTotal;
    ReactiveProperty<int> friendAgree;
    ReactiveProperty<int> friendCount;
    ReactiveProperty<int> notReadMessageCount;
    ReactiveProperty<int> collection;
    ReactiveProperty<int> likeCount;
    ReactiveProperty<int> commuBonus;
    ReactiveProperty<int> total;
    ReactiveProperty<bool> eventFlg;
    ReactiveProperty<bool> gachaFlg;
    ReactiveProperty<bool> shopFlg;

private:
    /// Whether a compensation is due; it then counts as sent.
    bool TakeCompensateTurn();

    std::int64_t lastCompensateTimestamp = -1;
    Api::UserBadge userBadge;
};

}

namespace App
{
using Common::Manager::UserBadgeManager;
}
