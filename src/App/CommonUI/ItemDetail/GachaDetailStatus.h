#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Framework/Framework.h"

namespace App::CommonUI::ItemDetail
{

/// An entry of a gacha's line-up, as its thumbnail and the detail dialog get it.
struct GachaDetailStatus
{
    std::string presentType;
    std::string itemSpriteName;
    bool isSkillIcon = false;
    bool isNewIcon = false;
    bool isPickupIcon = false;
    bool isStoryIcon = false;
    std::int64_t itemCount = 0;
    // Only the one of its type is filled.
    Api::CardMst::Card cardInfo;
    Api::AvatarMst::Avatar avatarInfo;
    Api::ItemMst::Item itemInfo;
};

}

namespace App
{
using CommonUI::ItemDetail::GachaDetailStatus;
}
