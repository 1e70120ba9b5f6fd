#pragma once

#include "App/Common/Api/Response/CollectMst.h"

namespace App::CollectEvent
{

using PlayEventType = Common::Api::CollectMst::CollectEvent::PlayEventType;

/// The string keys in which a kind of collect event speaks of its items.
struct CollectEventWording
{
    const char* totalCountLabel;
    const char* totalCountValue;
    const char* useButtonMiddle;
    const char* nextBonus;
    const char* firstPresentBottom;
    const char* helpTitle;
};

/// What sets the four kinds of collect event apart on their home page; one row a kind.
struct CollectEventKind
{
    PlayEventType type;
    /// Votes and contributions name a character: the character textures, the vote status and the choosing dialog.
    bool hasVotes;
    /// Items are spent while the event runs, or on until its ranking closes.
    bool usesInPlayPeriodOnly;
    /// The event item is handed to an item dialog of the home page; the touch game spends it in its own scene.
    bool keepsEventItem;
    CollectEventWording wording;
    const char* helpPage;
    /// The sprite of the partner-choice button; none leaves it as it is.
    const char* partnerIcon;
};

/// None for the kinds that the home page has no use for (`Election`, and any unknown one).
const CollectEventKind* KindOf(PlayEventType type);

/// A count of items in units of `useUnitCount` items: 0 for a unit of 0, and a plain division otherwise.
int ToUnits(int items, int useUnitCount);

}
