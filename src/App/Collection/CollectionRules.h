#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Api/Response/UserBadge.h"

// What the collection's menus show, worked out from the masters and the badge counts.
namespace App::Collection::CollectionRules
{

/// The characters that have a cell of their own, by `sort_order`; ties keep master order.
std::vector<Common::Api::CharaMst::Chara> MainCharacters(const Common::Api::CharaMst& charaMst);

/// Whether a character's cell (or the common cell, for the common code) shows the new mark.
bool HasNewMark(const Common::Api::CharaMst& charaMst, const Common::Api::UserCollectionBadge& badge,
                std::string_view charaCd);

/// Whether a gallery of that character lists what belongs to `itemCharaCd`: the common entry has every character of
/// the master that is not a main one.
bool BelongsTo(const Common::Api::CharaMst& charaMst, std::string_view charaCd, std::string_view itemCharaCd);

/// What a gallery offers at that time, by `order_no`; ties keep master order.
template <class Item>
std::vector<Item> Offered(const std::vector<Item>& items, const Common::Api::CharaMst& charaMst,
                          std::string_view charaCd, std::int64_t now, auto isInPeriod)
{
    std::vector<Item> offered;
    for (const Item& item : items)
        if (isInPeriod(item, now) && BelongsTo(charaMst, charaCd, item.chara_cd))
            offered.push_back(item);
    std::ranges::stable_sort(offered, {}, &Item::order_no);
    return offered;
}

/// The counts of the menu's entries.
struct MenuBadges
{
    int story = 0;
    int still = 0;
    int card = 0;
    int letter = 0;
    int commu = 0;
    int title = 0;
};

MenuBadges MenuBadgesOf(const Common::Api::CharaMst& charaMst, const Common::Api::UserCollectionBadge& badge,
                        std::string_view charaCd);

/// The menu's way into a story list.
struct Strategy
{
    /// The character's own story has begun.
    bool isServiced = false;
    bool isInteractable = false;
    /// Whose story list it opens.
    std::string charaCd;
};

Strategy StrategyOf(const Common::Api::CharaMst& charaMst, const std::vector<std::string>& selectedCharaCdList,
                    const Common::Api::StoryStatus& storyStatus, std::string_view charaCd, std::int64_t now);

}
