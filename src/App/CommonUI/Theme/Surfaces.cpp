/*
 * Builds the canvases, backdrops, panels, scroll areas and pictures that layouts are put together
 * from. Two tables turn a `Backdrop` or a `PanelKind` into a sprite, and for panels also into
 * measures; they are indexed by the enum's value, so their rows must keep the order of the enums
 * in Style.h. The larger pieces, such as `Panel` and `ScrollArea`, are made from the smaller ones,
 * and the caller goes on to size the returned `Node` or add it to others.
 */
#include "App/CommonUI/Theme/Theme.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Vestra/Utilities/SafeAreaFitter.h"

namespace App::CommonUI::Theme
{

namespace
{

/// By `Backdrop`.
constexpr std::array BackdropSprites{"",
                                     "backdrop_garden",
                                     "backdrop_harbour",
                                     "backdrop_dusk",
                                     "backdrop_night",
                                     "backdrop_paper",
                                     "backdrop_boutique",
                                     "backdrop_festival"};

struct PanelLook
{
    std::string_view sprite;
    Insets padding;
    float spacing = Space::S;
};

/// By `PanelKind`.
constexpr std::array<PanelLook, 8> PanelLooks{{
    {"common_panel", {30, 26, 30, 30}, Space::M},
    {"common_panel_ornate", {40, 42, 40, 44}, Space::M},
    {"common_panel_cell", {22, 16, 22, 19}},
    {"common_panel_selected", {22, 16, 22, 19}},
    {"common_panel_inset", {22, 16}},
    {"common_panel_glass", {24, 18}},
    {"common_panel_dark", {24, 18}},
    {"common_balloon", {32, 22, 32, 26}},
}};

const PanelLook& LookOf(PanelKind kind)
{
    // `at` throws `std::out_of_range` for a kind without a row, so a new `PanelKind` needs a row
    // at the same position.
    return PanelLooks.at(static_cast<std::size_t>(kind));
}

}

Node Layer(int sortOrder)
{
    return Node().Fill().With<Canvas>([=](Canvas& canvas) { canvas.SetSortingOrder(sortOrder); });
}

Node MainLayer()
{
    // The canvas comes from `Layer` and the camera joins it here; they can be linked only once
    // both are on the node.
    const Node layer = Layer().With<Camera>([](Camera& camera) { camera.isMain = true; });
    layer.Get<Canvas>()->SetCamera(layer.Get<Camera>());
    return layer;
}

Node BackdropPicture(Backdrop backdrop)
{
    // The empty node lets `Screen` add the result without asking. The table's first row only keeps
    // the place, so that `Garden`, value 1, finds row 1.
    if (backdrop == Backdrop::None)
        return Node();
    return Picture(BackdropSprites.at(static_cast<std::size_t>(backdrop))).Fill();
}

Node ScreenArea(const ScreenOptions& options)
{
    // The bars' heights are added to the caller's padding and do not replace it: a top of 18
    // becomes 130 with a header, a bottom of 18 becomes 154 with a footer.
    Insets insets = options.padding;
    insets.top += options.header ? Metrics::Header : 0;
    insets.bottom += options.footer ? Metrics::Footer : 0;
    return Stack({.padding = insets}).Fill().With<Vestra::Utilities::SafeAreaFitter>();
}

Node Scrim()
{
    return Box(Palette::Scrim).Fill().Blocking();
}

Node Backed(const Node& node, PanelKind kind)
{
    // Takes only the sprite of the kind; the padding and spacing that go with it are applied by
    // `Panel`.
    return Backed(node, LookOf(kind).sprite);
}

Node Backed(const Node& node, std::string_view spriteName)
{
    return node.With<Image>([&](Image& image) { image.SetSprite(Sprite::Find(spriteName)); });
}

Node Panel(PanelKind kind)
{
    return Backed(Column({.spacing = LookOf(kind).spacing, .padding = LookOf(kind).padding}), kind);
}

Node ScrollArea(const Node& content)
{
    const Node view = ScrollView(content);
    return view.Add(ScrollbarOf(*view.Get<ScrollRect>()));
}

Node ScrollbarOf(ScrollRect& scroll)
{
    const Node handle = Picture("common_scrollbar");
    // The negative inset pushes the bar out past the right edge. At a width of 8 and a reach of 14
    // it covers the strip from 6 to 14 beyond the content.
    return Stack(handle)
        .Width(8)
        .Dock(Edge::Right, {0, Space::S, -ScrollbarReach, Space::S})
        .Overlay()
        .With<Scrollbar>([&](Scrollbar& bar) { bar.handle = handle.Get<SceneObject>(); })
        .Into(scroll.verticalScrollbar);
}

Node AtlasPicture(std::string_view atlas, std::string_view spriteName)
{
    return Node().With<AtlasImage>([&](AtlasImage& image) {
        image.SetSpriteAtlas(SpriteAtlas(std::string(atlas)));
        image.SetSpriteName(spriteName);
        // Reads the sprite that the two calls above have chosen, so it must come last. Proportions
        // are kept for a sprite without borders, or when none is found yet; a sliced one may
        // stretch.
        image.SetPreserveAspect(!image.GetSprite() || image.GetSprite()->border == SpriteBorder());
    });
}

Node Icon(std::string_view spriteName, float size)
{
    return AtlasPicture("icons", spriteName).Size(size);
}

Node Glyph(std::string_view spriteName, float size, Color color)
{
    return AtlasPicture("glyphs", spriteName).Size(size).Tint(color);
}

Node Thumbnail(float size)
{
    const Node picture = RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); });
    // The margin grows with the well: a size of 120 leaves 6 round the picture.
    return Backed(Stack(picture.Fill(size / 20)), PanelKind::Inset).Size(size);
}

Node Stars(int count, float size)
{
    const Node row = Row({.justify = Justify::Center});
    for (int i = 0; i < count; ++i)
        row.Add(Picture("rarity_star").Size(size));
    return row;
}

Node Divider()
{
    return Picture("common_divider").Size(540, 18);
}

Node Rule()
{
    return Box(Palette::Line).Height(2);
}

}
