#include "App/CollectEvent/CollectEventKinds.h"

#include <algorithm>
#include <array>

namespace App::CollectEvent
{

namespace
{

constexpr char ChangePartnerImage[] = "collect_icon_choicecharacter";
constexpr char VoteChangePartnerImage[] = "election_icon_choicecharacter";

constexpr std::array Kinds{
    CollectEventKind{.type = PlayEventType::Normal,
                     .hasVotes = false,
                     .usesInPlayPeriodOnly = false,
                     .keepsEventItem = true,
                     .totalCountLabel = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_USE_COUNT_LABEL",
                     .totalCountValue = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_TOUCH_COUNT_VALUE",
                     .useButtonMiddle = "COLLECT_EVENT_MYPAGE_USE_BUTTON_MIDDLE",
                     .nextBonus = "COLLECT_EVENT_MYPAGE_NEXT_BONUS",
                     .firstPresentBottom = "COLLECT_EVENT_FIRST_PRESENT_MODAL_BOTTOM_TEXT",
                     .helpTitle = "COLLECT_EVENT_MYPAGE_HELP_MODAL_TITLE",
                     .helpPage = "TUTORIAL_COLLECT_EVENT_URL",
                     .partnerIcon = ChangePartnerImage},
    CollectEventKind{.type = PlayEventType::Touch,
                     .hasVotes = false,
                     .usesInPlayPeriodOnly = false,
                     .keepsEventItem = false,
                     .totalCountLabel = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_TOUCH_COUNT_LABEL",
                     .totalCountValue = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_TOUCH_COUNT_VALUE",
                     .useButtonMiddle = "COLLECT_EVENT_MYPAGE_TOUCH_BUTTON_MIDDLE",
                     .nextBonus = "COLLECT_EVENT_MYPAGE_NEXT_TOUCH_BONUS",
                     .firstPresentBottom = "COLLECT_EVENT_FIRST_PRESENT_MODAL_BOTTOM_TOUCH_TEXT",
                     .helpTitle = "COLLECT_EVENT_MYPAGE_HELP_MODAL_TITLE",
                     .helpPage = "TUTORIAL_TOUCH_COLLECT_EVENT_URL",
                     .partnerIcon = ChangePartnerImage},
    CollectEventKind{.type = PlayEventType::Vote,
                     .hasVotes = true,
                     .usesInPlayPeriodOnly = true,
                     .keepsEventItem = true,
                     .totalCountLabel = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_VOTE_COUNT_LABEL",
                     .totalCountValue = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_VOTE_COUNT_VALUE",
                     .useButtonMiddle = "COLLECT_EVENT_MYPAGE_VOTE_BUTTON_MIDDLE",
                     .nextBonus = "COLLECT_EVENT_MYPAGE_NEXT_VOTE_BONUS",
                     .firstPresentBottom = "COLLECT_EVENT_FIRST_PRESENT_MODAL_BOTTOM_VOTE_TEXT",
                     .helpTitle = "COLLECT_EVENT_MYPAGE_VOTE_HELP_MODAL_TITLE",
                     .helpPage = "TUTORIAL_VOTE_COLLECT_EVENT_URL",
                     .partnerIcon = VoteChangePartnerImage},
    CollectEventKind{.type = PlayEventType::Contribute,
                     .hasVotes = true,
                     .usesInPlayPeriodOnly = false,
                     .keepsEventItem = true,
                     .totalCountLabel = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_USE_COUNT_LABEL",
                     .totalCountValue = "COLLECT_EVENT_MYPAGE_TOTAL_PLAY_TOUCH_COUNT_VALUE",
                     .useButtonMiddle = "COLLECT_EVENT_MYPAGE_USE_BUTTON_MIDDLE",
                     .nextBonus = "COLLECT_EVENT_MYPAGE_NEXT_BONUS",
                     .firstPresentBottom = "COLLECT_EVENT_FIRST_PRESENT_MODAL_BOTTOM_TEXT",
                     .helpTitle = "COLLECT_EVENT_MYPAGE_HELP_MODAL_TITLE",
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
