#pragma once

#include <optional>

namespace App::CommonUI::UseItemModal
{

/// What using hourglasses does to the wait for the next story point, while that wait runs on.
class SpeedUpPreview
{
public:
    /// `effectSeconds` is negative: what the items take off together. `periodSeconds` lie between two points.
    SpeedUpPreview(int coolTime, int storyPoints, int effectSeconds, int periodSeconds);

    /// Takes each new value of the cool-down. When that has run out, it gives the value to start it again with.
    std::optional<int> Follow(int coolTime);

    bool GainsPoint() const { return afterTicket > beforeTicket; }
    bool HasNothingToSpeedUp() const;

    int beforeCoolTime;
    int afterCoolTime;
    int beforeTicket;
    int afterTicket;

private:
    void FollowTickets(int coolTime);
    bool EndsFull() const;
    int PeriodsOver(int coolTime) const;

    int effect;
    int period;
    /// The cool-down stands at 0, and the point that it brings has been counted.
    bool isDueCounted = false;
};

}
