/*
 * Builds the node tree of the minigame's animation scene and stores the objects it creates in the
 * controller's fields. The clips are defined here but do not start by themselves: the controller
 * plays each one and waits for its end. Tracks find their nodes by name, and some clips call back
 * into the controller at set times for a sound or a voice.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/Minigame/MinigameAnimationSceneController.h"
#include "App/Minigame/PlayLayout.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/CanvasGroup.h"

namespace App::Minigame
{

using namespace Theme;

namespace
{

using Self = MinigameAnimationSceneController;
constexpr Vec2 CardSize{300, 560};

// Adds one image to the end of the list, so the order of the calls gives the index by which the
// controller later sets the textures.
Node Cover(std::vector<Ref<RawImage>>& list)
{
    return RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(list);
}

/// A stack whose one clip plays when asked.
Node Effect(Ref<Animator>& slot, Clip clip, const Node& content)
{
    // The lambda holds slot and clip by reference and moves the clip out, so it must run before
    // Effect returns, and only once.
    return content.With<Animator>([&](Animator& animator) {
        animator.playsAutomatically = false;
        animator.Add(std::move(clip));
        slot = &animator;
    });
}

Node Garden(Ref<SceneObject>& root, Ref<Animator>& animator, std::string name, Color light)
{
    // The track names must match the names given to the nodes below. The letter starts at -420,
    // reaches its place at 1.2 s and drifts on to 40 until the clip ends at 1.6 s.
    Clip walk = Clip("Walk", 1.6f)
                    .Track("Letter", Property::OffsetX, {{0, -420}, {1.2f, 0, Ease::OutCubic}, {1.6f, 40}})
                    .Track("Letter", Property::Rotation, {{0, -20}, {1.2f, 0}})
                    .Track("Glow", Property::Scale, {{0, 0.6f}, {1.6f, 1.3f}})
                    .Event(0.2f, &Self::PlayMinigameSE, std::string("2510"));
    const Node content = Stack(Picture("shape_glow").Tint(light).Size(640).Anchor(Corner::Center).Name("Glow"),
                               Icon("icon_letter", 220).Anchor(Corner::Center, {0, -40}).Name("Letter"));
    return Effect(animator, std::move(walk), content).Name(std::move(name)).Hidden().Into(root);
}

Node CardEffect(Self& c)
{
    // One image serves all the passing cards: it enters from 760, stands still from 0.3 s to 0.75
    // s and leaves to -760. Its alpha is 0 at both ends, so the texture can be swapped between two
    // runs without a visible jump.
    Clip pass = Clip("Pass", 1.0f)
                    .Track("Card", Property::OffsetX,
                           {{0, 760}, {0.3f, 0, Ease::OutCubic}, {0.75f, 0}, {1.0f, -760, Ease::InCubic}})
                    .Track("Card", Property::Alpha, {{0, 0}, {0.2f, 1}, {0.85f, 1}, {1.0f, 0}});
    // The sound at 0.4 s falls on the moment the scale settles at 1. The clip runs on to 1.2 s, so
    // the card stands for 0.8 s before a tap is taken.
    Clip land = Clip("Land", 1.2f)
                    .Track("Final", Property::Scale, {{0, 1.6f}, {0.4f, 1, Ease::OutBack}})
                    .Track("Final", Property::Alpha, {{0, 0}, {0.3f, 1}})
                    .Event(0.4f, &Self::PlayMinigameSE, std::string("2540"));
    const Node card = Effect(c.cardAnimation, std::move(pass),
                             Stack(RawPicture().Size(CardSize).Anchor(Corner::Center).Name("Card").Into(c.cardImage)))
                          .Name("CardClip");
    const Node final =
        Effect(c.finalCardAnimation, std::move(land),
               Stack(RawPicture().Size(CardSize * 1.15f).Anchor(Corner::Center).Name("Final").Into(c.finalCardImage)))
            .Name("FinalClip");
    // The cards' own place comes in over the street as they begin, and covers it whole.
    Clip enter = Clip("Enter", 0.5f).Track("", Property::Alpha, {{0, 0}, {0.5f, 1}});
    const Node background =
        Effect(c.cardEffectBackgroundAnimation, std::move(enter), Cover(c.cardEffectBackgrounds)).Name("CardsPlace");
    return Stack(background, card, final).Name("Cards").Hidden().Into(c.cardRoot);
}

Node BoxLayout(MinigameBonusBox& c)
{
    // The order here is the look number that ShowLook takes: 0 rose, 1 gold, 2 sea. StartPresents
    // deals out exactly the numbers 0 to 2, so a new colour needs a new number there.
    const std::array<Color, 3> looks{Palette::Rose, Palette::Gold, Palette::Sea};
    const Node stack = Stack();
    for (const Color& look : looks)
        stack.Add(Stack(Backed(Stack(), PanelKind::Ornate).Fill(),
                        Picture("shape_glow").Tint(look).Size(200).Anchor(Corner::Center),
                        Icon("icon_present", 130).Anchor(Corner::Center))
                      .Into(c.BoxImageList));
    return stack.Size(190, 190);
}

Node ItemLayout(MinigameBonusItem& c)
{
    // Both clips last 0.8 s. PresentOpen waits for a miss clip alone, so a longer hit clip would
    // still be running when the scene starts to take taps.
    Clip open = Clip("Open", 0.8f).Track("", Property::Scale, {{0, 0.3f}, {0.5f, 1.1f, Ease::OutBack}, {0.8f, 1}});
    Clip miss = Clip("Miss", 0.8f).Track("", Property::Alpha, {{0, 0}, {0.8f, 0.75f}});
    const auto face = [](Ref<MinigameBonusBox>& box, Ref<RawImage>& image, Ref<CommonText>& count, Color tint) {
        return Stack(Backed(Stack(), PanelKind::Plain).Fill(),
                     Build(BoxLayout).Alpha(0.35f).Anchor(Corner::Center).Into(box),
                     Picture("shape_glow").Tint(tint).Size(220).Anchor(Corner::Center),
                     Thumbnail(130).Anchor(Corner::Center).Into(image),
                     Value({}, {.size = TypeSize::Body, .bold = true})
                         .Anchor(Corner::BottomRight, {-10, 8})
                         .Hidden()
                         .Into(count));
    };
    return Stack(Effect(c.hitAnimation, std::move(open),
                        face(c.hitBoxImage, c.hitItemImage, c.hitCountText, Palette::Gold))
                     .Name("Hit"),
                 Effect(c.missAnimation, std::move(miss),
                        face(c.missBoxImage, c.missItemImage, c.missCountText, Palette::Faint))
                     .Name("Miss"))
        .Size(190, 190);
}

Node Presents(Self& c)
{
    // The voice starts at 0.7 s, just as the boxes reach their place; they can be tapped only
    // after the clip ends at 1 s.
    Clip come = Clip("Come", 1.0f)
                    .Track("Boxes", Property::OffsetY, {{0, -900}, {0.7f, 0, Ease::OutBack}})
                    .Event(0.7f, &Self::PlayPresentVoice);
    Clip fade = Clip("Fade", 0.6f).Track("Prompt", Property::Alpha, {{0, 1}, {0.6f, 0}});
    const Node row = Row({.spacing = Space::L, .justify = Justify::Center}).Name("Boxes");
    // Each turn adds one entry to bonusBoxes, bonusItems and presentButtons, so one index, from 0
    // on the left to 2 on the right, means the same box in all three lists.
    for (std::string_view name : {"BoxLeft", "BoxCenter", "BoxRight"})
        row.Add(Tappable(Stack(Build(BoxLayout).Into(c.bonusBoxes), Build(ItemLayout).Hidden().Into(c.bonusItems)))
                    .Name(std::string(name))
                    .Into(c.presentButtons));
    // Its fade takes the words with the plate.
    const Node prompt = PlayLayout::Prompt("MINIGAME_ANIMATION_CHOOSE_BOX")
                            .Anchor(Corner::Center, {0, 220})
                            .With<CanvasGroup>()
                            .Name("Prompt");
    const Node tapDelete = Effect(c.presentTapDeleteAnimation, std::move(fade), Stack(prompt)).Name("TapDelete");
    const Node character = CharacterView().Size(0).Anchor(Corner::Top, {0, -420}).Into(c.characterView);
    return Effect(c.presentAnimation, std::move(come),
                  Stack(character, row.Anchor(Corner::Center, {0, -60}), tapDelete))
        .Name("Presents")
        .Hidden()
        .Into(c.presentRoot);
}

}

Node MinigameAnimationLayout(MinigameAnimationSceneController& c)
{
    const Node normal = Stack();
    const Node party = Stack();
    // Both kinds get their full set of layers; LoadBackgrounds fills one list and turns the other
    // off. Only index 0 starts visible.
    for (int index = 0; index < MinigameAnimationSceneController::BackgroundCount; ++index)
    {
        normal.Add(Cover(c.normalBackgrounds).Hidden(index != 0));
        party.Add(Cover(c.partyBackgrounds).Hidden(index != 0));
    }
    const Node tap = Tappable(Box(Palette::Ink.WithAlpha(0))).Name("TapArea").Into(c.allTapButton);
    const Node prompt = PlayLayout::Prompt("MINIGAME_ANIMATION_TAP").Anchor(Corner::Bottom, {0, 120});
    // The skip button stays outside the tap area because the controller shows it while that area
    // is hidden, and hides it when the area appears.
    const Node skip = Button("SKIP", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_skip"})
                          .Anchor(Corner::TopRight, {-Space::M, -Space::L})
                          .Name("Skip")
                          .Hidden()
                          .Into(c.skipButton);
    return Theme::Screen({.backdrop = Backdrop::Harbour, .header = false, .footer = false, .padding = {}},
                         Stack(normal, party, Garden(c.gardenRoot, c.gardenAnimation, "Garden", Palette::Ivory),
                               Garden(c.partyGardenRoot, c.partyGardenAnimation, "PartyGarden", Palette::Gold),
                               CardEffect(c), Presents(c), Stack(tap, prompt).Hidden().Into(c.tapArea), skip));
}

}
