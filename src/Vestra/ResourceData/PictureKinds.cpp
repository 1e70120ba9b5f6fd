#include "Vestra/ResourceData/PictureKinds.h"

#include <algorithm>
#include <iterator>

namespace Vestra::ResourceData
{

namespace
{

struct Bound
{
    PictureKind kind;
    Engine::PixelSize largest;
};

// About twice the sample's largest of the kind in either side, rounded up: its icons are 128 x 128, its thumbnails up
// to 240 x 340, its banners 660 wide and 420 tall, its illustrations 768 x 1000 and 750 x 1334, its backdrops
// 1050 x 1400, and its figures' bodies 832 x 1536 and face atlases 1300 x 648.
constexpr Bound Bounds[] = {
    {PictureKind::Icon, {512, 512}},       {PictureKind::Thumbnail, {720, 720}},
    {PictureKind::Banner, {1400, 900}},    {PictureKind::Illustration, {1600, 2700}},
    {PictureKind::Backdrop, {2100, 2800}}, {PictureKind::Figure, {2600, 3072}},
};

}

Engine::PixelSize LargestPicture(PictureKind kind)
{
    const auto* found = std::ranges::find(Bounds, kind, &Bound::kind);
    return found == std::end(Bounds) ? Engine::PixelSize{} : found->largest;
}

}
