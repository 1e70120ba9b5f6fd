/*
 * Answers the shop's questions from the data passed in and keeps no state: whether an epilogue can
 * be bought, what the confirmation says of its set item, and which bonus codes a purchase brought.
 * The description is put together from localized templates, one nested in another: the heading,
 * then the item's name with its values inside a list line, and around that line the count.
 */
#include "App/EpilogueShop/EpilogueShopRules.h"

#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::EpilogueShop::EpilogueShopRules
{

using ItemType = Common::Api::EventReward::ItemType;
using EventType = Common::Api::EventMst::ScenarioEvent::EventType;

/// The confirmation's keys for what a purchase holds.
struct Keys
{
    static constexpr char BracketsKey[] = "SCENARIO_EVENT_BUY_EPILOGUE_SET_CONTENTS_BRACKETS";
    static constexpr char ListKey[] = "SCENARIO_EVENT_BUY_EPILOGUE_SET_CONTENTS_LIST";
    static constexpr char ItemKey[] = "SCENARIO_EVENT_BUY_EPILOGUE_SET_CONTENTS_ITEM";
    static constexpr char CardKey[] = "SCENARIO_EVENT_BUY_EPILOGUE_SET_CONTENTS_CARD";
    static constexpr char AvatarKey[] = "SCENARIO_EVENT_BUY_EPILOGUE_SET_CONTENTS_AVATAR";
    static constexpr char LetterKey[] = "SCENARIO_EVENT_BUY_EPILOGUE_SET_CONTENTS_LETTER";
    static constexpr char StoryKey[] = "SCENARIO_EVENT_BUY_EPILOGUE_SET_CONTENTS_STORY";
    static constexpr char ItemNotFound[] = "SCENARIO_EVENT_BUY_EPILOGUE_SET_DETAIL_NOT_FOUND";
    static constexpr char NumValueWithItemName[] = "NUM_VALUE_WITH_ITEM_NAME";
    static constexpr char RarityCharm[] = "STORY_LIST_EPILOGUE_SELECT_RARITY_CHARM";
};

namespace
{

/// The heading's key for each type that has one; a title has none.
const char* HeadingKey(ItemType type)
{
    switch (type)
    {
    case ItemType::Item: return Keys::ItemKey;
    case ItemType::Card: return Keys::CardKey;
    case ItemType::Avatar: return Keys::AvatarKey;
    case ItemType::Letter: return Keys::LetterKey;
    case ItemType::SpecialStory: return Keys::StoryKey;
    // Null makes the caller leave the heading out.
    default: return nullptr;
    }
}

}

PurchaseStatusType PurchaseStatusOf(const EpilogueEntry& entry, const EventEpilogInfo& epilogues,
                                    const Common::Api::EventEpilogueGet& record)
{
    // The route's chara codes are gathered first, since the record is asked for one status over
    // all of them.
    if (entry.EventType == EventType::Group)
        return record.GetPurchaseStatuByEventCharaCdList(
            epilogues.GetEventCharaCdListByEventRouteCd(entry.EpilogueData.event_route_cd));
    const auto* chara = record.GetByEpilogItemCd(entry.EpilogueData.epilog_item_cd);
    return chara ? chara->purchase_status : PurchaseStatusType::CanNotBuy;
}

std::string SetContentsDescription(Vestra::CommonUI::LanguageManager& language, const EpilogueEntry& entry)
{
    // A missing thumbnail stands for a missing set item, so the name and type are not looked at.
    if (!entry.BonusThumbnail)
        return language.LocalizeText(Keys::ItemNotFound);
    std::string description;
    if (const char* heading = HeadingKey(entry.ItemType))
        description += language.Format(Keys::BracketsKey, language.LocalizeText(heading));
    std::string item = entry.ItemName;
    // Added to the name before the list template wraps it, so that rarity and charm stay within
    // the line.
    if (entry.ItemType == ItemType::Card || entry.ItemType == ItemType::Avatar)
        item += language.Format(Keys::RarityCharm, entry.Rarity, entry.Charm);
    const std::string line = language.Format(Keys::ListKey, item);
    // The finished line goes in as the item's name: with a count of 3 the template gets the line
    // and 3, with 0 the line stands alone.
    if (entry.ItemType == ItemType::Item && entry.ItemCount > 0)
        description += language.Format(Keys::NumValueWithItemName, line, entry.ItemCount);
    else
        description += line;
    return description;
}

std::vector<std::string> ReceivedBonusCodes(const Common::Api::ShopBuyItem& result)
{
    // The lists are not merged: with two scenario bonuses and one rookie bonus only the two
    // scenario codes come back, and with both lists empty the result is empty.
    const auto& bonuses =
        !result.scenario_event_bonus_list.empty() ? result.scenario_event_bonus_list : result.rookie_event_bonus_list;
    std::vector<std::string> codes;
    for (const auto& bonus : bonuses)
        codes.push_back(bonus.bonus_cd);
    return codes;
}

}
