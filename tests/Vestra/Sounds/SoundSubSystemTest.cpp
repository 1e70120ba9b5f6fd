/*
 * Runs the sound subsystem through plays, stops, mutes, volume changes and cue sheet registration,
 * and checks the cues reported as completed, the loudness and the stored settings. The fixture
 * registers built-in sheets, turns the audio output to loopback and gathers the completion reports
 * in one list, which the tests compare in order. Time moves on through Step and StepSeconds, so a
 * check that follows a call without a step sees what that call did at once.
 */
#include "Engine/Data/Files.h"
#include "Engine/Data/Preferences.h"
#include "Support/EngineTest.h"
#include "Support/Loudness.h"
#include "Support/MountedBinder.h"
#include "Support/SampleMedia.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Sounds/SimpleSePlayer.h"

using namespace Engine;
using namespace Vestra::Sounds;
using enum SoundChannelKind;
using testing::ElementsAre;

namespace
{

struct SoundSubSystemTest : EngineTest
{
    SoundSubSystemTest()
    {
        SampleMedia::UseBuiltInSheets({"1", "2", "3"});
        Service<AudioOutput>().UseLoopback();
        Sound().completionDelegate.Add([this](const std::string& cue) { completed.push_back(cue); });
        Step();
    }

    static MiddlewareSoundSubSystem& Sound() { return MiddlewareManager::Instance().Sound(); }

    std::vector<std::string> completed;
};

TEST_F(SoundSubSystemTest, MusicWithTheSameCueGoesOn)
{
    Sound().Play(Bgm, "BUILDIN_BGM/1", true);
    StepSeconds(2);
    // None of these five requests may interrupt the music: had one been taken up, the elapsed time
    // would have gone back towards 0.
    for (const char* name : {"BUILDIN_BGM/1", "BUILDIN_SE/1", "BUILDIN_BGM/unknown", "2", "a/b/2"})
        Sound().Play(Bgm, name);
    EXPECT_NEAR(Sound().GetElapsedTime(Bgm), 2, 0.05);
    EXPECT_THAT(completed, ElementsAre());
}

TEST_F(SoundSubSystemTest, TheEarliestEffectMakesRoomAndEachCueReportsOnce)
{
    for (const char* name : {"BUILDIN_SE/1", "BUILDIN_SE/2", "BUILDIN_SE/3"})
    {
        Sound().Play(Se, name);
        Step(2);
    }
    // Two effects can sound together, so the third pushes out "1". The report names the cue
    // without its sheet.
    EXPECT_THAT(completed, ElementsAre("1"));
    StepSeconds(1);
    Sound().Stop(Se);
    // Whether "2" and "3" ran out during the second or were ended by Stop, neither is reported
    // twice.
    EXPECT_THAT(completed, ElementsAre("1", "2", "3"));
}

TEST_F(SoundSubSystemTest, ACueStartedByTheReportOfAStopStaysInHand)
{
    Sound().Play(Bgm, "BUILDIN_BGM/1", true);
    // No step lies between Stop and the check below, so this handler runs inside Stop. The cue it
    // starts must not be cleared when Stop goes on.
    Sound().completionDelegate.Add([](const std::string&) { Sound().Play(Bgm, "BUILDIN_BGM/2", true); });
    Sound().Stop(Bgm);
    EXPECT_TRUE(Sound().IsPlaying(Bgm, "BUILDIN_BGM/2"));
}

TEST_F(SoundSubSystemTest, AStopFadesUnlessItIsImmediate)
{
    Sound().Volume().SetBgm(1);
    for (const bool immediately : {true, false})
    {
        // Fading in takes 100 ms and fading out 400 ms. After 0.2 s the music is therefore at its
        // full 1, and 0.2 s into the fade-out it is at 1 - 200 / 400 = 0.5.
        Sound().Play(Bgm, "BUILDIN_BGM/1", true, SoundFadeSetting{SoundFadeKind::FadeInOut, 100, 400});
        EXPECT_NEAR(LoudnessAfter(0.2f), 1, 0.1);
        Sound().StopLoop(Bgm, immediately);
        // The cue counts as stopped from the call on, even while its fade can still be heard.
        EXPECT_FALSE(Sound().IsPlaying(Bgm));
        EXPECT_NEAR(LoudnessAfter(0.2f), immediately ? 0 : 0.5, 0.1);
    }
}

TEST_F(SoundSubSystemTest, ACueStartedWhileMutedIsSilent)
{
    Sound().Mute(true);
    Sound().Play(Se, "BUILDIN_SE/1", true);
    EXPECT_NEAR(LoudnessAfter(0.1f), 0, 0.01);
    Sound().Mute(false);
    EXPECT_NEAR(LoudnessAfter(0.1f), 0.5, 0.05);
    Sound().Volume().SetSe(0.8f);
    EXPECT_NEAR(LoudnessAfter(0.1f), 0.8, 0.08);
}

TEST_F(SoundSubSystemTest, VolumesAreStoredAtOnceAndMuteOnlyWhenApplied)
{
    Sound().Volume().SetSe(0.8f);
    // This mute is left as an unstored modification, so the restart drops it but keeps the 0.8
    // written by SetSe.
    Sound().Mute(true);
    EXPECT_TRUE(Sound().Volume().IsModified());
    Restart();
    SoundVolumeBase& volume = Sound().Volume();
    EXPECT_EQ(std::tuple(volume.Bgm(), volume.Se(), volume.IsMute()), std::tuple(0.5f, 0.8f, false));

    volume.SetIsMute(true);
    volume.SetVoice(0.1f);
    volume.Reset();
    EXPECT_EQ(std::tuple(volume.Se(), volume.Voice(), volume.IsMute()), std::tuple(0.5f, 0.5f, false));
    EXPECT_EQ(Resolve<Preferences>().GetFloat("VoiceVolume"), 0.5f);
    // The fallback of -1 tells a missing entry from the 0 that Reset has to write.
    EXPECT_EQ(Resolve<Preferences>().GetInt("IsMute", -1), 0);
}

TEST_F(SoundSubSystemTest, RegistersOnlySheetsThatAreThere)
{
    using enum AddCueSheetStatus;
    const std::string index = SampleMedia::CueIndex({"9"});
    // The third sheet has an index but no .awb file, which is enough for it to count as not found.
    const auto binder = std::make_shared<MountedBinder>(MountedBinder::Contents{{"V.acb", index},
                                                                                {"V.awb", SampleMedia::Tone()},
                                                                                {"V_2.acb", index},
                                                                                {"V_2.awb", SampleMedia::Tone()},
                                                                                {"V_3.acb", index}});

    EXPECT_THAT(Sound().AddCueSheets("V", 3, binder), ElementsAre(Success, Success, CueSheetFileNotFound));
    EXPECT_THAT(Sound().AddCueSheets("V", 3, binder),
                ElementsAre(AlreadyRegistered, AlreadyRegistered, CueSheetFileNotFound));
    EXPECT_EQ(Sound().AddCueSheet("W", nullptr), CueSheetFileNotFound);
    EXPECT_TRUE(Sound().IsSoundAvailable("V_2/9"));

    // The sheets added by hand go, while the built-in ones stay registered.
    Sound().RemoveAllCueSheet();
    EXPECT_FALSE(Sound().IsSoundAvailable("V_2/9"));
    EXPECT_TRUE(Sound().IsSoundAvailable("BUILDIN_VOICE/1"));
}

TEST_F(SoundSubSystemTest, TheSimplePlayerStopsWhatItStartedAndMayPlayOnce)
{
    const auto object = SceneObject::Create("Effect");
    const auto player = object->AddComponent<SimpleSePlayer>();
    object->SendMessage("PlaySe", "1");
    player->once = true;
    player->PlaySe("2");
    player->Stop();
    EXPECT_THAT(completed, ElementsAre("1", "2"));
    player->Reset();
    player->PlaySe("3");
    // The play of "2" used up the single one that once allows, and Reset does not give it back.
    EXPECT_FALSE(Sound().IsPlaying(Se));
}

}
