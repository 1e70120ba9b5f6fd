/*
 * Lists the special stories that a player holds, sells one kind of them, checks that one may be
 * opened and marks it as read. The three requests that name a ticket go through StoryOf, which
 * turns it into its chapter and refuses an unknown one. They all share player.specialStories,
 * keyed by chapter code.
 */
#include "sandbox/DerivedMasters.h"
#include "sandbox/Economy.h"
#include "sandbox/Handlers/Handlers.h"

namespace Sandbox
{
namespace
{

Row StoryOf(const Call& call)
{
    const Row chapter = call.masters.ChapterOfTicket(call.data.Text("ticket_cd"));
    Require(bool(chapter));
    return chapter;
}

JsonObject List(Call& call)
{
    return {{"story_list", ListOf(call.player.specialStories, [&](const auto& entry) {
                 const auto& [code, story] = entry;
                 // A part is listed with the story that it is a part of, and of that story's type.
                 const std::string groupCd = GroupOf(call.masters.Chapter(code));
                 return JsonObject{
                     {"parent_special_story_cd", groupCd},
                     {"special_story_cd", code},
                     {"read_flg", Flag(story.read)},
                     {"story_type", call.masters.SpecialStory(groupCd.empty() ? code : groupCd).Text("type")},
                     {"opened_at", story.at}};
             })}};
}

JsonObject UnlockPov(Call& call)
{
    const Row story = StoryOf(call);
    // This stands before both payments, so a chapter of another kind, or one for which Keep
    // returns false, costs nothing.
    Require(story.Text("kind") == "his" && Keep(call, call.player.specialStories, story.Text("chapter_cd")));
    if (call.data.Text("pay_type") == "gem")
        PayGems(call, Rules::GemsPerKey);
    else
        PayItem(call, ItemCd::Key, 1);
    GrantBonus(call, call.masters.SpecialStory(story.Text("chapter_cd")));
    return {};
}

/// A premium story joins the collection when it is first opened.
JsonObject Validate(Call& call)
{
    const Row story = StoryOf(call);
    const std::string charaCd = story.Text("chara_cd");
    const std::string kind = story.Text("kind");
    // The mark is the one that ClearAvatarMission leaves: "p" for the premium outfit, "n" for the
    // normal one. Only the matching kind of story is added here; any other must be held already.
    const std::string cleared = Peek(Peek(call.player.stories, charaCd).clearedMissions, "avatar_" + charaCd);
    if ((kind == "prm" && cleared == "p") || (kind == "nrm" && cleared == "n"))
        Keep(call, call.player.specialStories, story.Text("chapter_cd"));
    Require(call.player.specialStories.contains(story.Text("chapter_cd")), "0601", "還沒有開啟這段故事。");
    return {};
}

/// Stories that are only lent, such as a commu room's, are read without being owned.
JsonObject MarkRead(Call& call)
{
    // Looked up with find, because operator[] would add a story that is only lent to the
    // collection.
    if (const auto story = call.player.specialStories.find(StoryOf(call).Text("chapter_cd"));
        story != call.player.specialStories.end())
        story->second.read = true;
    return {};
}

}

Handlers SideStoryHandlers()
{
    return {{"story/listspecial", List},
            {"story/unlockspecial", UnlockPov},
            {"story/validspecial", Validate},
            {"story/readspecial", MarkRead}};
}

}
