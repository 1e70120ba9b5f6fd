/*
 * Turns a level's bonus into something the room can show and hand over. FindReward follows the
 * bonus's code into the matching master and copies what it finds into a CommuReward, which then
 * stands without pointers into the masters. The functions after it answer separate questions about
 * the same bonus: whether the list shows it at all, which state its row is in, and where the first
 * uncollected one stands. The current time is passed in, so an answer can change between two
 * calls.
 */
#include "App/Commu/CommuReward.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Commu
{

namespace
{

using namespace Common::ResourceDataRequest;
using Category = CommuReward::Category;

constexpr char StoryThumbnail[] = "/thumbnail/story_001";
constexpr char LetterThumbnail[] = "/thumbnail/letter_001";

constexpr char PresentDescription[] = "COMMU_ROOM_BONUS_GET_POPUP_DESCRIPTION_1";
constexpr char CollectionDescription[] = "COMMU_ROOM_BONUS_GET_POPUP_DESCRIPTION_2";
constexpr char PovStoryDescription[] = "COMMU_ROOM_BONUS_GET_POPUP_DESCRIPTION_3";

std::string NameWithRarity(const std::string& name, int rarity)
{
    return Resolve<LanguageManager>().Format("COMMU_ROOM_BONUS_GET_POPUP_NAME_WITH_RARITY", name,
                                             ParameterConst::GetRarityMarkNum(rarity));
}

// The count becomes part of the name here, so the popup needs no field of its own for it. The
// thumbnail package is left at its default, TextureItem, which is where the path points.
CommuReward ItemReward(const Api::ItemMst::Item& item, std::int64_t count)
{
    return {.category = Category::Item,
            .code = item.item_cd,
            .name = Resolve<LanguageManager>().Format("NUM_VALUE_WITH_ITEM_NAME", item.item_name, count),
            .descriptionKey = PresentDescription,
            .thumbnailPath = PackageTextureItem::GetThumbnailPath(item.image_filename)};
}

CommuReward CardReward(const Api::CardMst::Card& card)
{
    return {.category = Category::Card,
            .code = card.card_cd,
            .name = NameWithRarity(card.name, card.rarity),
            .descriptionKey = PresentDescription,
            .thumbnailPackage = Package::TextureCard,
            .thumbnailPath = PackageTextureCard::GetThumbnailPath(card.card_cd)};
}

CommuReward AvatarReward(const Api::AvatarMst::Avatar& avatar)
{
    return {.category = Category::Avatar,
            .code = avatar.avatar_item_cd,
            .name = NameWithRarity(avatar.item_name, avatar.rarity),
            .descriptionKey = PresentDescription,
            .thumbnailPackage = Package::TextureAvatar,
            .thumbnailPath = PackageTextureAvatar::GetThumbnailPath(avatar.avatar_item_cd)};
}

// Letters share one fixed picture from the item package; nothing of the single letter goes into
// the path.
CommuReward LetterReward(const Api::LetterMst::Letter& letter)
{
    return {.category = Category::Letter,
            .code = letter.cd,
            .name = letter.title,
            .descriptionKey = CollectionDescription,
            .thumbnailPath = PackageTextureItem::GetThumbnailPath(LetterThumbnail)};
}

// Only a HIS story can be held back by the character's release; any other story keeps isNotRelease
// false. A type that is neither HIS nor COMMU leaves the description key empty, which the
// receiving code has to expect.
CommuReward StoryReward(const Api::StorySpecialMst::SpecialStory& story, bool isCharaReleased)
{
    using StoryType = Api::StorySpecialMst::StoryType;

    CommuReward reward{.category = Category::CommuStory,
                       .code = story.special_story_cd,
                       .thumbnailPath = PackageTextureItem::GetThumbnailPath(StoryThumbnail)};
    if (story.type == StoryType::HIS)
    {
        reward.category = Category::PovStory;
        reward.descriptionKey = PovStoryDescription;
        reward.isNotRelease = !isCharaReleased;
    }
    else if (story.type == StoryType::COMMU)
        reward.descriptionKey = CollectionDescription;
    // The title of an unreleased story is withheld, so the name stays empty for it.
    if (!reward.isNotRelease)
        reward.name = story.title;
    return reward;
}

// Gives nothing both for a type other than these three and for a code that its master does not
// know.
std::optional<CommuReward> PresentReward(const Api::PresentMst::Present& present, const CommuRoomMasters& masters)
{
    using TypeCode = Api::PresentMst::Present::TypeCode;

    if (present.type == TypeCode::Item)
    {
        if (const auto* item = masters.item.GetByItemCd(present.item_cd))
            return ItemReward(*item, present.item_count);
    }
    else if (present.type == TypeCode::Card)
    {
        if (const auto* card = masters.card.GetByCardCd(present.card_cd))
            return CardReward(*card);
    }
    else if (present.type == TypeCode::Avatar)
    {
        if (const auto* avatar = masters.avatar.GetByAvatarItemCd(present.avatar_item_cd))
            return AvatarReward(*avatar);
    }
    return std::nullopt;
}

}

CommuRoomMasters CommuRoomMasters::Read(const ApiRequestManager& api)
{
    // Designated initialisers have to follow the order in which the struct declares its members,
    // so a new master goes in the same place in both.
    return {.commu = api.Get<Api::CommuMst>(),
            .card = api.Get<Api::CardMst>(),
            .avatar = api.Get<Api::AvatarMst>(),
            .item = api.Get<Api::ItemMst>(),
            .letter = api.Get<Api::LetterMst>(),
            .storySpecial = api.Get<Api::StorySpecialMst>(),
            .voice = api.Get<Api::VoiceMst>(),
            .present = api.Get<Api::PresentMst>(),
            .chara = api.Get<Api::CharaMst>()};
}

// The first code that is filled in decides, in the order present, letter, story. There is no
// falling through: a bonus with a present code that the master lacks gives nothing, even if its
// letter code is filled in as well.
std::optional<CommuReward> FindReward(const Api::CommuMst::Bonus& bonus, const CommuRoomMasters& masters,
                                      const std::string& charaCd, std::int64_t now)
{
    if (!bonus.present_item_cd.empty())
    {
        if (const auto* present = masters.present.GetByPresentItemCd(bonus.present_item_cd))
            return PresentReward(*present, masters);
    }
    else if (!bonus.letter_cd.empty())
    {
        if (const auto* letter = masters.letter.GetByLetterCd(bonus.letter_cd))
            return LetterReward(*letter);
    }
    else if (!bonus.special_story_cd.empty())
    {
        if (const auto* story = masters.storySpecial.GetBySpecialStoryCd(bonus.special_story_cd))
            return StoryReward(*story, masters.chara.IsStoryRelease(charaCd, now));
    }
    return std::nullopt;
}

bool IsListed(const Api::CommuMst::Bonus& bonus, const Api::CommuMst::Chara& chara, std::int64_t now)
{
    // With a usual cap of 10, a level 10 bonus is listed at once, while one for level 12 depends
    // on whether its limit break applies at this time.
    return bonus.level <= chara.default_max_level || chara.IsLimitbreakByLevel(bonus.level, now);
}

CommuRoomRewardCellItem::Type TypeOf(const Api::CommuMst::Bonus& bonus, const Api::CommuCharaStatus& status)
{
    using enum CommuRoomRewardCellItem::Type;

    // The status has an entry only for bonuses within reach, so a missing entry means that the
    // level has not been attained, and the flag of an existing one tells collected from waiting.
    const auto* reached = status.GetBonusByBonusCd(bonus.bonus_item_cd);
    if (!reached)
        return CannotReceive;
    return reached->ReceiveFlg() ? Received : CanReceive;
}

int FirstWaitingIndex(const Api::CommuMst::Chara& chara, const Api::CommuCharaStatus& status)
{
    // The order searched is that of the status list, while the result is a place in the master's
    // list, so the code found here has to be looked up once more.
    const auto waiting = std::ranges::find_if_not(status.bonus_list, &Api::CommuCharaStatus::Bonus::ReceiveFlg);
    if (waiting == status.bonus_list.end())
        return 0;
    const auto* bonus = chara.GetBonusByBonusCd(waiting->commu_chara_bonus_cd);
    // The lookup returns a pointer into bonus_list, whose elements lie side by side, so
    // subtracting the start gives the index: a pointer to the fifth element gives 4.
    return bonus ? static_cast<int>(bonus - chara.bonus_list.data()) : -1;
}

}
