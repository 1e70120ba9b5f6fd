#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Render/Sprite.h"

#include <optional>

namespace App::CommonUI::BuyAvatarModal
{

struct BuyAvatarInfo
{
    bool NeedsCloset() const { return !status.HasEnoughRoom(1); }
    /// The expansion is always paid in gems.
    std::int64_t PointPrice(bool withCloset) const
    {
        return avatar.point_price + (withCloset ? closet.point_price : 0);
    }

    Api::AvatarMst::Avatar avatar;
    /// The storage expansion; empty when the shop has none.
    Api::ShopItem::Item closet;
    /// As it was when the dialog opened.
    Api::UserStatus status;
};

/// What the rows of the result dialog show.
struct BuyResultContentItem
{
    enum class CellType
    {
        LeadText,
        CharaMessage,
        CharmChange,
        ClosetChange,
        PointChange,
        GoldChange
    };

    BuyAvatarInfo info;
    Api::ShopBuyItem result;
    SpritePtr faceImage;
    std::string charaFullName;
    std::optional<Api::VoiceMst::Voice> voice;
};

}
