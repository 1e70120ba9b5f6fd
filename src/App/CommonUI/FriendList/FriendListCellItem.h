#pragma once

#include "App/Common/Api/Response/Friend.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/ProfileWidgets/SetTitleFrame.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"

#include <map>
#include <optional>

namespace Engine
{
class Graphic;
}

namespace Vestra::Avatar::Util
{
class ThumbnailLoader;
}

namespace App::Common::Manager
{
class PackageLoadImageCacheManager;
}

namespace App::CommonUI
{
class ClearAwardIcon;
class FollowStatusIcon;
class SwitchToggle;
}

namespace App::CommonUI::Cards
{
class CardThumbnail;
}

namespace App::CommonUI::FriendList
{

/// One player row of every player list: the follow and follower lists, the blacklist, the search, the follow offer and
/// the support-card rental. The owning scene wires its buttons and sends the requests. A scene that shows rows binds a
/// `ThumbnailLoader` (a component of its layout) for their avatars. A row of a list that recycles its rows is set up
/// again for each player that it comes to show.
class FriendListCellItem : public Component
{
public:
    enum class Type
    {
        List,
        FollowerList,
        Blacklist,
        CardRentalList
    };

    static constexpr int IntroductionLimit = 30;
    static constexpr int TitleFrameCount = 2;

    static constexpr Color ActiveColor = Color::White();
    /// Invisible, but keeping its place.
    static constexpr Color InactiveColor{1, 1, 1, 0};

    /// The row template of a list of that type.
    static Node Make(Type type);
    /// The row of a list with buttons of its own in place of the follow buttons, and a line of its own under the
    /// introduction; it shows neither charm nor follow status. Fill it as a `List` row.
    static Node MakeCustom(Node note, Node controls);
    /// The introduction as a row shows it: at most 30 UTF-16 units, else 29 and the suffix, never half a character.
    static std::string ShortIntroduction(const std::string& introduction, const std::string& suffix);

    void Setup(const Common::Api::OtherUserStatus& info, Type type, const Common::Api::TitleMst* titleMst);
    void Setup(const Common::Api::FriendStatus& info, const Common::Api::TitleMst* titleMst);
    /// The follow offer's row, from pictures that the caller holds.
    void Setup(const Common::Api::FriendStatus& info, TexturePtr avatarTexture, TexturePtr partnerTexture);
    void ChangeDisableCellColor(bool isDisable);

    /// Sets the follow flag of the row's record, and its buttons and status icon to match.
    void ApplyFollowFlg(bool isFollow);
    /// Sets the follower flag of the row's record, and its status icon to match.
    void ApplyFollowerFlg(bool isFollower);
    /// Of whichever record the row holds, or empty.
    std::string FriendSearchCode() const;

    const std::optional<Common::Api::OtherUserStatus>& FriendInfo() const { return friendInfo; }
    const std::optional<Common::Api::FriendStatus>& FriendStatus() const { return friendStatus; }

    std::vector<Ref<Graphic>> graphicSerializeList;
    /// The follow group first, then the blacklist group.
    Ref<SwitchToggle> typeSwitchToggle;
    Ref<RawImage> avatarImage;
    Ref<CommonButton> avatarImageButton;
    Ref<Cards::CardThumbnail> leaderCardThumbnail;
    Ref<CommonButton> leaderCardThumbnailButton;
    Ref<ClearAwardIcon> clearAwardIcon;
    Ref<CommonText> nickNameText;
    Ref<CommonText> profileText;
    Ref<CommonText> charmText;
    Ref<CommonText> lastLoginText;
    Ref<FollowStatusIcon> friendStatusIcon;
    Ref<SceneObject> listButtonParentObject;
    /// The follow button first, then the stop-following one.
    Ref<SwitchToggle> listSwitchToggle;
    Ref<CommonButton> requestButton;
    Ref<CommonButton> cancelButton;
    Ref<CommonButton> followerCancelButton;
    Ref<SceneObject> blacklistButtonParentObject;
    Ref<CommonButton> blackListDeleteButton;
    Ref<CommonButton> selectCheckButton;
    /// Off, then on.
    Ref<SwitchToggle> selectCheckObject;
    Ref<CommonButton> usedFrameMaskButton;
    MaterialPtr disableMaterial = Material::Create(Shader::GreyOut);
    /// Position one first.
    std::vector<Ref<SetTitleFrame>> setTitleFrameList;

private:
    using TitleMap = std::map<int, std::string>;

    struct CommonFill
    {
        std::string name;
        std::optional<std::string> leaderCardCd;
        int leaderSynthesisCount = 0;
        std::string friendSearchCode;
        int clearCharaCount = 0;
        std::string introduction;
        std::int64_t charm = 0;
        std::int64_t lastLogin = 0;
        bool changeIllustFlg = false;
        const Common::Api::TitleMst* titleMst = nullptr;
        std::optional<TitleMap> titleMap;
    };

    static TitleMap TitleMapOf(const std::vector<Common::Api::OtherUserStatus::TitleInfo>& titles);
    void CommonSetup(const CommonFill& fill);
    void LoadLeaderCard(const std::string& cardCd, bool changeIllustFlg, int synthesisCount);
    void LoadAvatar(const std::string& friendSearchCode);
    void SetTitles(const Common::Api::TitleMst& titleMst, const TitleMap& titleMap);
    void ClearTitles();
    /// A picture asked for by an earlier fill of the row belongs to a player that it no longer shows.
    bool IsCurrent(int fill) const { return fill == fillCount; }
    void ShowFollowButtons(const Common::Api::BaseUserStatus& status);
    Common::Api::BaseUserStatus* HeldStatus();
    void ShowFollowStatus();

    Inject<LanguageManager> languageManager;
    Inject<Vestra::Avatar::Util::ThumbnailLoader> thumbnailLoader;
    Inject<Common::Manager::PackageLoadImageCacheManager> packageLoadImageCacheManager;
    std::optional<Common::Api::OtherUserStatus> friendInfo;
    std::optional<Common::Api::FriendStatus> friendStatus;
    int fillCount = 0;
};

}

namespace App
{
using CommonUI::FriendList::FriendListCellItem;
}
