/*
 * Answers the three like actions out of the player's social record, which keeps one time for each
 * neighbour and direction. Sending checks each named neighbour, stamps the time and pays gold at
 * the end. The list reads those same stamps back, so a like just sent shows up in the counts and
 * lists of the next answer.
 */
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{

namespace
{

// Paid per entry of a request: three likes bring 15 gold.
constexpr int GoldPerLike = 5;

// Looks the code up with `find`, since the map is const; 0 stands for no like at all.
Time LastTime(const std::map<std::string, Time>& times, const std::string& code)
{
    const auto found = times.find(code);
    return found == times.end() ? 0 : found->second;
}

JsonObject LikeUser(const Call& call, const Neighbour& neighbour)
{
    const std::string code = neighbour.searchCode;
    JsonObject user = Describe(call, neighbour);
    user["send_like"] = LastTime(call.player.social.sentLikes, code);
    user["received_like"] = LastTime(call.player.social.likedBy, code);
    user["total_received_like_count"] = ReceivedLikesOf(call, neighbour);
    user["send_like_flg"] = Flag(IsLikedToday(call, code));
    return user;
}

/// The neighbours of `times`, the latest first, but for those the player blocks.
JsonArray ByLatest(const Call& call, const std::map<std::string, Time>& times)
{
    // The times are kept beside the pointers so that the sort needs no second lookup. Codes that
    // no neighbour has are left out.
    std::vector<std::pair<Time, const Neighbour*>> found;
    for (const auto& [code, at] : times)
        if (const Neighbour* neighbour = FindNeighbour(code); neighbour && !Has(call.player.social.blacklist, code))
            found.emplace_back(at, neighbour);
    std::ranges::sort(found, std::greater{}, &std::pair<Time, const Neighbour*>::first);
    JsonArray users;
    for (const auto& [at, neighbour] : found)
        users.push_back(LikeUser(call, *neighbour));
    return users;
}

JsonObject LikeList(Call& call)
{
    const Player& player = call.player;
    JsonArray mutual;
    for (const Neighbour& neighbour : Neighbours())
        if (IsMutual(call, neighbour.searchCode))
            mutual.push_back(LikeUser(call, neighbour));
    // Counts players, not likes: `likedBy` holds one time for each, and it counts when it falls on
    // the same day as now.
    const auto receivedToday = std::ranges::count_if(
        player.social.likedBy, [&](const auto& liked) { return DayOf(liked.second) == DayOf(call.now); });
    return {{"daily_send_like_count", LikesSentToday(call)},
            {"max_daily_send_like_count", MaxDailyLikes},
            {"daily_received_like_count", receivedToday},
            {"total_received_like_count", player.LikesReceived()},
            {"received_like_user_list", ByLatest(call, player.social.likedBy)},
            {"send_like_user_list", ByLatest(call, player.social.sentLikes)},
            {"mutual_follow_list", mutual}};
}

/// One like a day to each, at most `MaxDailyLikes` a day in all, and some gold for each.
JsonObject SendLikes(Call& call)
{
    const auto sent = call.data.List("friend_list");
    Require(!sent.empty());
    for (const Row entry : sent)
    {
        const Neighbour* neighbour = FindNeighbour(entry.Text("friend_search_code"));
        Require(neighbour != nullptr && !Has(call.player.social.blacklist, neighbour->searchCode), "0321",
                "找不到這位玩家。");
        Require(!IsLikedToday(call, neighbour->searchCode), "0324", "今天已經替這位玩家按過讚了。");
        Require(LikesSentToday(call) < MaxDailyLikes, "0325", "今天的讚已經用完了。");
        // Stamped inside the loop, so the checks of the next entry run against a record that
        // already holds this like. The stamp replaces the former one, while `likesGiven` keeps
        // adding up.
        call.player.social.sentLikes[neighbour->searchCode] = call.now;
        ++call.player.social.likesGiven[neighbour->searchCode];
    }
    // Every entry has passed its checks by now, as a failed one leaves the loop with a refusal.
    const int gold = GoldPerLike * static_cast<int>(sent.size());
    call.player.gold += gold;
    return {{"title", "送出讚了"},
            {"message", fmt::format("替 {} 位玩家按了讚，獲得 {} 金幣。", sent.size(), gold)},
            {"get_gold", gold}};
}

}

Handlers LikeHandlers()
{
    return {{"friend/like/list", LikeList}, {"friend/like/send", SendLikes}, {"friend/like/read", [](Call&) {
                                                                                  return JsonObject{};
                                                                              }}};
}

}
