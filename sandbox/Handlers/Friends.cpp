/*
 * Supplies the other players of the town and answers the calls that list, show and follow them.
 * Their own data is fixed; what changes, such as follows, likes, blocks and lost followers, is
 * kept with the player and combined with the fixed figures on each request. Search codes tie the
 * two together: FindNeighbour turns a code into a neighbour, first from the fixed list and then
 * from the rivals. Describe builds the common picture of a neighbour, which the follow list sends
 * as it is and the profile extends.
 */
#include "sandbox/Handlers/Friends.h"

#include "sandbox/DerivedMasters.h"
#include "sandbox/Handlers/Handlers.h"
#include "sandbox/Handlers/Rankings.h"

namespace Sandbox
{

// The list is built once and lives as long as the program, so pointers and references into it stay
// valid. The last login is an age in seconds, not a point in time.
const std::vector<Neighbour>& Neighbours()
{
    // Each last login lies well inside the span that the client rounds it to ("10分鐘內", "3小時內"), so that two
    // screens asked a little apart tell one span.
    static const std::vector<Neighbour> neighbours{
        {"H0000101", "阿海", "4", "card_4_4", 3, 8 * 60, 12},
        {"H0000102", "小梅", "2", "card_2_5", 1, 2 * 3600 + 1800, 50},
        {"H0000103", "春生", "5", "card_5_4", 5, 2 * Day + 3 * 3600, 31},
        {"H0000104", "芷晴", "8", "card_8_5", 0, 17 * 60, 7},
        {"H0000105", "老周", "9", "card_9_4", 2, 5 * Day + 3 * 3600, 18},
        {"H0000106", "若雨", "3", "card_3_4", 4, 8 * 3600 + 1800, 25},
    };
    return neighbours;
}

const Neighbour* FindNeighbour(std::string_view searchCode)
{
    const auto& neighbours = Neighbours();
    // The code sought is a `string_view`, so the `const char*` codes are compared by their text
    // and not by address.
    const auto found = std::ranges::find(neighbours, searchCode, &Neighbour::searchCode);
    return found == neighbours.end() ? RivalNeighbour(searchCode) : &*found;
}

bool IsFollower(const Call& call, std::string_view searchCode)
{
    constexpr std::string_view Followers[] = {"H0000101", "H0000103", "H0000106"};
    const std::optional<int> rival = RivalIndex(searchCode);
    // Followers come from two sources: the fixed codes, and the rivals whose index lies below
    // `otherFollowers`. With a value of 2, rivals 0 and 1 follow. Being lost or blocked overrides
    // either source.
    const bool hasFollowed = std::ranges::find(Followers, searchCode) != std::end(Followers) ||
                             (rival && *rival < call.player.social.otherFollowers);
    return hasFollowed && !Has(call.player.social.lostFollowers, std::string(searchCode)) &&
           !Has(call.player.social.blacklist, std::string(searchCode));
}

std::vector<const Neighbour*> Followers(const Call& call)
{
    std::vector<const Neighbour*> followers;
    for (const Neighbour& neighbour : Neighbours())
        if (IsFollower(call, neighbour.searchCode))
            followers.push_back(&neighbour);
    // The number of followers may exceed the number of rivals, hence the cap. A rival who was lost
    // or blocked is left out and not replaced, so the result can hold fewer rivals than
    // `otherFollowers`.
    for (int index = 0; index < std::min(call.player.social.otherFollowers, MostRivals); ++index)
        if (const std::string code = RivalCode(index); IsFollower(call, code))
            followers.push_back(FindNeighbour(code));
    return followers;
}

bool IsMutual(const Call& call, std::string_view searchCode)
{
    return Has(call.player.follows, std::string(searchCode)) && IsFollower(call, searchCode);
}

bool IsLikedToday(const Call& call, std::string_view searchCode)
{
    const auto sent = call.player.social.sentLikes.find(std::string(searchCode));
    // One time is kept for each code, so a like from an earlier day simply no longer matches, and
    // nothing has to be cleared at midnight.
    return sent != call.player.social.sentLikes.end() && DayOf(sent->second) == DayOf(call.now);
}

int LikesSentToday(const Call& call)
{
    // Counts neighbours whose stored like falls on today, so a second like to the same neighbour
    // on one day wouldn't raise the figure.
    return static_cast<int>(std::ranges::count_if(
        call.player.social.sentLikes, [&](const auto& sent) { return DayOf(sent.second) == DayOf(call.now); }));
}

int ReceivedLikesOf(const Call& call, const Neighbour& neighbour)
{
    // H0000101 has 12 followers and so starts at 36; two likes from the player make 38.
    return neighbour.followers * 3 + Peek(call.player.social.likesGiven, std::string(neighbour.searchCode));
}

namespace
{

/// Their partner's title first, and every other neighbour a second one; listed from the second position.
JsonArray TitlesOf(const Neighbour& neighbour)
{
    // An odd number of followers earns the second title: 31 does, 50 doesn't. Position 2 is sent
    // either way, with an empty code when there is no title.
    const bool hasSecond = neighbour.followers % 2 == 1;
    return {JsonObject{{"position", 2}, {"title_cd", hasSecond ? "title_harbour" : ""}},
            JsonObject{{"position", 1}, {"title_cd", fmt::format("title_{}", neighbour.charaCd)}}};
}

/// The leader, then three cards of the town, at one level.
JsonArray DeckOf(const Call& call, const Neighbour& neighbour)
{
    const std::string cards[] = {neighbour.leaderCardCd, fmt::format("card_{}_3", neighbour.charaCd), "card_1_2",
                                 "card_10_2"};
    JsonArray deck;
    for (int position = 1; const std::string& cardCd : cards)
    {
        const Row card = call.masters.Card(cardCd);
        // The level that changes the picture is included: with an `illust_change_count` of 3, a
        // card at level 3 already shows the new one.
        const bool changed =
            card.Int("illust_change_flg") == 1 && neighbour.cardLevel >= card.Int("illust_change_count");
        deck.push_back(JsonObject{{"position", position++},
                                  {"card_cd", cardCd},
                                  {"synthesis_count", neighbour.cardLevel},
                                  {"parameter", Rules::CharmOf(card, neighbour.cardLevel)},
                                  {"changed_flg", Flag(changed)}});
    }
    return deck;
}

}

/// A neighbour's charm is their deck's alone: the lists add `deck_p` and `avatar_p`, while the follow prompt and the
/// search add up the deck's cards, and a neighbour's figure must read alike on each.
JsonObject Describe(const Call& call, const Neighbour& neighbour)
{
    const JsonArray deck = DeckOf(call, neighbour);
    std::int64_t charm = 0;
    for (const Json& card : deck)
        charm += card.at("parameter").to_number<std::int64_t>();
    // A copy, so the deck keeps its positions; the leader is sent on its own, where a position has
    // no place.
    JsonObject leader = deck.front().as_object();
    leader.erase("position");
    // Both logins are counted back from the present, so a neighbour never seems to grow stale: one
    // with an age of 8 * 60 was here eight minutes ago whenever the player asks.
    return {{"nickname", neighbour.nickname},
            {"introduction", "請多指教。"},
            {"friend_search_code", neighbour.searchCode},
            {"chara_cd", neighbour.charaCd},
            {"avatar_p", 0},
            {"first_login", call.now - 90 * Day},
            {"last_login", call.now - neighbour.lastLoginAgo},
            {"clear_chara_count", 1},
            {"deck_p", charm},
            {"follow_flg", Flag(Has(call.player.follows, neighbour.searchCode))},
            {"follower_flg", Flag(IsFollower(call, neighbour.searchCode))},
            {"leader_card_info", std::move(leader)},
            {"set_title_info", TitlesOf(neighbour)}};
}

namespace
{

JsonObject FollowList(Call& call)
{
    JsonArray friends;
    // A code that no longer leads to a neighbour is passed over, so one such code doesn't fail the
    // whole list.
    for (const std::string& code : call.player.follows)
        if (const Neighbour* neighbour = FindNeighbour(code))
            friends.push_back(Describe(call, *neighbour));
    return {{"friend_list", friends}};
}

const Neighbour& Named(const Call& call)
{
    const Neighbour* neighbour = FindNeighbour(call.data.Text("friend_search_code"));
    // The dereference below relies on Require not returning when its condition fails.
    Require(neighbour != nullptr, "0321", "找不到這位玩家。");
    return *neighbour;
}

int FollowersOf(const Call& call, const Neighbour& neighbour)
{
    // The fixed figure leaves the player out: H0000101 shows 12 followers, and 13 once the player
    // follows. H0000102 stands at 50 already, so Follow refuses it.
    return neighbour.followers + Flag(Has(call.player.follows, neighbour.searchCode));
}

JsonObject ProfileOf(Call& call)
{
    // The player's own profile carries the player's places in the rankings.
    if (call.data.Text("friend_search_code") == call.player.SearchCode())
        return OwnFriendStatus(call);
    // Reached only for a code other than the player's own, since Named looks among the neighbours
    // and not at the player.
    const Neighbour& neighbour = Named(call);
    // Starting from Describe keeps the charm and the flags the same as in the follow list; the
    // lines below add what only the profile carries.
    JsonObject status = Describe(call, neighbour);
    status["minigame_p"] = 2400;
    status["follower_count"] = FollowersOf(call, neighbour);
    status["max_follower_count"] = MaxFollowers;
    status["total_received_like_count"] = ReceivedLikesOf(call, neighbour);
    status["like_flg"] = Flag(IsLikedToday(call, neighbour.searchCode));
    status["deck_card_info"] = DeckOf(call, neighbour);
    status["ranking_data"] = JsonArray{};
    return status;
}

JsonObject Follow(Call& call)
{
    // Each entry is checked against the follows that earlier entries have added. A code named
    // twice in one request is therefore refused the second time, and with 49 follows the first new
    // entry fits and the next doesn't.
    for (const Row entry : call.data.List("friend_list"))
    {
        const Neighbour* neighbour = FindNeighbour(entry.Text("friend_search_code"));
        Require(neighbour != nullptr, "0321", "找不到這位玩家。");
        Require(!Has(call.player.follows, neighbour->searchCode), "0330", "已經追蹤這位玩家了。");
        Require(!Has(call.player.social.blacklist, neighbour->searchCode), "0329", "這位玩家在妳的封鎖名單中。");
        Require(std::ssize(call.player.follows) < MaxFollowers, "0326", "追蹤的人數已經滿了。");
        Require(FollowersOf(call, *neighbour) < MaxFollowers, "0327", "對方的粉絲已經滿了。");
        call.player.follows.push_back(neighbour->searchCode);
    }
    return {};
}

}

Handlers FriendHandlers()
{
    return {{"friend/follow/list", FollowList}, {"friend/status", ProfileOf}, {"friend/follow", Follow}};
}

}
