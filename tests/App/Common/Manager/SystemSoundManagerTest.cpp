/*
 * Plays built-in cues through the manager and reads back from the sound subsystem what is then
 * heard, with both bindings installed by member initialisers before the constructor body names the
 * sheets.
 */
#include "App/Common/Manager/SystemSoundManager.h"

#include "Support/EngineTest.h"
#include "Support/SampleMedia.h"
#include "Vestra/Sounds/MiddlewareManager.h"

using namespace Engine;
using namespace Vestra::Sounds;
using App::Common::Manager::SystemSoundManager;

namespace
{

struct SystemSoundManagerTest : EngineTest
{
    SystemSoundManagerTest()
    {
        SampleMedia::UseBuiltInSheets({"1", "2", "2502"});
        Step();
    }

    MiddlewareSoundSubSystem& sound = MiddlewareManager::InstallBindings().Sound();
    SystemSoundManager& manager = SystemSoundManager::InstallBindings();
};

TEST_F(SystemSoundManagerTest, MusicStartsAgainOnlyWhenAskedAndCanBeRestored)
{
    manager.PlayBgm("1");
    StepSeconds(1);
    // Asking for the cue that already plays leaves it running, so about a second has elapsed.
    manager.PlayBgm("1");
    EXPECT_GT(sound.GetElapsedTime(SoundChannelKind::Bgm), 0.9f);
    manager.PlayBgm("1", true);
    EXPECT_EQ(sound.GetElapsedTime(SoundChannelKind::Bgm), 0);

    // Goes past the manager, which still holds cue 1 as its own music and brings that back.
    sound.Play(SoundChannelKind::Bgm, "BUILDIN_BGM/2", true);
    manager.RestoreBgm();
    EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Bgm, "BUILDIN_BGM/1"));
}

TEST_F(SystemSoundManagerTest, OnlyTheLastVoiceReportsItsEnd)
{
    std::string ended;
    // No time passes between the two calls, so voice 2 takes over before voice 1 can end.
    for (const std::string code : {"1", "2"})
        manager.PlayVoice({.voice_cd = code, .sheet = "BUILDIN_VOICE"}, [&](const std::string& cue) { ended += cue; });
    Resolve<ISoundManager>().PlayButtonSE(false);
    EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Se, "BUILDIN_SE/2502"));
    StepSeconds(1);
    EXPECT_EQ(ended, "2");
}

}
