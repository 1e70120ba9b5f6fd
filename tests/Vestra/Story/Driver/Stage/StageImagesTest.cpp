/*
 * Loads pictures, characters and clip animations from a package held in memory and checks what
 * reaches the screen. The tests change the package's contents first and then show images through
 * the stage's layers, so that damaged, missing or oversized files can be tried like good ones.
 * Others follow a blink from frame to frame and compare the parts the renderer redraws with a
 * picture drawn afresh. The rest cover the rules of the layers, the fit to a squat screen and the
 * replacing of running animations.
 */
#include "Engine/Core/Ambient.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Renderer.h"
#include "Support/MakeZip.h"
#include "Vestra/Story/Driver/Animations/AnimationManager.h"
#include "Vestra/Story/Driver/Animations/ClipAnimations.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "Vestra/Story/Driver/Layers/BackgroundLayer.h"
#include "Vestra/Story/Driver/Stage/StageTest.h"

namespace Vestra::Story::Driver
{

namespace
{

using StageImagesTest = StageTest;

/// In any channel of any pixel, in steps.
int LargestDifference(const Bitmap& one, const Bitmap& other)
{
    int largest = 0;
    // Both bitmaps must have the same size, because the length of the first one bounds the reads
    // from both.
    for (std::size_t index = 0; index < one.pixels.size(); ++index)
        largest = std::max(largest, std::abs(one.pixels[index] - other.pixels[index]));
    return largest;
}

TEST_F(StageImagesTest, ACharacterIsReadOnceAndShownWithItsLayers)
{
    ShowBackground();
    package.files->reads.clear();
    package.files->contents["1_2_3_wp_b.pvr"] = Pvr(Bitmap(600, 300, Color::White()));
    ShowCharacter(LayerName::Left);
    // The same character on a second layer reads nothing more: four files in all serve both.
    ShowCharacter(LayerName::Right);
    EXPECT_THAT(package.files->reads,
                testing::ElementsAre("1_2_3.pvr", "1_0_3_face.pvr", "1_2_3_wp_b.pvr", "1_0_3_face.json"));

    // The images already shown must not depend on the loader that made them.
    DestroyComponent(characters);
    EXPECT_THAT(Seen(OnFace), IsAbout(Green));
    EXPECT_THAT(Seen({80, 150}), IsAbout(Red));
    // The white layer, 600 wide, reaches out beside the body at this height, but not at -150,
    // where the background shows.
    EXPECT_THAT(Seen({200, 150}), IsAbout(Color::White()));
    EXPECT_THAT(Seen({200, -150}), IsAbout(Blue));
}

TEST_F(StageImagesTest, ALoadThatFailsStillEnds)
{
    auto& contents = package.files->contents;
    // The files break in different places: cut off in the pixels, too short for a header, and a
    // header of nonsense. Number 4 has sound pictures and a broken atlas. None may load, and none
    // may keep the load waiting.
    contents["1_short_3.pvr"] = contents["1_2_3.pvr"].substr(0, 5000);
    contents["1_header_3.pvr"] = "PVR";
    contents["1_meta_3.pvr"] = std::string(52, '\xFF');
    contents["1_2_4.pvr"] = contents["1_0_4_face.pvr"] = contents["1_2_3.pvr"];
    contents["1_0_4_face.json"] = "{";
    for (const char* name : {"", "1_2", "9_9_9", "1_short_3", "1_header_3", "1_meta_3", "1_2_4"})
        EXPECT_FALSE(Load(characters->Create(name, 1, "s", {}))) << name;

    // A frame of no size, or one reaching outside the face's 100 x 300 texture, makes the atlas unreadable.
    const std::string atlas = contents["1_0_3_face.json"], frame = R"({"x": 0, "y": 0, "w": 100, "h": 100})";
    // Just the first frame fits, ending exactly at the texture's edge: 200 + 100 = 300. The last
    // misses it by one row with 201 + 100 = 301, and the lowest int as a height must not slip
    // through the sums of the check.
    const std::pair<const char*, bool> frames[] = {
        {R"({"x": 0, "y": 200, "w": 100, "h": 100})", true}, {R"({"x": 0, "y": 0, "w": 100, "h": -2147483648})", false},
        {R"({"x": 0, "y": 0, "w": 0, "h": 100})", false},    {R"({"x": -1, "y": 0, "w": 100, "h": 100})", false},
        {R"({"x": 1, "y": 0, "w": 100, "h": 100})", false},  {R"({"x": 0, "y": 201, "w": 100, "h": 100})", false},
    };
    for (int picture = 5; const auto& [shape, loads] : frames)
    {
        // The names are made in order, so both use the same number before it is raised: 5 gives
        // "1_2_5" and "1_0_5_face". A new number for each round keeps a character that was loaded
        // before from being used again.
        const std::string name = fmt::format("1_2_{}", picture), face = fmt::format("1_0_{}_face", picture++);
        contents[name + ".pvr"] = contents["1_2_3.pvr"];
        contents[face + ".pvr"] = contents["1_0_3_face.pvr"];
        // Swaps the first frame of the atlas for the one under test. The text has to occur in the
        // atlas exactly as written, or replace throws for a position past the end.
        contents[face + ".json"] = std::string(atlas).replace(atlas.find(frame), frame.size(), shape);
        EXPECT_EQ(bool(Load(characters->Create(name, 1, "s", {}))), loads) << shape;
    }

    EXPECT_FALSE(Load(pictures->Create("bg", "/bg_missing", 0)));
    // A missing file fails while loading, but a kind and path that do not go together get no
    // loader at all.
    EXPECT_FALSE(pictures->Create("cutin", "/bg_sea", 0));
    EXPECT_FALSE(pictures->Create("bg", "/card_1", 0));
}

TEST_F(StageImagesTest, APictureLargerThanItsPlaceShowsIsLeftOutAsADamagedOne)
{
    // The background is 3 x 4, the character's body and face 100 x 300 or more.
    package.largest = {3, 3};
    EXPECT_FALSE(Load(pictures->Create("bg", "/bg_sea", 0)));
    EXPECT_FALSE(Load(characters->Create("1_2_3", 1, "s", {})));
    // Pictures that are too large are discarded from the package's files, as damaged ones are.
    EXPECT_THAT(package.files->discarded, testing::IsSupersetOf({"/bg_sea", "1_2_3.pvr"}));
    package.largest = {3, 4};
    // The limit itself is allowed, and the failure before does not keep the same picture from
    // loading now.
    EXPECT_TRUE(Load(pictures->Create("bg", "/bg_sea", 0)));
}

TEST_F(StageImagesTest, EyesBlinkAndFallBackToTheOpenFrame)
{
    const auto character = ShowCharacter().As<CharacterImage2D>();
    const double start = Time::Now();
    // A blend ratio above 0 marks the first frame of a blink, which has to come between 2.4 and
    // 5.1 seconds after the start.
    ASSERT_TRUE(StepUntil([&] { return character->eyes->GetMaterial()->GetFloat("_BlendRatio") > 0; }, 5.1f));
    EXPECT_GE(Time::Now() - start, 2.4);
    // Two thirds of the way from the open eyes' green to the shut eyes' white: {0, 1, 0} becomes
    // {0.67, 1, 0.67}.
    EXPECT_THAT(Seen(OnFace), IsAbout(Color{0.67f, 1, 0.67f}));
    Step();
    EXPECT_THAT(Seen(OnFace), IsAbout(Color::White()));
    StepSeconds(0.2f);
    EXPECT_THAT(Seen(OnFace), IsAbout(Green));

    character->SetEyeBlinkState(EyeBlinkState::AlwaysHalfed);
    character->SetExpression("unknown");
    // For an expression it does not know, the face shows the open frame even with the eyes set to
    // half shut.
    EXPECT_THAT(Seen(OnFace), IsAbout(Green));

    character->SetNumLettersInterruptActionParameter(12, "sad", EyeBlinkState::AlwaysClosed);
    character->LettersProgressionAction(11);
    EXPECT_EQ(character->ExpressionName(), "no");
    // The count jumps from 11 to 13 and passes 12 without meeting it, and the change must come all
    // the same.
    character->LettersProgressionAction(13);
    EXPECT_THAT(Seen(OnFace), IsAbout(Color::Black()));
    character->SetExpression("no");
    character->LettersProgressionAction(14);
    // The change at letter 12 is spent once made, so later letters do not bring "sad" back.
    EXPECT_EQ(character->ExpressionName(), "no");
}

TEST_F(StageImagesTest, ABlinkAsksForEachFrameFromShuttingTheEyesUntilTheyOpen)
{
    const auto character = ShowCharacter().As<CharacterImage2D>();
    ASSERT_TRUE(StepUntil([&] { return character->eyes->GetMaterial()->GetFloat("_BlendRatio") > 0; }, 5.1f));
    // The frame that begins the blink was not asked for; the asking starts when the eyes shut.
    EXPECT_FALSE(SelfPacedScope::TakeAskedFrame());
    // The eyes shut, their short wait, half open again, open.
    std::vector<bool> asked;
    for (int frame = 0; frame < 5; ++frame)
    {
        Step();
        asked.push_back(SelfPacedScope::TakeAskedFrame());
    }
    // Three frames are asked for, through shut, wait and half open. With the eyes open again the
    // asking stops, so that a face at rest costs no frames.
    EXPECT_EQ(asked, std::vector<bool>({true, true, true, false, false}));
    EXPECT_THAT(Seen(OnFace), IsAbout(Green));
}

TEST_F(StageImagesTest, ABlinkRedrawsOnlyTheRowsWhereTheFacesFramesDifferAsADrawingAfreshShowsThem)
{
    // Shut, the eyes whiten rows 40 to 49 of the face's 100; the other expression is black.
    package.files->contents["1_0_3_face.pvr"] = Pvr(Painted(100, 300, [](int, int y) {
        // The texture holds three frames of 100 rows: open, shut and the other expression. Row 145
        // is row 45 of the shut frame and so white, and row 45 itself stays green.
        return y >= 200 ? Color::Black() : y % 100 >= 40 && y % 100 < 50 && y >= 100 ? Color::White() : Green;
    }));
    const auto character = ShowCharacter().As<CharacterImage2D>();
    auto& expressions = character->expressions;
    const auto no = std::ranges::find(expressions, "no", &FaceExpression::name);
    ASSERT_NE(no, expressions.end());
    ASSERT_TRUE(no->eyeRows);
    // One row is added on each side for the filter, and the bottom is exclusive: rows 40 to 49
    // become 39 to 51, twelve rows.
    EXPECT_EQ(no->eyeRows->top, 39);
    EXPECT_EQ(no->eyeRows->bottom, 51);
    // Without a shut frame, a blink changes nothing.
    const auto sad = std::ranges::find(expressions, "sad", &FaceExpression::name);
    ASSERT_TRUE(sad->eyeRows);
    // An empty range says that nothing differs, unlike a missing one, which leaves the face to be
    // drawn whole.
    EXPECT_EQ(sad->eyeRows->bottom, sad->eyeRows->top);

    // The renderer's fast path, on in tests, may round a pixel that the filter mixes otherwise in a part than whole.
    const auto largestDifferenceFromAfresh = [] {
        Renderer fresh;
        fresh.takesShortcuts = false;
        fresh.DrawFrame();
        return LargestDifference(Device::Current().Read(*Service<Renderer>().Picture()),
                                 Device::Current().Read(*fresh.Picture()));
    };
    const auto heightRedrawn = [] {
        // Measures the box around all regions, so a gap between two of them would count as redrawn
        // as well.
        PixelRect all;
        for (const PixelRect& region : Service<Renderer>().Redrawn())
            all = all.Union(region);
        return all.height;
    };
    Renderer& renderer = Service<Renderer>();
    // Brings the picture up to date, so that the regions read later come from the blink alone.
    renderer.DrawFrame();
    // Checked to be 20 at the end: five rows of the face share a row of pixels, and the twelve
    // rows of the eyes span 12 / 5 = 2.4 of them.
    const int faceHeight = static_cast<int>(std::lround(character->face->GetSizeOfImageOnScreen().y / 5));
    const Rect open = character->eyes->GetTextureUvs();
    for (const char* step : {"shutting", "shut", "opening", "open"})
    {
        const Rect before = character->eyes->GetTextureUvs();
        const float ratio = character->eyes->GetMaterial()->GetFloat("_BlendRatio");
        // A step of the blink changes either the part of the texture shown or the blend ratio, so
        // both are watched. The limit has to cover the longest wait before a blink.
        ASSERT_TRUE(StepUntil(
            [&] {
                return character->eyes->GetTextureUvs() != before ||
                       character->eyes->GetMaterial()->GetFloat("_BlendRatio") != ratio;
            },
            5.1f))
            << step;
        renderer.DrawFrame();
        // The eyes' twelve rows of the face's hundred fall on three or four rows of pixels.
        EXPECT_GT(heightRedrawn(), 0) << step;
        EXPECT_LE(heightRedrawn(), 4) << step;
        EXPECT_LE(largestDifferenceFromAfresh(), 1) << step;
    }
    EXPECT_EQ(character->eyes->GetTextureUvs(), open);
    EXPECT_EQ(faceHeight, 20);
    EXPECT_THAT(Seen(OnFace), IsAbout(Green));

    // The face in its bands looks as the face drawn whole, as where the picture cannot tell.
    const Bitmap inBands = Graphics::CaptureScreen();
    no->eyeRows.reset();
    // Set once more so that the face is laid out again, now without the rows.
    character->SetExpression("no");
    EXPECT_LE(LargestDifference(inBands, Graphics::CaptureScreen()), 1);
}

TEST_F(StageImagesTest, ALayerKeepsAnImageOfTheSameNameAndDestroysAnyOther)
{
    const Ref<INovelImage> first = ShowBackground();
    // Showing an image of the same name again keeps the object, so whatever holds it stays valid.
    EXPECT_EQ(ShowBackground(), first);
    Layer(LayerName::Bg)->SetImage(Load(characters->Create("1_2_3", 0, "", {})));
    // The replaced image is gone by the next frame, and the reference to it then turns false.
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(Layer("nowhere"));
    EXPECT_FALSE(Layer(LayerName::Filter));
}

TEST_F(StageImagesTest, TheMastersColourReachesABackgroundOnlyWithItsOwnNextChange)
{
    ShowBackground();
    ShowCharacter();
    Layer<IColorOperationLayer>(LayerName::Screen)->SetBrightness(0.5f);
    EXPECT_THAT(Seen(OnBody), IsAbout(Color{0.5f, 0, 0}));
    EXPECT_THAT(Seen(OnBackground), IsAbout(Blue));
    // Even an opacity of 1 counts as a change of the background's own, and with it the waiting
    // brightness arrives: {0, 0, 1} * 0.5 = {0, 0, 0.5}.
    Layer<IColorOperationLayer>(LayerName::Bg)->SetOpacity(1);
    EXPECT_THAT(Seen(OnBackground), IsAbout(Color{0, 0, 0.5f}));
}

TEST_F(StageImagesTest, TheStageSinksOnASquatScreen)
{
    Service<Screen>().SetSize({750, 1200});
    const auto background = Layer<BackgroundLayer>(LayerName::Bg);
    background->ExpandAspect();
    // The screen's shape is kept while its height grows from 1200 to 1334, so the width becomes
    // 750 * 1334 / 1200 = 833.75. The rectangle is centred on 0.
    EXPECT_EQ(background->Parent()->GetRect(), (Rect{-416.875f, -667, 833.75f, 1334}));
    background->OptimizeAspect();
    // Centred, the stage would begin at -600; it is sunk by a further 240.
    EXPECT_EQ(Layer<ILayer>(LayerName::Screen)->GetRect(), (Rect{-375, -840, 750, 1200}));
}

TEST_F(StageImagesTest, AnimatedEffectsReplaceOneAnotherAndFailuresEndTheLoad)
{
    package.files->contents["/story_effect"] =
        MakeZip({{"dot.png", Bitmap(1, 1, Red).EncodePng()},
                 {"broken.json", R"({"layers": 1})"},
                 {"dot.json", R"({"width": 1, "height": 1, "seconds": 1, "layers": [
                     {"picture": "dot.png", "width": 100, "height": 100, "tracks": {"x": [[0, 0], [1, 400]]}}]})"}});
    const auto factory = player->AddComponent<ClipAnimationLoaderFactory>();
    factory->SetPackageDataRequest(&package);
    // "broken" names a clip whose layers are not a list, and "missing" one that the archive does
    // not have. "unknown", used below, has no entry here at all.
    factory->SetEffectMaster({{"dot", "dot"}, {"broken", "broken"}, {"missing", "missing"}});
    AnimationManager animations(factory);
    const auto start = [&](const std::string& code) {
        animations.Start(1, code, {0, 300, 0});
        EXPECT_TRUE(StepUntil([&] { return !animations.IsLoading(1); }));
        StepSeconds(0.5f);
    };

    animations.Start(1, "dot", {});
    // Starts the same slot again while its first load may still be running; the two must end up as
    // a single animation.
    start("dot");
    EXPECT_EQ(factory->masterLayer->ChildCount(), 1);
    // The clip moves x from 0 to 400 within a second, so after half of it the dot is at 200,
    // raised by the 300 given at the start.
    EXPECT_THAT(Seen({200, 300}), IsAbout(Red));
    start("unknown");
    // A code without an entry leaves the running animation alone, while one that fails to load
    // takes it away.
    EXPECT_TRUE(animations.IsPlaying(1));
    for (const char* code : {"broken", "missing"})
    {
        start(code);
        EXPECT_FALSE(animations.IsPlaying(1));
    }
    EXPECT_EQ(factory->masterLayer->ChildCount(), 0);
    EXPECT_EQ(player->ChildCount(), 1);
}

}

}
