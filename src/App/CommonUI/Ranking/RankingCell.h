#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Title.h"
#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/ProfileWidgets/SetTitleFrame.h"
#include "App/CommonUI/Ranking/RankingRules.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

#include <functional>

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
class SwitchToggle;
}

namespace App::CommonUI::Cards
{
class CardThumbnail;
}

namespace App::CommonUI::Ranking
{

/// One player's row of any ranking: rank mark, name, figure, avatar, leader card and titles. Rows are refilled as the
/// pages turn, so a picture that arrives for a record that the row no longer shows is dropped. A scene that shows
/// rows binds a `ThumbnailLoader` for their avatars.
class RankingCell : public Component
{
public:
    static constexpr Color ActiveColor = Color::White();
    static constexpr Color InactiveColor{1, 1, 1, 0};
    static constexpr int TitleFrameCount = 2;

    /// What a row of that look has.
    struct Look
    {
        bool hasLeaderCard = true;
        bool hasCountLabel = false;
        bool hasIntroduction = false;
    };

    static Node Make(Look look);

    /// The masters may be null: without a title master no title is drawn, without a card master no leader card.
    void SetUp(const RankingRowData& row, const Common::Api::CardMst* cardMst, const Common::Api::TitleMst* titleMst);
    void SetCountLabel(const std::string& text);
    void SetButtonInteractable(bool flg);

    const RankingRowData& Row() const { return row; }
    bool IsAvatarLoaded() const { return isAvatarLoaded; }

    /// A tap on the profile or the avatar; the player's own row opens the own profile unless a screen says otherwise.
    std::function<void(const RankingRowData&)> onProfile;

    Ref<CommonText> nickName;
    /// None, first, second, third, other.
    Ref<SwitchToggle> crown;
    Ref<CommonText> rankingCount;
    Ref<CommonText> valueText;
    Ref<CommonText> countLabel;
    Ref<CommonText> introductionText;
    Ref<RawImage> avatar;
    Ref<CommonButton> profileButton;
    Ref<ClearAwardIcon> clearAwardIcon;
    Ref<Cards::CardThumbnail> leaderCardThumbnail;
    Ref<CommonButton> leaderCardThumbnailButton;
    /// Position one first.
    std::vector<Ref<SetTitleFrame>> setTitleFrameList;

private:
    void OnProfile();
    void LoadLeaderCard(const Common::Api::CardMst& cardMst);
    void LoadAvatar();
    void SetTitles(const Common::Api::TitleMst& titleMst);
    /// Whether a load started for the fill numbered `fill` may still write into the row.
    bool IsCurrent(int fill) const { return fill == fillCount; }

    Inject<LanguageManager> languageManager;
    Inject<Vestra::Avatar::Util::ThumbnailLoader> thumbnailLoader;
    Inject<Common::Manager::PackageLoadImageCacheManager> packageLoadImageCacheManager;
    RankingRowData row;
    bool isAvatarLoaded = false;
    int fillCount = 0;
};

/// Opens the player's own profile for the player's own row, else that player's.
void OpenProfile(const RankingRowData& row);

/// Whether the leader card shows its changed art.
bool IsChangedArt(const Common::Api::CardMst::Card& card, int synthesisCount);

}
