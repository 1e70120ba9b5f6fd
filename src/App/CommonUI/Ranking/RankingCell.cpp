/*
 * Fills one ranking row from a record and loads its pictures asynchronously. SetUp is the entry
 * for the first fill and each refill: it stores the record, raises fillCount, writes the texts and
 * starts the loads. Each load's callback keeps the fillCount of its start and gives up if the row
 * has been refilled since. A tap on the profile goes to the screen's own handler if there is one,
 * else to OpenProfile.
 */
#include "App/CommonUI/Ranking/RankingCell.h"

#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/FriendProfile.h"
#include "App/Navigation/Profile.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"
#include "Vestra/User/UserConfig.h"

namespace App::CommonUI::Ranking
{

namespace
{

namespace Api = Common::Api;
using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageTextureTitle;

// A texture of zero width counts as no picture, just like a null one.
bool HasPicture(const TexturePtr& texture)
{
    return texture && texture->Width() > 0;
}

}

// Needs both the flag and the count: with illust_change_count at 3, a synthesisCount of 2 gives
// false and 3 gives true.
bool IsChangedArt(const Api::CardMst::Card& card, int synthesisCount)
{
    return card.IllustChangeFlg() && synthesisCount >= card.illust_change_count;
}

void OpenProfile(const RankingRowData& row)
{
    if (row.friendSearchCode == Vestra::User::UserConfig::GetFrinendSearchCode())
        Navigation::MyProfile::ChangeScene();
    else
        Navigation::FriendProfile::ChangeScene(row.friendSearchCode, std::nullopt, true);
}

void RankingCell::SetUp(const RankingRowData& record, const Api::CardMst* cardMst, const Api::TitleMst* titleMst)
{
    row = record;
    // Raised before any load starts, so that callbacks of the former fill fail IsCurrent: once 4
    // has become 5, a picture requested in fill 4 is dropped.
    ++fillCount;
    nickName->SetText(row.nickname);
    const RankMark mark = RankMarkOf(row.rank);
    crown->SetIndex(static_cast<int>(mark));
    // For other marks the old number stays in the text, unseen, as the switch then shows a
    // different entry.
    if (mark == RankMark::Other)
        rankingCount->SetText(std::to_string(row.rank));
    valueText->SetText(languageManager->Format("NUM_COMMA", row.value));
    if (introductionText)
        introductionText->SetText(FriendList::FriendListCellItem::ShortIntroduction(
            row.introduction, languageManager->LocalizeText(Common::Const::LocalizeKey::TextLimitSuffix)));
    // The button outlives the fill, so without this a tap would call OnProfile once for each time
    // the row was filled.
    profileButton->onClick.Clear();
    profileButton->onClick.Add(Bind(this, &RankingCell::OnProfile));
    if (clearAwardIcon)
        clearAwardIcon->SetClearCount(row.clearCharaCount);
    if (leaderCardThumbnail)
    {
        // Stays hidden until a usable picture arrives, so the former player's card is not seen
        // during the load or when there is no card to load.
        leaderCardThumbnail->Owner()->SetActive(false);
        if (cardMst)
            LoadLeaderCard(*cardMst);
    }
    LoadAvatar();
    // Without a title master the row draws no titles, nor their empty frames.
    for (const Ref<SetTitleFrame>& frame : setTitleFrameList)
        frame->Owner()->SetActive(titleMst != nullptr);
    if (titleMst)
        SetTitles(*titleMst);
}

void RankingCell::SetCountLabel(const std::string& text)
{
    // Unset in rows whose look has no count label; the call then does nothing.
    if (countLabel)
        countLabel->SetText(text);
}

void RankingCell::SetButtonInteractable(bool flg)
{
    profileButton->SetInteractable(flg);
    if (leaderCardThumbnailButton)
        leaderCardThumbnailButton->SetInteractable(flg);
}

void RankingCell::OnProfile()
{
    if (onProfile)
        onProfile(row);
    else
        OpenProfile(row);
}

void RankingCell::LoadLeaderCard(const Api::CardMst& cardMst)
{
    const Api::CardMst::Card* card = cardMst.GetByCardCd(row.leaderCard.card_cd);
    if (!card)
        return;
    const int synthesisCount = row.leaderCard.synthesis_count;
    packageLoadImageCacheManager->LoadTexture<PackageTextureCard>(
        Guard(this,
              [this, fill = fillCount, synthesisCount](TexturePtr texture) {
                  if (!IsCurrent(fill))
                      return;
                  // Has to be read before the texture is moved into the thumbnail, which leaves
                  // the pointer empty.
                  const bool isShown = HasPicture(texture);
                  leaderCardThumbnail->Set(std::move(texture), nullptr, {.synthesisCount = synthesisCount},
                                           {.noActiveSkillIcon = true, .noNewIcon = true, .noAwardIcon = true});
                  leaderCardThumbnail->Owner()->SetActive(isShown);
              }),
        PackageTextureCard::GetThumbnailPath(card->card_cd, IsChangedArt(*card, synthesisCount)));
}

void RankingCell::LoadAvatar()
{
    isAvatarLoaded = false;
    // The alpha of 0 hides the former player's picture, which is still set, until the new one
    // arrives.
    avatar->SetColor(InactiveColor);
    // The loader escapes the code into the address, and answers an empty one with its stand-in.
    thumbnailLoader->LoadTexture2DSimple(Common::Const::ThumbnailSmallUrlPath, row.friendSearchCode,
                                         Guard(this, [this, fill = fillCount](TexturePtr texture) {
                                             if (!IsCurrent(fill))
                                                 return;
                                             isAvatarLoaded = true;
                                             if (texture == thumbnailLoader->dummyTexture)
                                                 return;
                                             avatar->SetTexture(std::move(texture));
                                             // A null texture leaves the avatar transparent.
                                             if (avatar->GetTexture())
                                                 avatar->SetColor(ActiveColor);
                                         }));
}

void RankingCell::SetTitles(const Api::TitleMst& titleMst)
{
    // A refilled row keeps nothing of the player before.
    for (const Ref<SetTitleFrame>& frame : setTitleFrameList)
    {
        frame->Set(nullptr, {}, SetTitleFrame::SetIconType::None, false, false);
        frame->SetActiveColor();
    }
    for (const Api::RankingRow::TitleInfo& title : row.titles)
    {
        // The server's position may lie outside the row's frames.
        if (title.position < 1 || title.position > std::ssize(setTitleFrameList))
            continue;
        // Positions count from 1 and the list from 0, so position 2 takes index 1.
        const Ref<SetTitleFrame> frame = setTitleFrameList[static_cast<std::size_t>(title.position - 1)];
        // An empty or unknown code leaves the frame as the loop above cleared it.
        const Api::TitleMst::Title* record = title.title_cd.empty() ? nullptr : titleMst.GetByTitleCd(title.title_cd);
        if (!record)
            continue;
        // Lasts until the texture arrives. If a refill with titles comes first, the loop above
        // restores the active colour, as the outdated callback no longer will.
        frame->SetInactiveColor();
        packageLoadImageCacheManager->LoadTexture<PackageTextureTitle>(
            Guard(this,
                  [this, frame, fill = fillCount](TexturePtr texture) {
                      if (!IsCurrent(fill))
                          return;
                      frame->Set(HasPicture(texture) ? std::move(texture) : nullptr, {},
                                 SetTitleFrame::SetIconType::None, false, false);
                      frame->SetActiveColor();
                  }),
            PackageTextureTitle::GetImagePath(record->image_filename));
    }
}

}
