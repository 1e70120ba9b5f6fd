#include "App/CollectEvent/CollectEventKinds.h"

#include "App/CollectEvent/CollectEventMypageController.h"

#include <algorithm>
#include <array>

namespace App::CollectEvent
{

namespace
{

using Key = CollectEventMypageController::LocalizeKey;

constexpr char ChangePartnerImage[] = "collect_icon_choicecharacter";
constexpr char VoteChangePartnerImage[] = "election_icon_choicecharacter";

constexpr std::array Kinds{
    CollectEventKind{.type = PlayEventType::Normal,
                     .hasVotes = false,
                     .usesInPlayPeriodOnly = false,
                     .keepsEventItem = true,
                     .totalCountLabel = Key::TotalPlayUseCountLabel,
                     .totalCountValue = Key::TotalPlayTouchCountValue,
                     .useButtonMiddle = Key::ItemUseButtonMiddle,
                     .nextBonus = Key::NextBonus,
                     .firstPresentBottom = Key::BottomText,
                     .helpTitle = Key::HelpModalTitle,
                     .helpPage = "TUTORIAL_COLLECT_EVENT_URL",
                     .partnerIcon = ChangePartnerImage},
    CollectEventKind{.type = PlayEventType::Touch,
                     .hasVotes = false,
                     .usesInPlayPeriodOnly = false,
                     .keepsEventItem = false,
                     .totalCountLabel = Key::TotalPlayTouchCountLabel,
                     .totalCountValue = Key::TotalPlayTouchCountValue,
                     .useButtonMiddle = Key::TouchButtonMiddle,
                     .nextBonus = Key::NextTouchBonus,
                     .firstPresentBottom = Key::BottomTouchText,
                     .helpTitle = Key::HelpModalTitle,
                     .helpPage = "TUTORIAL_TOUCH_COLLECT_EVENT_URL",
                     .partnerIcon = ChangePartnerImage},
    CollectEventKind{.type = PlayEventType::Vote,
                     .hasVotes = true,
                     .usesInPlayPeriodOnly = true,
                     .keepsEventItem = true,
                     .totalCountLabel = Key::TotalPlayVoteCountLabel,
                     .totalCountValue = Key::TotalPlayVoteCountValue,
                     .useButtonMiddle = Key::VoteButtonMiddle,
                     .nextBonus = Key::NextVoteBonus,
                     .firstPresentBottom = Key::BottomVoteText,
                     .helpTitle = Key::VoteHelpModalTitle,
                     .helpPage = "TUTORIAL_VOTE_COLLECT_EVENT_URL",
                     .partnerIcon = VoteChangePartnerImage},
    CollectEventKind{.type = PlayEventType::Contribute,
                     .hasVotes = true,
                     .usesInPlayPeriodOnly = false,
                     .keepsEventItem = true,
                     .totalCountLabel = Key::TotalPlayUseCountLabel,
                     .totalCountValue = Key::TotalPlayTouchCountValue,
                     .useButtonMiddle = Key::ItemUseButtonMiddle,
                     .nextBonus = Key::NextBonus,
                     .firstPresentBottom = Key::BottomText,
                     .helpTitle = Key::HelpModalTitle,
                     .helpPage = "TUTORIAL_COLLECT_EVENT_CONTRIBUTE_URL",
                     .partnerIcon = nullptr},
};

}

const CollectEventKind* KindOf(PlayEventType type)
{
    const auto* found = std::ranges::find(Kinds, type, &CollectEventKind::type);
    return found == Kinds.end() ? nullptr : found;
}

int ToUnits(int items, int useUnitCount)
{
    return useUnitCount == 0 ? 0 : items / useUnitCount;
}

}
