#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/Const.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FriendList/FriendFollowConfirmModalController.h"
#include "App/CommonUI/FriendList/FriendListCellItem.h"
#include "App/CommonUI/ProfileWidgets/StoryStatusModalController.h"
#include "App/Navigation/Friend.h"
#include "App/Navigation/LikeList.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"
#include "tools/playtest/EventBonuses.h"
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

Api::FriendStatus Guest()
{
    Api::FriendStatus status;
    static_cast<Api::BaseUserStatus&>(status) = Neighbour("阿海", "card_3_4", false, true);
    status.deck_card_info = {{{.card_cd = "card_3_4", .synthesis_count = 2, .parameter = 3120}, 1},
                             {{.card_cd = "card_1_5", .parameter = 2400}, 2}};
    return status;
}

struct Pictures
{
    TexturePtr avatar;
    TexturePtr partner;
};

/// The other player's portrait and leader card, loaded as the mini-game result loads them before it asks to follow.
Pictures LoadPictures(Player& player, const Api::FriendStatus& status)
{
    using Cards = Common::ResourceDataRequest::PackageTextureCard;
    auto& packages = Resolve<PackageDataManager>();
    Await(player, packages.LoadPackageCoroutine({Package::TextureCard}));
    Pictures pictures;
    const auto loader =
        player.Place<Vestra::Avatar::Util::ThumbnailLoader>(Node().With<Vestra::Avatar::Util::ThumbnailLoader>());
    bool hasAvatar = false;
    loader->LoadTexture2DSimple(Common::Const::ThumbnailSmallUrlPath, status.friend_search_code,
                                [&](TexturePtr texture) {
                                    pictures.avatar = std::move(texture);
                                    hasAvatar = true;
                                });
    player.Until("the portrait", [&] { return hasAvatar; });
    const auto* leader = status.GetLeaderCardInfo();
    Await(player, packages.FindPackage<Cards>()->LoadThumbnail(
                      [&](TexturePtr texture) { pictures.partner = std::move(texture); }, leader->card_cd,
                      leader->ChangeIllustFlg()));
    return pictures;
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
             player.LogIn();
             const auto dialog =
                 player.Place<FriendFollowConfirmModalController>(FriendFollowConfirmModalController::Make());
             player.Settle();
             auto guest = Guest();
             guest.friend_search_code = "H0000101";
             const auto [avatar, partner] = LoadPictures(player, guest);
             dialog->SetupToShow(guest, avatar, partner, {}, {});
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
             const auto masters = EventBonuses::Prepare(player);
             const auto dialog = player.Place<StoryStatusModalController>(StoryStatusModalController::Make());
             player.Settle();
             // Every end of a route counts, a second reading too, so no count is below the routes cleared.
             Api::StoryStatus status;
             status.chara_list = {{.chara_cd = "1", .clear_a_flg = 1, .clear_b_flg = 1, .clear_count = 3},
                                  {.chara_cd = "2", .clear_a_flg = 1, .clear_count = 1},
                                  {.chara_cd = "3"},
                                  {.chara_cd = "4"}};
             Await(player, dialog->Initialize(masters->charaMst, status));
             dialog->Show();
             player.Settle();
         }),
};

}
