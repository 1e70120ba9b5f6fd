/*
 * Plays colour, fade, outline, move, shake, zoom, gesture, screen and particle effects on a stage
 * that shows a background and a character. Run drives an effect for a number of frames or until it
 * ends and returns the frames used, while Flush skips to its end. The results are read as colours
 * at chosen points, as positions and scales, or as whole captured screens. Many tests compare an
 * effect that was skipped with one that ran out, since both must leave the stage alike.
 */
#include "Engine/Render/Renderer.h"
#include "Vestra/Story/Driver/Effects/AnimatorEffect.h"
#include "Vestra/Story/Driver/Effects/ColorEffects.h"
#include "Vestra/Story/Driver/Effects/MoveEffects.h"
#include "Vestra/Story/Driver/Effects/MultiEffectContainer.h"
#include "Vestra/Story/Driver/Effects/ScreenEffects.h"
#include "Vestra/Story/Driver/Effects/ShakeEffects.h"
#include "Vestra/Story/Driver/Effects/ZoomEffects.h"
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"
#include "Vestra/Story/Driver/Stage/StageTest.h"

namespace Vestra::Story::Driver
{

namespace
{

using namespace LayerName;

class StageEffectsTest : public StageTest
{
protected:
    const Ref<INovelImage> background = ShowBackground();
    const Ref<INovelImage> character = ShowCharacter();
};

TEST_F(StageEffectsTest, ColourChangesShow)
{
    // The stage's body is plain red, so Nega gives its opposite {0, 1, 1}, and the flag 0 at the
    // end must bring the red back.
    const std::pair<int, Color> cases[] = {{ColorProperty::Mono, {0.3f, 0.3f, 0.3f}},
                                           {ColorProperty::Sepia, {0.33f, 0.27f, 0.19f}},
                                           {ColorProperty::Nega, {0, 1, 1}},
                                           {0, Red}};
    for (const auto& [flag, expected] : cases)
    {
        EXPECT_EQ(Run(ChangeColorEffect(LayerName::Screen, flag, 0)), 1);
        EXPECT_THAT(Seen(OnBody), IsAbout(expected));
        // The change is made on the screen's layer, yet the blue background beside the body keeps
        // its colour.
        EXPECT_THAT(Seen(BesideBody), IsAbout(Blue));
    }

    // Half of the way from blue to white: 0.5 * {0, 0, 1} + 0.5 * {1, 1, 1} = {0.5, 0.5, 1}.
    Run(SaturationEffect(Bg, {.saturationColor = Color::White(), .endRatio = 0.5f}));
    EXPECT_THAT(Seen(OnBackground), IsAbout(Color{0.5f, 0.5f, 1}));
    Run(BrightnessEffect(Filter, 0.5f));
    EXPECT_THAT(Seen(OnBody), IsAbout(Color{0.5f, 0, 0}));
    Run(SaturationEffect(Filter, {.saturationColor = Color::White(), .endRatio = 1}));
    EXPECT_THAT(Seen(OnBody), IsAbout(Color{1, 0.45f, 0.45f}));
    // Takes back the halved brightness, since the flash below has to end on the full red.
    Run(BrightnessEffect(Filter, 1));

    FlashEffect flash(Intermidiate, FlashEffect::FlagType::One, 1);
    // Fifteen frames bring the flash to its peak, where it covers the body in white.
    Run(flash, 15);
    EXPECT_THAT(Seen(OnBody), IsAbout(Color::White()));
    flash.Flush(stage);
    EXPECT_THAT(Seen(OnBody), IsAbout(Red));
}

TEST_F(StageEffectsTest, AFadingBodyDoesNotShowThroughItsFaceAndGoesAtTheEnd)
{
    FadeEffect fade(Center, 1, 0, 1);
    Run(fade, 10);
    EXPECT_THAT(Seen(OnBody), IsAbout(Color{0.5f, 0, 0.5f}));
    // The face hides the body before the two are faded as one: half green over blue is {0, 0.5,
    // 0.5}. Were each drawn half clear on its own, the red would show through and give {0.25, 0.5,
    // 0.25}.
    EXPECT_THAT(Seen(OnFace), IsAbout(Color{0, 0.5f, 0.5f}));
    fade.Flush(stage);
    // A fade to 0 takes the image off its layer and puts the opacity back to 1, so that the next
    // image there is not invisible.
    EXPECT_FALSE(Layer(Center)->GetImage());
    EXPECT_EQ(Layer<IColorOperationLayer>(Center)->GetProperty().opacity, 1);

    EXPECT_EQ(Run(FadeEffect(Bg, 1, 0, 0)), 1);
    EXPECT_THAT(Seen(OnBody), IsAbout(Color::Black()));
    // A layer that does not exist must not hold up the story for the 9 given: the effect ends in
    // its first frame.
    EXPECT_EQ(Run(FadeEffect("nowhere", 0, 1, 9)), 1);
}

TEST_F(StageEffectsTest, AFadingCharacterLooksAsIfDrawnWithoutShortcuts)
{
    // Off the pixel grid, so that the edges of the face's patch cut pixels.
    character->SetPosition(character->GetPosition() + Vec3(3.3f, -1.7f, 0));
    // Draws the same stage with a renderer of its own that takes no shortcuts, as the picture to
    // compare with. Being new, it has no earlier frame to build on.
    const auto afresh = [] {
        Renderer fresh;
        fresh.takesShortcuts = false;
        fresh.DrawFrame();
        return Graphics::ReadPixels(fresh.Picture());
    };
    FadeEffect fade(Center, 1, 0, 1);
    for (const int frames : {10, 5})
    {
        Run(fade, frames);
        EXPECT_TRUE(Graphics::CaptureScreen() == afresh()) << frames;
    }
    // Changes the face in the middle of the fade, so that a patch kept from the open eyes would be
    // noticed.
    character.As<ICharacterImage>()->SetEyeBlinkState(EyeBlinkState::AlwaysClosed);
    EXPECT_TRUE(Graphics::CaptureScreen() == afresh());

    // An outline is drawn over the clear texels round the body.
    Run(OutlineColorEffect(Center, 3, 0, 16, Green, Green));
    Run(fade, 2);
    EXPECT_TRUE(Graphics::CaptureScreen() == afresh());
}

TEST_F(StageEffectsTest, AnOutlineShowsWhetherItEndsOrIsSkipped)
{
    // One frame followed by Flush is a skipped outline; with 1000 frames it ends by itself, and
    // Flush must then change nothing.
    for (const int frames : {1, 1000})
    {
        OutlineColorEffect outline(Center, 3, 0.5f, 16, Green.WithAlpha(0), Green);
        Run(outline, frames);
        outline.Flush(stage);
        EXPECT_THAT(Seen(BesideBody), IsAbout(Green));
        // With an outline already there, a second one ends at once and leaves the colour green
        // instead of turning it red.
        EXPECT_EQ(Run(OutlineColorEffect(Center, 3, 0.5f, 16, Red, Red)), 1);
        EXPECT_THAT(Seen(BesideBody), IsAbout(Green));
        // Takes the outline away again, which also readies the character for the second round.
        Run(OutlineColorEffect(Center, 0, 0, 1));
        EXPECT_THAT(Seen(BesideBody), IsAbout(Blue));
    }
}

TEST_F(StageEffectsTest, MovesKeepTheDepthAndAContainerWaitsForAll)
{
    std::vector<EffectPtr> effects;
    effects.push_back(std::make_unique<MoveEffect>(Center, ImagePosition::RightOfOutside, 1));
    // This easing leads the background out and back again, so it has to end where it began, not at
    // TopFit.
    effects.push_back(std::make_unique<MoveEffect>(Bg, ImagePosition::TopFit, 0.2f, EaseSemiCircle()));
    // The container is busy as long as its longest effect, here the move of 1 and not that of 0.2.
    EXPECT_NEAR(Run(MultiEffectContainer(std::move(effects))), 29, 1);
    // The target changes x and y alone; the depth of 5 stays, or the character could change its
    // place in front of the background.
    EXPECT_LT(glm::distance(character->GetPosition(), Vec3(525, 0, 5)), 0.01f);
    EXPECT_LT(glm::length(background->GetPosition()), 0.01f);

    Run(BezierMoveEffect(Center, std::nullopt, ImagePosition::TopFit, ImagePosition::LeftFit, 0.3f));
    EXPECT_LT(glm::distance(character->GetPosition(), Vec3(-225, 0, 5)), 0.01f);
}

TEST_F(StageEffectsTest, ShakesFollowTheirPatternsAndEndAtRest)
{
    using enum TranslateShakeEffect::ShakeType;
    // Each case lists the signs of x and y after the first four updates. Circle goes round the
    // four corners, and Linear crosses to the opposite corner before it takes the other diagonal.
    // An amplitude of 0 keeps that axis at rest.
    const std::pair<TranslateShakeEffect::Argument, std::vector<Vec2>> cases[] = {
        {{20, 20, 1, 0, Circle}, {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}},
        {{20, 20, 1, 0, Linear}, {{-1, 1}, {1, -1}, {1, 1}, {-1, -1}}},
        {{0, 20, 1, 0, Linear}, {{0, 1}, {0, -1}, {0, 1}, {0, -1}}},
    };
    for (const auto& [argument, signs] : cases)
    {
        TranslateShakeEffect shake(Bg, argument);
        // Started and updated by hand, because the background has to be looked at after every
        // single update.
        shake.Start(stage);
        for (const Vec2 sign : signs)
        {
            shake.Update(stage);
            EXPECT_EQ(Vec2(glm::sign(background->GetPosition())), sign);
        }
        shake.Flush(stage);
        // Compared exactly: a small rest left by each shake would add up over many of them.
        EXPECT_EQ(background->GetPosition(), Vec3(0));
    }

    RotateShakeEffect rock(LayerName::Screen, {2, 2, 0.05f});
    Run(rock, 3);
    EXPECT_NEAR(character->GetRotation().z, 1, 0.05f);
    rock.Flush(stage);
    EXPECT_EQ(Run(RotateShakeEffect(LayerName::Screen, {2, 2, 0.05f})), 16);
    // With the second number 0 there is nothing to rock, and the effect ends in one frame instead
    // of 16.
    EXPECT_EQ(Run(RotateShakeEffect(LayerName::Screen, {2, 0, 0.05f})), 1);
    EXPECT_EQ(character->GetRotation(), Vec3(0));
}

TEST_F(StageEffectsTest, ABackgroundSlantsAndScrollsInsideItsQuad)
{
    Bitmap halves(40, 40, Blue);
    // The index runs along the rows: pixel 41 is column 1 of row 1. The first 800 of the 1600
    // pixels, the upper 20 rows, turn green.
    for (int pixel = 0; pixel < 40 * 20; ++pixel)
        halves.Set(pixel % 40, pixel / 40, Green);
    package.files->contents["/bg_halves"] = halves.EncodePng();
    Layer(Bg)->SetImage(Load(pictures->Create("bg", "/bg_halves", 1400)));
    Layer(Bg)->Show();

    Layer<ITransformableLayer>(Bg)->SetRotation({0, 0, 30});
    // Turned by 30 degrees, the border between the halves is at a height of 300 * tan 30 = 173 for
    // x = 300. The point at 100 lies below it, in the blue half, though it would be in the green
    // one unturned. The other point is its mirror image.
    EXPECT_THAT(Seen({300, 100}), IsAbout(Blue));
    EXPECT_THAT(Seen({-300, -100}), IsAbout(Green));
    Layer<ITransformableLayer>(Bg)->SetRotation(Vec3(0));
    Run(UvScrollEffect(Bg, {0, 0.5f}));
    StepSeconds(3);
    EXPECT_THAT(Seen(OnBackground), IsAbout(Blue));
}

TEST_F(StageEffectsTest, AZoomEndsInTheSamePlaceWhenSkipped)
{
    const std::vector<IZoom> steps{{.zoom_start_scale = 2, .zoom_target_x = 50, .zoom_duration = 0.09f},
                                   {.zoom_target_y = 30, .zoom_duration = 0.09f, .zoom_effect = 1},
                                   {.zoom_target_scale = 3, .zoom_duration = 0.09f}};
    for (const int frames : {1, 1000})
    {
        ZoomEffect zoom(Bg, steps);
        // The three steps take four frames each, 12 in all, and with a limit of one frame the rest
        // is left to Flush.
        EXPECT_EQ(Run(zoom, frames), std::min(frames, 12));
        zoom.Flush(stage);
        // The targets of earlier steps remain in force: x comes from the first step with its sign
        // turned, y from the second as it is, and the scale from the last.
        EXPECT_EQ(background->GetPosition(), Vec3(-50, 30, 0));
        EXPECT_EQ(background->GetScale(), Vec3(3, 3, 1));
    }

    Run(ZoomEffect(LayerName::Screen, steps));
    EXPECT_EQ(character->GetScale(), Vec3(3, 3, 1));
    // The screen's layer hands the zoom on to what it shows and stays at scale 1 itself.
    EXPECT_EQ(Layer<ITransformableLayer>(LayerName::Screen)->GetScale(), Vec3(1));
}

TEST_F(StageEffectsTest, AZoomOfTheScreenGrowsACharacterFromWhereItStands)
{
    const auto standing = character.As<CharacterImage2D>();
    // Moves the character off height 0, which the assertion below makes sure of; at 0 the growth
    // of its offset could not be seen.
    standing->SetCharacterDistance(static_cast<int>(CharacterDistance::Medium));
    const Vec3 place = standing->Owner()->LocalPosition();
    ASSERT_NE(place.y, 0);

    Run(ZoomEffect(LayerName::Screen, {{.zoom_target_y = 30, .zoom_target_scale = 2, .zoom_duration = 0.09f}}));
    // The height at which it stands is scaled before the target is added: a place of -100 would
    // give 2 * -100 + 30 = -170.
    EXPECT_EQ(standing->Owner()->LocalPosition(), Vec3(0, 2 * place.y + 30, 0));
    Run(ZoomEffect(LayerName::Screen, {{.zoom_start_scale = 2, .zoom_target_scale = 1, .zoom_duration = 0.09f}}));
    EXPECT_EQ(standing->Owner()->LocalPosition(), place);
}

TEST_F(StageEffectsTest, EveryGestureMovesTheCharacterAndLeavesItAsItWas)
{
    // A blink during the test would change the picture and be mistaken for the gesture.
    character.As<ICharacterImage>()->SetEyeBlinkState(EyeBlinkState::AlwaysOpened);
    const Bitmap atRest = Graphics::CaptureScreen();
    for (const char* state : {"Nod", "Surprise", "Collision", "Roll", "Pitching", "Shock", "Shake"})
    {
        AnimatorEffect skipped(Center, state, {.isTrigger = true, .isWaitBusy = true});
        Run(skipped, 5);
        EXPECT_FALSE(Graphics::CaptureScreen() == atRest) << state;
        skipped.Flush(stage);
        // The screens are compared pixel by pixel, so a skipped gesture may not leave even a
        // slight shift behind.
        EXPECT_TRUE(Graphics::CaptureScreen() == atRest) << state;
    }

    const int once = Run(AnimatorEffect(Center, "Nod", {.isWaitBusy = true}));
    // Two counts take about twice the frames of one, with 3 frames allowed for the change from one
    // to the next.
    EXPECT_NEAR(Run(AnimatorEffect(Center, "Nod", {.count = 2, .isTrigger = true, .isWaitBusy = true})), 2 * once, 3);
    // A state that the animator does not have ends at once, even though the effect is told to wait
    // for it.
    EXPECT_EQ(Run(AnimatorEffect(Center, "Unknown", {.isWaitBusy = true})), 1);
    EXPECT_EQ(Run(AnimatorEffect(Bg, "Nod", {})), 1);
}

TEST_F(StageEffectsTest, EveryScreenEffectShowsAndGoes)
{
    character.As<ICharacterImage>()->SetEyeBlinkState(EyeBlinkState::AlwaysOpened);
    const Bitmap plain = Graphics::CaptureScreen();
    // Tells whether the screen differs from the plain one two seconds after the effect has ended.
    // What earlier effects left on the stage therefore counts too.
    const auto shows = [&](IEffect&& effect) {
        Run(effect);
        StepSeconds(2);
        return Graphics::CaptureScreen() != plain;
    };

    // Odd numbers bring an effect in, and even ones take it out.
    for (const auto& [type, states] : {std::pair("bloom", 6), {"dof", 4}})
    {
        for (int number = 1; number <= states; ++number)
            EXPECT_EQ(shows(Driver::PostEffect(LayerName::PostEffect, type, number)), number % 2 == 1)
                << type << number;
    }
    // "dream" has no number here that takes it out, so it stands last and is still on after the
    // loop.
    for (const auto& [type, states] : {std::pair("cinemascope", 2), {"eyelid", 4}, {"fade", 4}, {"dream", 1}})
    {
        for (int number = 1; number <= states; ++number)
            EXPECT_EQ(shows(Driver::ViewModeEffect(LayerName::ViewModeEffect, type, number)), number % 2 == 1)
                << type << number;
    }

    // An unknown kind or number leaves the dream on, and the empty kind with 0 is what clears it.
    EXPECT_TRUE(shows(Driver::ViewModeEffect(LayerName::ViewModeEffect, "unknown", 1)));
    EXPECT_TRUE(shows(Driver::ViewModeEffect(LayerName::ViewModeEffect, "dream", 9)));
    EXPECT_FALSE(shows(Driver::ViewModeEffect(LayerName::ViewModeEffect, "", 0)));
}

TEST_F(StageEffectsTest, ParticlesLiveInSlotsAndTheirCamerasRunOnlyForThem)
{
    character.As<ICharacterImage>()->SetEyeBlinkState(EyeBlinkState::AlwaysOpened);
    const auto particles = stage.particleManager.As<ParticleManager>();
    const Bitmap plain = Graphics::CaptureScreen();
    for (const ParticleManager::ParticleInfo& info : particles->particleInfoList)
    {
        // Clears the slots first, so that each particle has to change the picture by itself.
        particles->RemoveAll(IParticleManager::EverySlot);
        particles->Add(0, info.key);
        StepSeconds(0.4f);
        EXPECT_FALSE(Graphics::CaptureScreen() == plain) << info.key;
    }

    particles->Add(1, "rain");
    const Ref<SceneObject> rain = particles->GetParticle(1, "rain");
    // The slot already holds "rain", so this adds nothing: the object fetched above must still be
    // the one found at the end.
    particles->Add(1, "rain");
    particles->Add(1, "hearts", Vec3(10, 20, 30));
    particles->Add(2, "rain");
    // The depth asked for, 30, is not taken over; x and y are.
    EXPECT_EQ(particles->GetParticle(1, "hearts")->LocalPosition(), Vec3(10, 20, 0));
    // Removes from slot 1 whatever is not "rain", and the next call removes "rain" from slot 0.
    // Neither may touch the "rain" in slot 2.
    particles->RemoveTargetOtherId(1, "rain");
    particles->RemoveTargetId(0, "rain");
    EXPECT_EQ(particles->GetParticle(1, "rain"), rain);
    EXPECT_FALSE(particles->GetParticle(1, "hearts"));
    EXPECT_TRUE(particles->GetParticle(2, "rain"));

    particles->RemoveAll(IParticleManager::EverySlot);
    // Without particles the camera that draws them is switched off.
    EXPECT_FALSE(particles->orthoFrontCameraSetting.camera->IsEnabled());
    EXPECT_TRUE(Graphics::CaptureScreen() == plain);
}

}

}
