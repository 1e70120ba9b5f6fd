/*
 * Builds the node tree of the gacha animation scene and hands its parts to the controller. Each
 * stage of the show becomes a hidden full-screen effect with its own Animator, whose clip moves
 * child nodes that it finds by name, so a name given to Track must match one given to Name. While
 * the tree is built, references to animators, pictures and captions are written into the
 * controller's fields and lists, through which the stages are later filled and played. Clip events
 * call GachaAnimationSePlayer, which sits on the screen's root and points back to the controller.
 */
#include "App/Common/UI/UI.h"
#include "App/GachaAnimation/GachaAnimationController.h"
#include "Engine/Animation/Animator.h"

namespace App::GachaAnimation
{

using namespace Theme;

namespace
{

using Keys = std::vector<Keyframe>;
using Se = GachaAnimationSePlayer;

// The full size of a card as OpenLayout turns it over; avatars and items use a square of 360 there
// instead.
constexpr Vec2 CardSize{300, 675};
// The size of one back in the grid of ten. The single display scales it by 2.4, which gives about
// 283 by 370.
constexpr Vec2 SlotSize{118, 154};

// Adds one more picture to the list on each call. Several effects share a list, so a background
// texture has to be set on every entry of the list and not just on the first.
Node Background(std::vector<Ref<RawImage>>& list)
{
    return RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); }).Into(list);
}

/// An effect: a full-screen stack whose first clip is the one that plays.
Node Effect(Ref<Animator>& slot, std::string name, std::vector<Clip> clips, const Node& content)
{
    // Node acts as a handle: naming it through a const reference changes the caller's node. The
    // lambda below captures the parameters by reference, so it has to run before this function
    // returns.
    return content.Name(std::move(name))
        .With<Animator>([&](Animator& animator) {
            // Nothing plays when the node is merely shown; the effect has to be started through
            // the Animator stored in the slot.
            animator.playsAutomatically = false;
            for (Clip& clip : clips)
                animator.Add(std::move(clip));
            // The slot is a field of the controller, passed by reference, and this is where it
            // gets its value.
            slot = &animator;
        })
        .Hidden();
}

Node Glow(Color color, float size, std::string name)
{
    return Picture("shape_glow").Tint(color).Size(size).Anchor(Corner::Center).Name(std::move(name));
}

/// Petals that rise from below and turn as they go, each a little later than the last.
Node Petals(Clip& clip, Color first, Color second)
{
    // Adds its tracks to the caller's clip, so the caller must still own that clip: RoseLayout
    // calls this before it moves the clip into Effect.
    const Node petals = Stack();
    for (int i = 0; i < 14; ++i)
    {
        // The name ties the picture to its two tracks below, so it has to differ for each petal.
        const std::string name = "Petal" + std::to_string(i);
        // Spreads the petals over -350 to 349 without a random source, so that the pattern is the
        // same each time: petal 0 stands at -350, petal 1 at -213, and petal 6 at 822 % 700 - 350
        // = -228.
        const float x = static_cast<float>((i * 137) % 700) - 350;
        // Seven delays from 0 to 0.3 s, used twice over the 14 petals. The latest petals arrive at
        // 0.3 + 1.1 = 1.4 s, just as the Rise clip ends; a longer delay would need a longer clip.
        const float start = 0.05f * static_cast<float>(i % 7);
        petals.Add(Picture("shape_petal")
                       .Tint(i % 2 == 0 ? first : second)
                       .Size(54 + static_cast<float>(i % 3) * 16)
                       .Anchor(Corner::Center, {x, -760})
                       .Name(name));
        // The second key repeats the first value to hold the petal until its delay is over. The
        // rotation has no such hold: it runs from 0 to 1.3 s and ends at 300, 340, 380 or 420
        // degrees.
        clip.Track(name, Property::OffsetY, {{0, 0}, {start, 0}, {start + 1.1f, 1500, Ease::OutCubic}})
            .Track(name, Property::Rotation,
                   {{0, 0}, {1.3f, 300.0f + 40.0f * static_cast<float>(i % 4), Ease::Linear}});
    }
    return petals;
}

// Makes one back that can show a card, an avatar or an item. Each call adds one picture to each of
// the three lists, so the same index means the same slot in all of them.
Node BackSlot(Ref<GachaCardAvatarSelectController>& select, std::vector<Ref<RawImage>>& cards,
              std::vector<Ref<RawImage>>& avatars, std::vector<Ref<RawImage>>& items, Vec2 size)
{
    // The three alternatives lie on top of each other, and SetCardAvatar later leaves at most one
    // active. Until then the card is the one that shows.
    return Build<GachaCardAvatarSelectController>([&](GachaCardAvatarSelectController& c) {
               return Stack(RawPicture().Size(size).Into(cards).Into(c._card),
                            Stack(Panel(PanelKind::Glass).Size(size), RawPicture().Size(size * 0.7f).Into(avatars))
                                .Hidden()
                                .Into(c._avatar),
                            Stack(Panel(PanelKind::Glass).Size(size), RawPicture().Size(size * 0.7f).Into(items))
                                .Hidden()
                                .Into(c._item));
           })
        .Size(size)
        .Into(select);
}

// The waiting stage with the letter. The over4 flag picks the background list, the light, the
// animator field and the name, so the two variants never share a reference.
Node CastleLayout(GachaAnimationController& c, bool over4)
{
    // The first and last keys of each track are equal, so the loop restarts without a jump.
    Clip idle = Clip("Idle", 2.4f)
                    .Track("Light", Property::Scale, {{0, 0.9f}, {1.2f, 1.15f}, {2.4f, 0.9f}})
                    .Track("Letter", Property::OffsetY, {{0, 0}, {1.2f, 18}, {2.4f, 0}})
                    .Loop();
    const Color light = over4 ? Palette::Gold : Palette::Ivory;
    const Node content =
        Stack(Background(over4 ? c._castleOver4BgList : c._castleBgList), Glow(light, over4 ? 620 : 460, "Light"),
              Icon("icon_letter", 200).Anchor(Corner::Center, {0, -60}).Name("Letter"));
    return Effect(over4 ? c._castleOver4EffectAnimation : c._castleEffectAnimation, over4 ? "CastleOver4" : "Castle",
                  {std::move(idle)}, content);
}

// The letter swells, shrinks and fades out by 1.0 s among the petals, then a flash covers the
// picture. It adds its background to the same lists as CastleLayout, so both stages can show the
// same picture.
Node RoseLayout(GachaAnimationController& c, bool over4)
{
    // The flash reaches full strength at 1.4 s, the end of the clip. MirrorLayout starts with its
    // flash at 1, so a mirror effect played next takes over behind a plain ivory screen.
    Clip rise = Clip("Rise", 1.4f)
                    .Track("Letter", Property::Scale, {{0, 1}, {0.3f, 1.25f, Ease::OutBack}, {1.0f, 0.2f}})
                    .Track("Letter", Property::Alpha, {{0, 1}, {0.8f, 1}, {1.0f, 0}})
                    .Track("Flash", Property::Alpha, {{0, 0}, {1.0f, 0}, {1.4f, 1}});
    // Has to come before the clip is moved into Effect below, since it still adds the petals'
    // tracks to it.
    const Node petals = Petals(rise, over4 ? Palette::Gold : Palette::Blush, Palette::Rose);
    const Node content = Stack(Background(over4 ? c._castleOver4BgList : c._castleBgList), petals,
                               Icon("icon_letter", 200).Anchor(Corner::Center, {0, -60}).Name("Letter"),
                               Box(Palette::Ivory).Alpha(0).Name("Flash"));
    return Effect(over4 ? c._roseEffectOver4Animation : c._roseEffectAnimation, over4 ? "RoseOver4" : "Rose",
                  {std::move(rise)}, content);
}

// The flash clears in 0.4 s while a ring spreads and the light swells. The ssr variant runs 1.6 s
// instead of 1.0 s, on the dark room and in gold.
Node MirrorLayout(GachaAnimationController& c, bool ssr)
{
    // The last key of the light sits at the clip's own length, so it settles at 1.2 just as either
    // variant ends.
    Clip shine =
        Clip("Shine", ssr ? 1.6f : 1.0f)
            .Track("Flash", Property::Alpha, {{0, 1}, {0.4f, 0}})
            .Track("Ring", Property::Scale, {{0, 0.2f}, {0.8f, 2.6f, Ease::OutCubic}})
            .Track("Ring", Property::Alpha, {{0, 1}, {0.8f, 0}})
            .Track("Light", Property::Scale, {{0, 0.3f}, {0.6f, 1.4f, Ease::OutBack}, {ssr ? 1.6f : 1.0f, 1.2f}});
    // The rays exist in both variants but start at alpha 0, and only these tracks bring them up;
    // without ssr they stay invisible.
    if (ssr)
        shine.Track("Rays", Property::Rotation, {{0, 0}, {1.6f, 90, Ease::Linear}})
            .Track("Rays", Property::Alpha, {{0, 0}, {0.4f, 1}, {1.6f, 1}});
    // The flash comes last so that it lies over everything else, and it starts opaque to match the
    // first key of its track.
    const Node content = Stack(
        Background(ssr ? c._roomDarkBgList : c._roomBgList),
        Picture("shape_rays").Tint(Palette::Gold).Size(1100).Anchor(Corner::Center).Alpha(0).Name("Rays"),
        Glow(ssr ? Palette::Gold : Palette::Blush, 560, "Light"),
        Picture("shape_ring").Tint(ssr ? Palette::Gold : Palette::Ivory).Size(400).Anchor(Corner::Center).Name("Ring"),
        Box(Palette::Ivory).Name("Flash"));
    return Effect(ssr ? c._mirrorSSREffectAnimation : c._mirrorEffectAnimation, ssr ? "MirrorSSR" : "Mirror",
                  {std::move(shine)}, content);
}

Node OneDisplayLayout(GachaAnimationController& c)
{
    // The back shrinks from 2.2 times its size and lands at 0.4 s; the event sits on the same
    // moment so that the sound falls on the landing.
    Clip land = Clip("Land", 0.8f)
                    .Track("Slot", Property::Scale, {{0, 2.2f}, {0.4f, 1, Ease::OutCubic}})
                    .Track("Slot", Property::Alpha, {{0, 0}, {0.3f, 1}})
                    .Event(0.4f, &Se::PlaySEForGachaItemThumbnails, 0);
    // The lists of the One controllers receive just this one back, so its index is 0.
    const Node slot = BackSlot(c._cardAvatarOneSelectBack, c._gachaAnimOneCardImageController->_cardBackImageList,
                               c._gachaAnimOneAvatarImageController->_avatarBackImageList,
                               c._gachaAnimOneItemImageController->_itemBackImageList, SlotSize * 2.4f)
                          .Anchor(Corner::Center)
                          .Name("Slot");
    return Effect(c._oneCardDisplayEffectAnimation, "OneDisplay", {std::move(land)},
                  Stack(Background(c._roomBgList), Glow(Palette::Blush, 520, "Light"), slot));
}

Node TenDisplayLayout(GachaAnimationController& c)
{
    // The delay between two slots, in seconds.
    constexpr float Step = 0.12f;
    // Leaves room for ten slots: the last one starts at 9 * 0.12 = 1.08 s and lands at 1.43 s,
    // within the 1.7 s of the clip. More slots or a longer step must keep that margin.
    Clip land = Clip("Land", Step * 10 + 0.5f);
    const Node grid = Grid({.columns = 5, .spacing = Space::M});
    for (int i = 0; i < GachaAnimationController::TenSlots; ++i)
    {
        const std::string name = "Slot" + std::to_string(i);
        const float at = Step * static_cast<float>(i);
        // The reference from emplace_back is good only until the vector grows again, so BackSlot
        // has to fill it within this turn of the loop. The outer stack keeps the fixed size for
        // the grid, while the tracks move the named stack inside it.
        grid.Add(Stack(BackSlot(c._cardAvatarTenSelectBack.emplace_back(),
                                c._gachaAnimTenCardImageController->_cardBackImageList,
                                c._gachaAnimTenAvatarImageController->_avatarBackImageList,
                                c._gachaAnimTenItemImageController->_itemBackImageList, SlotSize)
                           .Name(name))
                     .Size(SlotSize));
        // Each slot waits 900 away and unseen until its turn. Slot 3 starts at 0.36 s, is opaque
        // at 0.46 s, sounds at 0.66 s and lands at 0.71 s; the sound comes slightly early because
        // OutBack overshoots before it settles.
        land.Track(name, Property::OffsetY, {{0, 900}, {at, 900}, {at + 0.35f, 0, Ease::OutBack}})
            .Track(name, Property::Alpha, {{0, 0}, {at, 0}, {at + 0.1f, 1}})
            .Event(at + 0.3f, &Se::PlaySEForGachaItemThumbnails, i);
    }
    return Effect(c._tenCardDisplayEffectAnimation, "TenDisplay", {std::move(land)},
                  Stack(Background(c._roomBgList), grid.Anchor(Corner::Center)));
}

// Starts hidden; for an ordinary opening, GachaAnimCardOpenContent::Setup turns it on when the
// present is new.
Node NewMark(Ref<SceneObject>& slot)
{
    return Picture("common_tag_new").Anchor(Corner::TopLeft, {-10, 10}).Hidden().Into(slot);
}

/// The card's name under its stars, on a plate of its own so that it reads over any room.
Node CardCaption(Ref<GachaAnimCardCaption>& slot)
{
    // The name and the stars stay unfilled here; GachaAnimCardCaption::Show sets them for each
    // card.
    return Build<GachaAnimCardCaption>([](GachaAnimCardCaption& caption) {
               const Node stars = Row({.spacing = 2, .justify = Justify::Center});
               // The stars are stored in order, so mark 1 has index 0. Show relies on this when it
               // lights the first ones.
               for (int mark = 1; mark <= 5; ++mark)
                   stars.Add(Picture("rarity_star").Size(32).Into(caption.RarityStars));
               const Node name = Label({}, {.align = TextAnchor::MiddleCenter, .bold = true, .singleLine = true});
               return Backed(
                   Column({.spacing = Space::XS, .padding = {Space::L, Space::S}}, stars, name.Into(caption.CardName)),
                   PanelKind::Cell);
           })
        .Name("CardCaption")
        .Into(slot);
}

/// A back that turns over into the present's picture.
Node OpenLayout(GachaAnimationController& c, bool isCard)
{
    // Back and face never overlap: the back narrows to nothing by 0.3 s and is switched off, and
    // only then does the face widen, until 0.6 s. The sound marks the moment of the turn.
    Clip flip = Clip("Flip", 0.9f)
                    .Track("Back", Property::ScaleX, {{0, 1}, {0.3f, 0, Ease::InCubic}})
                    .Track("Back", Property::Active, {{0, 1}, {0.3f, 0}})
                    .Track("Face", Property::ScaleX, {{0, 0}, {0.3f, 0}, {0.6f, 1, Ease::OutBack}})
                    .Track("Light", Property::Alpha, {{0, 0}, {0.3f, 1}, {0.9f, 0.6f}})
                    .Event(0.3f, &Se::PlaySEForGachaItemThumbnails, 0);
    const Vec2 size = isCard ? CardSize : Vec2(360, 360);
    // Cards have their own content, and avatars and items share the other one, so the caller has
    // to fill the one that belongs to the effect it plays.
    Ref<GachaAnimCardOpenContent>& contentSlot =
        isCard ? c._gachaAnimCardOpenContent : c._gachaAnimAvatarItemOpenContent;
    const Node face = Build<GachaAnimCardOpenContent>([&](GachaAnimCardOpenContent& open) {
                          // Either way the picture lands in CardImage, so Setup works alike for
                          // all kinds. An avatar or item is drawn at 288 on a panel of 360.
                          const Node picture = isCard ? RawPicture().Size(size).Into(open.CardImage)
                                                      : Stack(Panel(PanelKind::Ornate).Size(size),
                                                              RawPicture().Size(size * 0.8f).Into(open.CardImage));
                          const Node shown = Stack(picture, NewMark(open.NewObject)).Size(size);
                          // The caption belongs to the card variant alone; the other call leaves
                          // _cardOpenCaption untouched.
                          if (isCard)
                              shown.Add(CardCaption(c._cardOpenCaption).Anchor(Corner::Bottom, {0, -120}));
                          return shown;
                      })
                          .Anchor(Corner::Center)
                          .Name("Face")
                          .Into(contentSlot);
    // A card needs a single back. Avatars and items share one effect, so their backs are stacked
    // under a select controller; the card picture there starts hidden and joins no image list, so
    // no SetRarityImage call reaches it.
    Node back = isCard ? RawPicture().Size(size).Into(c._gachaAnimCardOpenImageController->_cardBackImageList)
                       : Build<GachaCardAvatarSelectController>([&](GachaCardAvatarSelectController& s) {
                             return Stack(RawPicture().Size(size).Hidden().Into(s._card),
                                          RawPicture()
                                              .Size(size)
                                              .Into(c._gachaAnimAvatarOpenImageController->_avatarBackImageList)
                                              .Into(s._avatar),
                                          RawPicture()
                                              .Size(size)
                                              .Into(c._gachaAnimItemOpenImageController->_itemBackImageList)
                                              .Into(s._item));
                         }).Into(c._avatarItemOpenSelectBack);
    // Back and face are both centred, so they narrow and widen about the same axis and read as one
    // turning card.
    const Node content = Stack(Background(c._roomBgList), Glow(Palette::Blush, 700, "Light"),
                               back.Size(size).Anchor(Corner::Center).Name("Back"), face);
    return Effect(isCard ? c._cardOpenEffectAnimation : c._avatarItemOpenEffectAnimation,
                  isCard ? "CardOpen" : "ItemOpen", {std::move(flip)}, content);
}

Node SsrOpenLayout(GachaAnimationController& c)
{
    // The sign pops up, settles by 1.0 s and fades from 1.1 s. The flash peaks at 1.3 s, the very
    // moment Main becomes active, so the switch is hidden behind it; keep these two keys together.
    // Main then grows to full size by 2.0 s, and the voice starts at 1.5 s, while the flash is
    // fading.
    Clip reveal = Clip("Reveal", 2.6f)
                      .Track("Rays", Property::Rotation, {{0, 0}, {2.6f, 120, Ease::Linear}})
                      .Track("Sign", Property::Scale, {{0, 0.2f}, {0.5f, 1.1f, Ease::OutBack}, {1.0f, 1}})
                      .Track("Sign", Property::Alpha, {{0, 0}, {0.3f, 1}, {1.1f, 1}, {1.4f, 0}})
                      .Track("Flash", Property::Alpha, {{0, 0}, {1.1f, 0}, {1.3f, 1}, {1.7f, 0}})
                      .Track("Main", Property::Active, {{0, 0}, {1.3f, 1}})
                      .Track("Main", Property::Scale, {{0, 0.9f}, {1.3f, 0.9f}, {2.0f, 1, Ease::OutCubic}})
                      .Event(0.5f, &Se::PlaySEForSSRCard)
                      .Event(1.5f, &Se::PlayVoiceForSSR);
    const Node content =
        Build<GachaAnimParams>([&](GachaAnimParams& p) {
            // The component defaults to OTHER, so the kind has to be set here.
            p.GachaAnimationKind = GachaAnimParams::AnimationKind::CARD_SSR;
            // The order matters for the reveal: the sign lies over the main picture, and the flash
            // over both.
            return Stack(Background(c._roomDarkBgList),
                         Picture("shape_rays").Tint(Palette::Gold).Size(1300).Anchor(Corner::Center).Name("Rays"),
                         Glow(Palette::Gold, 760, "Glow"),
                         Stack(RawPicture()
                                   .With<RawImage>([](RawImage& i) { i.SetFit(RawImage::Fit::Contain); })
                                   .Into(p.GachaMainImage),
                               NewMark(p.GachaNewImageObject),
                               CardCaption(c._cardOpenSSRCaption).Anchor(Corner::Bottom, {0, 24}))
                             .Size(690, 940)
                             .Anchor(Corner::Center)
                             .Name("Main"),
                         Stack(Picture("shape_ring").Tint(Palette::Gold).Size(360),
                               RawPicture().Size(280).Into(p.GachaSignImage))
                             .Anchor(Corner::Center)
                             .Name("Sign"),
                         Box(Palette::Ivory).Alpha(0).Name("Flash"));
        }).Into(c._gachaAnimCardOpenSSRContent);
    return Effect(c._cardOpenSSREffectAnimation, "CardOpenSSR", {std::move(reveal)}, content);
}

Node TapPrompt(GachaAnimationController& c)
{
    // Starts and ends at full alpha, so the pulse repeats without a jump.
    const Clip pulse = Clip("Pulse", 1.6f).Track("", Property::Alpha, {{0, 1}, {0.8f, 0.45f}, {1.6f, 1}}).Loop();
    // On a dark plate: the backgrounds behind it are as light as the text.
    return Backed(Row({.padding = {Space::M, Space::S}},
                      Caption("GACHA_ANIMATION_TAP", {.size = TypeSize::Body, .onPicture = true})),
                  PanelKind::Dark)
        .With<Animator>([&](Animator& animator) { animator.Add(pulse); })
        .Anchor(Corner::Bottom, {0, 120})
        .Hidden()
        .Into(c._tapButton);
}

}

// The controller must outlive the built tree's construction, since every helper writes into it by
// reference.
Node GachaAnimationLayout(GachaAnimationController& c)
{
    // The nine image controllers are attached first because the effect layouts reach through these
    // references to fill their lists.
    const Node setters = Node()
                             .With(c._gachaAnimOneCardImageController)
                             .With(c._gachaAnimOneAvatarImageController)
                             .With(c._gachaAnimOneItemImageController)
                             .Name("Backs");
    const Node tenSetters = Node()
                                .With(c._gachaAnimTenCardImageController)
                                .With(c._gachaAnimTenAvatarImageController)
                                .With(c._gachaAnimTenItemImageController)
                                .Name("TenBacks");
    const Node openSetters = Node()
                                 .With(c._gachaAnimCardOpenImageController)
                                 .With(c._gachaAnimAvatarOpenImageController)
                                 .With(c._gachaAnimItemOpenImageController)
                                 .Name("OpenBacks");
    // An invisible surface that takes taps anywhere on the screen. The prompt from TapPrompt is
    // only a picture of the hint and is shown and hidden on its own.
    const Node tap = Tappable(Box(Palette::Ink.WithAlpha(0))).Name("TapArea").Hidden().Into(c._allTapButton);
    // Goes after the tap area in the stack below, so that it lies on top and gets its own taps.
    const Node skip = Button("SKIP", {.kind = ButtonKind::Sub, .size = ButtonSize::Small, .icon = "glyph_skip"})
                          .Anchor(Corner::TopRight, {-Space::M, -Space::L})
                          .Name("Skip")
                          .Hidden()
                          .Into(c._skipButton);
    // C++ leaves open in which order these arguments are evaluated, so do not count on which
    // effect owns which entry of a shared list such as _roomBgList.
    const Node effects = Stack(CastleLayout(c, false), CastleLayout(c, true), RoseLayout(c, false), RoseLayout(c, true),
                               MirrorLayout(c, false), MirrorLayout(c, true), OneDisplayLayout(c), TenDisplayLayout(c),
                               OpenLayout(c, true), OpenLayout(c, false), SsrOpenLayout(c));
    // The sound player goes on the root, above every effect, and serves the events of all their
    // clips.
    return Theme::Screen({.backdrop = Backdrop::Night, .header = false, .footer = false, .padding = {}},
                         Stack(setters, tenSetters, openSetters, effects, TapPrompt(c), tap, skip))
        .With<GachaAnimationSePlayer>([&c](GachaAnimationSePlayer& player) { player.gachaAnimationController = &c; });
}

}
