#pragma once

#include "sandbox/Row.h"

#include <map>

// Everything that the sandbox knows of a player. A new field also goes into the lists in Player.cpp.
namespace Sandbox
{

/// Unix seconds.
using Time = std::int64_t;
using Codes = std::vector<std::string>;

constexpr Time Day = 86400;
constexpr Time TimeZoneOffset = 8 * 3600;

/// The number of the local calendar day.
constexpr std::int64_t DayOf(Time time)
{
    return (time + TimeZoneOffset) / Day;
}

namespace Tutorial
{
constexpr int Start = 1;
constexpr int FirstChapterRead = 1000;
constexpr int PrologueEnd = 1099;
constexpr int PrologueSkipped = 1100;
constexpr int PartnerChosen = 1101;
constexpr int GachaEnd = 1102;
constexpr int DeckEnd = 1103;
constexpr int MinigameEnd = 1104;
constexpr int End = 9999;
}

/// Something that fills up again with time.
struct Gauge
{
    int full = 0;
    int secondsPerPoint = 1;
    int value = full; ///< Items may push it beyond `full`.
    Time since = 0;   ///< When the point that is now filling began.

    void Refill(Time now);
    void Spend(int points, Time now);
    Time SecondsUntilFull(Time now) const;
};

/// A message to or from another player.
struct Message
{
    std::int64_t id = 0;
    std::string friendSearchCode; ///< The other player's.
    std::string text;
    Time at = 0;
    bool isMine = false;
};

/// What the player keeps of the other players, beside whom they follow.
struct Social
{
    /// The players whom this one has blocked, and the followers who no longer follow.
    Codes blacklist;
    Codes lostFollowers;
    /// The first this many of the town's other players follow this one too, beside the neighbours who do from the
    /// start.
    int otherFollowers = 0;
    std::vector<Message> messages; ///< Both ways, oldest first; the latest `MostHistory`.
    /// When this player last liked each other player, and how often in all.
    std::map<std::string, Time> sentLikes;
    std::map<std::string, int> likesGiven;
    /// When each other player last liked this one.
    std::map<std::string, Time> likedBy;
};

/// A letter, still, special story or title in the collection.
struct Keepsake
{
    std::int64_t id = 0;
    Time at = 0;
    bool read = false;
};

struct Card
{
    Time at = 0;
    bool read = false;
    int level = 0;
    std::vector<int> receivedLevels;
};

struct Deck
{
    std::string name;
    Codes cards; ///< By position, "" where none sits.
};

/// One play of a mini-game, as its history shows it.
struct Play
{
    std::string kind; ///< "minigame", or the first word of the event's actions.
    Time at = 0;
    std::int64_t addGold = 0, afterGold = 0;
    std::int64_t addPoints = 0, afterPoints = 0; ///< The kind's own points.
    std::int64_t afterStamina = 0, consumedStamina = 0;
    std::string bonusPresentCd;
};

struct Avatar
{
    std::int64_t id = 0;
    std::string code;
    Time at = 0;
    bool equipped = false;
    bool read = false;
    // Where it stands in the room.
    std::int64_t x = 0, y = 0, z = 0, angle = 0;
    bool reversed = false;
    bool hidden = false;
};

/// A room kept in a slot of the saved outfits: what was worn and placed, and with whom.
struct Outfit
{
    std::int64_t id = 0;
    int no = 0;
    std::string name; ///< Empty for the slot's own name.
    std::string charaCd;
    std::vector<Avatar> items; ///< Empty while the slot holds no outfit.
};

struct Present
{
    std::int64_t id = 0;
    std::string code;
    Time at = 0;
    Time receivedAt = 0; ///< 0 while it is in the box.
    Time limit = 0;      ///< The last moment it can be received; 0 for none.
};

/// One exchange of coupons, as its history shows it.
struct ExchangeRecord
{
    std::string exchangeCd;
    std::string exchangeItemCd;
    Time at = 0;
    int count = 0;
    /// Coupons before and after.
    std::int64_t from = 0;
    std::int64_t to = 0;
};

struct Answer
{
    std::string sceneCd;
    int number = 0;
};

/// One reading of a character's main story, from its first chapter.
struct Reading
{
    std::string chapterCd; ///< Empty before the character was first chosen.
    int ticketNo = 1;
    std::string route;
    int loveA = 0;
    int loveB = 0;
    std::string missionCd;     ///< The story waits until it is cleared.
    int missionPointsBase = 0; ///< The mini-game points when a parameter mission began.
    bool payWithGems = false;
    bool finished = false;
    std::map<std::string, Answer> answers; ///< By ticket.
};

struct Story
{
    Reading reading;
    int clearCount = 0;
    Codes clearedRoutes;
    Codes epilogueRoutes; ///< Whose epilogue was read.
    Codes readChapters;
    std::map<std::string, std::string> clearedMissions; ///< "n" for normal, "p" for premium.
};

struct Commu
{
    int points = 0;
    int shownLevel = 1;
    std::string limitBreakCd;
    Codes receivedBonuses;
};

/// How far a player has come on one route of a collect event's touch game.
struct TouchProgress
{
    int stageNo = 1;
    int touches = 0; ///< In that stage.
    bool cleared = false;
};

/// Event items gained on one occasion.
struct CollectGain
{
    std::string text;
    Time at = 0;
    int count = 0;
    int from = 0; ///< The items gained before, and after.
    int to = 0;
};

/// One route's story in a story event.
struct EventStoryProgress
{
    int chapterNo = 0; ///< The chapter of the last ticket read; 0 before the first.
    int ticketNo = 1;  ///< The next ticket of that chapter, 1 again once it is read through.
    std::string routeType = "0";
    std::string missionCd; ///< The story waits until it is cleared.
    Codes clearedMissions;
    Codes clearedEnds;                       ///< Route types.
    std::map<std::string, int> favorability; ///< By event character.
    bool ended = false;
};

struct EventEntry
{
    Time enteredAt = 0;
    std::string routeCd;
    int points = 0;
    std::string feverCd;
    Time feverEnd = 0;
    Codes receivedBonuses;
    // A collect event's items are its points.
    int spent = 0;
    std::map<std::string, TouchProgress> touchRoutes;
    std::string homeCharaCd; ///< "999" for a random one, which `shownCharaCd` names.
    std::string shownCharaCd;
    std::map<std::string, int> votes;                  ///< Items given to each vote character.
    std::vector<CollectGain> gains;                    ///< The oldest first; the latest `MostHistory`.
    std::map<std::string, EventStoryProgress> stories; ///< By route.
    bool missionCleared = false;
};

struct Account
{
    std::string identity; ///< Of the device that holds the account.
    std::string takeOverId;
    std::string passwordSalt;
    std::string passwordHash;
    std::string signInService;
    std::string signInId;
    std::string signInEmail;
    std::string banReason; ///< Empty unless the account is suspended.
};

struct Player
{
    std::int64_t id = 0;
    Account account;
    Time createdAt = 0;
    Time changedAt = 0;
    Time lastStart = 0;
    std::int64_t lastSerial = 0;

    int tutorialId = Tutorial::Start;
    Codes firstUses;
    Codes heldDraw; ///< The presents of a draw that is still to be decided.
    std::string heldGachaCd = "gacha_2";
    int heldRedraws = 0; ///< Made since the held draw.
    std::string nickname;
    std::string birthday;
    std::string introduction;
    std::string partner = "1001";

    std::int64_t gold = 0;
    std::int64_t freeGems = 0;
    std::int64_t paidGems = 0;
    std::int64_t minigamePoints = 0;
    Gauge stamina{.full = 100, .secondsPerPoint = 180};
    Gauge partyStamina{.full = 100, .secondsPerPoint = 180};
    Gauge freeTickets{.full = 5, .secondsPerPoint = 4 * 3600};
    int closetSize = 20;
    int outfitSlots = 3;
    std::vector<Outfit> outfits; ///< The slots that were named or saved into.
    /// Likes that other players gave and the player has not yet been told of.
    int newLikes = 0;
    int receivedLikes = 0;

    std::map<std::string, std::int64_t> items;
    std::map<std::string, Card> cards;
    Codes homeCards;
    std::vector<Deck> decks; ///< Made when first asked for.
    int mainDeck = 1;
    std::vector<Avatar> avatars;        ///< What the closet holds.
    std::vector<Avatar> initialOutfits; ///< Worn by default, and taking no room in the closet.
    std::string avatarCharaCd = "0";    ///< The partner the avatar's partner is; "0" before one is chosen.
    std::string avatarThumbnail;        ///< The saved avatar's pictures, as PNG files in Base64.
    std::string avatarThumbnailSmall;
    std::vector<Present> presents; ///< All that wait in the box, and the latest `MostHistory` received of each type.
    std::map<std::string, Keepsake> letters;
    std::map<std::string, Keepsake> stills;
    std::map<std::string, Keepsake> specialStories;
    std::map<std::string, Keepsake> titles;
    /// The titles at the profile's two positions; empty where none is set.
    Codes setTitles{"", ""};
    Social social;

    std::map<std::string, Story> stories;     ///< By character.
    std::map<std::string, Commu> commu;       ///< By character.
    std::map<std::string, EventEntry> events; ///< By "kind/code".
    std::vector<Play> plays;                  ///< Newest last.
    Codes follows;                            ///< Search codes of the players whom this one follows.
    /// Whatever only needs counting, by a key such as "news/3" or "bought/SIC_KEY".
    std::map<std::string, std::int64_t> counts;
    std::vector<ExchangeRecord> exchanges; ///< The oldest first; the latest `MostHistory` of each exchange.
    /// The story event whose status the player last asked for: the one on screen, which the shared event items serve.
    std::string storyEventCd;

    static constexpr std::size_t HomePositions = 5;

    std::int64_t Gems() const { return freeGems + paidGems; }
    /// The home page's positions that the player has set, "" where none sits; led by the first card until the player
    /// chooses. The page has `HomePositions`.
    Codes HomeCards() const;
    std::string SearchCode() const;
    std::int64_t NewSerial() { return ++lastSerial; }
    /// Every like received, those still to be told of included: the profile and the like list count them alike.
    int LikesReceived() const { return receivedLikes + newLikes; }
};

/// The entry, or an empty one. Unlike `map[key]` it leaves the player unchanged.
template <class T>
T Peek(const std::map<std::string, T>& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? T{} : found->second;
}

template <class T>
bool Has(const std::vector<T>& list, const std::type_identity_t<T>& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The most entries of one history that are kept, as many as the client shows of a collect event's item history and on
/// a page of the present history; older ones are forgotten as new ones come.
constexpr std::size_t MostHistory = 100;

/// Forgets the oldest of the entries that `picks`, beyond the newest `most`, in a list kept oldest first.
template <class T, class Picks>
void KeepNewest(std::vector<T>& list, std::size_t most, Picks picks)
{
    std::size_t later = static_cast<std::size_t>(std::ranges::count_if(list, picks));
    auto kept = list.begin();
    for (auto entry = list.begin(); entry != list.end(); ++entry)
    {
        if (picks(*entry) && later-- > most)
            continue;
        if (kept != entry)
            *kept = std::move(*entry);
        ++kept;
    }
    list.erase(kept, list.end());
}

/// False when it was there already.
template <class T>
bool AddOnce(std::vector<T>& list, const std::type_identity_t<T>& value)
{
    if (Has(list, value))
        return false;
    list.push_back(value);
    return true;
}

}
