#pragma once

#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Navigation/Collection.h"

// Which special stories the saved-stories screen lists on which tab, and how their cells stand.
namespace App::Collection::SavedStoryRules
{

using SpecialStory = Common::Api::StorySpecialMst::SpecialStory;
using TabType = Navigation::CollectionSavedStory::TabType;

bool IsInPeriod(const Common::Api::StorySpecialMst::BaseSpecialStory& story, std::int64_t now);

struct Lists
{
    /// By `order_no`.
    std::vector<SpecialStory> main;
    std::vector<SpecialStory> future;
    /// In master order.
    std::vector<SpecialStory> other;
};

/// The lists of a character and of its pair; without a pair the Future list is empty.
Lists BuildLists(const Common::Api::StorySpecialMst& storySpecialMst, std::string_view charaCd,
                 std::string_view futureCharaCd, std::int64_t now);

/// What a cell shows of one story: itself, or the owned sub-stories in period that it groups.
struct CellState
{
    bool hasSubStories = false;
    bool isOwned = false;
    /// Owned and not read; of a group, how many.
    int unreadCount = 0;
    std::int64_t openedAt = 0;
};

CellState StateOf(const SpecialStory& story, const Common::Api::StoryListSpecial& owned, std::int64_t now);

/// The tab asked for, else the first with something unread: Main, Future, Other; else Main.
TabType ChooseTab(int tabIndex, bool hasFutureTab, int mainUnread, int futureNew, int otherNew);

/// Main and Future filter by ownership; Other shows only what is owned.
bool IsShown(TabType tab, bool isAcquiredFilter, bool isInteractable);

}
