#pragma once

// The touch game's counts, which change as a touch is sent and go back if the server refuses it.

#include <algorithm>

namespace App::CollectEventTouch
{

/// The next value that the held-items counter shows on its way from `shown` to `desired`: a fall goes down by at most
/// `maxStep` a tick, while a rise, and the first value (`shown` below 0), show at once.
constexpr int NextShownQt(int shown, int desired, int maxStep)
{
    if (shown < 0 || shown <= desired)
        return desired;
    return shown - std::min(shown - desired, maxStep);
}

/// Touches of the stage and of the event.
class TouchCountInfo
{
public:
    /// Since the scene was entered.
    int NumTouchesThisPlay = 0;
    int NumTouchesAtStage = 0;

    void AddCount(int count)
    {
        NumTouchesThisPlay += count;
        NumTouchesAtStage += count;
    }

    void Initialize(int totalTouchCount, int stageTouchCount, int numRequiredTouchesMaster)
    {
        _totalTouchCount = totalTouchCount;
        _stageTouchCount = stageTouchCount;
        _numRequiredTouches = numRequiredTouchesMaster;
        NumTouchesAtStage = 0;
    }

    int TotalTouchCount() const { return NumTouchesAtStage + _totalTouchCount; }
    int StageTouchCount() const { return _stageTouchCount + NumTouchesAtStage; }
    /// Those that remain.
    int NumRequiredTouches() const { return _numRequiredTouches - _stageTouchCount - NumTouchesAtStage; }

private:
    int _totalTouchCount = 0;
    int _stageTouchCount = 0;
    int _numRequiredTouches = 0;
};

/// The event items held, and what a touch costs.
class TouchGameCollectItemData
{
public:
    explicit TouchGameCollectItemData(int unitCost = 0) : _unitCost(unitCost) {}

    int Qt = 0;
    /// Since the scene was entered.
    int ConsumeQt = 0;

    /// Whole units held.
    int CapableCount() const
    {
        if (_unitCost == 0)
            return 0;
        if (_unitCost == -1)
            return -Qt;
        return Qt / _unitCost;
    }
    bool CanTouch() const { return Qt >= _unitCost; }
    /// A bulk use takes two units at least.
    bool CanPushUseButton() const { return Qt >= 2 * _unitCost; }
    int GetRequiredForTouch(int count) const { return count * _unitCost; }

    void Consume(int items)
    {
        Qt -= items;
        ConsumeQt += items;
    }

private:
    int _unitCost;
};

}
