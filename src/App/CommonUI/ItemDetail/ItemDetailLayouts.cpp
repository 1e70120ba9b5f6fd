/*
 * Builds the node trees of the two detail dialogs from one common set of parts. ItemLayout and
 * CardLayout each create a Sheet, bind its nodes to the references of their own content class, and
 * let Compose arrange them. The two Make methods store the result as a template beside a frame,
 * for the controllers to fill when they set up the dialog.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"

namespace App::CommonUI::ItemDetail
{

namespace
{

constexpr Vec2 CardSize{176, 396};
constexpr float LineWidth = 410;
// Wider than the item's picture by 300 - 176 = 124, so the glow and the rays show beyond its
// edges.
constexpr float ItemGlowSize = 300;

/// The parts that both dialogs show, for their contents to point at.
struct Sheet
{
    // Members are initialised in the order they are declared, so the value nodes have to stay
    // above the lines that are built from them. The layouts bind those values after the lines have
    // taken them in, which relies on a copied Node still standing for the same element.
    Node name = Theme::Heading({}, {.size = 32, .singleLine = true});
    Node card = RawPicture().Size(CardSize).With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Cover); });
    Node storyMark = Theme::AtlasPicture("cards", "card_mark_story").Size(48);
    Node skillMark = Theme::AtlasPicture("cards", "card_mark_skill").Size(48);
    Node rarity = Theme::Value({}, {.color = Palette::Bronze});
    Node charm = Theme::Value();
    Node route = Theme::Label({}, {.size = TypeSize::Caption});
    Node skill = Theme::Value("CARD_SKILL_ACTIVE", {.size = 26, .color = Palette::Rose});
    // Starts hidden, and CardLayout never binds it, so it shows up just in the item dialog, once
    // the controller has a texture for it.
    Node skillItem = RawPicture().Size(44).Hidden();

    Node rarityLine = Line("CARD_RARITY", rarity);
    Node charmLine = Line("CARD_CHARM", charm);
    Node routeLine = Line("CARD_OBTAINING_ROUTE", route);
    Node skillLine = Line("CARD_MARK_SKILL", Row({.spacing = Space::XS}, skillItem, skill));
    Node illustChange = Theme::Tag("CARD_MARK_ILLUST_CHANGE", Palette::Sea);

    static Node Line(std::string_view key, const Node& value) { return Theme::ValueRow(key, value).Width(LineWidth); }

    // Call it once per Sheet: it adds the frame and the marks to the card node itself, so a second
    // call would add them twice. Without an itemPicture the row holds the card and the column of
    // values.
    Node Compose(std::optional<Node> itemPicture = {}) const
    {
        card.Add(Picture("rarity_frame_1").Fill(-4).Overlay(),
                 Row(storyMark, skillMark).Anchor(Corner::BottomLeft, {8, 8}));
        return Theme::DialogContent(
            name, Row({.spacing = Space::M, .justify = Justify::Center}, card, itemPicture,
                      Column({.spacing = Space::S}, rarityLine, charmLine, routeLine, skillLine, illustChange)));
    }
};

Node ItemLayout(ItemDetailModalContent& c)
{
    const Sheet sheet;
    sheet.name.Into(c.itemText);
    sheet.card.Into(c.cardImage);
    sheet.storyMark.Into(c.storyIcon);
    // The mark goes into the same list as the skill line below, so the controller switches both by
    // walking through cardSkillObject.
    sheet.skillMark.Into(c.cardSkillObject);
    sheet.rarityLine.Into(c.rarityObject);
    sheet.rarity.Into(c.rarityText);
    sheet.charmLine.Into(c.charmObject);
    sheet.charm.Into(c.charmText);
    sheet.routeLine.Into(c.obtainingRouteObject);
    sheet.route.Into(c.obtainingRouteText);
    sheet.skillLine.Into(c.cardSkillObject);
    sheet.skill.Into(c.cardSkillText);
    sheet.skillItem.Into(c.collectItemThumbnail);
    sheet.illustChange.Into(c.illustChangeObject);
    const Node picture = RawPicture().Size(CardSize.x).Into(c.itemImage);
    // Has to come after Into, which is what sets c.itemImage.
    c.itemImage->SetFit(RawImage::Fit::Contain);
    const Node glow = Picture("shape_glow").Size(ItemGlowSize).Tint(Palette::Blush).Overlay();
    const Node rays = Picture("shape_rays").Size(ItemGlowSize).Tint(Palette::Gold.WithAlpha(0.3f)).Overlay();
    return sheet.Compose(Stack(glow, rays, picture).Into(c.itemFrame));
}

// Binds fewer parts than ItemLayout: the rarity, charm and route lines stay visible here, and the
// skill line keeps its fixed text, since nothing refers to them.
Node CardLayout(CardSimpleDetailModalContentItem& c)
{
    const Sheet sheet;
    sheet.name.Into(c.nameText);
    sheet.card.Into(c.thumbnailImage);
    sheet.storyMark.Into(c.storyIconObject);
    sheet.skillMark.Into(c.skillIconObject);
    sheet.rarity.Into(c.rarityText);
    sheet.charm.Into(c.charmParameterText);
    sheet.route.Into(c.getSituationText);
    sheet.skillLine.Into(c.skillParameterObject);
    sheet.illustChange.Into(c.illustChangeObject);
    return sheet.Compose();
}

}

Node ItemDetailModalController::Make()
{
    return Build<ItemDetailModalController>([](ItemDetailModalController& c) {
        return Node()
            .Fill()
            .Add(ModalFrame().Into(c.commonModalController))
            .Template(c.itemDetailModalContent, Build(ItemLayout));
    });
}

Node CardSimpleDetailModalController::Make()
{
    return Build<CardSimpleDetailModalController>([](CardSimpleDetailModalController& c) {
        return Node()
            .Fill()
            .Add(ModalFrame().Into(c.commonModalController))
            .Template(c.baseContentObject, Build(CardLayout));
    });
}

}
