/*
 * Builds a gallery cell and ties its parts to the fields of ThumbnaillSelectItem, whose setters
 * later switch them. The panel lies at the bottom, then the picture, the notice for unowned items
 * and the corner marks.
 */
#include "App/Collection/ThumbnaillSelectItem.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::Collection
{

using namespace Theme;

Node ThumbnailCellLayout(ThumbnaillSelectItem& c)
{
    // Only created here; SetAcquired and SetStoryIcon put it on the images.
    c.unacquiredMaterial = Material::Create(Shader::GreyOut);
    const Node unacquired = Column({.spacing = Space::XS, .justify = Justify::Center},
                                   Glyph("glyph_lock", 44, Palette::Ink), Tag("COLLECTION_UNACQUIRED", Palette::Muted))
                                .Fill()
                                .Into(c.unacquiredIcon);
    // Shares its corner and offset with the award tag below, so SetAwardIcon hides it when the
    // award shows.
    const Node newTag = Picture("common_tag_new").Anchor(Corner::TopLeft, {2, -2}).Overlay().Into(c.newIcon);
    const Node story = Icon("icon_story", 48).Anchor(Corner::BottomRight, {-6, 6}).Overlay().Into(c.storyIconImage);
    const Node award =
        Tag("COLLECTION_CARD_AWARD", Palette::Bronze).Anchor(Corner::TopLeft, {2, -2}).Overlay().Into(c.awardIcon);
    const Node face = Stack(Panel(PanelKind::Cell), RawPicture().Fill({8, 8, 8, 8}).Into(c.thumbnailImage), unacquired,
                            newTag, story, award);
    return Tappable(face.Size(GalleryCellSide)).Into(c.button);
}

}
