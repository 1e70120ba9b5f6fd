#pragma once

#include "Engine/Render/Texture.h"

#include <optional>
#include <string>

namespace App::Common::Events
{

/// One page of the received-bonus popup: one reward.
struct EventBonusPopupData
{
    std::string getBonusTitle;
    TexturePtr thumbnailTexture;
    std::string itemName;
    std::string descriptionText;
    /// The item count that earned a collect event's bonus. None hides the line.
    std::optional<std::string> collectBonusMessage;
    /// Marks a card that has stories.
    bool isStoryIcon = false;
};

using ScenarioEventBonusPopupData = EventBonusPopupData;
using CollectEventBonusPopupData = EventBonusPopupData;
using PartyEventBonusPopupData = EventBonusPopupData;

}
