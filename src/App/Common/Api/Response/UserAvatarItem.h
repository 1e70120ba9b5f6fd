#pragma once

#include "App/Common/Api/Response/Avatar.h"

#include <cstdint>
#include <optional>
#include <string>

namespace App::Common::Api
{

/// An avatar item as the client edits and saves it: owned, or the preview of a catalogue item.
struct UserAvatarItem
{
    static constexpr int PreviewId = -1;

    std::int64_t userItemId = PreviewId;
    std::string avatarItemCd;
    std::int64_t createdAt = 0;
    bool equipFlg = false;
    bool animationFlg = false;
    bool favoriteFlg = false;
    bool newFlg = false;
    float x = 0;
    float y = 0;
    float z = 0;
    float angle = 0; ///< Degrees, clockwise.
    bool reverseFlg = false;
    bool hideFlg = false;
    std::optional<AvatarMst::Avatar> mst; ///< None for an owned code that the catalogue lacks.
    bool isSelectSell = false;

    static UserAvatarItem Preview(const AvatarMst::Avatar& master);
    static UserAvatarItem Owned(const AvatarList::AvatarInfo& info, const AvatarMst::Avatar* master);
    /// Whether the two would be saved alike.
    static bool ChangeEqualityCompare(const UserAvatarItem& a, const UserAvatarItem& b);
};

}
