/*
 * Turns a kind of placement into the position of the image's centre, from the rectangles of parent
 * and image.
 */
#include "Vestra/Story/Driver/Images/ImagePosition.h"

namespace Vestra::Story::Driver
{

Vec3 ImagePosition::GetRealPosition(Rect parent, Vec2 layerOrigin, Rect image) const
{
    const float x = parent.width * layerOrigin.x - image.x;
    // The share counts from the parent's bottom, the result from its mid-height: 0.75 of a height
    // of 1000 gives 250.
    const float y = yPosition == 0 ? parent.height * layerOrigin.y : parent.height * yPosition - parent.height / 2;
    // Stands the image on the parent's bottom edge: parent y -500 and image y -200 give -300.
    const float onBase = parent.y - image.y;
    const float halfWidth = image.width / 2;

    switch (kind)
    {
    case Kind::Absolute: return {position.x - image.x, onBase + position.y, 0};
    case Kind::RightOfOutside: return {parent.Max().x + halfWidth, y, 0};
    case Kind::LeftOfOutside: return {parent.x - halfWidth, y, 0};
    case Kind::BeneathTheBase: return {x, onBase - image.height, 0};
    case Kind::AboveTheCeiling: return {x, onBase + parent.height, 0};
    case Kind::RightFit: return {parent.Max().x - halfWidth, y, 0};
    case Kind::LeftFit: return {parent.x + halfWidth, y, 0};
    case Kind::TopFit: return {x, onBase + parent.height - image.height, 0};
    case Kind::BottomFit: return {x, onBase, 0};
    case Kind::NormalizedPosition:
        // The y is scaled by the width too: in a parent 2000 wide, 0.1 lifts the image by 200.
        return {parent.Center().x + parent.width * position.x / 2, onBase + parent.width * position.y, 0};
    case Kind::Origin: break;
    }
    return {x, y, 0};
}

}
