#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Gacha.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Gacha/GachaDisposeClass.h"
#include "App/GachaTop/GachaTopDataClass.h"

#include <optional>

namespace Vestra::CommonUI
{
class LanguageManager;
}

namespace App::GachaItemList
{

enum class GachaKind
{
    Card = 0,
    Avatar = 1,
    Coin = 2,
    Special = 3,
};

/// One present of a gacha, as its line-up and rates show it.
struct GachaItemInfo
{
    static constexpr char Card[] = "card";
    static constexpr char Avatar[] = "avatar";
    static constexpr char Item[] = "item";

    bool IsNew = false;
    std::string PresentCd;
    std::string DetailMessage;
    /// In percent, as the server sends it.
    float Probability = 0;
    std::int64_t Rarity = 2;
    /// A card code, an avatar item code or an item's image file.
    std::string SpriteName;
    std::string PresentType;
    std::int64_t CharmValue = 0;
    bool IsSkill = false;
    bool HasStory = false;
    std::int64_t ItemCount = 1;
    std::optional<Api::CardMst::Card> CardInfo;
    std::optional<Api::AvatarMst::Avatar> AvatarInfo;
    std::optional<Api::ItemMst::Item> ItemInfo;
};

/// Everything the line-up and the rates dialog need of one gacha: its presents sorted into the normal draw and the
/// draws of rarity 4 and 5 or over, each into pickups and others; in the normal draw the items go apart.
struct GachaDetailDataClass
{
    struct LocalizeKey
    {
        static constexpr char NormalSubTitle[] = "GACHA_ITEM_LIST_NORMAL_SUB_TITLE";
        static constexpr char Over4SubTitle[] = "GACHA_ITEM_LIST_OVER4_SUB_TITLE";
        static constexpr char Over5SubTitle[] = "GACHA_ITEM_LIST_OVER5_SUB_TITLE";
        static constexpr char CoinSubTitle[] = "GACHA_ITEM_LIST_COIN_SUB_TITLE";
        static constexpr char NormalRule[] = "GACHA_ITEM_LIST_NORMAL_RULE";
        static constexpr char Over4Rule[] = "GACHA_ITEM_LIST_OVER4_RULE";
        static constexpr char Over5Rule[] = "GACHA_ITEM_LIST_OVER5_RULE";
    };

    explicit GachaDetailDataClass(Vestra::CommonUI::LanguageManager& language);

    std::string NormalSubTitle;
    std::string Over4SubTitle;
    std::string Over5SubTitle;
    std::string CoinSubTitle;
    std::string NormalRule;
    std::string Over4Rule;
    std::string Over5Rule;
    std::string GachaName;
    Api::GachaList::RarityProbabilityInfo RarityProbability;
    std::vector<GachaItemInfo> NormalItemList;
    std::vector<GachaItemInfo> NormalPickupItemList;
    std::vector<GachaItemInfo> Over4ItemList;
    std::vector<GachaItemInfo> Over4PickupItemList;
    std::vector<GachaItemInfo> Over5ItemList;
    std::vector<GachaItemInfo> Over5PickupItemList;
    std::vector<GachaItemInfo> ItemListForCoin;
    std::vector<GachaItemInfo> PickupItemListForCoin;
};

/// Turns the present codes of a gacha into line-up entries through the masters.
class GachaParamUtility : public Gacha::GachaDisposeClass
{
public:
    GachaParamUtility(const Api::PresentMst& presentMst, const Api::CardMst& cardMst, const Api::AvatarMst& avatarMst,
                      const Api::ItemMst& itemMst);

    /// None when the present, or the record that the kind asks for, is missing. Coin and special gachas take an item,
    /// else an avatar, else a card, and keep an unfilled entry when there is none.
    std::optional<GachaItemInfo> GetCardParam(const std::string& presentCode, GachaKind kind, bool isNew,
                                              std::int64_t timeStamp) const;
    GachaTop::CardInfoClass GetCardInfo(const Api::GachaList::PickupItemListInfo& itemData) const;

private:
    void SetupCardData(GachaItemInfo& info, const Api::CardMst::Card& card, std::int64_t timeStamp) const;
    void SetupAvatarData(GachaItemInfo& info, const Api::AvatarMst::Avatar& avatar) const;
    void SetupItemData(GachaItemInfo& info, const Api::ItemMst::Item& item,
                       const Api::PresentMst::Present& present) const;

    const Api::PresentMst& _presentMst;
    const Api::CardMst& _cardMst;
    const Api::AvatarMst& _avatarMst;
    const Api::ItemMst& _itemMst;
};

/// The masters that the line-up reads.
struct GachaDetailMasters
{
    const Api::PresentMst& presentMst;
    const Api::CardMst& cardMst;
    const Api::AvatarMst& avatarMst;
    const Api::ItemMst& itemMst;
};

GachaDetailDataClass GetDetailParam(const Api::GachaList::GachaListInfo& gacha, GachaKind kind,
                                    const GachaDetailMasters& masters, std::int64_t timeStamp,
                                    Vestra::CommonUI::LanguageManager& language);

/// The kind that a gacha's category shows on, or none for the categories that the line-up leaves out.
std::optional<GachaKind> KindOfCategory(std::string_view category);

}
