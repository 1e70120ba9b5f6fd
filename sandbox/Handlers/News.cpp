#include "sandbox/Handlers/Events.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

std::string ReadKey(std::int64_t id)
{
    return fmt::format("news/{}", id);
}

/// One post a day, the first of the catalogue today.
JsonArray Posts(const Call& call)
{
    JsonArray posts;
    for (const Row source : call.masters.Table("catalog").List("news"))
    {
        JsonObject post = source.Object();
        post.insert({{"code", fmt::format("news_{}", source.Int("id"))},
                     {"started_at", call.masters.Today() - std::ssize(posts) * Day},
                     {"ended_at", 0},
                     {"readed", Peek(call.player.counts, ReadKey(source.Int("id")))}});
        if (const std::string category = call.data.Text("category");
            category.empty() || category == source.Text("category"))
            posts.push_back(post);
    }
    return posts;
}

JsonObject List(Call& call)
{
    const JsonArray posts = Posts(call);
    const std::int64_t total = std::ssize(posts);
    const std::int64_t limit = call.data.Int("limit") > 0 ? std::min<std::int64_t>(call.data.Int("limit"), 100) : 20;
    const std::int64_t first =
        std::min(total, (std::clamp<std::int64_t>(call.data.Int("page"), 1, total + 1) - 1) * limit);
    const JsonObject meta{
        {"max_page", (total + limit - 1) / limit},
        {"unread_number", std::ranges::count(posts, 0, [](const Json& post) { return Row(post).Int("readed"); })}};
    return {{"data",
             JsonObject{{"meta", meta},
                        {"posts", JsonArray(posts.begin() + first, posts.begin() + std::min(total, first + limit))}}}};
}

/// Only a post of the catalogue is marked, so that made-up ones leave nothing behind.
JsonObject Read(Call& call)
{
    const std::int64_t id = call.data.Int("id");
    if (std::ranges::any_of(call.masters.Table("catalog").List("news"), [&](Row post) { return post.Int("id") == id; }))
        call.player.counts[ReadKey(id)] = 1;
    return {};
}

JsonObject PrivateList(Call& call)
{
    return {{"posts", ListOf(call.masters.Table("private_news").List("posts"), [&](Row source) {
                 JsonObject post = source.Object();
                 post.insert(
                     {{"started_at", call.player.createdAt},
                      {"read_flg", Peek(call.player.counts, "private_news/" + source.Text("private_news_cd"))}});
                 return post;
             })}};
}

JsonObject PrivateRead(Call& call)
{
    const std::string code = call.data.Text("private_news_cd");
    if (call.masters.Table("private_news").Find("posts", "private_news_cd", code))
        call.player.counts["private_news/" + code] = 1;
    return {};
}

/// When the event that a banner leads to ends for this player, as its home tells it; none when the banner's own
/// limit does. A rookie event ends with the player's own time in it, and the archive with the event that the player
/// has open in it.
std::optional<Time> PlayersEnd(const Call& call, Row action)
{
    const std::string scene = action.Text("scene_name");
    if (scene == "rookieevent_mypage" &&
        call.masters.Table(RookieEvent.name).Find(RookieEvent.list, "event_cd", action["scene_params"].Text("code")))
        return RookieEnd(call);
    if (scene == "any" && action["scene_params"].Text("name") == "ArchiveEventTopScene")
        return OpenArchiveEnd(call);
    return std::nullopt;
}

/// The banners, each ending when the player's own time in its event does.
JsonObject Banners(Call& call)
{
    JsonObject banners = call.masters.Table("banner").Object();
    for (auto& [place, categories] : banners)
    {
        if (!categories.is_array())
            continue;
        for (Json& category : categories.as_array())
            for (Json& banner : category.as_object()["banner_list"].as_array())
                if (const std::optional<Time> end = PlayersEnd(call, Row(banner)["action_runner_info"]))
                    banner.as_object()["limit"] = *end;
    }
    return banners;
}

}

Handlers NewsHandlers()
{
    return {{"news/list", List},
            {"news/read", Read},
            {"privatenews/list", PrivateList},
            {"privatenews/read", PrivateRead},
            {"banner/list", Banners}};
}

}
