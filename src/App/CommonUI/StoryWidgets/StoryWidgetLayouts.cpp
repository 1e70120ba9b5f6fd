/*
 * Builds the node trees of the love point gauge and of the chapter progress widgets, and fills the
 * members through which their components later change them. Labels and ticket stops are made of
 * stacked looks collected in a toggle, so that a change of state shows another look instead of
 * restyling one. The position of a look in its toggle is its meaning, which ties the order of
 * creation here to the enums that the components cast to an index. The route colours used by the
 * labels are kept here as well.
 */
#include "App/CommonUI/StoryWidgets/LovePointGauge.h"
#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Render/CanvasGroup.h"

namespace App::CommonUI
{

using namespace Theme;
using RouteType::Route;

namespace
{

constexpr float PointerSize = 48;
constexpr Color Passed = Color::Rgb(0xB8506F);

// The caller passes in which members receive the bar and its number, so one layout serves both
// routes.
Node LoveBar(std::string_view icon, std::string_view key, GaugeKind kind, Ref<Image>& bar, Ref<CommonText>& points)
{
    return Row({.spacing = 6}, Picture(icon).Size(34),
               Label(key, {.size = TypeSize::Tiny, .color = Palette::Muted, .bold = true}).Width(68),
               Gauge(bar, kind).Grow().Height(18), Value({}, {.size = TypeSize::Caption}).Width(44).Into(points));
}

Node LovePointGaugeLayout(LovePointGauge& c)
{
    const Node total = Body({}, {.bold = true, .singleLine = true, .onPicture = true}).Into(c.totalPointText);
    return Row({.spacing = Space::S}, Stack(Icon("common_icon_love", 92), total.Fill({16, 0, 16, 8})).Size(92),
               Column({.spacing = Space::XS},
                      LoveBar("story_route_a", "ROUTE_A", GaugeKind::Gold, c.barBelovedImage, c.pointBelovedText),
                      LoveBar("story_route_b", "ROUTE_B", GaugeKind::Sea, c.barLovingImage, c.pointLovingText))
                   .Grow());
}

Node ChapterToggleLayout(ChapterToggle& c)
{
    // `With` creates the toggle that the loop adds to, so it comes first.
    const Node looks = Stack().With(c.chapterToggle);
    // Follows the order of `Route`, whose number selects the look. The texts are collected in the
    // same pass, so one index finds both a look and its text: `RouteB` is 2 in each list.
    for (const Route route : {Route::Common, Route::RouteA, Route::RouteB, Route::Comp})
    {
        const Node text = Heading({}, {.size = TypeSize::Caption, .color = Color::White(), .singleLine = true});
        looks.Add(Backed(Row({.padding = {16, 0, 28, 2}, .justify = Justify::Center}, text.Into(c.listText)),
                         "story_chapter_tag")
                      .Tint(ColorOf(route))
                      .Hidden(route != Route::Common)
                      .Into(c.chapterToggle->toggles));
    }
    return looks.Size(136, 44);
}

Node PointerLayout(StoryProgressPointer& c)
{
    // Three circles are added and then three hearts, each as inactive, active and current, which
    // is the order of `ActiveToggle`: `CurrentLoveMission` is 5, the last heart. All start hidden,
    // so no look shows until `SetPointer` chooses one.
    const Node looks = Stack().With(c.pointerToggle);
    const auto addLook = [&](const Node& look) { looks.Add(look.Hidden().Into(c.pointerToggle->toggles)); };
    for (const auto& [shape, size] : {std::pair{"shape_circle", 34.0f}, std::pair{"glyph_heart", 50.0f}})
    {
        const auto dot = [&](Color color, float scale = 1) { return Picture(shape).Size(size * scale).Tint(color); };
        // The ivory dot on top is 0.86 of the size, which leaves the lower one visible as a rim:
        // about 29 on 34 for the circle.
        addLook(Stack(dot(Palette::Line), dot(Palette::Ivory, 0.86f)));
        addLook(Stack(dot(Passed)));
        // The halo is larger than the 48 of a stop, 51 for the circle and 75 for the heart. These
        // two looks are also the ones whose alpha is set in `OnCreated`.
        addLook(
            Stack(dot(Palette::Blush, 1.5f).Overlay(), dot(Palette::Rose, 1.18f)).Alpha(1).Into(c.currentPointerList));
    }
    const Node number = Body({}, {.size = TypeSize::Tiny, .bold = true, .singleLine = true}).Into(c.pointerText);
    // The number is added outside the toggle's list, so it stays visible whichever look is shown.
    return looks.Add(number.Fill({0, 0, 0, 2})).Size(PointerSize);
}

Node ProgressGaugeLayout(StoryProgressGauge& c, int pointerCount)
{
    // `Into` has to fill the member before the next line uses it. The fill from the left is what
    // makes the fill amount read as progress along the stops.
    const Node fill = Box(Passed).Into(c.progressGaugeImage);
    c.progressGaugeImage->SetFillMethod(Image::FillMethod::FromLeft);
    const Node pointers = Row({.justify = Justify::SpaceBetween});
    for (int i = 0; i < pointerCount; ++i)
        pointers.Add(Build(PointerLayout).Into(c.pointerImageList));
    // The bar is inset by half a stop, 24, on both sides, so it runs from the centre of the first
    // stop to that of the last. Insets of 21 above and below leave it 6 high. A change of
    // `PointerSize` keeps both.
    return Stack(Stack(Box(Palette::Line), fill).Fill({PointerSize / 2, PointerSize / 2 - 3}), pointers,
                 Tag("STORY_PROGRESS_COMPLETE", Palette::Bronze)
                     .Anchor(Corner::TopRight, {0, 36})
                     .Overlay()
                     .Hidden()
                     .Into(c.completeText))
        .Height(PointerSize);
}

Node ProgressChapterLayout(StoryProgressChapter& c)
{
    // The gauge and the title both grow into the room beside the label. The title starts hidden,
    // and `Setup` shows one of the two at a time.
    return Backed(Row({.spacing = Space::L, .padding = {Space::L, Space::M}},
                      ChapterToggle::Make().Into(c.chapterToggle),
                      StoryProgressGauge::Make().Grow().Into(c.progressGauge),
                      Heading({}, {.size = 30, .singleLine = true}).Grow().Hidden().Into(c.textTitle)),
                  PanelKind::Inset);
}

}

Color ColorOf(Route route)
{
    // In the order of `Route`. A new route needs a colour here, as `at` throws for an index beyond
    // the array.
    constexpr std::array colors{Palette::Rose, Color::Rgb(0xA35A17), Color::Rgb(0x3F6A9E), Color::Rgb(0x6F4A9A)};
    return colors.at(static_cast<std::size_t>(route));
}

Node LovePointGauge::Make()
{
    return Build(LovePointGaugeLayout);
}

Node ChapterToggle::Make()
{
    return Build(ChapterToggleLayout);
}

Node StoryProgressGauge::Make(int pointerCount)
{
    return Build(ProgressGaugeLayout, pointerCount);
}

Node StoryProgressChapter::Make()
{
    return Build(ProgressChapterLayout);
}

}
