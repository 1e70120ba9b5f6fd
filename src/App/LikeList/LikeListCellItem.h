#pragma once

#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/ProfileWidgets/SetTitleFrame.h"
#include "Engine/Core/Component.h"

namespace App::CommonUI::FriendList
{
class FriendListCellItem;
}

namespace App::LikeList
{

/// One player of the like list: the player row with the day of the like and a button that likes them, labelled
/// with their likes.
class LikeListCellItem : public Component
{
public:
    enum class Type
    {
        Received,
        Send,
        MutualFollow
    };

    static Node Make();

    /// The like's date: the received one on a received row, the sent one on a sent row, none on a mutual row.
    static std::optional<std::int64_t> LikeDateOf(const Common::Api::LikeUserStatus& user, Type type);

    void Setup(const Common::Api::LikeUserStatus& user, Type type, const Common::Api::TitleMst* titleMst);

    // The parts of the player row.
    Ref<RawImage> AvatarImage() const;
    Ref<CommonButton> AvatarImageButton() const;
    /// The leader card's.
    Ref<CommonButton> PartnerImageButton() const;
    const std::vector<Ref<SetTitleFrame>>& SetTitleFrameList() const;

    /// Avatar, leader card, name, introduction, last login and titles.
    Ref<CommonUI::FriendList::FriendListCellItem> playerRow;
    Ref<CommonText> likeDateText;
    Ref<CommonButton> likeSendButton;
    Common::Api::LikeUserStatus userInfo;

private:
    Inject<LanguageManager> languageManager;
    Inject<ApiRequestManager> apiRequestManager;
};

}
