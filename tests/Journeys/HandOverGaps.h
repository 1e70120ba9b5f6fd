#pragma once

#include "tools/playtest/Player.h"
#include "tools/playtest/View.h"

namespace Journeys
{

/// The first of those controls that a tap would reach.
inline std::optional<Playtest::Control> Beneath(const std::vector<std::string_view>& queries)
{
    for (std::string_view query : queries)
    {
        if (auto control = Playtest::View::FindControl(query))
            return control;
    }
    return std::nullopt;
}

/// Whether the next step shows: a text, a control or the kind of the dialog on top.
inline bool Shows(Playtest::Player& player, std::string_view next)
{
    return player.Sees(next) || Playtest::View::FindControl(next) || Playtest::View::TopDialogKind() == next;
}

/// From the tap that hands over until the next step stands, a tap in every frame: by turns on
/// the header's back (the back key where the screen has none) and on a control beneath. The server is slow to answer
/// the first request in the gap, as a phone's network is, so that a gap that waits for an answer lasts a while.
inline void TapThroughTheGap(Playtest::Player& player, std::string_view next,
                             const std::vector<std::string_view>& beneath, std::string_view handOver)
{
    constexpr int SlowTurns = 20;
    player.server.Inject(Sandbox::Fault::Stall, "/");
    const auto stands = [&] { return Shows(player, next) && !Playtest::View::IsDialogMoving(); };
    for (int turn = 0; !stands(); ++turn)
    {
        if (turn == SlowTurns)
            player.server.ClearFaults();
        if (turn > 600)
            throw Playtest::Failure(
                fmt::format("the step after hand-over {} never came\n{}", handOver, player.Describe()));
        const auto target = turn % 2 == 0 ? Beneath({"HeaderBack"}) : Beneath(beneath);
        if (target)
            player.Tap(target->point);
        else if (turn % 2 == 0)
            player.Back();
        else
            player.Step();
    }
    player.server.ClearFaults();
}

}
