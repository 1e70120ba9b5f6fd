#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Exchange.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Api/Response/Still.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Texture.h"

#include <map>
#include <optional>

namespace App::Exchange
{

/// The words of the exchange shop: limit periods and reward kinds, as the master and the filter spell them.
struct ExchangeConfig
{
    static constexpr char Monthly[] = "monthly";
    static constexpr char Weekly[] = "weekly";
    static constexpr char Dayly[] = "daily";
    static constexpr char Avatar[] = "avatar";
    static constexpr char Card[] = "card";
    static constexpr char Item[] = "item";
    static constexpr char Story[] = "story";
    static constexpr char Still[] = "still";
    static constexpr char Letter[] = "letter";

    enum class LimitType
    {
        Monthly,
        Weekly,
        Dayly,
    };

    static const std::map<LimitType, const char*> LimitTypeName;
};

using ExchangeLine = Api::ExchangeMst::ExchangeInfo::ExchangeItem;

/// What a line gives.
enum class RewardKind
{
    None,
    Item,
    Card,
    Avatar,
    Letter,
    Story,
    Still,
};

/// The filter's word of a kind; empty for none.
std::string_view RewardWord(RewardKind kind);

/// The master tables that name and picture what the exchanges give, read once a visit.
struct RewardMasters
{
    static RewardMasters Read(const ApiRequestManager& api);

    Api::PresentMst present;
    Api::ItemMst item;
    Api::CardMst card;
    Api::AvatarMst avatar;
    Api::LetterMst letter;
    Api::StorySpecialMst storySpecial;
    Api::StillMst still;
};

/// One line's reward as a cell shows it.
struct Reward
{
    RewardKind kind = RewardKind::None;
    std::string name;
    /// Of an item only.
    std::string description;
    /// The present behind an item, card or avatar; null for the others.
    const Api::PresentMst::Present* present = nullptr;
    /// Whether the record of the reward was found: a story or still without one still counts as a line.
    bool isFound = false;
};

/// The kind of a line, decided by its first reward code.
RewardKind RewardKindOf(const ExchangeLine& line, const Api::PresentMst& presents);

/// With `decorated`, an item's name carries its count and a card's or avatar's its rarity, as the list shows them.
Reward RewardOf(const ExchangeLine& line, const RewardMasters& masters, bool decorated);

/// Where a reward's thumbnail is: its kind says the package, the name is the picture's within it.
struct RewardPicture
{
    RewardKind kind = RewardKind::None;
    std::string name;
};

RewardPicture PictureOf(const Reward& reward, const ExchangeLine& line, const RewardMasters& masters);

/// Ends without a picture when there is none.
Routine LoadRewardThumbnail(RewardPicture picture, std::function<void(TexturePtr)> target);

}
