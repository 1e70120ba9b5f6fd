#pragma once

#include <string>

namespace App::Avatar
{

/// One slot of the saved outfits, as its cell and the dialogs know it.
struct AvatarFavoriteInfo
{
    AvatarFavoriteInfo(int favoriteId, int favoriteNo, std::string favoriteName, bool isNew)
        : FavoriteId(favoriteId), FavoriteNo(favoriteNo), FavoriteName(std::move(favoriteName)), IsNew(isNew)
    {
    }

    /// The saved outfit's server id; 0 for an empty slot.
    int FavoriteId = 0;
    int FavoriteNo = 0;
    std::string FavoriteName;
    bool IsNew = true;
};

}
