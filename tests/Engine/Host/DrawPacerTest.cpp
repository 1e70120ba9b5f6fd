#include "Engine/Host/DrawPacer.h"

#include "Engine/Core/Tween.h"
#include "Engine/Render/RenderTest.h"

namespace Engine
{

namespace
{

class DrawPacerTest : public RenderTest
{
protected:
    /// In a second of frames, each of which changes that share of the picture.
    int FramesDrawn(float share)
    {
        int drawn = 0;
        for (int frame = 0; frame < 30; ++frame)
        {
            Step();
            if (!pacer.IsDue(1.0f / 30))
                continue;
            pacer.OnDrawn(share);
            ++drawn;
        }
        return drawn;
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

}

}
