#include "Engine/Core/Ambient.h"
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

TEST_F(StageImagesTest, ACharacterIsReadOnceAndShownWithItsLayers)
{
    ShowBackground();
    package.files->reads.clear();
    package.files->contents["1_2_3_wp_b.pvr"] = Pvr(Bitmap(600, 300, Color::White()));
    ShowCharacter(LayerName::Left);
    ShowCharacter(LayerName::Right);
    EXPECT_THAT(package.files->reads,
                testing::ElementsAre("1_2_3.pvr", "1_0_3_face.pvr", "1_2_3_wp_b.pvr", "1_0_3_face.json"));

    DestroyComponent(characters);
    EXPECT_THAT(Seen(OnFace), IsAbout(Green));
    EXPECT_THAT(Seen({80, 150}), IsAbout(Red));
    EXPECT_THAT(Seen({200, 150}), IsAbout(Color::White()));
    EXPECT_THAT(Seen({200, -150}), IsAbout(Blue));
}

TEST_F(StageImagesTest, ALoadThatFailsStillEnds)
{
    auto& contents = package.files->contents;
    contents["1_short_3.pvr"] = contents["1_2_3.pvr"].substr(0, 5000);
    contents["1_header_3.pvr"] = "PVR";
    contents["1_meta_3.pvr"] = std::string(52, '\xFF');
    contents["1_2_4.pvr"] = contents["1_0_4_face.pvr"] = contents["1_2_3.pvr"];
    contents["1_0_4_face.json"] = "{";
    for (const char* name : {"", "1_2", "9_9_9", "1_short_3", "1_header_3", "1_meta_3", "1_2_4"})
        EXPECT_FALSE(Load(characters->Create(name, 1, "s", {}))) << name;

    EXPECT_FALSE(Load(pictures->Create("bg", "/bg_missing", 0)));
    EXPECT_FALSE(pictures->Create("cutin", "/bg_sea", 0));
    EXPECT_FALSE(pictures->Create("bg", "/card_1", 0));
}

TEST_F(StageImagesTest, EyesBlinkAndFallBackToTheOpenFrame)
{
    const auto character = ShowCharacter().As<CharacterImage2D>();
    const double start = Time::Now();
    ASSERT_TRUE(StepUntil([&] { return character->face->GetMaterial()->GetFloat("_BlendRatio") > 0; }, 5.1f));
    EXPECT_GE(Time::Now() - start, 2.4);
    EXPECT_THAT(Seen(OnFace), IsAbout(Color{0.67f, 1, 0.67f}));
    Step();
    EXPECT_THAT(Seen(OnFace), IsAbout(Color::White()));
    StepSeconds(0.2f);
    EXPECT_THAT(Seen(OnFace), IsAbout(Green));

    character->SetEyeBlinkState(EyeBlinkState::AlwaysHalfed);
    character->SetExpression("unknown");
    EXPECT_THAT(Seen(OnFace), IsAbout(Green));

    character->SetNumLettersInterruptActionParameter(12, "sad", EyeBlinkState::AlwaysClosed);
    character->LettersProgressionAction(11);
    EXPECT_EQ(character->ExpressionName(), "no");
    character->LettersProgressionAction(13);
    EXPECT_THAT(Seen(OnFace), IsAbout(Color::Black()));
    character->SetExpression("no");
    character->LettersProgressionAction(14);
    EXPECT_EQ(character->ExpressionName(), "no");
}

TEST_F(StageImagesTest, ABlinkAsksForEachFrameFromShuttingTheEyesUntilTheyOpen)
{
    const auto character = ShowCharacter().As<CharacterImage2D>();
    ASSERT_TRUE(StepUntil([&] { return character->face->GetMaterial()->GetFloat("_BlendRatio") > 0; }, 5.1f));
    EXPECT_FALSE(SelfPacedScope::TakeAskedFrame());
    // The eyes shut, their short wait, half open again, open.
    std::vector<bool> asked;
    for (int frame = 0; frame < 5; ++frame)
    {
        Step();
        asked.push_back(SelfPacedScope::TakeAskedFrame());
    }
    EXPECT_EQ(asked, std::vector<bool>({true, true, true, false, false}));
    EXPECT_THAT(Seen(OnFace), IsAbout(Green));
}

TEST_F(StageImagesTest, ALayerKeepsAnImageOfTheSameNameAndDestroysAnyOther)
{
    const Ref<INovelImage> first = ShowBackground();
    EXPECT_EQ(ShowBackground(), first);
    Layer(LayerName::Bg)->SetImage(Load(characters->Create("1_2_3", 0, "", {})));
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
    Layer<IColorOperationLayer>(LayerName::Bg)->SetOpacity(1);
    EXPECT_THAT(Seen(OnBackground), IsAbout(Color{0, 0, 0.5f}));
}

TEST_F(StageImagesTest, TheStageSinksOnASquatScreen)
{
    Service<Screen>().SetSize({750, 1200});
    const auto background = Layer<BackgroundLayer>(LayerName::Bg);
    background->ExpandAspect();
    EXPECT_EQ(background->Parent()->GetRect(), (Rect{-416.875f, -667, 833.75f, 1334}));
    background->OptimizeAspect();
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
    factory->SetEffectMaster({{"dot", "dot"}, {"broken", "broken"}, {"missing", "missing"}});
    AnimationManager animations(factory);
    const auto start = [&](const std::string& code) {
        animations.Start(1, code, {0, 300, 0});
        EXPECT_TRUE(StepUntil([&] { return !animations.IsLoading(1); }));
        StepSeconds(0.5f);
    };

    animations.Start(1, "dot", {});
    start("dot");
    EXPECT_EQ(factory->masterLayer->ChildCount(), 1);
    EXPECT_THAT(Seen({200, 300}), IsAbout(Red));
    start("unknown");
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
