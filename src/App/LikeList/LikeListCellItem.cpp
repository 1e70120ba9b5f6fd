/*
 * Fills one row of the like list. The shared friend row shows the player, while this class adds
 * the date and the like button; the getters pass on parts of that inner row, so callers need not
 * know it.
 */
#include "App/LikeList/LikeListCellItem.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "Vestra/Utilities/UnixTime.h"

namespace App::LikeList
{

namespace UnixTime = Vestra::Utilities::UnixTime;

std::optional<std::int64_t> LikeListCellItem::LikeDateOf(const Api::LikeUserStatus& user, Type type)
{
    switch (type)
    {
    case Type::Received: return user.received_like;
    case Type::Send: return user.send_like;
    // Leaves the switch for the common return, so a mutual row has no date.
    case Type::MutualFollow: break;
    }
    return std::nullopt;
}

void LikeListCellItem::Setup(const Api::LikeUserStatus& user, Type type, const Api::TitleMst* titleMst)
{
    // The avatar, the leader card and the titles stay transparent until their pictures come, or for good.
    playerRow->Setup(user, FriendListCellItem::Type::List, titleMst);
    const auto date = LikeDateOf(user, type);
    // Set in both directions, so a repeated `Setup` can bring back a date hidden before.
    likeDateText->Owner()->SetActive(date.has_value());
    if (date)
        likeDateText->SetText(
            UnixTime::ToDateTimeNoWeekString(UnixTime::FromUnixTime(*date, apiRequestManager->TimeZoneOffset())));
    likeSendButton->SetText(languageManager->Format("NUM_COMMA", user.total_received_like_count));
    // A like already sent locks the button, which still shows the total.
    likeSendButton->SetInteractable(!user.SendLikeFlg());
    userInfo = user;
}

Ref<RawImage> LikeListCellItem::AvatarImage() const
{
    return playerRow->avatarImage;
}

Ref<CommonButton> LikeListCellItem::AvatarImageButton() const
{
    return playerRow->avatarImageButton;
}

Ref<CommonButton> LikeListCellItem::PartnerImageButton() const
{
    return playerRow->leaderCardThumbnailButton;
}

const std::vector<Ref<SetTitleFrame>>& LikeListCellItem::SetTitleFrameList() const
{
    return playerRow->setTitleFrameList;
}

}
