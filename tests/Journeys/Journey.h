#pragma once

#include "App/CommonScene/LoadingDisplayController.h"
#include "Vestra/Sounds/MiddlewareManager.h"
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

/// How much of the cover still lies over the screen in the first frame in which the scene's music plays, the scene
/// opened after a silence; -1 when it never plays.
inline float CoverWhenMusicStarts(Playtest::Player& player, const std::string& sceneName, std::string_view music)
{
    using Vestra::Sounds::SoundChannelKind;
    auto& sound = Vestra::Sounds::MiddlewareManager::Instance().Sound();
    player.LogIn();
    sound.Stop(SoundChannelKind::Bgm, true);
    const auto cover = player.Find<App::CommonScene::LoadingDisplayController>();
    std::optional<float> shown;
    player.afterFrame = [&] {
        if (!shown && sound.IsPlaying(SoundChannelKind::Bgm, music))
            shown = cover->CoverAlpha();
    };
    player.Open(sceneName);
    player.afterFrame = {};
    return shown.value_or(-1);
}
