/*
 * Plays a half-second tone through an AudioSource, first with no output device and then into a
 * loopback whose loudness can be measured. The status and elapsed time follow the engine's frames,
 * the loudness follows play, pause, fade and stop.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/CueSheet.h"
#include "Support/EngineTest.h"
#include "Support/Loudness.h"
#include "Support/SampleMedia.h"

using namespace Engine;

namespace
{

struct AudioSourceTest : EngineTest
{
    const AudioClip tone{SharedBytes(SampleMedia::Tone()), 0.5};
    AudioSource source;
};

TEST_F(AudioSourceTest, EndsOnTheEnginesClockWithoutADevice)
{
    source.Play(tone);
    Step(10);
    source.Pause(true);
    Step(100);
    source.Pause(false);
    // 10 and 4 frames make 14 of the tone's 15; the 100 spent paused must not count. Two more
    // frames carry it past the end.
    Step(4);
    EXPECT_EQ(source.GetStatus(), AudioSource::Status::Playing);
    EXPECT_NEAR(source.ElapsedTime(), 14 * FrameSeconds, 0.001);
    Step(2);
    EXPECT_EQ(source.GetStatus(), AudioSource::Status::PlayEnd);
}

TEST_F(AudioSourceTest, SoundsLoopsPausesAndFades)
{
    Service<AudioOutput>().UseLoopback();
    source.Play(tone);
    EXPECT_NEAR(LoudnessAfter(0.4f), 1, 0.1);
    EXPECT_NEAR(LoudnessAfter(0.3f), 0, 0.01);

    source.fader = {.fadeIn = 1, .fadeOut = 1};
    source.Play(tone, true);
    // The fade in lasts 1 second, so 0.3 seconds give a loudness of 0.3. The later reading, at 2.3
    // seconds, also shows that the tone loops.
    EXPECT_NEAR(LoudnessAfter(0.3f), 0.3, 0.1);
    EXPECT_NEAR(LoudnessAfter(2), 1, 0.1);
    source.Pause(true);
    EXPECT_NEAR(LoudnessAfter(0.1f), 0, 0.01);
    source.Pause(false);
    source.Stop();
    // Stop starts the fade out and does not silence at once: half is left after 0.5 seconds,
    // nothing after 1.1.
    EXPECT_NEAR(LoudnessAfter(0.5f), 0.5, 0.1);
    EXPECT_NEAR(LoudnessAfter(0.6f), 0, 0.01);
}

TEST_F(AudioSourceTest, DamagedDataIsSilent)
{
    Service<AudioOutput>().UseLoopback();
    source.Play({SharedBytes(std::string(5000, 'x')), 1}, true);
    EXPECT_NEAR(LoudnessAfter(0.1f), 0, 0.01);
    EXPECT_FALSE(CueSheet::Parse(SampleMedia::CueIndex({"1"}), SharedBytes(std::string("too short"))));
    // The sound data is sound here; the negative offset alone must make the index fail.
    EXPECT_FALSE(CueSheet::Parse(R"({"cues": {"1": {"offset": -1, "size": 1, "seconds": 1}}})", tone.ogg));
}

}
