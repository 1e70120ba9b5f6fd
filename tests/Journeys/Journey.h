#pragma once

#include "tools/playtest/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The whole client and a sandbox of its own. Any error line or missing string that is not allowed fails the test.
class Journey : public testing::Test
{
protected:
    explicit Journey(Playtest::Preset preset = Playtest::Preset::Veteran) : player(server, {.preset = preset}) {}
    ~Journey() override
    {
        EXPECT_THAT(player.Errors(), testing::IsEmpty());
        if (const int compared = player.FramesCompared(); compared > 0)
            fmt::print(stderr, "{} frames compared with the same drawn afresh\n", compared);
    }

    Playtest::LocalServer server;
    Playtest::Player player;
};

class NewPlayerJourney : public Journey
{
protected:
    NewPlayerJourney() : Journey(Playtest::Preset::New) {}
};
