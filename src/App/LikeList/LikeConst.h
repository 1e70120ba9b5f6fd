#pragma once

#include "Engine/Core/Callback.h"

#include <string_view>

namespace App::LikeList
{

/// The one message box for a refused like, of the like list and of another player's profile.
struct LikeConst
{
    struct LocalizeKey
    {
        static constexpr const char* ErrorTitle = "FRIEND_FOLLOW_REQUEST_ERROR_MODAL_TITLE";
        static constexpr const char* ErrorMax = "LIKE_SEND_REQUEST_ERROR_MODAL_MAX";
        static constexpr const char* ErrorNoUser = "LIKE_SEND_REQUEST_ERROR_MODAL_NO_USER";
        static constexpr const char* ErrorOther = "LIKE_SEND_REQUEST_ERROR_MODAL_OTHER";
    };

    /// "0325" the day's maximum, "0331" nobody left to like, anything else the general text.
    static const char* ErrorMessageKey(std::string_view status);
    /// From the container's message box; `closeEndAction` runs once it has closed.
    static void ShowLikeSendErrorModal(std::string_view status, Action closeEndAction = {});
};

}
