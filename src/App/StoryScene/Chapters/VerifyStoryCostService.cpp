/*
 * Decides how a story would be paid for by trying each means in a fixed order and returning the
 * first that covers the price; nothing is deducted here.
 */
#include "App/StoryScene/Chapters/VerifyStoryCostService.h"

namespace App::StoryScene::VerifyStoryCostService
{

Result VerifyForNormalStory(const Chapter::Need& cost, const StoryHoldings& holdings)
{
    if (holdings.freeTicket >= cost.ticket.count)
        return Result::FreeTicket;
    if (holdings.limitedTicket >= cost.ticket.count)
        return Result::LimitedTicket;
    if (holdings.ticket >= cost.ticket.count)
        return Result::Ticket;
    // With a price of 2, one free and one limited ticket are not added up, so gems are tried next.
    return holdings.point >= cost.ticket.point ? Result::Point : Result::NotEnough;
}

Result VerifyForPovStory(const Chapter& chapter, const Api::UserStoryList& userStoryList)
{
    // Tested before visibility, so a bought story still replays when the chapter's pov is not
    // visible.
    if (userStoryList.IsPurchased(chapter.sub))
        return Result::ReplayPov;
    if (!chapter.pov.Visible())
        return Result::NotEnoughPointForPov;
    if (userStoryList.key >= chapter.need.key.count)
        return Result::Key;
    return userStoryList.point >= chapter.need.key.RequiredPoint() ? Result::PointSubstitutionForKey
                                                                   : Result::NotEnoughPointForPov;
}

}
