#pragma once

#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Api/Response/MinigameType.h"
#include "Engine/Core/Namespaces.h"

#include <optional>

namespace App::Navigation::Minigame
{

/// The tabs of the support-card rental.
enum class TabType
{
    None,
    Follow,
    Guest
};

/// What the mini-game's screens and the deck editor hand to each other.
struct MinigameSceneParameter
{
    int initialDeckNo = -1;
    /// The friend whose card is rented.
    std::string friendSearchCode;
    Common::Api::MinigameType minigameType = Common::Api::MinigameType::Normal;
    /// The owner whom the top shows; the rental marks them as chosen.
    std::optional<Common::Api::MinigameTop::RentalFriendInfo> defaultTopRentalUser;

    // What the rental restores when the player comes back to it.
    TabType keepCardRentalTab = TabType::None;
    /// 1 is the top of the list.
    float keepCardRentalScrollPosition = 1;
    std::optional<std::vector<Common::Api::OtherUserStatus>> keepCardRentalGuestUserStatusList;
};

struct SceneParam : MinigameSceneParameter
{
    bool IsValidDeckNo() const { return initialDeckNo >= 1 && initialDeckNo <= 4; }
};

/// The mini-game's top. It takes only the kind, the deck and the friend.
void ChangeScene(MinigameSceneParameter param = {}, bool isAddScene = true);

/// The support-card rental, which hands the chosen friend back to the top in the same record.
void ChangeCardRentalScene(MinigameSceneParameter param, bool isAddScene);

}
