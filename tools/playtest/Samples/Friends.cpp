#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/Navigation/Friend.h"
#include "App/Navigation/LikeList.h"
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

Api::OtherUserStatus Neighbour(const char* name, const char* leaderCardCd, bool follow, bool follower)
{
    Api::OtherUserStatus info;
    info.nickname = name;
    info.introduction = "早上在港口的麵包店幫忙，下午去燈塔散步。歡迎一起聊天，也歡迎交換故事心得！";
    info.deck_p = 12840;
    info.avatar_p = 560;
    info.clear_chara_count = 3;
    info.last_login = 0;
    info.leader_card_info.card_cd = leaderCardCd;
    info.leader_card_info.synthesis_count = 2;
    info.leader_card_info.parameter = 3120;
    info.set_title_info = {{.position = 1, .title_cd = "title_1"}, {.position = 2, .title_cd = ""}};
    info.SetFollowFlg(follow);
    info.SetFollowerFlg(follower);
    return info;
}

void ShowRows(Player& player)
{
    const auto masters = EventBonuses::Prepare(player);
    Await(player, Resolve<PackageDataManager>().LoadPackageCoroutine({Package::TextureCard, Package::TextureTitle}));
    const Node list = Column({.spacing = Space::S});
    player.Place(Theme::Screen(Backdrop::Garden, Column({.padding = Space::M}, list))
                     .Add(Node().With<Vestra::Avatar::Util::ThumbnailLoader>()));
    const auto add = [&](const Api::OtherUserStatus& info, Type type) {
        const auto cell = list->AddChild(FriendListCellItem::Make(type))->GetComponent<FriendListCellItem>();
        cell->Setup(info, type, &masters->titleMst);
    };
    add(Neighbour("阿海", "card_3_4", true, true), Type::List);
    add(Neighbour("小滿", "card_1_5", false, true), Type::FollowerList);
    add(Neighbour("老周", "card_8_4", false, false), Type::Blacklist);
    add(Neighbour("春花", "card_2_5", true, false), Type::CardRentalList);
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
             player.Open(SceneConst::Name::FriendProfileScene);
             player.UntilText("H0000101");
             player.Tap("Message");
             player.UntilControl("Message");
             player.Fill("Message", "謝謝妳上次推薦的麵包，週末燈塔見！");
             player.Settle();
         }),
    Shot("StoryStatus",
         [](Player& player) {
             // Every end of a route counts, a second reading too, so no count is below the routes cleared.
             player.server.Edit([](Sandbox::Call& call) {
                 call.player.stories["1"].clearedRoutes = {"a", "b"};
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
