/*
 * Builds the pages that show what a finished ticket has brought, from rewards and gauges to
 * appeals. The small helpers at the top fix the common look: `Page` sets a ribbon over centred
 * content, `Framed` and `Spotlit` present a picture, and `Serif` adds a voiced line. Each layout
 * combines them and uses `Into` to put the nodes in the slots of its view. Texts and pictures
 * without a fixed key stay blank here, to be filled through those slots.
 */
#include "App/StoryScene/TicketComplete/InformationLayouts.h"

namespace App::StoryScene
{

using namespace Theme;

namespace
{

constexpr TextOptions Announcement{.size = 30};
constexpr TextOptions RewardName{.size = 36, .color = Palette::Rose, .singleLine = true};

/// A title on a ribbon, and the rest in the middle of the room below it.
template <NodeChild... Children>
Node Page(const Node& ribbon, const Children&... children)
{
    // `Grow` gives the inner column the height that the ribbon leaves, and the content is centred
    // within that.
    return Column(ribbon, Column({.spacing = Space::M, .justify = Justify::Center}, children...).Grow());
}

/// A picture in a golden frame.
Node Framed(Ref<RawImage>& slot, Vec2 size)
{
    // The frame is added around the given size: 96 by 96 becomes 128 by 128 with 16 on each side.
    // The picture's margin is one less than the cream box's, so it overlaps the edge and no gap
    // shows.
    constexpr float Mat = 16;
    const Node picture = RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); });
    return Stack(Box(Palette::Cream).Fill(Mat), picture.Fill(Mat - 1).Into(slot),
                 Picture("story_complete_frame").Fill())
        .Size(size + 2 * Mat);
}

/// Keeps a showcase's light clear of the texts round it.
Node Spotlit(const Node& reward, float height)
{
    // The showcase is made 70 larger than the room it takes in the layout. A height of 290 gives
    // 360 for the showcase, while its neighbours still see 290.
    return Showcase::Make(reward, height + 70).Height(height);
}

Node VoiceMark()
{
    return Stack(Picture("shape_circle").Tint(Palette::Rose).Size(44), Glyph("glyph_voice", 28, Color::White()))
        .Size(44)
        .Anchor(Corner::BottomRight, {6, -4})
        .Overlay();
}

/// His face and his line, which a tap repeats. It is hidden until it has a voice.
Node Serif(VoicedView& c, const Node& mark = VoiceMark())
{
    // The line starts empty and is reached through `serifText`; `charaImage` and `voiceArea` are
    // filled below in the same way. A page therefore needs a `VoicedView` to use this helper.
    const Node line = Heading({}, {.size = 26, .align = TextAnchor::MiddleLeft, .bold = false}).Into(c.serifText);
    // Drawn 30 wide and 20 high, then turned by a quarter, so on screen it is 20 wide and 30 high
    // and points sideways to the face.
    const Node tail =
        Picture("common_balloon_tail").Size(30, 20).Anchor(Corner::Left, {-19, 0}).Pivot(Vec2(0.5f)).Rotate(-90);
    const Node balloon = Backed(Row({.padding = {Space::L, Space::M}}, line.Grow()), PanelKind::Balloon)
                             .MinHeight(96)
                             .Add(tail.Overlay());
    return Row({.spacing = Space::L},
               Tappable(Framed(c.charaImage, Vec2(96)).Add(mark))
                   .Name("Face")
                   .OnClick(Bind(&c, &VoicedView::PlayVoice)),
               balloon.Grow())
        .Hidden()
        .Into(c.voiceArea);
}

Node Item(ItemPagesView& c)
{
    return Column(Spotlit(Framed(c.itemImage, Vec2(190)), 290).Into(c.showcase),
                  Heading({}, RewardName).Into(c.descriptionText));
}

// Shared by still, card and letter: a fixed title and hint, with the name left empty for the view.
// The picture must fit the showcase room of 380; a still of 280 takes 312 with its frame.
Node Keepsake(std::string_view titleKey, const Node& picture, Ref<CommonText>& name, std::string_view hintKey)
{
    return Page(Ribbon(titleKey), Spotlit(picture, 380), Heading({}, RewardName).Into(name), Caption(hintKey));
}

Node Poster(PictureView& c)
{
    // With its frame the picture measures 608 by 284, which leaves 66 of the 350 in height.
    return Spotlit(Framed(c.image, {576, 252}), 350);
}

/// For a page with a gauge: it takes the room that is left.
Node SmallEmblem(std::string_view spriteName)
{
    // Unlike `Spotlit`, this sets no fixed height, so the gauge and texts on the page get their
    // room first and the showcase takes the rest.
    return Showcase::Make(Picture(spriteName).Size(225, 180).Overlay(), 290).Grow();
}

Node LoveWell(Ref<LovePointGauge>& gauge)
{
    return Panel(PanelKind::Inset, LovePointGauge::Make().Into(gauge));
}

}

Node Emblem(std::string_view spriteName)
{
    return Spotlit(Picture(spriteName).Size(300, 240), 290);
}

Node ItemPagesLayout(ItemPagesView& c, std::string_view leadKey)
{
    return Page(Ribbon(leadKey).Into(c.leadText), Item(c), Serif(c));
}

Node ClearRewardLayout(ClearRewardView& c)
{
    // The message sits in a stack of fixed height, so the page keeps its 40 for it whatever the
    // view does with the text.
    return Page(Ribbon().Into(c.leadText), Item(c),
                Stack(Caption("STORY_COMPLETE_CLEAR_BONUS_DONE").Into(c.completeMessage)).Height(40));
}

Node PremiumLayout(PremiumView& c, std::string_view titleKey)
{
    return Page(Ribbon(titleKey), Emblem("story_complete_book"), Caption("STORY_COMPLETE_PREMIUM_HINT"), Serif(c));
}

Node SaveEpilogueLayout(SaveEpilogueView&)
{
    return Page(Ribbon("EPILOGUE"), Emblem("story_complete_book"),
                Heading("STORY_COMPLETE_EPILOGUE_SAVED", Announcement));
}

Node StillLayout(StillView& c)
{
    return Keepsake("STORY_COMPLETE_STILL_TITLE", Framed(c.image, Vec2(280)), c.nameText, "STORY_COMPLETE_STILL_HINT");
}

Node CardLayout(CardView& c)
{
    // The button is an overlay hung on the frame's corner, so it adds nothing to the size that
    // `Keepsake` centres.
    const Node zoom = IconButton("glyph_zoom").Name("CardDetail").Anchor(Corner::BottomRight, {34, -24}).Overlay();
    return Keepsake("STORY_COMPLETE_CARD_TITLE",
                    Framed(c.image, Vec2(280)).Add(zoom.OnClick(Bind(&c, &CardView::ShowCardDetail))), c.nameText,
                    "STORY_COMPLETE_CARD_HINT");
}

Node LetterLayout(LetterView& c)
{
    // The stamp lies over the corner of the frame, and as an overlay it leaves the letter's 252 by
    // 252 unchanged.
    const Node postage = Picture("letter_stamp").Size(168, 126).Anchor(Corner::TopRight, {64, 34}).Overlay();
    return Keepsake("STORY_COMPLETE_LETTER_TITLE", Framed(c.image, Vec2(220)).Add(postage), c.titleText,
                    "STORY_COMPLETE_LETTER_HINT");
}

Node CommuPointLayout(CommuPointAddView& c)
{
    return Page(Ribbon("STORY_COMPLETE_COMMU_TITLE"), SmallEmblem("story_complete_tea"),
                Heading({}, RewardName).Into(c.messageText),
                Panel(PanelKind::Inset, CommuLevelGauge::Make().Into(c.commuLevelGauge)));
}

Node LovePointLayout(LovePointView& c)
{
    return Page(Ribbon("STORY_COMPLETE_LOVE_TITLE"), SmallEmblem("story_complete_hearts"),
                Heading({}, RewardName).Into(c.resultText), LoveWell(c.parameterGauge), Serif(c));
}

Node RouteLayout(RouteView& c)
{
    return Page(Ribbon("STORY_COMPLETE_ROUTE_TITLE"), SmallEmblem("story_complete_signpost"),
                Heading({}, RewardName).Into(c.messageText), LoveWell(c.lovePointGuage));
}

Node EpilogueAppealLayout(EpilogueAppealView& c)
{
    return Page(Ribbon("STORY_COMPLETE_EPILOGUE_APPEAL_TITLE"), Poster(c), Heading({}, Announcement).Into(c.leadText));
}

Node PovLayout(PovView& c)
{
    // The whole banner is the button and plays the voice. Button and mark go into separate slots,
    // so the view can reach the mark without touching the picture.
    const Node banner = Tappable(Framed(c.image, {560, 180}).Add(VoiceMark().Into(c.voiceIcon)))
                            .Name("Pov")
                            .Into(c.povButton)
                            .OnClick(Bind(&c, &PovView::PlayVoice));
    return Page(Ribbon("POV_END_TITLE"), Spotlit(banner, 320), Heading({}, Announcement).Into(c.leadText));
}

Node PovAppealLayout(PovAppealView& c)
{
    return Page(Ribbon("POV_END_TITLE"), Emblem("story_complete_book"), Heading({}, Announcement).Into(c.messageText));
}

// For pages whose title and message are both known by key, so the view only has to supply the
// picture.
Node PosterLayout(PictureView& c, std::string_view titleKey, std::string_view messageKey)
{
    return Page(Ribbon(titleKey), Poster(c), Heading(messageKey, Announcement));
}

Node OutlineLayout(OutlineView& c)
{
    // The face is a component of its own, with its own slots. It gets the page's `sceneContext`
    // here, before its nodes are made, and the finished button then goes into the outline view.
    const Node face = Build<FaceButton>([&](FaceButton& button) {
        button.sceneContext = c.sceneContext;
        return Tappable(Framed(button.thumbnailImage, Vec2(180)).Add(VoiceMark())).Name("Face").Into(button.button);
    });
    return Page(Ribbon().Into(c.captionText), face.Into(c.faceButton), Spacer(Space::S), Divider(),
                Heading({}, {.size = 30, .bold = false}).Into(c.outlineText));
}

Node CharaVoiceLayout(CharaVoiceView& c)
{
    // A page without a ribbon: the voiced line is all it has, so the page is empty until
    // `voiceArea` is shown. The mark is passed in to give the view a slot for it, which the
    // default mark does not have.
    return Column({.justify = Justify::Center}, Serif(c, VoiceMark().Into(c.voiceIcon)));
}

}
