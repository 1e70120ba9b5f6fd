/*
 * Proves that the player's drawing check passes frames that are drawn correctly and throws when
 * the window would show a stale picture. One picture moves so that there is something to redraw,
 * while another stands still and later has its texture overwritten directly on the device. The
 * next compared frame must then fail and leave three image files behind.
 */
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Device.h"
#include "Engine/UI/RawImage.h"
#include "tools/playtest/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace
{

using namespace Playtest;

// Stretches a 16 by 16 bitmap of one colour over 200 by 200, so a wrong picture differs in all of
// its pixels.
Ref<RawImage> AddPicture(Ref<SceneObject> parent, Color color)
{
    const Ref<SceneObject> shown = SceneObject::Create("Picture", parent);
    shown->SetSize({200, 200});
    const Ref<RawImage> image = shown->AddComponent<RawImage>();
    image->SetTexture(Texture::FromBitmap(Bitmap(16, 16, color)));
    return image;
}

TEST(DrawCheck, PassesWhatIsDrawnRightAndPicturesWhatAWindowWouldShowStale)
{
    LocalServer server;
    // An interval of 1 compares each frame, so the ten moves below must add up to at least ten
    // comparisons.
    Player player(server, {.checksDrawingEvery = 1});
    player.LogIn();
    SceneObjectPtr top = SceneObject::Make("Top");
    top->AddComponent<Canvas>()->SetSortingOrder(1000);
    // Keeps the texture itself, since the test later writes into it without going through the
    // component.
    const TexturePtr still = AddPicture(top, Color(1, 0, 0, 1))->GetTexture();
    const Ref<SceneObject> moving = AddPicture(top, Color(0, 0, 1, 1))->Owner();
    player.Place(std::move(top));
    const auto move = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
        {
            moving->SetAnchoredPosition({0, static_cast<float>(300 + frame * 10)});
            player.Step();
        }
    };
    move(10);
    const int compared = player.FramesCompared();
    EXPECT_GE(compared, 10);

    // Drawn into behind the renderer's back, the still picture is not redrawn.
    const TexturePtr green = Texture::FromBitmap(Bitmap(16, 16, Color(0, 1, 0, 1)));
    Device::Current().Copy(*green, {0, 0, 16, 16}, *still, {0, 0});
    try
    {
        move(1);
        FAIL() << "the stale picture passed";
    }
    catch (const Failure& failure)
    {
        const std::string message = failure.what();
        // 40000 is 200 × 200: the whole still picture differs, and nothing of the moving one does.
        EXPECT_THAT(message, testing::HasSubstr("differs from the same frame drawn afresh: 40000 pixels differ"));
        std::smatch stem;
        // The message names only the window picture. The part before its suffix is captured, as
        // the other two files share it.
        ASSERT_TRUE(std::regex_search(message, stem, std::regex("see (\\S+)-window\\.png")));
        for (const char* suffix : {"-window.png", "-afresh.png", "-difference.png"})
            EXPECT_TRUE(std::filesystem::exists(stem[1].str() + suffix)) << suffix;
    }
    // The failed comparison counts too, and the throw ended the move after that one frame.
    EXPECT_EQ(player.FramesCompared(), compared + 1);
}

}
