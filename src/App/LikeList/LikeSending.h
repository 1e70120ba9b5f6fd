#pragma once

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Texture.h"

#include <memory>

namespace App::LikeList
{

/// What the like list and another player's profile share around a like: the gold picture of its toast, the sound,
/// the refusal message, the toast and the collect event's item banner.
struct LikeSending
{
    enum class Outcome
    {
        Sent,
        /// Refused with a handled code: its message shows, and input comes back when it has closed.
        Refused,
        /// Any other failure, which the screen answers.
        Failed
    };

    /// Into `into`; left empty when the item package lacks the picture.
    static Routine LoadGoldThumbnail(std::shared_ptr<TexturePtr> into);
    /// Played as the like is sent.
    static void PlaySendSe();
    /// Reads a like request that has come back; a refusal shows its message.
    static Outcome Settle(const Common::Api::AbstractApiRequestBase& request);
    /// The toast of the like just sent, with the gold picture when it earned gold.
    static void LaunchLikeModeless(TexturePtr goldThumbnail);
    /// While a collect event runs, its item banner for likes.
    static Routine LaunchEventBanner();
};

}
