/*
 * Declares the avatar requests, each a type of its own whose `Request` hands back a `Routine` for
 * the exchange. The callbacks may be left out, and no type adds fields, so all that a call needs
 * arrives as arguments.
 */
#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"

#include <memory>

namespace App::Common::Api
{

// A forward declaration is enough because the header only names shared pointers to the type; code
// that reads its fields needs the full definition.
struct UserAvatarItem;

class MyAvatarListRequest : public AbstractApiRequestBase
{
public:
    Routine Request(Callbacks callbacks = {});
    // Makes the same calls as `Request`, but keeps the cache from answering the user status.
    Routine RequestForceUserStatus(Callbacks callbacks = {});

private:
    Routine RequestCommon(bool isUserStatusForce, Callbacks callbacks = {});
};

/// The two captures are PNG images as Base64 text, or empty.
struct AvatarSaveRequest : AbstractApiRequestBase
{
    Routine Request(const std::string& charaCd, const std::string& captureTexture,
                    const std::string& captureTextureSmall, const std::string& changeAvatarType,
                    const std::vector<std::shared_ptr<UserAvatarItem>>& equipAvatarList, Callbacks callbacks = {});
};

struct AvatarReadRequest : AbstractApiRequestBase
{
    Routine Request(const std::vector<std::string>& itemCdList, Callbacks callbacks = {});
};

struct AvatarDeleteRequest : AbstractApiRequestBase
{
    Routine Request(const std::vector<std::int64_t>& sellUserItemIdList, Callbacks callbacks = {});
};

struct AvatarFavoriteListRequest : AbstractApiRequestBase
{
    Routine Request(Callbacks callbacks = {});
};

struct AvatarFavoriteSaveRequest : AbstractApiRequestBase
{
    Routine Request(int favoriteNo, Callbacks callbacks = {});
};

struct AvatarFavoriteSavenameRequest : AbstractApiRequestBase
{
    Routine Request(int favoriteNo, const std::string& name, Callbacks callbacks = {});
};

struct AvatarFavoriteDeleteRequest : AbstractApiRequestBase
{
    // One call can name several favourites, whereas saving and renaming take a single number.
    Routine Request(const std::vector<int>& favoriteNos, Callbacks callbacks = {});
};

}
