/*
 * Lists the playtest samples of the friend scenes, the like list and a few states around them. The
 * plain entries just navigate; the others edit the sandbox before opening a scene, or play a
 * minigame to reach its follow offer. ShowRows needs no friend scene: it turns sandbox neighbours
 * into the app's own records and sets one row of each list type under the other.
 */
#include "sandbox/Handlers/Friends.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/Navigation/Friend.h"
#include "App/Navigation/LikeList.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Record.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using EventBonuses::Await;
using Type = FriendListCellItem::Type;

namespace
{

/// A neighbour as the server describes them, with the follows that the row's kind lists.
Api::OtherUserStatus Neighbour(Player& player, std::string_view searchCode, bool follow, bool follower)
{
    std::string described;
    player.server.Edit([&](Sandbox::Call& call) {
        // The code has to be one of the sandbox's neighbours, because the result is dereferenced
        // at once. The description goes through JSON, which carries it from the sandbox's form to
        // the app's record type.
        described = WriteJson(Sandbox::Describe(call, *Sandbox::FindNeighbour(searchCode)));
    });
    Api::OtherUserStatus info = *Engine::ParseRecord<Api::OtherUserStatus>(described);
    // Set after the parse, so that the row's flags replace whatever follows the sandbox described.
    info.SetFollowFlg(follow);
    info.SetFollowerFlg(follower);
    return info;
}

void ShowRows(Player& player)
{
    // Held until the rows have settled, because each cell is given a pointer to the title table
    // inside it.
    const auto masters = EventBonuses::Prepare(player);
    Await(player, Resolve<PackageDataManager>().LoadPackageCoroutine({Package::TextureCard, Package::TextureTitle}));
    const Node list = Column({.spacing = Space::S});
    player.Place(Theme::Screen(Backdrop::Garden, Column({.padding = Space::M}, list))
                     .Add(Node().With<Vestra::Avatar::Util::ThumbnailLoader>()));
    // The type is passed both to Make and to Setup, so one argument keeps a row's object and its
    // contents of the same kind.
    const auto add = [&](const Api::OtherUserStatus& info, Type type) {
        const auto cell = list->AddChild(FriendListCellItem::Make(type))->GetComponent<FriendListCellItem>();
        cell->Setup(info, type, &masters->titleMst);
    };
    // The four rows go through each combination of follow and follower once, each with its own
    // list type.
    add(Neighbour(player, "H0000101", true, true), Type::List);
    add(Neighbour(player, "H0000106", false, true), Type::FollowerList);
    add(Neighbour(player, "H0000105", false, false), Type::Blacklist);
    add(Neighbour(player, "H0000102", true, false), Type::CardRentalList);
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::FriendTopScene, [] { Navigation::Friend::ChangeScene(); }),
    SceneSample(SceneConst::Name::FriendFollowListScene, [] { Navigation::FriendFollowList::ChangeScene(); }),
    SceneSample(SceneConst::Name::FriendFollowerListScene, [] { Navigation::FriendFollowerList::ChangeScene(); }),
    SceneSample(SceneConst::Name::FriendBlackListScene, [] { Navigation::FriendBlacklist::ChangeScene(); }),
    SceneSample(SceneConst::Name::FriendSearchScene, [] { Navigation::FriendSearch::ChangeScene(); }),
    SceneSample(SceneConst::Name::FriendHistoryScene, [] { Navigation::FriendHistory::ChangeScene(); }),
    SceneSample(SceneConst::Name::FriendProfileScene, [] { Navigation::FriendProfile::ChangeScene("H0000101"); }),
    SceneSample(SceneConst::Name::LikeListScene, [] { Navigation::LikeList::ChangeScene(); }),
    Shot("FriendRows", ShowRows),
    Shot("FollowConfirm",
         [](Player& player) {
             // The result offers to follow the guest whose card was rented.
             player.Open(SceneConst::Name::MinigameTopScene);
             player.Tap("OnePlay");
             PlayMinigameThrough(player, "BoxCenter");
             player.UntilText("要追蹤這位玩家嗎？");
             player.Settle();
         }),
    Shot("FriendMessage",
         [](Player& player) {
             // Following back makes the follower a mutual one, who can be written to.
             player.server.Edit([](Sandbox::Call& call) { call.player.follows = {"H0000101"}; });
             // The follow is written before the profile opens. It has to name the player whose
             // profile this is, H0000101, which the next wait checks.
             player.Open(SceneConst::Name::FriendProfileScene);
             player.UntilText("H0000101");
             player.Tap("Message");
             player.UntilControl("Message");
             // The name that was tapped as a button is now the field to write in, hence the wait
             // before filling it.
             player.Fill("Message", "謝謝妳上次推薦的麵包，週末燈塔見！");
             player.Settle();
         }),
    Shot("StoryStatus",
         [](Player& player) {
             // Every end of a route counts, a second reading too, so no count is below the routes cleared.
             player.server.Edit([](Sandbox::Call& call) {
                 call.player.stories["1"].clearedRoutes = {"a", "b"};
                 // Three ends over two cleared routes mean that one route was read twice, 3 - 2 =
                 // 1. Story 2 has one route and one end, so nothing in it was repeated.
                 call.player.stories["1"].clearCount = 3;
                 call.player.stories["2"].clearedRoutes = {"a"};
                 call.player.stories["2"].clearCount = 1;
             });
             player.Open(SceneConst::Name::MyProfileScene);
             player.Tap("StoryStatus");
             player.Settle();
         }),
};

}
