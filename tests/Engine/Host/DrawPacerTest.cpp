#include "Engine/Host/DrawPacer.h"

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Tween.h"
#include "Engine/Render/RenderTest.h"
#include "Engine/Render/Renderer.h"

namespace Engine
{

namespace
{

class DrawPacerTest : public RenderTest
{
protected:
    /// Run and drawn.
    using Frames = std::pair<int, int>;

    /// A second of a host that runs every frame, each of which changes that share of the picture.
    int FramesDrawn(float share)
    {
        int drawn = 0;
        for (int frame = 0; frame < 30; ++frame)
            drawn += RunFrame(FrameSeconds, share);
        return drawn;
    }

    /// A second of a host that waits between frames as long as the pacer lets it.
    Frames RestingHostSecond(float share, const std::function<void(int)>& eachFrame = {})
    {
        Frames frames;
        for (float time = 0; time < 1 - 1e-3f; ++frames.first)
        {
            const float seconds = pacer.SecondsToNextFrame(FrameSeconds);
            time += seconds;
            if (eachFrame)
                eachFrame(frames.first);
            frames.second += RunFrame(seconds, share);
        }
        return frames;
    }

    /// A negative share is what the renderer finds, as a window's host draws.
    bool RunFrame(float seconds, float share)
    {
        runtime->Tick(seconds);
        if (!pacer.IsDue(seconds, FrameSeconds))
            return false;
        pacer.OnDrawn(share >= 0 ? share : DrawnShare());
        return true;
    }

    static float DrawnShare()
    {
        Renderer& renderer = Service<Renderer>();
        renderer.DrawFrame();
        return static_cast<float>(renderer.LivelyRedrawn()) /
               static_cast<float>(renderer.Picture()->Width() * renderer.Picture()->Height());
    }

    DrawPacer pacer;
};

TEST_F(DrawPacerTest, OnlyEndlessLittleAnimationsAreDrawnLessOften)
{
    Tweens::Fade(AddPatch(canvas, Red), 0, 0.7f).SetLoops(Tween::Forever, LoopType::Yoyo);
    FramesDrawn(0.01f);
    FramesDrawn(0.01f);
    EXPECT_EQ(FramesDrawn(0.01f), 10);

    Tweens::Fade(AddPatch(canvas, Green), 0, 1.2f);
    EXPECT_EQ(FramesDrawn(0.01f), 30);

    FramesDrawn(1);
    EXPECT_EQ(FramesDrawn(1), 30);
}

TEST_F(DrawPacerTest, ALargeSlowAnimationLetsTheScreenRest)
{
    const Ref<Patch> card = AddPatch(canvas, Red);
    const auto sway = [&](int) {
        const AmbientScope ambient(true, AmbientScope::Pace::Slow);
        card->SetAlpha(card->GetColor().a * 0.99f);
    };
    RestingHostSecond(1, sway);
    RestingHostSecond(1, sway);
    EXPECT_EQ(RestingHostSecond(1, sway), Frames(10, 10));
}

TEST_F(DrawPacerTest, ATextureFilmedSlowlyLetsTheScreenRestBesideALittleLivelyAnimation)
{
    const TexturePtr film = Texture::CreateTarget(16, 16);
    AddPatch(canvas, Color::White(), {0, 0}, {2000, 2000})->texture = film;
    Tweens::Fade(AddPatch(canvas, Red, {0, 0}, {20, 20}), 0, 0.7f).SetLoops(Tween::Forever, LoopType::Yoyo);
    const TexturePtr shades[] = {Texture::FromBitmap(Bitmap(1, 1, Green)), Texture::FromBitmap(Bitmap(1, 1, Blue))};
    const auto filmSlowly = [&](int frame) {
        const AmbientScope ambient(true, AmbientScope::Pace::Slow);
        Service<Renderer>().Defer(DrawList::ForBlit(shades[frame % 2], {16, 16}, nullptr), film);
    };
    RestingHostSecond(-1, filmSlowly);
    RestingHostSecond(-1, filmSlowly);
    EXPECT_EQ(RestingHostSecond(-1, filmSlowly), Frames(10, 10));

    // Filmed as anything else is, the texture is there to be watched.
    const auto filmLively = [&](int frame) {
        Service<Renderer>().Defer(DrawList::ForBlit(shades[frame % 2], {16, 16}, nullptr), film);
    };
    RestingHostSecond(-1, filmLively);
    EXPECT_EQ(RestingHostSecond(-1, filmLively), Frames(30, 30));
}

TEST_F(DrawPacerTest, AHostRunsOnlyTheFramesThatAreDrawnWhileAtRest)
{
    Tweens::Fade(AddPatch(canvas, Red), 0, 0.7f).SetLoops(Tween::Forever, LoopType::Yoyo);
    RestingHostSecond(0.01f);
    RestingHostSecond(0.01f);
    EXPECT_EQ(RestingHostSecond(0.01f), Frames(10, 10));

    // Input wakes the host early: that frame shows nothing new, and the rest goes on until the next is due.
    EXPECT_FALSE(RunFrame(FrameSeconds, 0.01f));
    EXPECT_FLOAT_EQ(pacer.SecondsToNextFrame(FrameSeconds), 2 * FrameSeconds);

    // Like text typed slowly, a letter at a time: no letter waits for the little animation.
    const Ref<Patch> typed = AddPatch(canvas, Blue, {0, 0}, {10, 10});
    const auto typeSlowly = [&](int frame) {
        if (frame % 4 == 0)
            typed->SetAlpha(typed->GetColor().a * 0.99f);
    };
    RestingHostSecond(0.01f, typeSlowly);
    EXPECT_EQ(RestingHostSecond(0.01f, typeSlowly).first, 30);

    Tweens::Fade(AddPatch(canvas, Green), 0, 3);
    RestingHostSecond(0.01f);
    EXPECT_EQ(RestingHostSecond(0.01f), Frames(30, 30));

    RestingHostSecond(1);
    EXPECT_EQ(RestingHostSecond(1), Frames(30, 30));
}

TEST_F(DrawPacerTest, FramesRestRightAfterAnAnimationThatAsksForTheFramesItNeeds)
{
    Tweens::Fade(AddPatch(canvas, Red), 0, 0.7f).SetLoops(Tween::Forever, LoopType::Yoyo);
    const Ref<Patch> eyes = AddPatch(canvas, Blue, {0, 0}, {10, 10});
    const auto change = [&] { eyes->SetAlpha(eyes->GetColor().a * 0.99f); };
    // Shut in the first frame, nothing new in the second, open again in the third.
    const auto blink = [&](int frame, bool isPaced) {
        std::optional<SelfPacedScope> paced;
        if (isPaced)
            paced.emplace();
        if (frame == 0 || frame == 2)
            change();
        if (isPaced && frame < 2)
            SelfPacedScope::AskForNextFrame();
    };
    // Frames in frame lengths, from the one that shuts the eyes, and which were drawn.
    const auto framesOfABlink = [&](bool isPaced) {
        RestingHostSecond(0.01f);
        RestingHostSecond(0.01f);
        std::vector<std::pair<int, bool>> frames;
        float seconds = pacer.SecondsToNextFrame(FrameSeconds);
        for (int frame = 0; frame < 8; ++frame)
        {
            blink(frame, isPaced);
            const bool drawn = RunFrame(seconds, 0.01f);
            frames.emplace_back(static_cast<int>(std::lround(seconds / FrameSeconds)), drawn);
            seconds = pacer.SecondsToNextFrame(FrameSeconds);
        }
        return frames;
    };
    using Seen = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(framesOfABlink(true),
              Seen({{3, true}, {1, false}, {1, true}, {1, false}, {2, true}, {3, true}, {3, true}, {3, true}}));
    // Made otherwise, the same changes hold the frames at full rate for a while, in case more follows.
    EXPECT_EQ(framesOfABlink(false),
              Seen({{3, true}, {1, false}, {1, true}, {1, false}, {1, false}, {1, true}, {1, false}, {1, false}}));

    // Inside an ambient scope, its changes stay ambient: the screen goes on resting through them.
    const auto ambientBlink = [&](int frame) {
        const AmbientScope ambient;
        const SelfPacedScope paced;
        if (frame % 2 == 0)
            change();
    };
    RestingHostSecond(0.01f, ambientBlink);
    EXPECT_EQ(RestingHostSecond(0.01f, ambientBlink), Frames(10, 10));
}

}

TEST_F(DrawPacerTest, FramesRestRightAfterALargeSlideThatAsksForItsFrames)
{
    Tweens::Fade(AddPatch(canvas, Red), 0, 0.7f).SetLoops(Tween::Forever, LoopType::Yoyo);
    const Ref<Patch> strip = AddPatch(canvas, Blue, {0, 0}, {2000, 2000});
    // Moves for ten frames, each asking for the next but the last; then perhaps a tap lands on it.
    const auto framesOfASlide = [&](bool isPaced, std::optional<int> tapAt) {
        RestingHostSecond(0.01f);
        RestingHostSecond(0.01f);
        std::vector<std::pair<int, bool>> frames;
        float seconds = pacer.SecondsToNextFrame(FrameSeconds);
        for (int frame = 0; frame < 16; ++frame)
        {
            {
                std::optional<SelfPacedScope> paced;
                if (isPaced)
                    paced.emplace();
                if (frame < 10)
                    strip->SetAlpha(strip->GetColor().a * 0.99f);
                if (isPaced && frame < 9)
                    SelfPacedScope::AskForNextFrame();
            }
            if (frame == tapAt)
                strip->SetAlpha(strip->GetColor().a * 0.99f);
            const bool drawn = RunFrame(seconds, frame < 10 || frame == tapAt ? 1 : 0.01f);
            frames.emplace_back(static_cast<int>(std::lround(seconds / FrameSeconds)), drawn);
            seconds = pacer.SecondsToNextFrame(FrameSeconds);
        }
        return frames;
    };
    using Seen = std::vector<std::pair<int, bool>>;
    Seen slide(10, {1, true});
    slide.front().first = 3;
    const auto then = [&](Seen frames, const Seen& after) {
        frames.insert(frames.end(), after.begin(), after.end());
        return frames;
    };
    EXPECT_EQ(framesOfASlide(true, {}),
              then(slide, {{1, false}, {2, true}, {3, true}, {3, true}, {3, true}, {3, true}}));
    // Made otherwise, the same changes hold the frames at full rate for a second after.
    EXPECT_EQ(framesOfASlide(false, {}), then(slide, Seen(6, {1, true})));
    // Input during the slide or after it is drawn at once and holds the frames at full rate after it, as ever.
    EXPECT_EQ(framesOfASlide(true, 5), then(slide, Seen(6, {1, true})));
    EXPECT_EQ(framesOfASlide(true, 12),
              then(slide, {{1, false}, {2, true}, {3, true}, {1, true}, {1, true}, {1, true}}));
}

}
