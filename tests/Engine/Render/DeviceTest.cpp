#include "Engine/Render/Device.h"

#include "Engine/Render/RenderTest.h"

#include <malloc.h>

namespace Engine
{

namespace
{

using DeviceTest = RenderTest;

std::size_t HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Covers the whole target with each picture in turn, as a frame of many pictures does.
void DrawEach(Device& device, Texture& target, std::span<const TexturePtr> pictures)
{
    device.SetTarget(target);
    const auto corner = [](float x, float y) { return Device::Vertex{{x, y}, {(x + 1) / 2, (y + 1) / 2}, Vec4(1)}; };
    const std::array quad{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(-1, 1)};
    for (const TexturePtr& picture : pictures)
        device.Draw({.texture = picture.get(), .tints = false, .scissor = {0, 0, target.Width(), target.Height()}},
                    quad);
}

std::vector<TexturePtr> Pictures(int count)
{
    std::vector<TexturePtr> pictures;
    for (int index = 0; index < count; ++index)
        pictures.push_back(Texture::FromBitmap(Bitmap(256, 256, Color{index / 64.0f, 0.5f, 1, 1})));
    return pictures;
}

TEST_F(DeviceTest, AnOpaquePictureAtAnOpacityBlendsAsIfTintedAtThatAlpha)
{
    Device& device = Device::Current();
    const TexturePtr target = Texture::CreateTarget(8, 8);
    device.SetTarget(*target);
    device.Clear({0, 0, 8, 8}, Color{0, 0, 1, 0.5f});
    const TexturePtr red = Texture::FromBitmap(Bitmap(4, 4, Color{1, 0, 0, 1}));
    const auto corner = [](float x, float y) { return Device::Vertex{{x, y}, {(x + 1) / 2, (y + 1) / 2}, Vec4(1)}; };
    const std::array quad{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(-1, 1)};
    device.Draw({.texture = red.get(), .tints = false, .opacity = 0.25f, .scissor = {0, 0, 8, 8}}, quad);

    // Premultiplied: 0.25 red over half of blue, whose alpha goes from 0.5 to 0.625.
    EXPECT_THAT(Graphics::ReadPixels(target).At(4, 4), IsAbout(Color{0.4f, 0, 0.6f, 0.625f}));
}

TEST_F(DeviceTest, AFrameOfManyPicturesInTwoTargetsLeavesNothingOfThemBehindOnceFinished)
{
    Device& device = Device::Current();
    const TexturePtr first = Texture::Create(64, 64), second = Texture::Create(64, 64);
    DrawEach(device, *first, Pictures(2));
    DrawEach(device, *second, Pictures(2));
    device.FinishFrame();
    Graphics::ReadPixels(first);

    const std::size_t before = HeapInUse();
    {
        const std::vector<TexturePtr> pictures = Pictures(48);
        DrawEach(device, *first, std::span(pictures).first(24));
        DrawEach(device, *second, std::span(pictures).last(24));
        device.FinishFrame();
    }
    // The pictures alone took 12 MB.
    EXPECT_LT(HeapInUse(), before + (1 << 20));

    EXPECT_THAT(Graphics::ReadPixels(first).At(32, 32), IsAbout(Color{23 / 64.0f, 0.5f, 1}));
    EXPECT_THAT(Graphics::ReadPixels(second).At(32, 32), IsAbout(Color{47 / 64.0f, 0.5f, 1}));
}

}

}
