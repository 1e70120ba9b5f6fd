/*
 * Keeps the differences between the kinds of collect event in one constant table, so that callers
 * can read a row instead of switching on the type. The wordings are sets of string keys that the
 * rows refer to. KindOf finds the row of a type, and ToUnits turns a count of items into whole
 * units.
 */
#include "App/CollectEvent/CollectEventKinds.h"

#include "App/CollectEvent/CollectEventMypageController.h"

#include <algorithm>
#include <array>

namespace App::CollectEvent
{

namespace
{

using Page = CollectEventMypageController;
using Key = Page::LocalizeKey;

// Shared by the Normal and the Contribute row, so a change here shows in both.
constexpr CollectEventWording Plain{Key::TotalPlayUseCountLabel,
                                    Key::TotalPlayTouchCountValue,
                                    Key::ItemUseButtonMiddle,
                                    Key::NextBonus,
                                    Key::BottomText,
                                    Key::HelpModalTitle};
constexpr CollectEventWording Touching{Key::TotalPlayTouchCountLabel, Key::TotalPlayTouchCountValue,
                                       Key::TouchButtonMiddle,        Key::NextTouchBonus,
                                       Key::BottomTouchText,          Key::HelpModalTitle};
constexpr CollectEventWording Voting{Key::TotalPlayVoteCountLabel, Key::TotalPlayVoteCountValue,
                                     Key::VoteButtonMiddle,        Key::NextVoteBonus,
                                     Key::BottomVoteText,          Key::VoteHelpModalTitle};

// The columns: type, votes, uses in the play period only, keeps the event item, wording, help page, partner icon.
constexpr std::array Kinds{
    CollectEventKind{PlayEventType::Normal, false, false, true, Plain, "TUTORIAL_COLLECT_EVENT_URL",
                     Page::ChangePartnerImage},
    CollectEventKind{PlayEventType::Touch, false, false, false, Touching, "TUTORIAL_TOUCH_COLLECT_EVENT_URL",
                     Page::ChangePartnerImage},
    CollectEventKind{PlayEventType::Vote, true, true, true, Voting, "TUTORIAL_VOTE_COLLECT_EVENT_URL",
                     Page::VoteChangePartnerImage},
    CollectEventKind{PlayEventType::Contribute, true, false, true, Plain, "TUTORIAL_COLLECT_EVENT_CONTRIBUTE_URL",
                     nullptr},
};

}

// Searches the rows by type. The pointer leads into the constant table, so it stays valid while
// the program runs and must not be freed; callers have to handle null.
const CollectEventKind* KindOf(PlayEventType type)
{
    const auto* found = std::ranges::find(Kinds, type, &CollectEventKind::type);
    return found == Kinds.end() ? nullptr : found;
}

int ToUnits(int items, int useUnitCount)
{
    // Counts whole units: 7 items at 3 a unit give 2, and the item left over is dropped. The test
    // for 0 comes first because dividing by it would be undefined.
    return useUnitCount == 0 ? 0 : items / useUnitCount;
}

}
