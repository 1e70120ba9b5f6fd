/*
 * Answers the requests about follows, blocks and messages between the player and the neighbours.
 * Each request that names neighbours resolves their search codes first and refuses an unknown one.
 * The relations live in the player's follows, blacklist and lostFollowers, and the message
 * handlers consult them: sending needs a mutual follow, and the list leaves out whoever is
 * blocked.
 */
#include "sandbox/Handlers/Friends.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{

namespace
{

/// The most players whom one may block.
constexpr int MaxBlacklist = 10;
// Counted in text elements, not bytes: "你好" is 2 of the 50, though it takes 6 bytes in UTF-8.
constexpr int LongestMessage = 50;

// Resolves one entry of a "friend_list". The reference is never to a missing neighbour, as an
// unknown code ends the request here.
const Neighbour& Listed(const Row& entry)
{
    const Neighbour* neighbour = FindNeighbour(entry.Text("friend_search_code"));
    Require(neighbour != nullptr, "0321", "找不到這位玩家。");
    return *neighbour;
}

JsonObject FollowerList(Call& call)
{
    JsonArray followers;
    for (const Neighbour* follower : Followers(call))
        followers.push_back(Describe(call, *follower));
    return {{"friend_list", followers}};
}

/// The neighbours whom the player neither follows nor blocks.
JsonObject RecommendList(Call& call)
{
    JsonArray players;
    for (const Neighbour& neighbour : Neighbours())
        if (!Has(call.player.follows, neighbour.searchCode) && !Has(call.player.social.blacklist, neighbour.searchCode))
            players.push_back(Describe(call, neighbour));
    return {{"friend_list", players}};
}

JsonObject Cancel(Call& call)
{
    for (const Row entry : call.data.List("friend_list"))
    {
        const Neighbour& neighbour = Listed(entry);
        // Checked for each entry against the list as already changed, so a code that comes twice
        // in one request is refused the second time.
        Require(Has(call.player.follows, neighbour.searchCode), "0115", "沒有追蹤這位玩家。");
        std::erase(call.player.follows, neighbour.searchCode);
    }
    return {};
}

/// The follower stops following the player.
JsonObject RemoveFollower(Call& call)
{
    for (const Row entry : call.data.List("friend_list"))
    {
        const Neighbour& neighbour = Listed(entry);
        Require(IsFollower(call, neighbour.searchCode), "0115", "這位玩家沒有追蹤妳。");
        // The loss is recorded as an exception by search code; no list of followers is edited.
        call.player.social.lostFollowers.push_back(neighbour.searchCode);
    }
    return {};
}

JsonObject Blacklist(Call& call)
{
    JsonArray blocked;
    // A code that no longer matches a neighbour is left out of the answer, yet it still counts
    // towards MaxBlacklist in Block.
    for (const std::string& code : call.player.social.blacklist)
        if (const Neighbour* neighbour = FindNeighbour(code))
            blocked.push_back(Describe(call, *neighbour));
    return {{"black_list", blocked}, {"max_black_user_count", MaxBlacklist}};
}

/// Blocking ends the follows both ways.
JsonObject Block(Call& call)
{
    for (const Row entry : call.data.List("friend_list"))
    {
        const Neighbour& neighbour = Listed(entry);
        Require(!Has(call.player.social.blacklist, neighbour.searchCode), "0303", "已經封鎖這位玩家了。");
        // The size grows within the loop, so the limit holds for a batch too: with 8 blocked, a
        // request for 3 is refused at its third entry.
        Require(std::ssize(call.player.social.blacklist) < MaxBlacklist, "0301", "封鎖名單已經滿了。");
        // Only a present follower is noted as lost; a neighbour who did not follow gets no entry.
        if (IsFollower(call, neighbour.searchCode))
            call.player.social.lostFollowers.push_back(neighbour.searchCode);
        call.player.social.blacklist.push_back(neighbour.searchCode);
        std::erase(call.player.follows, neighbour.searchCode);
    }
    return {};
}

// Lifts the block alone. The follows that Block ended stay ended: neither follows nor
// lostFollowers is touched.
JsonObject Unblock(Call& call)
{
    for (const Row entry : call.data.List("friend_list"))
    {
        const Neighbour& neighbour = Listed(entry);
        Require(Has(call.player.social.blacklist, neighbour.searchCode), "0302", "沒有封鎖這位玩家。");
        std::erase(call.player.social.blacklist, neighbour.searchCode);
    }
    return {};
}

// Messages

JsonObject Describe(const Call& call, const Message& message)
{
    const Neighbour* neighbour = FindNeighbour(message.friendSearchCode);
    // 1 is the player's own message, 0 one from a mutual follow and 2 one from anybody else. The
    // relation is looked up when the list is made, so an old message changes its type when a
    // follow ends.
    const int senderType = message.isMine ? 1 : IsMutual(call, message.friendSearchCode) ? 0 : 2;
    return {{"user_social_id", message.id},
            {"nickname", neighbour ? neighbour->nickname : ""},
            {"introduction", "請多指教。"},
            {"friend_search_code", message.friendSearchCode},
            {"message_text", message.text},
            {"send_date", message.at},
            {"sender_type", senderType},
            {"chara_cd", neighbour ? neighbour->charaCd : ""},
            {"greeting_flg", 0}};
}

/// "message_key" 0 the messages to the player, 1 those both ways; the newest first.
JsonObject MessageList(Call& call)
{
    const bool isAll = call.data.Int("message_key") == 1;
    JsonArray messages;
    // New messages are appended, so walking backwards gives the newest first. Those of a blocked
    // neighbour, in both directions, are only hidden and show again after Unblock.
    for (auto message = call.player.social.messages.rbegin(); message != call.player.social.messages.rend(); ++message)
        if ((isAll || !message->isMine) && !Has(call.player.social.blacklist, message->friendSearchCode))
            messages.push_back(Describe(call, *message));
    return {{"message_list", messages}};
}

// Checks the receiver, then the relation, then the text, and the first check that fails decides
// the code of the refusal. Nothing is stored until all have passed.
JsonObject SendMessage(Call& call)
{
    const Neighbour* neighbour = FindNeighbour(call.data.Text("friend_search_code"));
    Require(neighbour != nullptr, "0321", "找不到這位玩家。");
    Require(IsMutual(call, neighbour->searchCode), "0301", "只能留言給互相追蹤的玩家。");
    const std::string text = call.data.Text("message");
    Require(!text.empty(), "0201", "請輸入留言。");
    Require(Fits(text, {LongestMessage, Measure::TextElements}), "0202", "留言太長了。");
    Require(IsPlainText(text, true), "0203", "留言裡有無法使用的字。");
    Require(text.find("管理員") == std::string::npos, "0203", "留言裡有無法使用的詞。");
    // Relies on the messages standing in order of id, the highest last: after 4 and 7 comes 8, and
    // an empty list starts at 1.
    const std::int64_t id = call.player.social.messages.empty() ? 1 : call.player.social.messages.back().id + 1;
    call.player.social.messages.push_back({id, neighbour->searchCode, text, call.now, true});
    // The predicate accepts every message, whichever way it went. The id was taken beforehand, so
    // the answer does not depend on what is trimmed.
    KeepNewest(call.player.social.messages, MostHistory, [](const Message&) { return true; });
    return {{"message_id", id}};
}

JsonObject DeleteMessages(Call& call)
{
    for (const Row entry : call.data.List("message_list"))
    {
        const std::int64_t id = entry.Int("user_social_id");
        const auto found = std::ranges::find(call.player.social.messages, id, &Message::id);
        // An id that is not stored ends the request, and so does one that is listed twice, since
        // its message is gone by the second time.
        Require(found != call.player.social.messages.end(), "0106", "這則留言已經不在了。");
        call.player.social.messages.erase(found);
    }
    return {};
}

}

Handlers SocialHandlers()
{
    return {{"friend/follower/list", FollowerList},
            {"friend/recommend/list", RecommendList},
            {"friend/cancel", Cancel},
            {"friend/delete", RemoveFollower},
            {"blacklist/list", Blacklist},
            {"blacklist/add", Block},
            {"blacklist/delete", Unblock},
            {"friendmessage/list", MessageList},
            {"friendmessage/send", SendMessage},
            {"friendmessage/delete", DeleteMessages}};
}

}
