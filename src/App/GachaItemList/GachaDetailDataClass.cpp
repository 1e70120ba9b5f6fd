/*
 * Turns the server's description of a gacha into the lists that its line-up shows. GetDetailParam
 * walks the three rate lists; for each present, GachaParamUtility looks up the masters and fills
 * an entry, and Sort adds the probability and files the entry under pickups or others. Presents
 * that cannot be resolved are left out.
 */
#include "App/GachaItemList/GachaDetailDataClass.h"

#include "Vestra/CommonUI/Manager/LanguageManager.h"

#include <algorithm>

namespace App::GachaItemList
{

using Key = GachaDetailDataClass::LocalizeKey;

// The texts are looked up once, here, so an object built earlier keeps its old texts if the
// language changes.
GachaDetailDataClass::GachaDetailDataClass(Vestra::CommonUI::LanguageManager& language)
    : NormalSubTitle(language.LocalizeText(Key::NormalSubTitle)),
      Over4SubTitle(language.LocalizeText(Key::Over4SubTitle)),
      Over5SubTitle(language.LocalizeText(Key::Over5SubTitle)), CoinSubTitle(language.LocalizeText(Key::CoinSubTitle)),
      NormalRule(language.LocalizeText(Key::NormalRule)), Over4Rule(language.LocalizeText(Key::Over4Rule)),
      Over5Rule(language.LocalizeText(Key::Over5Rule))
{
}

// Keeps references only, so the four masters must outlive this object.
GachaParamUtility::GachaParamUtility(const Api::PresentMst& presentMst, const Api::CardMst& cardMst,
                                     const Api::AvatarMst& avatarMst, const Api::ItemMst& itemMst)
    : _presentMst(presentMst), _cardMst(cardMst), _avatarMst(avatarMst), _itemMst(itemMst)
{
}

std::optional<GachaItemInfo> GachaParamUtility::GetCardParam(const std::string& presentCode, GachaKind kind, bool isNew,
                                                             std::int64_t timeStamp) const
{
    GachaItemInfo info{.IsNew = isNew, .PresentCd = presentCode};
    const Api::PresentMst::Present* present = _presentMst.GetByPresentItemCd(presentCode);
    if (!present)
        return std::nullopt;
    // All three masters are asked with the same item code; a pointer is null where that master has
    // no such record, and the kind decides which of them counts.
    const Api::CardMst::Card* card = _cardMst.GetByItemCd(present->item_cd);
    const Api::AvatarMst::Avatar* avatar = _avatarMst.GetByItemCd(present->item_cd);
    const Api::ItemMst::Item* item = _itemMst.GetByItemCd(present->item_cd);
    switch (kind)
    {
    case GachaKind::Coin:
    case GachaKind::Special:
        // The first match wins. With no match the entry keeps its defaults, with just the code and
        // the new flag set, and is still returned.
        if (item)
            SetupItemData(info, *item, *present);
        else if (avatar)
            SetupAvatarData(info, *avatar);
        else if (card)
            SetupCardData(info, *card, timeStamp);
        break;
    case GachaKind::Avatar:
        if (!avatar)
            return std::nullopt;
        SetupAvatarData(info, *avatar);
        break;
    case GachaKind::Card:
        if (!card)
            return std::nullopt;
        SetupCardData(info, *card, timeStamp);
        break;
    }
    // The masters know no rates; Sort puts in the real value afterwards.
    info.Probability = 0;
    return info;
}

// Whether the skill counts as available depends on the given time, so the entry holds for that
// moment only. The card record is copied into the entry.
void GachaParamUtility::SetupCardData(GachaItemInfo& info, const Api::CardMst::Card& card, std::int64_t timeStamp) const
{
    info.Rarity = card.rarity;
    info.SpriteName = card.card_cd;
    info.CharmValue = card.parameter;
    info.DetailMessage = card.name;
    info.PresentType = GachaItemInfo::Card;
    info.IsSkill = card.IsAvailableSkill(timeStamp);
    info.HasStory = !card.card_story_list.empty();
    info.CardInfo = card;
}

// IsSkill and HasStory keep their default of false.
void GachaParamUtility::SetupAvatarData(GachaItemInfo& info, const Api::AvatarMst::Avatar& avatar) const
{
    info.Rarity = avatar.rarity;
    info.SpriteName = avatar.item_cd;
    info.CharmValue = avatar.charm_value;
    info.DetailMessage = avatar.item_name;
    info.AvatarInfo = avatar;
    info.PresentType = GachaItemInfo::Avatar;
}

// Sets no rarity or charm, so these stay at 2 and 0. The count comes from the present, not from
// the item.
void GachaParamUtility::SetupItemData(GachaItemInfo& info, const Api::ItemMst::Item& item,
                                      const Api::PresentMst::Present& present) const
{
    info.SpriteName = item.image_filename;
    info.DetailMessage = item.item_name;
    info.PresentType = GachaItemInfo::Item;
    info.ItemInfo = item;
    info.ItemCount = present.item_count;
}

// A missing present gives a default object; a present without a card gives one with only its code
// filled in.
GachaTop::CardInfoClass GachaParamUtility::GetCardInfo(const Api::GachaList::PickupItemListInfo& itemData) const
{
    GachaTop::CardInfoClass info;
    const Api::PresentMst::Present* present = _presentMst.GetByPresentItemCd(itemData.present_cd);
    if (!present)
        return info;
    info.PrecentCode = present->present_cd;
    if (const Api::CardMst::Card* card = _cardMst.GetByItemCd(present->item_cd))
    {
        info.Rarity = card->rarity;
        info.CharaCode = card->chara_cd;
        info.CardCode = card->card_cd;
        info.PickupInfo = card->name;
        info.PickupStatus = card->parameter;
    }
    return info;
}

namespace
{

// A present that is not in the gacha's list counts as not new.
bool IsNewInList(const Api::GachaList::GachaListInfo& gacha, const std::string& presentCd)
{
    const auto listed = std::ranges::find(gacha.present_list, presentCd, &Api::GachaList::PresentListInfo::present_cd);
    return listed != gacha.present_list.end() && listed->NewDispFlg();
}

bool IsPickup(const Api::GachaList::GachaListInfo& gacha, const std::string& presentCd)
{
    return std::ranges::find(gacha.pickup_item_list, presentCd, &Api::GachaList::PickupItemListInfo::present_cd) !=
           gacha.pickup_item_list.end();
}

// Refers to vectors owned by the detail object, so passing it by value copies no entries and
// pushes still reach the originals.
struct Lists
{
    std::vector<GachaItemInfo>& others;
    std::vector<GachaItemInfo>& pickups;
};

/// One rate list into its lists; with `items`, the entries that carry an item record go there instead.
void Sort(const Api::GachaList::GachaListInfo& gacha, const Api::GachaList::ProbabilityBaseInfo& rates, GachaKind kind,
          const GachaParamUtility& utility, std::int64_t timeStamp, Lists lists, std::optional<Lists> items = {})
{
    for (const Api::GachaList::ItemProbabilityListInfo& entry : rates.item_probability_list)
    {
        std::optional<GachaItemInfo> info =
            utility.GetCardParam(entry.present_cd, kind, IsNewInList(gacha, entry.present_cd), timeStamp);
        // Dropped without a trace, so the lists can be shorter than the rate list.
        if (!info)
            continue;
        info->Probability = entry.probability;
        // ItemInfo is set only by SetupItemData, which runs only for Coin and Special. For the
        // kinds Card and Avatar the separate item lists therefore stay empty.
        const Lists& into = items && info->ItemInfo ? *items : lists;
        (IsPickup(gacha, entry.present_cd) ? into.pickups : into.others).push_back(std::move(*info));
    }
}

}

GachaDetailDataClass GetDetailParam(const Api::GachaList::GachaListInfo& gacha, GachaKind kind,
                                    const GachaDetailMasters& masters, std::int64_t timeStamp,
                                    Vestra::CommonUI::LanguageManager& language)
{
    GachaDetailDataClass detail(language);
    detail.RarityProbability = gacha.rarity_probability;
    GachaParamUtility utility(masters.presentMst, masters.cardMst, masters.avatarMst, masters.itemMst);
    const Api::GachaList::RarityProbabilityInfo& rates = gacha.rarity_probability;
    // Only the normal draw passes separate lists for items. In the other two draws an item goes in
    // with the rest.
    Sort(gacha, rates.normal, kind, utility, timeStamp, {detail.NormalItemList, detail.NormalPickupItemList},
         Lists{detail.ItemListForCoin, detail.PickupItemListForCoin});
    Sort(gacha, rates.over4, kind, utility, timeStamp, {detail.Over4ItemList, detail.Over4PickupItemList});
    Sort(gacha, rates.over5, kind, utility, timeStamp, {detail.Over5ItemList, detail.Over5PickupItemList});
    detail.GachaName = gacha.gacha_name;
    // Comes after the last use of the utility; the entries hold their own copies of the records.
    utility.Dispose();
    return detail;
}

// Matches exact lower-case names, and "gold" stands for Coin. Special is never returned, so a
// caller that wants it must choose it itself.
std::optional<GachaKind> KindOfCategory(std::string_view category)
{
    if (category == "card")
        return GachaKind::Card;
    if (category == "avatar")
        return GachaKind::Avatar;
    if (category == "gold")
        return GachaKind::Coin;
    return std::nullopt;
}

}
