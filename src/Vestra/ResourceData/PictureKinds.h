#pragma once

#include "Engine/Render/Bitmap.h"

namespace Vestra::ResourceData
{

/// What a picture from the server shows as, which bounds what it may decode to.
enum class PictureKind
{
    /// An item's, a shop offer's or a panel's icon; an avatar part's or an effect's sprite.
    Icon,
    /// A card's, a still's, a character's or a player's thumbnail.
    Thumbnail,
    /// A banner, a title, a name plate, a guide's page, an appeal or a button.
    Banner,
    /// A card's or a still's picture, a draw's card, an event's or a partner's picture, a cut-in, a tutorial's page.
    Illustration,
    /// A story's, the home page's, a draw's or a room's background; a loading picture.
    Backdrop,
    /// A story character's body or face atlas.
    Figure,
};

/// The largest picture of the kind, wider and taller than any that the sample game packs, drawn at twice the size at
/// which it shows: a larger one is refused from its header, before it is decoded, as a damaged file is.
Engine::PixelSize LargestPicture(PictureKind kind);

}
