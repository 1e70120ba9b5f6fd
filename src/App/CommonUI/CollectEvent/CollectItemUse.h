#pragma once

// What the collect event's ways of spending its item share: units, the slider that counts them, and the use itself.

#include "App/Common/Api/Response/CollectUser.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

#include <optional>

namespace Engine
{
class Slider;
}

namespace Vestra::HTTPCommunication
{
struct WWWRecoverableError;
}

namespace App::CommonUI::CollectEvent
{

/// Whole units in a count of items; 0 for a unit of 0.
constexpr int UnitsOf(int items, int useUnitCount)
{
    return useUnitCount == 0 ? 0 : items / useUnitCount;
}

/// The units that one use may spend: those held, up to the event's cap.
constexpr int MaxUseUnits(int heldItems, int useUnitCount, int maxUseCount)
{
    return std::min(UnitsOf(heldItems, useUnitCount), maxUseCount);
}

/// The slider of units and its two steps.
struct UnitSlider
{
    static constexpr int SliderMinValue = 1;
    static constexpr int SliderAddValue = 1;

    Ref<Engine::Slider> slider;
    Ref<CommonButton> plusButton;
    Ref<CommonButton> minusButton;

    /// From 1 to `maxUnits`, at 1; `onChange` hears every change, the steps' too. With one unit the steps are off.
    void Setup(Component& owner, int maxUnits, Action onChange) const;
    /// Kept within the slider's limits.
    void AddValueChange(int step) const;
    int Value() const;
};

/// A use that the server has refused ("3101", "3114"): the event-ended message when the event is over, and otherwise
/// the server's words. Either way the player can go on: input is released, and a covered screen shown again.
void OnCollectItemUseRefused(const Vestra::HTTPCommunication::WWWRecoverableError& error, bool isCovered = false);

/// Spends the items, `onSucceeded` runs with the answer, and then the panel toasts play whatever the outcome.
Routine UseCollectItem(std::string eventCd, int itemCount, std::optional<std::string> collectVoteCharaCd,
                       std::function<void(const Common::Api::CollectItemUse&)> onSucceeded);

}
