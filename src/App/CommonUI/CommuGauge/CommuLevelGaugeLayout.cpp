/*
 * Lays out the gauge: the heart with the level on the left, and beside it the name, the bar and
 * the points still needed. The layout ties its nodes to the fields of CommuLevelGauge, so the
 * setters need a gauge that was built by Make. CommuLevelHeart can also be used alone, with a text
 * reference of the caller's.
 */
#include "App/CommonUI/CommuGauge/CommuLevelGauge.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::CommonUI
{

using namespace Theme;

namespace
{

Node LevelHeart(CommuLevelGauge& c)
{
    // Hidden until SetGauge meets a new level during an animated draw.
    const Node levelUp = Tag("COMMU_GAUGE_LEVEL_UP", Palette::Bronze).Anchor(Corner::Top, {0, 22}).Overlay();
    return CommuLevelHeart(c.commuLevelText).Add(levelUp.Hidden().Into(c.levelUp));
}

Node GaugeLayout(CommuLevelGauge& c)
{
    // Contain keeps the whole name in view inside its 224 by 56, whatever the picture's
    // proportions.
    const Node name = RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); });
    // Lies over the bar, 2 in from its edges. SetGauge shows it whenever it hides the bar's own
    // fill.
    const Node full = Backed(Stack(Body("COMMU_GAUGE_MAX", {.size = 18, .color = Palette::Night, .bold = true})),
                             "common_gauge_gold");
    // Label and number share one row, so that SetGauge can take both away at the cap with one
    // call.
    const Node required = Row({.spacing = Space::S, .justify = Justify::End}, Caption("COMMU_GAUGE_REQUIRED"),
                              Value({}, {.color = Palette::Rose}).Into(c.commuRequiredText))
                              .Into(c.commuRequiredRow);
    return Row({.spacing = Space::M}, LevelHeart(c),
               Column({.spacing = Space::XS}, name.Size(224, 56).AlignSelf(Align::Start).Into(c.nameImage),
                      Gauge(c.commuPointBarImage).Height(28).Add(full.Fill(2).Hidden().Into(c.commuPointBarMax)),
                      required)
                   .Grow());
}

}

Node CommuLevelHeart(Ref<CommonText>& levelText)
{
    // Low enough that "Lv." lies on the heart and not in the notch between its lobes.
    const Node level = Column({.spacing = -10, .padding = {24, 22, 24, 0}, .justify = Justify::Center},
                              Body("COMMU_GAUGE_LEVEL", {.size = TypeSize::Tiny, .onPicture = true}),
                              Title({}, {.size = 42, .singleLine = true, .onPicture = true}).Into(levelText));
    return Stack(Picture("commu_gauge_heart").Size(132), level).Size(132);
}

Node CommuLevelGauge::Make()
{
    return Build(GaugeLayout);
}

}
