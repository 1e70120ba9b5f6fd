/*
 * Fills one row of a player list from one of three kinds of source and later updates its follow
 * state. Each Setup turns its source into a CommonFill; CommonSetup writes the texts and starts
 * the picture loads, and the Setup then keeps a copy of the player's status for later changes.
 * Loads finish after the call, so each fill raises fillCount and the callbacks drop pictures meant
 * for an earlier fill. Many parts may be absent from a row and are tested before use.
 */
#include "App/CommonUI/FriendList/FriendListCellItem.h"

#include "App/Common/Const/Const.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Common/Utility/AppUnixTime.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Data/Unicode.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

#include <numeric>

namespace App::CommonUI::FriendList
{

namespace
{

namespace Api = Common::Api;
using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageTextureTitle;

// A texture of zero width counts as no picture, the same as a null one.
bool HasPicture(const TexturePtr& texture)
{
    return texture && texture->Width() > 0;
}

// The 64-bit start value makes the whole sum 64-bit, because accumulate takes its type from there.
// Cards of 1200, 800 and 500 give 2500, and an empty deck gives 0.
std::int64_t DeckCharm(const Api::FriendStatus& info)
{
    return std::accumulate(info.deck_card_info.begin(), info.deck_card_info.end(), std::int64_t{0},
                           [](std::int64_t sum, const auto& card) { return sum + card.parameter; });
}

void ShowEmptyTitle(SetTitleFrame& frame)
{
    frame.Set(nullptr, {}, SetTitleFrame::SetIconType::None, false, false);
    // The colour has to be set as well: SetTitles makes a frame inactive while it loads, and a
    // load dropped as outdated would otherwise leave it so.
    frame.SetActiveColor();
}

int LeaderSynthesisCount(const Api::FriendStatus& info)
{
    const auto* leader = info.GetLeaderCardInfo();
    return leader ? leader->synthesis_count : 0;
}

}

std::string FriendListCellItem::ShortIntroduction(const std::string& introduction, const std::string& suffix)
{
    // A text of exactly the limit stays whole. If the limit were 10, a text of 11 units would
    // become its first 9 and the suffix, which leaves one unit of room for the suffix.
    if (Unicode::Utf16Length(introduction) <= IntroductionLimit)
        return introduction;
    // A character beyond the basic plane that straddles the cut is dropped whole.
    return Unicode::Utf16Substring(introduction, 0, IntroductionLimit - 1) + suffix;
}

FriendListCellItem::TitleMap FriendListCellItem::TitleMapOf(const std::vector<Api::OtherUserStatus::TitleInfo>& titles)
{
    TitleMap map;
    // If two titles share a position, the later one in the list wins.
    for (const auto& title : titles)
        map[title.position] = title.title_cd;
    return map;
}

// Set-ups

void FriendListCellItem::Setup(const Api::OtherUserStatus& info, Type type, const Api::TitleMst* titleMst)
{
    const bool isRental = type == Type::CardRentalList;
    const auto& leader = info.leader_card_info;
    if (isRental && selectCheckButton)
        selectCheckButton->clicked.Add(Guard(this, [this] { selectCheckButton->SetIsSelected(true); }));

    // A rental row shows the leader card's own parameter as its charm. The other types add deck
    // and avatar points, so 3000 and 200 show as 3200; deck_p is widened first to keep the sum in
    // 64 bits.
    CommonSetup(
        {.name = info.nickname,
         .leaderCardCd = leader.card_cd,
         .leaderSynthesisCount = leader.synthesis_count,
         .friendSearchCode = info.friend_search_code,
         .clearCharaCount = info.clear_chara_count,
         .introduction = info.introduction,
         .charm = isRental ? static_cast<std::int32_t>(leader.parameter) : std::int64_t{info.deck_p} + info.avatar_p,
         .lastLogin = info.last_login,
         .changeIllustFlg = leader.ChangeIllustFlg(),
         .titleMst = titleMst,
         .titleMap = TitleMapOf(info.set_title_info)});
    // The copy is what ApplyFollowFlg and ApplyFollowerFlg change later, without a new fill.
    friendInfo = info;

    switch (type)
    {
    case Type::List:
    case Type::FollowerList: ShowFollowButtons(info); break;
    case Type::Blacklist:
        if (typeSwitchToggle)
            typeSwitchToggle->Select(blacklistButtonParentObject);
        if (friendStatusIcon)
            friendStatusIcon->Owner()->SetActive(false);
        break;
    case Type::CardRentalList: break;
    }
}

void FriendListCellItem::Setup(const Api::FriendStatus& info, const Api::TitleMst* titleMst)
{
    // A deck without a leader leaves the card's place empty.
    const auto* leader = info.GetLeaderCardInfo();
    CommonSetup({.name = info.nickname,
                 .leaderCardCd = leader ? std::optional(leader->card_cd) : std::nullopt,
                 .leaderSynthesisCount = LeaderSynthesisCount(info),
                 .friendSearchCode = info.friend_search_code,
                 .clearCharaCount = info.clear_chara_count,
                 .introduction = info.introduction,
                 .charm = DeckCharm(info),
                 .lastLogin = info.last_login,
                 .changeIllustFlg = leader && leader->ChangeIllustFlg(),
                 .titleMst = titleMst,
                 .titleMap = TitleMapOf(info.set_title_info)});
    friendStatus = info;
    ShowFollowButtons(info);
}

void FriendListCellItem::Setup(const Api::FriendStatus& info, TexturePtr avatarTexture, TexturePtr partnerTexture)
{
    // The leader card code and the search code are left out on purpose: CommonSetup then starts no
    // load for either picture, and the textures passed in are used instead.
    CommonSetup({.name = info.nickname,
                 .clearCharaCount = info.clear_chara_count,
                 .introduction = info.introduction,
                 .charm = DeckCharm(info),
                 .lastLogin = info.last_login});
    // This has to follow CommonSetup, which hides the card and sets the avatar to its inactive
    // colour.
    if (leaderCardThumbnail)
    {
        leaderCardThumbnail->Set(std::move(partnerTexture), nullptr, {.synthesisCount = LeaderSynthesisCount(info)});
        leaderCardThumbnail->Owner()->SetActive(true);
    }
    if (avatarImage)
    {
        avatarImage->SetTexture(std::move(avatarTexture));
        avatarImage->SetColor(ActiveColor);
    }
    friendStatus = info;
    ShowFollowButtons(info);
}

void FriendListCellItem::ChangeDisableCellColor(bool isDisable)
{
    for (const Ref<Graphic>& graphic : graphicSerializeList)
        if (graphic)
            graphic->SetMaterial(isDisable ? disableMaterial : nullptr);
}

// Gives the status that the last kind of Setup stored, or null before any fill. friendInfo comes
// first when both are present, and FriendSearchCode follows the same order.
Api::BaseUserStatus* FriendListCellItem::HeldStatus()
{
    if (friendInfo)
        return &*friendInfo;
    return friendStatus ? &*friendStatus : nullptr;
}

void FriendListCellItem::ShowFollowStatus()
{
    if (friendStatusIcon && HeldStatus())
        friendStatusIcon->SetStatus(HeldStatus()->PlayerFollowStatus());
}

void FriendListCellItem::ApplyFollowFlg(bool isFollow)
{
    // The held status changes first, because ShowFollowStatus reads the icon's state back from it.
    if (Api::BaseUserStatus* status = HeldStatus())
        status->SetFollowFlg(isFollow);
    // The row offers the opposite action: a followed player gets the cancel button, any other the
    // request button.
    if (listSwitchToggle)
        listSwitchToggle->Select(isFollow ? cancelButton->Owner() : requestButton->Owner());
    ShowFollowStatus();
}

void FriendListCellItem::ApplyFollowerFlg(bool isFollower)
{
    // Only the icon depends on this flag. The buttons follow the user's own follow flag, so they
    // stay as they are.
    if (Api::BaseUserStatus* status = HeldStatus())
        status->SetFollowerFlg(isFollower);
    ShowFollowStatus();
}

std::string FriendListCellItem::FriendSearchCode() const
{
    if (friendInfo)
        return friendInfo->friend_search_code;
    if (friendStatus)
        return friendStatus->friend_search_code;
    return {};
}

void FriendListCellItem::ShowFollowButtons(const Api::BaseUserStatus& status)
{
    if (typeSwitchToggle)
        typeSwitchToggle->Select(listButtonParentObject);
    if (listSwitchToggle)
        listSwitchToggle->Select(status.FollowFlg() ? cancelButton->Owner() : requestButton->Owner());
    if (friendStatusIcon)
    {
        // A blacklist fill switches the icon off, so a row that is used again has to switch it
        // back on.
        friendStatusIcon->Owner()->SetActive(true);
        friendStatusIcon->SetStatus(status.PlayerFollowStatus());
    }
}

// The common fill

void FriendListCellItem::CommonSetup(const CommonFill& fill)
{
    // A row filled again keeps nothing of the player before.
    if (++fillCount > 1)
        ClearTitles();
    if (leaderCardThumbnail)
    {
        // Hidden until its picture arrives, so a reused row does not show the former player's
        // card. With no card code it stays hidden.
        leaderCardThumbnail->Owner()->SetActive(false);
        if (fill.leaderCardCd && !fill.leaderCardCd->empty())
            LoadLeaderCard(*fill.leaderCardCd, fill.changeIllustFlg, fill.leaderSynthesisCount);
    }
    if (avatarImage)
    {
        // The avatar keeps this colour until a picture arrives, and for good if none does.
        avatarImage->SetColor(InactiveColor);
        if (!fill.friendSearchCode.empty())
            LoadAvatar(fill.friendSearchCode);
    }
    if (clearAwardIcon)
        clearAwardIcon->SetClearCount(fill.clearCharaCount);
    if (nickNameText)
        nickNameText->SetText(fill.name);
    if (profileText)
        profileText->SetText(ShortIntroduction(
            fill.introduction, languageManager->LocalizeText(Common::Const::LocalizeKey::TextLimitSuffix)));
    if (charmText)
        charmText->SetText(languageManager->Format("NUM_COMMA", fill.charm));
    if (lastLoginText)
        lastLoginText->SetText(Common::Utility::AppUnixTime::GetLastLoginTime(fill.lastLogin));
    // Titles need both the master and the map; without either, no frame is filled.
    if (fill.titleMst && fill.titleMap)
        SetTitles(*fill.titleMst, *fill.titleMap);
}

void FriendListCellItem::LoadLeaderCard(const std::string& cardCd, bool changeIllustFlg, int synthesisCount)
{
    // The callback captures the fill number of its own call. If a row is filled as number 3 and
    // again as number 4 before the first card arrives, the late callback still holds 3 and returns
    // without touching the row.
    packageLoadImageCacheManager->LoadTexture<PackageTextureCard>(
        Guard(this,
              [this, synthesisCount, fill = fillCount](TexturePtr texture) {
                  if (!IsCurrent(fill))
                      return;
                  // Worked out before the move below, after which texture can no longer be asked.
                  const bool isShown = HasPicture(texture);
                  leaderCardThumbnail->Set(std::move(texture), nullptr, {.synthesisCount = synthesisCount},
                                           {.noNewIcon = true, .noAwardIcon = true});
                  leaderCardThumbnail->Owner()->SetActive(isShown);
              }),
        PackageTextureCard::GetThumbnailPath(cardCd, changeIllustFlg));
}

void FriendListCellItem::LoadAvatar(const std::string& friendSearchCode)
{
    thumbnailLoader->LoadTexture2DSimple(Common::Const::ThumbnailSmallUrlPath, friendSearchCode,
                                         Guard(this, [this, fill = fillCount](TexturePtr texture) {
                                             // The loader's stand-in for a picture that could not be had is none.
                                             if (!IsCurrent(fill) || texture == thumbnailLoader->dummyTexture)
                                                 return;
                                             avatarImage->SetTexture(std::move(texture));
                                             // The image is asked again after the change, because
                                             // the loader may hand over a null texture; the colour
                                             // then stays inactive.
                                             if (avatarImage->GetTexture())
                                                 avatarImage->SetColor(ActiveColor);
                                         }));
}

void FriendListCellItem::SetTitles(const Api::TitleMst& titleMst, const TitleMap& titleMap)
{
    for (const auto& [position, titleCd] : titleMap)
    {
        // A position that the row has no frame for is left out.
        if (position < 1 || position > std::ssize(setTitleFrameList) || !setTitleFrameList[position - 1])
            continue;
        // Positions count from 1 and the list from 0, so position 3 uses entry 2. In a row with
        // three frames, positions 0 and 4 have been skipped above.
        const Ref<SetTitleFrame> frame = setTitleFrameList[position - 1];
        const Api::TitleMst::Title* title = titleCd.empty() ? nullptr : titleMst.GetByTitleCd(titleCd);
        if (!title)
        {
            // No title, or one that the master lacks: the empty placeholder.
            ShowEmptyTitle(*frame);
            continue;
        }
        // Inactive while the picture loads, so that the frame does not show a title that has not
        // arrived.
        frame->SetInactiveColor();
        // The callback captures the frame but not title, which points into the caller's master and
        // is only used now, for the image path.
        packageLoadImageCacheManager->LoadTexture<PackageTextureTitle>(
            Guard(this,
                  [this, frame, fill = fillCount](TexturePtr texture) {
                      if (!IsCurrent(fill))
                          return;
                      // A load without a usable picture gives the frame a null texture, the same
                      // as the empty placeholder, and the frame still becomes active.
                      frame->Set(HasPicture(texture) ? std::move(texture) : nullptr, {},
                                 SetTitleFrame::SetIconType::None, false, false);
                      frame->SetActiveColor();
                  }),
            PackageTextureTitle::GetImagePath(title->image_filename));
    }
}

// SetTitles only touches the positions in its map. Without this reset, a player with a title at
// position 1 alone would keep the former player's titles in the other frames.
void FriendListCellItem::ClearTitles()
{
    for (const Ref<SetTitleFrame>& frame : setTitleFrameList)
        if (frame)
            ShowEmptyTitle(*frame);
}

}
