/*
 * Holds the player's timed gauges, two derived values, and the field lists through which a player
 * is read and written as a record. A gauge stores no running timer: it keeps a value and the
 * moment its current point began, and works out the rest from the time passed in. The lists name
 * nested structures before the ones that contain them, ending with the player.
 */
#include "sandbox/Player.h"

#include "Engine/Data/RecordFields.h"

namespace Sandbox
{

// Adds whole points only and moves `since` by just the time they took, so that a part-filled point
// isn't lost. With 180 seconds a point and 500 elapsed, it gains 2, moves `since` by 360 and
// leaves 140 towards the next.
void Gauge::Refill(Time now)
{
    // The second bound stops at `full`; it is negative when items pushed the value beyond, so such
    // a gauge neither gains nor loses here.
    const Time gained = std::min<Time>((now - since) / secondsPerPoint, full - value);
    if (gained <= 0)
        return;
    value += static_cast<int>(gained);
    since += gained * secondsPerPoint;
}

void Gauge::Spend(int points, Time now)
{
    // While the gauge is full `since` goes stale, so filling starts from now; otherwise the point
    // under way keeps its progress. The value must be current, so refill before spending.
    if (value >= full)
        since = now;
    value -= points;
}

Time Gauge::SecondsUntilFull(Time now) const
{
    // From `since`, not from now, as part of a point may have passed: 98 of 100 at 180 seconds a
    // point, 100 seconds in, gives 360 - 100 = 260.
    return value >= full ? 0 : since + Time(full - value) * secondsPerPoint - now;
}

std::string Player::SearchCode() const
{
    return std::to_string(100'200'300 + id);
}

Codes Player::HomeCards() const
{
    // The fallback is the lowest card code in the map's order, not the card obtained first, and it
    // isn't stored in `homeCards`.
    if (homeCards.empty() && !cards.empty())
        return {cards.begin()->first};
    return homeCards;
}

// `Refill` and `Spend` change only these two; the capacity and rate come from the initialisers in
// `Player`. A member left out of a list still compiles, so nothing here warns of a forgotten one.
BOOST_DESCRIBE_STRUCT(Gauge, (), (value, since))
BOOST_DESCRIBE_STRUCT(Message, (), (id, friendSearchCode, text, at, isMine))
BOOST_DESCRIBE_STRUCT(Social, (), (blacklist, lostFollowers, otherFollowers, messages, sentLikes, likesGiven, likedBy))
BOOST_DESCRIBE_STRUCT(Keepsake, (), (id, at, read))
BOOST_DESCRIBE_STRUCT(Card, (), (at, read, level, receivedLevels))
BOOST_DESCRIBE_STRUCT(Deck, (), (name, cards))
BOOST_DESCRIBE_STRUCT(Play, (),
                      (kind, at, addGold, afterGold, addPoints, afterPoints, afterStamina, consumedStamina,
                       bonusPresentCd))
BOOST_DESCRIBE_STRUCT(Avatar, (), (id, code, at, equipped, read, x, y, z, angle, reversed, hidden))
BOOST_DESCRIBE_STRUCT(Outfit, (), (id, no, name, charaCd, items))
BOOST_DESCRIBE_STRUCT(Present, (), (id, code, at, receivedAt, limit))
BOOST_DESCRIBE_STRUCT(ExchangeRecord, (), (exchangeCd, exchangeItemCd, at, count, from, to))
BOOST_DESCRIBE_STRUCT(Answer, (), (sceneCd, number))
BOOST_DESCRIBE_STRUCT(Reading, (),
                      (chapterCd, ticketNo, route, loveA, loveB, missionCd, missionPointsBase, payWithGems, finished,
                       answers))
BOOST_DESCRIBE_STRUCT(Story, (), (reading, clearCount, clearedRoutes, epilogueRoutes, readChapters, clearedMissions))
BOOST_DESCRIBE_STRUCT(Commu, (), (points, shownLevel, limitBreakCd, receivedBonuses))
BOOST_DESCRIBE_STRUCT(TouchProgress, (), (stageNo, touches, cleared))
BOOST_DESCRIBE_STRUCT(CollectGain, (), (text, at, count, from, to))
BOOST_DESCRIBE_STRUCT(EventStoryProgress, (),
                      (chapterNo, ticketNo, routeType, missionCd, clearedMissions, clearedEnds, favorability, ended))
BOOST_DESCRIBE_STRUCT(EventEntry, (),
                      (enteredAt, routeCd, points, feverCd, feverEnd, receivedBonuses, spent, touchRoutes, homeCharaCd,
                       shownCharaCd, votes, gains, stories, missionCleared))
BOOST_DESCRIBE_STRUCT(Account, (),
                      (identity, takeOverId, passwordSalt, passwordHash, signInService, signInId, signInEmail,
                       banReason))
BOOST_DESCRIBE_STRUCT(Player, (),
                      (id, account, createdAt, changedAt, lastStart, lastSerial, tutorialId, firstUses, heldDraw,
                       heldGachaCd, heldRedraws, nickname, birthday, introduction, partner, gold, freeGems, paidGems,
                       minigamePoints, stamina, partyStamina, freeTickets, closetSize, outfitSlots, outfits, newLikes,
                       receivedLikes, items, cards, homeCards, decks, mainDeck, avatars, initialOutfits, avatarCharaCd,
                       avatarThumbnail, avatarThumbnailSmall, presents, letters, stills, specialStories, titles,
                       setTitles, social, stories, commu, events, plays, follows, counts, exchanges, storyEventCd))

}

RECORD_READER(Sandbox::Player);
RECORD_WRITER(Sandbox::Player);
