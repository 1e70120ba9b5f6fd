/*
 * Builds the stage fixture: a small screen, pictures held in memory and the two loader factories
 * that read them. Tests show a character or background through Load, which steps frames until the
 * loader is done, then drive effects with Run and read the screen with Seen. The textures are
 * plain areas of colour, so a single pixel tells which part is visible.
 */
#include "Vestra/Story/Driver/Stage/StageTest.h"

#include "Vestra/Story/Driver/Images/CharacterImage2D.h"

namespace Vestra::Story::Driver
{

namespace
{

// The three frames lie under one another at y 0, 100 and 200, matching the green, white and black
// bands painted in the constructor. Each is placed 100 to 200 pixels below the top of a 600 pixel
// body, which is 100 to 200 above its middle, where OnFace looks.
constexpr const char* FaceAtlas = R"({"frames": {
    "1_0_3_no.png": {"frame": {"x": 0, "y": 0, "w": 100, "h": 100},
                     "spriteSourceSize": {"x": 100, "y": 100, "w": 100, "h": 100}, "sourceSize": {"w": 300, "h": 600}},
    "1_0_3_no_bl.png": {"frame": {"x": 0, "y": 100, "w": 100, "h": 100},
                        "spriteSourceSize": {"x": 100, "y": 100, "w": 100, "h": 100}, "sourceSize": {"w": 300, "h": 600}},
    "1_0_3_sad.png": {"frame": {"x": 0, "y": 200, "w": 100, "h": 100},
                      "spriteSourceSize": {"x": 100, "y": 100, "w": 100, "h": 100}, "sourceSize": {"w": 300, "h": 600}}}})";

}

StageTest::StageTest()
{
    Service<Screen>().SetSize({150, 267});
    package.files->contents = {
        {"/bg_sea", Bitmap(3, 4, Blue).EncodePng()},
        {"1_2_3.pvr", Pvr(Painted(300, 600, [](int x, int) { return x >= 45 && x < 255 ? Red : Color::Clear(); }))},
        {"1_0_3_face.pvr", Pvr(Painted(100, 300,
                                       [](int, int y) {
                                           return y < 100 ? Green : y < 200 ? Color::White() : Color::Black();
                                       }))},
        {"1_0_3_face.json", FaceAtlas},
    };

    Ref<Camera> camera;
    player = SceneObject::Create("Player");
    player->AddChild(StageLayout(stage, camera));
    characters = player->AddComponent<Corvalis::CharacterImageLoaderFactory>();
    // The factories get the address of package, which the class declares before them, so it is
    // destroyed after these references.
    characters->SetPackageDataRequest(&package, false);
    pictures = player->AddComponent<Corvalis::RawImageLoaderFactory>();
    pictures->SetPackageDataRequest({.background = &package});
    Step();
}

Bitmap StageTest::Painted(int width, int height, Color (*paint)(int x, int y))
{
    Bitmap bitmap(width, height);
    // One index walks the bitmap row by row: at width 4, pixel 5 is x 1, y 1.
    for (int pixel = 0; pixel < width * height; ++pixel)
        bitmap.Set(pixel % width, pixel / width, paint(pixel % width, pixel / width));
    return bitmap;
}

std::string StageTest::Pvr(Bitmap bitmap)
{
    std::array<std::int32_t, 13> header{};
    header[6] = bitmap.height;
    header[7] = bitmap.width;
    // This must equal the length of the "abc" put between the header and the pixels, or the pixels
    // would be read from the wrong offset.
    header[12] = 3;
    // The bitmap was passed by value, so turning its rows over leaves the caller's copy alone.
    bitmap.FlipRows();
    return std::string(reinterpret_cast<const char*>(header.data()), sizeof header) + "abc" +
           std::string(bitmap.pixels.begin(), bitmap.pixels.end());
}

Ref<INovelImage> StageTest::Load(const Ref<IAsyncLoader>& loader)
{
    loader->Load();
    // A timeout is recorded as a failure but does not stop here; the caller then gets whatever
    // Loaded() returns.
    EXPECT_TRUE(StepUntil([&] { return !loader->IsLoading(); }));
    loader->DestroySelf();
    return loader->Loaded();
}

Ref<INovelImage> StageTest::ShowCharacter(const std::string& layer)
{
    // At this distance a pixel of the textures is one unit; the body is put back in the middle.
    const Ref<INovelImage> image = Load(characters->Create("1_2_3", 4, "", {}));
    Layer(layer)->SetImage(image);
    image->SetPosition({0, -image.As<CharacterImage2D>()->Owner()->LocalPosition().y, 5});
    image->Show();
    return image;
}

Ref<INovelImage> StageTest::ShowBackground()
{
    Layer(LayerName::Bg)->SetImage(Load(pictures->Create("bg", "/bg_sea", 1400)));
    Layer(LayerName::Bg)->Show();
    return Layer(LayerName::Bg)->GetImage();
}

int StageTest::Run(IEffect& effect, int frames)
{
    effect.Start(stage);
    // The first update falls in the frame of the start and counts as one, so an effect that ends
    // at once gives 1. A result equal to frames can also mean that the effect is still busy.
    effect.Update(stage);
    int taken = 1;
    for (; effect.IsBusy() && taken < frames; ++taken)
    {
        Step();
        effect.Update(stage);
    }
    return taken;
}

Color StageTest::Seen(Vec2 point)
{
    // The middle of the stage is pixel (75, 133), and rows count downwards. The point (112, -200)
    // gives 75 + 22 = 97 and 133 + 40 = 173.
    return Graphics::CaptureScreen().At(75 + static_cast<int>(point.x / 5), 133 - static_cast<int>(point.y / 5));
}

}
