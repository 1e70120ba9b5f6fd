/*
 * Builds the node trees for thumbnails, view cards, rarity ornaments and star marks, and binds
 * their nodes to the component fields that setters write to later. `Make` passes a layout to
 * `Build`, which hands it the component to fill in. A thumbnail's marks start hidden, so a new
 * card shows its picture alone until `CardThumbnail::Set` turns them on.
 */
#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/Cards/RarityFrame.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::CommonUI::Cards
{

namespace
{

using Common::Animation::AlphaAnimation;

constexpr float MarkSize = 42;

Node Mark(std::string_view spriteName)
{
    return Theme::AtlasPicture("cards", spriteName).Size(MarkSize);
}

Node ActiveSkillGlow(CardThumbnail& c)
{
    const Node glow = Picture("card_active_skill").Fill(-4).Overlay().Alpha(1).With(c.activeSkillAnimation);
    // `With` has to come first, because these lines go through the animation it binds. With
    // automatic play off, the fade towards 0.3 waits for `CardThumbnail::Play`.
    c.activeSkillAnimation->playAutomatically = false;
    c.activeSkillAnimation->to = 0.3f;
    return glow.Into(c.activeSkillIcon);
}

Node ThumbnailLayout(CardThumbnail& c, Vec2 size)
{
    const Node picture = RawPicture().Fill(4).Into(c.thumbnail);
    c.thumbnail->SetFit(RawImage::Fit::Cover);
    const Node marks =
        Row(Mark("card_mark_story").Hidden().Into(c.storyIcon), Mark("card_mark_skill").Hidden().Into(c.skillIcon));
    // The new tag and the award icon share the top left corner, so `CardThumbnail::Set` hides the
    // first when it shows the second.
    return Theme::Backed(Stack(picture, ActiveSkillGlow(c).Hidden(), marks.Anchor(Corner::BottomLeft, {6, 6}),
                               SynthesisCount::Make(32).Anchor(Corner::TopRight, {-6, -6}).Into(c.synthesisCount),
                               Picture("common_tag_new").Width(72).Anchor(Corner::TopLeft).Hidden().Into(c.newIcon),
                               Theme::Icon("icon_present", 52).Anchor(Corner::TopLeft).Hidden().Into(c.awardIcon)),
                         PanelKind::Inset)
        .Size(size);
}

Node ViewCardLayout(ViewCardBase& c, Vec2 thumbnailSize, bool withCharm)
{
    // The charm row is built even when it is not wanted and then hidden, so `charmText` is bound
    // and `ViewCardBase::Set` can write to it without a check.
    const Node charm = Row({.spacing = Space::XS, .justify = Justify::Center}, Theme::Icon("common_icon_charm", 28),
                           Theme::Value({}, {.size = TypeSize::Caption}).Into(c.charmText));
    return Column({.spacing = Space::XS}, CardThumbnail::Make(thumbnailSize).Into(c.cardThumbnail),
                  withCharm ? charm : charm.Hidden())
        .Width(thumbnailSize.x);
}

Node RarityFrameLayout(RarityFrame& c, float width)
{
    constexpr float OrnamentAspect = 600.0f / 160;
    // The settings start with a rarity and no sprite names. The names must be filled in here
    // before `SetRarity` copies them to the images.
    for (RarityFrame::RarityFrameSetting& setting : c.settings)
    {
        setting.topSpriteName = fmt::format("rarity_frame_top_{}", static_cast<int>(setting.rarity));
        setting.bottomSpriteName = fmt::format("rarity_frame_bottom_{}", static_cast<int>(setting.rarity));
    }
    // The ratio is 3.75, so a width of 150 gives ornaments 40 high.
    const Vec2 size(width, width / OrnamentAspect);
    return Stack(Theme::AtlasPicture("rarity").Size(size).Anchor(Corner::Top).Into(c.topImage),
                 Theme::AtlasPicture("rarity").Size(size).Anchor(Corner::Bottom).Into(c.bottomImage));
}

}

Node SynthesisCount::Make(float height)
{
    return Build<SynthesisCount>([=](SynthesisCount& c) {
        // Text and side padding scale with the height: 36 gives a text size of 23.76 and a padding
        // of 12.
        const Node text = Theme::Value({}, {.size = height * 0.66f, .color = Color::White()}).Into(c.text);
        const Node row = Row({.padding = {height / 3, 0}, .justify = Justify::Center}, text);
        return Theme::Backed(row, "shape_pill").Tint(Palette::Rose).Height(height).Hidden();
    });
}

Node CardThumbnail::Make(Vec2 size)
{
    return Build(ThumbnailLayout, size);
}

Node ViewCardBase::Make(Vec2 thumbnailSize, bool withCharm)
{
    return Build(ViewCardLayout, thumbnailSize, withCharm);
}

Node RarityFrame::Make(float width)
{
    return Build(RarityFrameLayout, width);
}

Node RarityMarks(float size)
{
    return Build<SwitchToggle>([=](SwitchToggle& c) {
        const Node marks = Stack().Height(size);
        // Counting from 0 makes a toggle's index equal its number of stars, with an empty mark at
        // 0. The bound is the `markNum` of the table's last row, so that row must hold the largest
        // one.
        for (int count = 0; count <= ParameterConst::MarkSettingTable.back().markNum; ++count)
            marks.Add(Theme::Stars(count, size).Hidden().Into(c.toggles));
        return marks;
    });
}

}
