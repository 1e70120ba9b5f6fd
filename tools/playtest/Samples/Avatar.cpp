/*
 * Registers the avatar scenes, their dialogs and some views built without a scene. Tapped makes
 * most of the pictures: it opens a scene, taps through named controls and waits for a last one.
 * ShowRoom and ShowThumbnails instead place their own nodes on the screen, after PrepareAvatars
 * has logged in and loaded the packages and the avatar list that they draw from. Two static lists
 * register the samples, one of them generated in a loop over the partners.
 */
#include "App/Navigation/Avatar.h"
#include "App/Avatar/AvatarFavoriteSelectModalController.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/AvatarSceneBaseController.h"
#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/UI.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace App::Avatar;
using namespace Playtest;
using EventBonuses::Await;

namespace
{

/// Logs in, and gives the screen its avatar data and packages, as an avatar scene's start does.
Ref<AvatarResourceLoadManager> PrepareAvatars(Player& player)
{
    player.LogIn();
    // Both managers sit on one placed object, which stays on the player's screen after this
    // function returns.
    const auto managers =
        player.Place(Node().Name("AvatarManagers").With<AvatarDataManager>().With<AvatarResourceLoadManager>());
    const auto resources = managers->GetComponent<AvatarResourceLoadManager>();
    Await(player, resources->LoadResource());
    // Awaited before returning, because the callers go on to read avatar data straight away.
    Await(player, Api::MyAvatarListRequest().Request());
    return resources;
}

// Builds a room without entering a room scene: the shared preparation, then a bare controller with
// its stage and an empty screen in front of it.
Ref<AvatarSceneBaseController> ShowRoom(Player& player)
{
    PrepareAvatars(player);
    // A room is drawn behind the interface of its own order; the lobby's picture would cover it.
    if (const auto lobby = Runtime::Current().Root().FindDescendant("Lobby"))
        lobby->SetActive(false);
    const auto base =
        player.Place<AvatarSceneBaseController>(Build<AvatarSceneBaseController>([](AvatarSceneBaseController& c) {
            return Node().Fill().Add(AvatarSceneBaseController::Stage(c), Theme::Screen(Backdrop::None, Node()));
        }));
    // The order matters: the type is set before Init, and the avatar data is read before
    // LoadAvatar loads what it names.
    base->SceneType = Api::AvatarMst::Type::RoomAvatar;
    base->Init({}, false, false);
    // Stops with an error here, so that a list that cannot be read does not pass for a picture of
    // an empty room.
    if (!base->SetAvatarData())
        throw std::runtime_error("The player's avatar list does not read");
    Await(player, base->LoadAvatar());
    player.Settle();
    return base;
}

// Shows eight items of different kinds in a grid of four columns, so in two rows, with the marks a
// thumbnail can carry spread over the first few.
void ShowThumbnails(Player& player)
{
    PrepareAvatars(player);
    const Node grid = Grid({.columns = 4, .spacing = Space::M});
    // Keeps hold of the grid's object, as the cells are added to it after the grid has been placed
    // on the screen.
    const Ref<SceneObject> parent = grid.Get<SceneObject>();
    player.Place(Theme::Screen(Backdrop::Boutique, Column(Theme::Panel(grid))));
    const auto masters = Resolve<ApiRequestManager>().Get<Api::AvatarMst>();
    int index = 0;
    for (const char* code : {"avatar_dress", "mav_hair_02", "avatar_hat", "avatar_ribbon", "pav_coat_01",
                             "pav_uniform_1", "rav_table_01", "rav_bg_02"})
    {
        const auto cell =
            parent->AddChild(AvatarThumbnailController::Make())->GetComponent<AvatarThumbnailController>();
        auto item = UserAvatarItem::Preview(*masters.GetByAvatarItemCd(code));
        // Item 0 is both worn and new, item 1 is only new, and the rest carry neither mark.
        item->equipFlg = index == 0;
        item->newFlg = index == 1 || index == 0;
        // The index is captured by value, so each callback keeps its own although the loop moves
        // on. Index 5, "pav_uniform_1", is the one greyed out, and that is done in the callback
        // given to the thumbnail, not right after the call.
        cell->InitAvatarThumbnail(item, [cell, index] {
            if (index == 5)
                cell->GrayOut();
        });
        ++index;
    }
    player.Settle();
}

/// Opens a scene as the player finds it, taps through the controls named, and waits for the control `until`.
std::function<void(Player&)> Tapped(std::string scene, std::vector<std::string> taps, std::string until)
{
    // Copies its arguments into the returned function, which runs long after the call. It settles
    // after every tap, so that a control opened by one tap is there for the next.
    return [=](Player& player) {
        player.Open(scene);
        player.Settle();
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
        }
        player.UntilControl(until);
        player.Settle();
    };
}

/// Each partner in the dress-up, above the list of the characters' faces; and one who has changed, on the finish.
std::vector<Sample> Partners()
{
    // Code 3, for example, gives the sample "AvatarPartner3", which taps AVATAR_PARTNER_CHANGE and
    // then "chara_3". The tapped cell is also the control waited for, so it has to remain in the
    // list after the choice.
    std::vector<Sample> shots;
    for (int code = 1; code <= 10; ++code)
    {
        const std::string cell = "chara_" + std::to_string(code);
        shots.push_back(Shot("AvatarPartner" + std::to_string(code), Tapped(SceneConst::Name::PartnerAvatarClothesScene,
                                                                            {"AVATAR_PARTNER_CHANGE", cell}, cell)));
    }
    // Partner 7 is taken one step further, through Finish, and the picture is ready once
    // FinishBack is there.
    shots.push_back(Shot("AvatarPartnerFinish", Tapped(SceneConst::Name::PartnerAvatarClothesScene,
                                                       {"AVATAR_PARTNER_CHANGE", "chara_7", "Finish"}, "FinishBack")));
    return shots;
}

// A list of its own, because these samples come from a function as a vector and not from a
// written-out list. Both lists feed the same catalogue, so their names must not clash.
const SampleList partners(Partners());

using namespace SceneConst::Name;

// The closet and sell scenes share one navigation call and differ in the scene name passed to it.
// The names of controls may be paths, such as "ItemPanel/avatar_hat", which picks the hat inside
// that panel.
const SampleList samples{
    SceneSample(AvatarTopScene, [] { Navigation::Avatar::ChangeScene(); }),
    SceneSample(AvatarClosetScene, [] { Navigation::Avatar::ChangeToClosetScene(AvatarClosetScene); }),
    SceneSample(AvatarSellScene, [] { Navigation::Avatar::ChangeToClosetScene(AvatarSellScene); }),
    SceneSample(AvatarFavoriteScene, [] { Navigation::Avatar::ChangeToFavoriteScene(); }),
    SceneSample(MyAvatarClothesScene, [] { Navigation::Avatar::ChangeToMyAvatarClothesScene(); }),
    SceneSample(PartnerAvatarClothesScene, [] { Navigation::Avatar::ChangeToPartnerAvatarClothesScene(); }),
    SceneSample(RoomAvatarClothesScene, [] { Navigation::Avatar::ChangeToRoomAvatarClothesScene(); }),
    Shot("AvatarRoomStage", [](Player& player) { ShowRoom(player); }),
    Shot("AvatarThumbnails", ShowThumbnails),
    // The partner's newest outfit, from the closet.
    Shot("AvatarDetail",
         Tapped(AvatarClosetScene, {"AVATAR_CLOSET_TAB_PARTNER", "AVATAR_CLOSET_TAB_PARTNER/ClosetCell"}, "Close")),
    Shot("AvatarTopTutorial",
         [](Player& player) {
             const std::string key =
                 Common::Tutorial::TutorialFirstInfoManager::KeyName(Common::Tutorial::FirstTutorialType::AvatarTop);
             // Makes the avatar top count as not yet visited, which brings up its first-time
             // information. It is done before Open, so that the player's data arrives without the
             // key.
             player.server.Edit([key](Sandbox::Call& call) { std::erase(call.player.firstUses, key); });
             player.Open(AvatarTopScene);
             player.UntilControl("Center/Positive");
             player.Settle();
         }),
    Shot("AvatarDressUpFinish",
         Tapped(MyAvatarClothesScene, {"mav_03", "ItemPanel/avatar_hat", "Finish"}, "FinishBack")),
    // A new piece comes to the middle of the room; the player drags the frame off the two of them, to the wall.
    Shot("AvatarRoomPlacement",
         [](Player& player) {
             // Tapped only returns a function, so it is called at once with the player; the drag
             // then starts from the finished placement view.
             Tapped(RoomAvatarClothesScene, {"rav_05", "ItemPanel/rav_frame_01"}, "Fix")(player);
             // Moves the frame 240 to the left and 94 along the second axis.
             player.Drag({370, 666}, {130, 760});
             player.Settle();
         }),
    // The player's items of every category, under their sort button.
    Shot("AvatarDressUpItems", Tapped(MyAvatarClothesScene, {"mav_00"}, "ItemPanel/Sort")),
    Shot("AvatarClosetFilter", Tapped(AvatarClosetScene, {"AVATAR_CLOSET_TAB_MY/Filter"}, "ListPicker/Close")),
    Shot("AvatarClosetExpand", Tapped(AvatarClosetScene, {"Expand"}, "Right/Positive")),
    Shot("AvatarSellConfirm", Tapped(AvatarSellScene, {"AVATAR_CLOSET_TAB_MY/ClosetCell", "Sell"}, "Right/Positive")),
    Shot("AvatarSellComplete",
         Tapped(AvatarSellScene, {"AVATAR_CLOSET_TAB_MY/ClosetCell", "Sell", "Right/Positive"}, "Close")),
    Shot("AvatarFavoriteMenu", Tapped(AvatarFavoriteScene, {"Slot1"}, "AVATAR_FAVORITE_MENU_DELETE")),
    Shot("AvatarFavoriteMenuConfirm",
         Tapped(AvatarFavoriteScene, {"Slot1", "AVATAR_FAVORITE_MENU_WEAR"}, "Right/Positive")),
    Shot("AvatarFavoriteMenuComplete",
         Tapped(AvatarFavoriteScene, {"Slot1", "AVATAR_FAVORITE_MENU_WEAR", "Right/Positive"}, "Center/Positive")),
    Shot("AvatarFavoriteNameEdit", Tapped(AvatarFavoriteScene, {"Slot1", "NameEdit"}, "FavoriteName")),
    Shot("AvatarFavoriteDelete", Tapped(AvatarFavoriteScene, {"DeleteModeOn", "Slot1", "Delete"}, "Right/Positive")),
    Shot("AvatarFavoriteSelect",
         [](Player& player) {
             player.LogIn();
             // The dialog is given the favorites held by the request manager, so the list has to
             // be requested and awaited before Get reads it.
             Await(player, Api::AvatarFavoriteListRequest().Request());
             player.Place<AvatarFavoriteSelectModalController>(AvatarFavoriteSelectModalController::Make())
                 ->Show(Resolve<ApiRequestManager>().Get<Api::AvatarFavoriteList>(), [](int) {});
             player.Settle();
         }),
};

}
