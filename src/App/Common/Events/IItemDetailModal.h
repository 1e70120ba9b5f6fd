/*
 * Lets the event managers fill and open the item detail dialog without knowing its class: one
 * `Init` overload takes the record, then `Show` opens it.
 */
#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Item.h"
#include "Engine/Render/Texture.h"

namespace App::Common::Events
{

/// What the event managers need of the item detail dialog, which lies above them.
class IItemDetailModal
{
public:
    virtual ~IItemDetailModal() = default;

    // Both textures and the skill may be null, when a picture was not loaded or the caller gave no
    // skill.
    virtual void Init(TexturePtr cardImage, const Api::CardMst::Card& card, TexturePtr collectItemThumbnailTexture,
                      const Api::CardSkill* cardSkillInfo, std::int64_t itemCount) = 0;
    virtual void Init(TexturePtr avatarImage, const Api::AvatarMst::Avatar& avatar, std::int64_t itemCount) = 0;
    virtual void Init(TexturePtr itemImage, const Api::ItemMst::Item& item, std::int64_t itemCount) = 0;
    virtual void Show() = 0;
};

}
