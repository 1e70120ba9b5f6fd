/*
 * Plays a sample movie and checks its picture, its sound and its status as time passes, with a
 * pause in between.
 */
#include "Engine/Video/MoviePlayer.h"

#include "Engine/Render/Canvas.h"
#include "Engine/Render/Graphics.h"
#include "Support/EngineTest.h"
#include "Support/Loudness.h"
#include "Support/SampleMedia.h"

using namespace Engine;

namespace
{

using MoviePlayerTest = EngineTest;

Color Middle()
{
    const Bitmap screen = Graphics::CaptureScreen();
    return screen.At(screen.width / 2, screen.height / 2);
}

TEST_F(MoviePlayerTest, ShowsThePictureOfTheMomentAndSounds)
{
    Service<AudioOutput>().UseLoopback();
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const auto player = canvas->AddComponent<MoviePlayer>();
    player->SetFile("sample", SharedBytes(SampleMedia::Movie()));
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return player->GetStatus() == MoviePlayer::Status::Ready; }));

    player->Play();
    EXPECT_NEAR(LoudnessAfter(0.2f), 1, 0.1);
    player->Pause(true);
    // About 0.2 seconds have played, so the picture is still red after two seconds on hold; had
    // they counted, the movie would be over. After 0.75 more it is blue, and 0.3 later it has
    // ended.
    StepSeconds(2);
    EXPECT_GT(Middle().r, 0.9f);

    player->Pause(false);
    StepSeconds(0.75f);
    EXPECT_GT(Middle().b, 0.9f);
    EXPECT_FALSE(player->IsOver());
    StepSeconds(0.3f);
    EXPECT_EQ(player->GetStatus(), MoviePlayer::Status::PlayEnd);
}

}
