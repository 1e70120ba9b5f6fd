/*
 * Plays the dress-up, room, closet, sell and favourites scenes from end to end: the tests tap
 * controls by name, then check what the screen shows, what the controllers hold and what the
 * server has saved. AvatarJourney carries the shared steps, and the fixtures derived from it add
 * those for the first visit, the closet and the favourites. The plain TEST cases call static
 * functions of the controllers and need no running scene. A test changes the server's player and
 * sets up its faults before the step that sends the request concerned, as most scenes load their
 * data while they open.
 */
#include "App/Avatar/AvatarCaptureController.h"
#include "App/Avatar/AvatarDataManager.h"
#include "App/Avatar/AvatarSellSceneController.h"
#include "App/Avatar/AvatarTopSceneController.h"
#include "App/Avatar/ClosetPagingGridViewController.h"
#include "App/Avatar/Favorite/AvatarFavoriteModals.h"
#include "App/Avatar/Favorite/AvatarFavoriteSceneController.h"
#include "App/Avatar/MyAvatarClothesSceneController.h"
#include "App/Avatar/PartnerAvatarClothesSceneController.h"
#include "App/Avatar/RoomAvatarClothesSceneController.h"
#include "App/Avatar/RoomPlacementControls.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Paths.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/ScrollRect.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonButton.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "sandbox/Economy.h"
#include "tools/playtest/View.h"

#include <set>

using namespace App;
using testing::Contains;

namespace
{

/// Leaves the scene once the server has the outfit, through the finish panel.
class AvatarJourney : public Journey
{
protected:
    void OpenTop() { Enter("AvatarTopScene"); }

    // Opens the scene and lets it come to rest, so that the next line can tap at once. A test that
    // expects a dialog during the start calls player.Open itself and waits for that dialog's text
    // or control.
    void Enter(const std::string& scene)
    {
        player.Open(scene);
        player.Settle();
    }

    /// Whether a slot of the partner's view draws the item.
    bool PartnerShows(std::string_view avatarItemCd)
    {
        // The result of Find is used without a check, so the partner's dress-up scene has to be
        // open. The answer comes from the view's status list, which also holds clothes that are
        // tried on but not yet saved.
        const auto scene = player.Find<Avatar::PartnerAvatarClothesSceneController>();
        return std::ranges::any_of(scene->partnerAvatar->avatarStatusList(),
                                   [&](const auto& slot) { return slot->EquipItemCode == avatarItemCd; });
    }

    // Settles after the tap, so that checks see the finished result. Tests that have to act or
    // look before things come to rest use player.Tap and do their own waiting.
    void Press(std::string_view control)
    {
        player.Tap(control);
        player.Settle();
    }

    /// The cell of a list that shows the item.
    void TapCell(std::string_view avatarItemCd) { Press(std::string("ItemPanel/") + std::string(avatarItemCd)); }

    /// Points into the latest look at the save, which the next call replaces.
    const Sandbox::Avatar* Owned(const std::string& code)
    {
        // The copy is kept in a member so that the returned pointer stays valid after the call.
        // Looking up a second item invalidates the first pointer, so copy an item that is needed
        // for longer.
        saved = server.Saved();
        // Searches the player's avatars first and the initial outfits after them, and stops at the
        // first match. Where the same code was granted several times, the pointer is to the
        // earliest one in the list.
        for (const auto* list : {&saved.avatars, &saved.initialOutfits})
            for (const Sandbox::Avatar& avatar : *list)
                if (avatar.code == code)
                    return &avatar;
        // Null means that the player does not have the item, which the sale's test checks for. The
        // other tests dereference the result directly and so rely on the item being there.
        return nullptr;
    }

    // Backing store for the pointers that Owned hands out; it is replaced as a whole on each
    // look-up.
    Sandbox::Player saved;
};

// Follows a new hat from the closet to the save: it is worn after Finish, and marked as read only
// once the scene is left. The two steps are separate requests, so they are checked at separate
// moments.
TEST_F(AvatarJourney, APlayersOutfitIsSavedWithItsPicturesAndItsNewItemsAreReadOnLeaving)
{
    OpenTop();
    EXPECT_TRUE(player.Sees("有 3 人按了讚，獲得 30 金幣。"));
    Press("AVATAR_TOP_MY_CLOTHES");
    player.Until("MyAvatarClothesScene");
    Press("mav_03");
    TapCell("avatar_hat");
    Press("Finish");
    EXPECT_TRUE(player.Sees("換了新衣服？很好看。"));
    // The finish panel takes the header's place; the footer stays.
    EXPECT_FALSE(player.CanTap("HeaderBack"));
    EXPECT_TRUE(player.CanTap("FooterMyPage"));
    // Takes the body of the last save that was sent, to check what the client put into it and not
    // just what the server made of it.
    const JsonObject save = server.Last("avatar/save");
    EXPECT_EQ(save.at("change_avatar_type").as_string(), "mav");
    EXPECT_FALSE(save.at("thumbnail_image").as_string().empty());
    EXPECT_FALSE(save.at("thumbnail_image_s").as_string().empty());
    EXPECT_TRUE(Owned("avatar_hat")->equipped);

    Press("FinishBack");
    player.Until("AvatarTopScene");
    // Leaving sends the items that were seen in one request, however many there are; a count of
    // two would mean that they were reported again.
    EXPECT_EQ(server.Count("avatar/read"), 1);
    EXPECT_TRUE(Owned("avatar_hat")->read);
}

TEST_F(AvatarJourney, ARefusedSaveShowsNoFinishPanel)
{
    // The fault is set before the scene opens, but it strikes only at Finish, as opening the scene
    // sends no save.
    server.World().Fail("avatar/save", "1002");
    // The refusal is expected to raise these errors, so they are allowed before anything can raise
    // them.
    for (const char* line : {"1002", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    Enter("MyAvatarClothesScene");
    Press("mav_03");
    TapCell("avatar_hat");
    player.Tap("Finish");
    player.Settle();
    // The notice has to stand in place of the finish panel: neither the partner's line nor the
    // panel's text may show, and the server must still hold the old outfit.
    EXPECT_TRUE(player.CanTap("ForcedNotice/Center/Positive"));
    EXPECT_FALSE(player.Sees("換了新衣服？很好看。"));
    EXPECT_FALSE(player.Sees("換好衣服了"));
    EXPECT_FALSE(Owned("avatar_hat")->equipped);
}

/// Each dress-up scene stops its start behind the notice when one of its loads is refused.
TEST_F(AvatarJourney, ARefusedLoadEndsThePlayersDressUpBehindItsNotice)
{
    server.World().Fail("avatar/list", "1002");
    for (const char* line : {"1002", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    Enter("MyAvatarClothesScene");
    EXPECT_TRUE(player.CanTap("ForcedNotice/Center/Positive"));
    // The status is read from the controller, as the screen alone cannot tell a start that has
    // ended from one that is still loading behind the notice.
    EXPECT_EQ(player.Find<Avatar::MyAvatarClothesSceneController>()->currentStatus,
              Avatar::MyAvatarClothesSceneController::Status::End);
    // With its list refused, the scene has nothing to offer, so not even a category may be tapped.
    EXPECT_FALSE(player.CanTap("mav_03"));
}

/// A list that reads as nonsense, where the player wears no body, hung the room's and the top's loading for good.
TEST_F(AvatarJourney, AnAvatarListOfTheWrongShapeEndsTheScenesStartBehindTheNotice)
{
    player.AllowError("The avatar list has the player wear no body");
    for (const char* scene :
         {"RoomAvatarClothesScene", "AvatarTopScene", "MyAvatarClothesScene", "AvatarFavoriteScene"})
    {
        // Each round ends behind a forced notice, so the client starts afresh for the next scene.
        // The fault is injected after the restart and before the scene opens, to meet that scene's
        // own load of the list.
        player.Restart();
        server.Inject(Sandbox::Fault::Negative, "avatar/list");
        Enter(scene);
        // Both checks name the scene, as a failure in a loop would otherwise not tell which of the
        // four it belongs to.
        EXPECT_TRUE(player.CanTap("ForcedNotice/Center/Positive")) << scene;
        EXPECT_TRUE(player.Sees("（錯誤代碼：-1）")) << scene;
    }
}

// The partner's scene also needs the list of characters. Refusing that one, with the avatar list
// intact, shows that this load ends the start as well.
TEST_F(AvatarJourney, ARefusedCharacterMasterEndsThePartnersDressUpBehindItsNotice)
{
    server.World().Fail("chara/mst", "1002");
    for (const char* line : {"1002", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    Enter("PartnerAvatarClothesScene");
    EXPECT_TRUE(player.CanTap("ForcedNotice/Center/Positive"));
    EXPECT_EQ(player.Find<Avatar::PartnerAvatarClothesSceneController>()->currentStatus,
              Avatar::PartnerAvatarClothesSceneController::Status::End);
    EXPECT_FALSE(player.CanTap("AVATAR_PARTNER_CHANGE"));
}

TEST_F(AvatarJourney, AFirstPartnerIsChosenFromTheListAndSaved)
{
    // Built by the same function as the client uses, so that the key erased from the save is the
    // one that the scene looks up.
    const std::string key =
        Common::Tutorial::TutorialFirstInfoManager::KeyName(Common::Tutorial::FirstTutorialType::AvatarPrince);
    // A code of "0" stands for no partner chosen yet. The tutorial's key is erased as well, or the
    // scene would take the player for one who has already seen the explanation.
    server.Edit([&key](Sandbox::Call& call) {
        call.player.avatarCharaCd = "0";
        std::erase(call.player.firstUses, key);
    });
    player.Open("PartnerAvatarClothesScene");
    player.UntilText("選擇陪伴妳的人");
    Press("Center/Positive");
    // Closing the explanation reports it as seen, before any partner has been saved.
    EXPECT_EQ(server.Last("tutorial/savefirstuse")["key_name"].as_string(), key);
    // The stand-in is tried on, and there is no way back but to finish.
    EXPECT_FALSE(player.CanTap("HeaderBack"));
    EXPECT_FALSE(player.CanTap("Reset"));
    Press("Finish");
    EXPECT_EQ(server.Last("avatar/save").at("chara_cd").as_string(), "2");
    EXPECT_EQ(server.Saved().avatarCharaCd, "2");
}

TEST_F(AvatarJourney, AnotherPartnerKeepsThePlaceAndWearsOnlyTheirOwnDefaults)
{
    // The partner was moved in the room; every figure starts from the same place.
    server.Edit([](Sandbox::Call& call) {
        // The partner's body lies among the initial outfits, not among the bought avatars, so the
        // place has to be written there. The tuple assigns x, y and z in one go.
        for (Sandbox::Avatar& avatar : call.player.initialOutfits)
            if (avatar.code == "pav_body_1")
                std::tie(avatar.x, avatar.y, avatar.z) = std::tuple(-190, 640, 150);
    });
    Enter("PartnerAvatarClothesScene");
    Press("AVATAR_PARTNER_CHANGE");
    Press("chara_2");
    Press("Finish");
    EXPECT_TRUE(player.Sees("今天由我陪妳。")) << "the line of a partner changed";
    const JsonObject save = server.Last("avatar/save");
    EXPECT_EQ(save.at("chara_cd").as_string(), "2");
    // A partner's save goes out with both pictures empty, unlike the save of the player's own
    // outfit, which carries the two.
    EXPECT_TRUE(save.at("thumbnail_image").as_string().empty() && save.at("thumbnail_image_s").as_string().empty());
    EXPECT_EQ(server.Saved().avatarCharaCd, "2");
    // The new partner's hair is put on and the old one's taken off. The coat goes too, although
    // the player had chosen it, because a change of partner starts from the new one's defaults.
    EXPECT_TRUE(Owned("pav_hair_2")->equipped);
    EXPECT_FALSE(Owned("pav_hair_1")->equipped);
    EXPECT_FALSE(Owned("pav_coat_01")->equipped) << "no default of the new partner";
    EXPECT_FALSE(Owned("pav_body_1")->equipped) << "his own figure";
    const Sandbox::Avatar moved = *Owned("pav_body_2");
    EXPECT_TRUE(moved.equipped);
    // The place was given to pav_body_1 and is read from pav_body_2, so the scene must have
    // carried it from one figure to the other: x -190, y 640 and z 150, all unchanged.
    EXPECT_EQ(std::tie(moved.x, moved.y, moved.z), std::tuple(-190, 640, 150));
}

TEST_F(AvatarJourney, AnotherPartnersOwnClothesAreGreyedAndSaySo)
{
    Enter("PartnerAvatarClothesScene");
    Press("AVATAR_PARTNER_CHANGE");
    Press("chara_2");
    // Leads from the list of characters back to the categories; the clothes cannot be reached from
    // the list itself.
    Press("ItemListBack");
    Press("pav_09");
    TapCell("pav_uniform_1");
    // A greyed cell still answers a tap, with a notice that says why. It has to be closed before
    // the view is checked, and the uniform must not have been put on behind it.
    EXPECT_TRUE(player.Sees("這是另一位角色的專屬服飾。"));
    Press("Close");
    EXPECT_FALSE(PartnerShows("pav_uniform_1"));
}

TEST_F(AvatarJourney, ThePartnerInTheDefaultOutfitSpeaksOfTheClothes)
{
    Enter("PartnerAvatarClothesScene");
    // Finish is offered only once something differs from the saved outfit. Here it becomes so
    // through Default, which takes off the coat that the partner was wearing.
    EXPECT_FALSE(player.CanTap("Finish"));
    Press("Default");
    Press("Finish");
    // The partner stays the same and only the clothes change, so a different line is due from the
    // one that a newly chosen partner speaks.
    EXPECT_TRUE(player.Sees("是妳挑的，我當然喜歡。"));
    EXPECT_EQ(server.Saved().avatarCharaCd, "1");
    EXPECT_FALSE(Owned("pav_coat_01")->equipped);
    EXPECT_TRUE(Owned("pav_hair_1")->equipped);
}

TEST_F(AvatarJourney, AResetBringsBackThePartnerTheSceneStartedWithInItsOutfit)
{
    Enter("PartnerAvatarClothesScene");
    Press("AVATAR_PARTNER_CHANGE");
    Press("chara_2");
    // Shows that the choice counted as a change, so that the check after Reset proves that it was
    // taken back.
    EXPECT_TRUE(player.CanTap("Finish"));
    Press("Reset");
    EXPECT_FALSE(player.CanTap("Finish"));
    const auto scene = player.Find<Avatar::PartnerAvatarClothesSceneController>();
    // The list of characters is still open after the reset, so its marks have to follow. The
    // comparison covers both directions: the cell of "1" must be marked and each other cell must
    // not be.
    for (const auto& cell : scene->itemList)
        EXPECT_EQ(cell->isCheckObject->IsActive(), cell->CharaCd() == "1") << cell->CharaCd();
    EXPECT_TRUE(PartnerShows("pav_coat_01"));
    EXPECT_FALSE(PartnerShows("pav_hair_2"));
}

TEST_F(AvatarJourney, EachCategoryShowsAnIconOfItsOwn)
{
    for (const char* scene : {"MyAvatarClothesScene", "PartnerAvatarClothesScene", "RoomAvatarClothesScene"})
    {
        Enter(scene);
        // Sprites are compared by pointer, so two categories that share a picture fall together in
        // the set. With five categories and one shared icon the set holds four, and the comparison
        // with the count fails.
        std::set<const Sprite*> icons;
        int categories = 0;
        for (const auto& item : player.FindShown<Avatar::AvatarCategoryButtonItem>())
        {
            // A button without a category takes no part in the comparison, as it stands for no
            // group of items.
            if (item->category == Api::AvatarMst::Category::None)
                continue;
            ++categories;
            const Ref<Image> icon = item->iconImage.As<Image>();
            // Stops the test here, as the next line dereferences the icon and a missing sprite
            // must not enter the set as a null pointer.
            ASSERT_TRUE(icon && icon->GetSprite()) << scene;
            icons.insert(icon->GetSprite().get());
        }
        // Guards the next check, which would also hold if no button had been found: zero icons for
        // zero categories.
        EXPECT_GT(categories, 1) << scene;
        EXPECT_EQ(static_cast<int>(icons.size()), categories) << scene;
    }
}

TEST_F(AvatarJourney, TheSortButtonHoldsItsWholeLabel)
{
    // The shop's label names the filter after the order.
    for (const char* scene : {"MyAvatarClothesScene", "MyAvatarShopScene"})
    {
        Enter(scene);
        Press("mav_00");
        // Without a sort button on the screen, the empty list of overflowing labels below would
        // prove nothing.
        ASSERT_TRUE(player.CanTap("ItemPanel/Sort")) << scene;
        EXPECT_THAT(Playtest::View::OverflowingLabels(), testing::IsEmpty()) << scene;
    }
}

TEST_F(AvatarJourney, AnItemTappedTwiceIsNoChange)
{
    Enter("MyAvatarClothesScene");
    Press("mav_03");
    TapCell("avatar_hat");
    EXPECT_TRUE(player.CanTap("Finish"));
    // The second tap takes the hat off again, which leaves the outfit as it was saved. Finish must
    // compare with the saved outfit and not just remember that something was tapped.
    TapCell("avatar_hat");
    EXPECT_FALSE(player.CanTap("Finish"));
}

TEST_F(AvatarJourney, LeavingAChangedOutfitAsksFirstAndDropsIt)
{
    OpenTop();
    Press("AVATAR_TOP_MY_CLOTHES");
    player.Until("MyAvatarClothesScene");
    // The unchanged outfit comes first as the counterpart: the same button has to lead straight
    // out, or the question below would say nothing about the change.
    Press("HeaderBack");
    player.Until("AvatarTopScene");
    EXPECT_THAT(Playtest::View::Dialogs(), testing::IsEmpty()) << "nothing changed, nothing asked";

    Press("AVATAR_TOP_MY_CLOTHES");
    player.Until("MyAvatarClothesScene");
    Press("mav_03");
    TapCell("avatar_hat");
    Press("HeaderBack");
    EXPECT_TRUE(player.Sees("換好的服飾還沒有儲存。"));
    // The negative answer stays in the scene with the hat still on, which is why going back a
    // second time asks again.
    Press("Left/Negative");
    EXPECT_EQ(Playtest::View::Scene(), "MyAvatarClothesScene");
    // The header's back asks again.
    Press("HeaderBack");
    Press("Right/Positive");
    player.Until("AvatarTopScene");
    // Dropping the outfit must send no save at all, not a save of the old one, so the count of
    // requests is checked as well as the item.
    EXPECT_EQ(server.Count("avatar/save"), 0);
    EXPECT_FALSE(Owned("avatar_hat")->equipped);
}

TEST_F(AvatarJourney, WithNothingButTheDefaultsEveryCategoryIsGreyedOut)
{
    // With no bought items left and each initial one worn, no category has anything else to put
    // on, which is the condition for greying them all.
    server.Edit([](Sandbox::Call& call) {
        call.player.avatars.clear();
        for (Sandbox::Avatar& avatar : call.player.initialOutfits)
            avatar.equipped = true;
    });
    Enter("MyAvatarClothesScene");
    // CanTap is also false for a scene that never came up, so the reset button first shows that
    // this one is ready. The description of the screen is there to explain a failure.
    ASSERT_TRUE(player.CanTap("Reset")) << player.Describe();
    for (const char* category : {"mav_00", "mav_02", "mav_03", "mav_06", "mav_10"})
        EXPECT_FALSE(player.CanTap(category)) << category;
}

TEST_F(AvatarJourney, AnItemPlacedInTheRoomIsThereOnTheNextVisit)
{
    player.Open("RoomAvatarClothesScene");
    player.Settle();
    // The veteran's table and plant. The counter is checked before anything is placed, so that the
    // 3 further down is known to come from the frame.
    EXPECT_TRUE(player.Sees("2/50"));
    Press("rav_05");
    TapCell("rav_frame_01");
    // A new item stands in the middle of the room; dragged up and to the left.
    player.Drag({375, 667}, {255, 547});
    player.Settle();
    // Turning, mirroring and sending back apply to the item that is being placed, so they have to
    // come before Fix, which ends the placing.
    Press("AVATAR_ROOM_REVERSE");
    Press("AVATAR_ROOM_ROTATE");
    Press("AVATAR_ROOM_TO_BACK");
    Press("Fix");
    EXPECT_TRUE(player.Sees("3/50"));
    Press("ItemListBack");
    Press("rav_01");
    TapCell("rav_bg_02");
    Press("Finish");
    ASSERT_TRUE(Owned("rav_frame_01"));
    // A copy, as the next look at the save replaces the one that it points into.
    const Sandbox::Avatar frame = *Owned("rav_frame_01");
    EXPECT_TRUE(frame.equipped);
    EXPECT_LT(frame.x, 0);
    EXPECT_GT(frame.y, 0) << "the room's y grows upwards";
    EXPECT_TRUE(frame.reversed);
    // One step of 15 degrees, whole after the save's truncation, and behind the table and the plant.
    EXPECT_EQ(frame.angle, -345);
    // A greater z lies further back. The plant's own value is looked up in the save, so the check
    // holds whatever depth the plant has.
    EXPECT_GT(frame.z, Owned("rav_plant_01")->z);
    // A room has one background, so putting on the new one must take off the old one in the same
    // save.
    EXPECT_TRUE(Owned("rav_bg_02")->equipped);
    EXPECT_FALSE(Owned("rav_bg_01")->equipped);

    Press("FinishBack");
    player.Until("AvatarTopScene");
    Press("AVATAR_TOP_ROOM_CLOTHES");
    player.Until("RoomAvatarClothesScene");
    player.Settle();
    // Table, plant and frame; the background is worn too but does not count towards the fifty.
    EXPECT_TRUE(player.Sees("3/50"));
}

TEST_F(AvatarJourney, APressOnThePlacementPanelBetweenItsButtonsNeitherMovesNorDragsTheItem)
{
    player.Open("RoomAvatarClothesScene");
    player.Settle();
    Press("rav_05");
    TapCell("rav_frame_01");
    const auto room = player.Find<Avatar::RoomAvatarClothesSceneController>();
    // An item that was just taken from the list is the one being moved, so the tests below can
    // follow it through movingAvatar.
    ASSERT_TRUE(room && room->movingAvatar);
    const Vec3 before = room->movingAvatar->Owner()->LocalPosition();
    // Just inside the panel's lower left corner, where no button is; the player's points run from the top.
    const Rect panel = Avatar::ScreenPanel::Of(*room->avatarMoveController->UntouchableRect(), {});
    // The panel's rectangle measures y from the bottom, while taps measure it from the top of a
    // screen that is 1334 points high. A panel whose lower edge lies at 100 is therefore tapped at
    // 1334 - 103 = 1231, three points inside its corner.
    player.Tap(Vec2(panel.x + 3, 1334 - (panel.y + 3)));
    player.Settle();
    EXPECT_EQ(room->movingAvatar->Owner()->LocalPosition(), before);

    // A tap on the room itself still brings the item there.
    player.Tap(Vec2(200, 1000));
    player.Settle();
    // The counterpart of the check above, which would also pass if taps moved nothing anywhere.
    EXPECT_NE(room->movingAvatar->Owner()->LocalPosition(), before);

    // Dragged under the panel, the item stays there: a press on it through the panel drags nothing.
    const Vec2 underPanel(panel.x + 3, 1334 - (panel.y + 3));
    // Starts at the point of the last tap, as that is where the item now stands.
    player.Drag({200, 1000}, underPanel);
    player.Settle();
    const Vec3 under = room->movingAvatar->Owner()->LocalPosition();
    // Ends on a free spot of the room. If the panel let the press through, the item would follow
    // the finger there and its position would change.
    player.Drag(underPanel, {375, 400});
    player.Settle();
    EXPECT_EQ(room->movingAvatar->Owner()->LocalPosition(), under);
}

TEST_F(AvatarJourney, AFullRoomTakesNoMoreUntilAnItemIsPutAway)
{
    // The veteran's table and plant, and 48 more plants: fifty in all.
    server.Edit([](Sandbox::Call& call) {
        // 48 granted plants and the two items that are already placed make fifty. They are written
        // straight into the save, since placing each by hand would add nothing to the test.
        for (int count = 0; count < 48; ++count)
        {
            Sandbox::GrantAvatar(call, "rav_plant_01");
            // A grant appends to the list, so the last entry is the plant just granted; the mark
            // has to be set before the next round grants another.
            call.player.avatars.back().equipped = true;
        }
    });
    player.Open("RoomAvatarClothesScene");
    player.Settle();
    EXPECT_TRUE(player.Sees("50/50"));
    Press("rav_05");
    TapCell("rav_frame_01");
    EXPECT_TRUE(player.Sees("房間裡最多只能擺放50件家具。"));
    // The frame must not have entered the placing mode behind the notice, so there is nothing to
    // fix.
    EXPECT_FALSE(player.CanTap("Fix"));
    Press("Close");

    // A placed one may still be chosen, and put away it makes room.
    Press("ItemListBack");
    Press("rav_02");
    TapCell("rav_table_01");
    Press("AVATAR_ROOM_REMOVE");
    // Putting the table away counts at once, without a save: 50 - 1 = 49, and the frame then fills
    // the room to 50 again.
    EXPECT_TRUE(player.Sees("49/50"));
    Press("rav_05");
    TapCell("rav_frame_01");
    Press("Fix");
    EXPECT_TRUE(player.Sees("50/50"));
}

TEST_F(AvatarJourney, TheRoomGoesToItsDefaultAndBackAndItsThingsAreTappedWhileTheButtonsHide)
{
    player.Open("RoomAvatarClothesScene");
    player.Settle();
    const auto room = player.Find<Avatar::RoomAvatarClothesSceneController>();
    // The tests read the items' state from the data manager that the scene itself works with, as
    // nothing here has been saved yet.
    const auto data = player.Find<Avatar::AvatarDataManager>();
    ASSERT_TRUE(room && data);

    // The player's avatar put away hides, and comes back at its own place; it is never mirrored.
    Press("AVATAR_ROOM_MY_AVATAR");
    EXPECT_FALSE(room->reverseButton->Interactable());
    Press("AVATAR_ROOM_REMOVE");
    // Putting the player's avatar away sets a flag on its body and hides the view. The body
    // remains the equipped one, so it can still be asked for and brought back.
    EXPECT_TRUE(data->GetEquipMyAvatarBody()->hideFlg);
    EXPECT_FALSE(room->myAvatar->Owner()->IsActive());
    Press("AVATAR_ROOM_MY_AVATAR");
    const auto body = data->GetEquipMyAvatarBody();
    EXPECT_FALSE(body->hideFlg);
    // The same place as before it was put away, as hiding must not disturb the coordinates.
    EXPECT_EQ(std::pair(body->x, body->y), std::pair(85.0f, 600.0f));
    Press("Fix");

    Press("rav_01");
    TapCell("rav_bg_02");
    Press("ItemListBack");
    Press("Default");
    // The default empties the room of its furniture and brings the first background, but leaves
    // the avatar's place alone.
    EXPECT_TRUE(player.Sees("0/50"));
    EXPECT_TRUE(data->GetEquipBgAvatar()->IsInitEquip());
    EXPECT_EQ(std::pair(body->x, body->y), std::pair(85.0f, 600.0f));
    Press("Reset");
    EXPECT_TRUE(player.Sees("2/50"));
    // The other background was tried on but never finished, so Reset has to return to the one in
    // the save and not to the last one seen.
    EXPECT_EQ(data->GetEquipBgAvatar()->avatarItemCd, "rav_bg_01") << "the saved one";

    // With the buttons hidden, the rebuilt room's things answer a tap; shown again, they do not.
    Press("HideButtons");
    EXPECT_FALSE(room->uiPanel->IsActive());
    // The plant stands clear of both avatars.
    const auto plant = std::ranges::find_if(room->equipRoomAvatarList, [&](const auto& view) {
        // A view knows its item only by id, so the code is looked up through the data manager.
        return data->GetAvatarByUserItemId(view->Id())->avatarItemCd == "rav_plant_01";
    });
    ASSERT_NE(plant, room->equipRoomAvatarList.end());
    // Checked before it is used, as the lines below read its state three times.
    ASSERT_TRUE((*plant)->modeChangeController);
    EXPECT_TRUE((*plant)->modeChangeController->IsEnabled());
    // The camera gives y from the bottom and a tap needs it from the top, hence 1334 - at.y.
    const Vec2 at = Camera::WorldToScreen((*plant)->Owner()->WorldPosition());
    player.Tap(Vec2(at.x, 1334 - at.y));
    player.Settle();
    // The tap picks the plant up for placing, just as choosing it from the list would. It may be
    // mirrored, unlike the player's avatar above.
    EXPECT_EQ(room->movingAvatar, *plant);
    EXPECT_TRUE(room->reverseButton->Interactable());
    Press("Fix");
    // Fix ends the placing and returns to the state before the tap, in which the buttons are
    // hidden and the things of the room can still be tapped.
    EXPECT_FALSE(room->uiPanel->IsActive()) << "the buttons stay hidden";
    EXPECT_TRUE((*plant)->modeChangeController->IsEnabled());
    Press("ShowButtons");
    EXPECT_FALSE((*plant)->modeChangeController->IsEnabled());
}

class AvatarTopFirstVisit : public AvatarJourney
{
protected:
    /// A top never seen before, on to the question whether to read its help.
    void OpenTopToTheQuestion()
    {
        // Taking the key out of the save makes the player a newcomer to this scene. It has to
        // happen before the top opens, as the scene decides then whether to explain itself.
        server.Edit([this](Sandbox::Call& call) { std::erase(call.player.firstUses, key); });
        OpenTop();
        // Two dialogs follow one another: an explanation with a single button, then a question
        // with two. Each control is waited for, as the second dialog appears only after the first
        // is confirmed.
        player.UntilControl("Center/Positive");
        player.Tap("Center/Positive");
        player.UntilControl("Right/Positive");
    }

    // A member, so that the fixture can erase the key and the tests can look for it in the save
    // afterwards.
    const std::string key =
        Common::Tutorial::TutorialFirstInfoManager::KeyName(Common::Tutorial::FirstTutorialType::AvatarTop);
};

TEST_F(AvatarTopFirstVisit, ExplainsTheTopOnceAndASkipIsKept)
{
    OpenTopToTheQuestion();
    // Declining the help counts as seen just like accepting it, so the key must be reported and
    // saved here too.
    player.Tap("Left/Negative");
    player.Settle();
    EXPECT_EQ(server.Last("tutorial/savefirstuse")["key_name"].as_string(), key);
    EXPECT_THAT(server.Saved().firstUses, Contains(key));

    OpenTop();
    EXPECT_FALSE(player.CanTap("Center/Positive")) << "only once";
    // Still the one report from the first visit; opening the top again must neither explain nor
    // report.
    EXPECT_EQ(server.Count("tutorial/savefirstuse"), 1);
}

TEST_F(AvatarTopFirstVisit, ALookOpensTheHelpPageWithThePanelToastButNoTitleToast)
{
    OpenTopToTheQuestion();
    // Both counts are taken while the question is open, so the requests that the top itself sent
    // are already included and the difference belongs to the help page alone.
    const int panels = server.Count("panelmission/info");
    const int titles = server.Count("title/info");
    player.Tap("Right/Positive");
    player.UntilText("換裝說明");
    player.Settle();
    EXPECT_THAT(server.Saved().firstUses, Contains(key));
    // The toast for the panels asks the server once, while the one for titles would show as a
    // further title request and must not come.
    EXPECT_EQ(server.Count("panelmission/info"), panels + 1);
    EXPECT_EQ(server.Count("title/info"), titles);
}

TEST_F(AvatarJourney, TheRoomsFirstVisitOffersItsHelpPageAndKeepsItSeen)
{
    const std::string key =
        Common::Tutorial::TutorialFirstInfoManager::KeyName(Common::Tutorial::FirstTutorialType::AvatarRoom);
    server.Edit([&key](Sandbox::Call& call) { std::erase(call.player.firstUses, key); });
    // Opened without settling, as the explanation is due during the start. Here it already carries
    // the question about the help, so one answer leads on to the page.
    player.Open("RoomAvatarClothesScene");
    player.UntilText("房間裡最多可以擺放50件家具。");
    player.Tap("Right/Positive");
    player.UntilText("房間說明");
    EXPECT_THAT(server.Saved().firstUses, Contains(key));
}

TEST_F(AvatarJourney, TheTopSpeaksThePartnersLinesOneAfterAnother)
{
    // The partner's lines for the three kinds of change; the veteran wears no item with a voice.
    const std::array<std::string, 3> lines{"換了新衣服？很好看。", "是妳挑的，我當然喜歡。",
                                           "這個房間，很有妳的味道。"};
    // Gives whichever of the three lines is on the screen, or an empty string while none is, as
    // between two lines.
    const auto spoken = [&] {
        const auto line = std::ranges::find_if(lines, [&](const std::string& text) { return player.Sees(text); });
        return line == lines.end() ? std::string() : *line;
    };
    OpenTop();
    const std::string first = spoken();
    ASSERT_FALSE(first.empty());
    // The line must not be empty as well as differ from the first, since the gap between two lines
    // would otherwise pass for another line.
    player.Until("another line", [&] { return !spoken().empty() && spoken() != first; });
}

TEST_F(AvatarJourney, WithoutAPartnerOrAVoicedItemTheTopStaysSilent)
{
    server.Edit([](Sandbox::Call& call) { call.player.avatarCharaCd = "0"; });
    OpenTop();
    const auto top = player.Find<Avatar::AvatarTopSceneController>();
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->allVoiceList.empty());
    EXPECT_FALSE(top->voicePanel->IsActive());
    // Waits past the interval between two lines, so that a line that was merely late would have
    // shown by now.
    player.Wait(Common::Avatar::AvatarConst::VoiceInterval + 1);
    EXPECT_FALSE(top->voicePanel->IsActive());
    // With nothing to say, the scene must still work as usual and not wait for a voice.
    EXPECT_TRUE(player.CanTap("AVATAR_TOP_MY_CLOTHES"));
}

TEST(AvatarTopVoices, AnItemSpeaksOnlyWithinTheItemsPeriodWhateverItsLinesSay)
{
    // The cases are written relative to this moment, so the value itself does not matter.
    constexpr int now = 1'000'000;
    struct Case
    {
        int start, end, voiceStart, voiceEnd;
        std::size_t lines;
    };
    // A bound of 0 leaves that side open. The first three items are within their period and give
    // their line even where the line's own period has yet to begin at now + 10 or ended at now -
    // 5. The last three ended at now - 1 or begin at now + 1 and give none, whatever the line
    // says.
    for (const Case& c : {Case{0, 0, 0, 0, 1}, Case{0, 0, now + 10, 0, 1}, Case{now - 10, now + 10, 0, now - 5, 1},
                          Case{0, now - 1, 0, 0, 0}, Case{now + 1, 0, 0, 0, 0}, Case{now + 1, 0, 0, now + 20, 0}})
    {
        const Api::AvatarMst::Avatar item{
            .start = c.start, .end = c.end, .voice_list = {{.start = c.voiceStart, .end = c.voiceEnd}}};
        EXPECT_EQ(Avatar::AvatarTopSceneController::ItemVoicesAt(item, now).size(), c.lines)
            << c.start << ".." << c.end << ", its line " << c.voiceStart << ".." << c.voiceEnd;
    }
}

TEST(AvatarTopVoices, ItemLinesComeFirstByOrderThenAnyLine)
{
    using Voice = Avatar::AvatarTopSceneController::VoiceAvatar;
    const auto line = [](int order, Voice::Kind kind) { return Voice(Api::AvatarMst::Voice{.order_no = order}, kind); };
    std::vector<Voice> voices{line(9, Voice::Kind::Normal), line(2, Voice::Kind::Room), line(1, Voice::Kind::My),
                              line(1, Voice::Kind::Partner)};
    // The result holds indexes into the list. The orders are 9, 2, 1 and 1, so the two lines that
    // share the lowest order, at 2 and 3, are offered together.
    EXPECT_EQ(Avatar::AvatarTopSceneController::VoiceCandidates(voices), (std::vector<std::size_t>{2, 3}));
    voices[2].SetPlayedFlg();
    voices[3].SetPlayedFlg();
    // With both of those played, the next order is due: the room's line at index 1. The normal
    // line at index 0 is held back while an item's line is left.
    EXPECT_EQ(Avatar::AvatarTopSceneController::VoiceCandidates(voices), (std::vector<std::size_t>{1}));
    voices[1].SetPlayedFlg();
    // Once no item's line is left unplayed, the whole list is open again, with the played ones and
    // the normal line among them.
    EXPECT_EQ(Avatar::AvatarTopSceneController::VoiceCandidates(voices), (std::vector<std::size_t>{0, 1, 2, 3}));
}

}

namespace
{

class ClosetJourney : public AvatarJourney
{
protected:
    /// The detail of the first of the player's own items in the sort of that place in the picker.
    void ShowFirstDetail(int sort)
    {
        // The picker belongs to the tab, so its sort is set first; the first cell is then the item
        // that this order puts on top.
        Press("AVATAR_CLOSET_TAB_MY/Sort");
        player.Tap(fmt::format("Picker/{}", sort));
        Press("ListPicker/Close");
        Press("AVATAR_CLOSET_TAB_MY/ClosetCell");
    }

    // Positions in the sort picker, counted from 0. The tests name the order they need, since the
    // first cell depends on it.
    static constexpr int CharmFirst = 2;
    static constexpr int VoiceFirst = 6;
};

TEST_F(ClosetJourney, TheClosetGrowsByItsPurchase)
{
    OpenTop();
    Press("AVATAR_TOP_CLOSET");
    player.Until("AvatarClosetScene");
    player.Settle();
    // Read before the purchase, as the test checks the growth and not a fixed size.
    const int room = server.Saved().closetSize;
    Press("Expand");
    Press("Right/Positive");
    player.UntilText("購買完成");
    Press("Close");
    EXPECT_EQ(server.Saved().closetSize, room + 5);
    // The counter shows the items owned against the new capacity, so the screen must have taken
    // over the purchase without being opened again.
    EXPECT_TRUE(player.Sees(fmt::format("{}/{}", server.Saved().avatars.size(), room + 5)));
}

TEST_F(ClosetJourney, AFirstLoadThatFailsSellsNothingAndItsNoticeLeadsOn)
{
    server.World().Fail("avatar/list", "1002");
    for (const char* line : {"1002", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    player.Open("AvatarClosetScene");
    player.Settle();
    ASSERT_TRUE(player.CanTap("ForcedNotice/Center/Positive"));
    // The scene's buttons, pressed however late, with no items and no price for the space.
    const auto closet = player.Find<Avatar::AvatarClosetSceneController>();
    // Time passes first, so that a load still under way could finish. The handlers are then called
    // directly, as the notice covers the buttons and a tap would not reach them.
    player.Wait(3);
    closet->OnClickShowBuyModal();
    closet->OnClickSortButton();
    closet->OnClickFilterButton();
    closet->OnHelpButton();
    player.Settle();
    EXPECT_FALSE(player.Sees("購買確認"));
    // Neither the confirmation nor the request may appear: without its data the closet has no
    // price to offer.
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
    EXPECT_TRUE(player.CanTap("ForcedNotice/Center/Positive"));

    Press("ForcedNotice/Center/Positive");
    player.Until("TitleScene");
    player.Settle();
    // The way out through the notice must leave input switched on, or the title would show but
    // take no taps.
    EXPECT_TRUE(Resolve<ICommonUIManager>().IsInput());
}

TEST_F(ClosetJourney, EachTabKeepsItsOwnSortAndAFilterWithoutItemsSaysSo)
{
    player.Open("AvatarClosetScene");
    player.Settle();
    EXPECT_TRUE(player.Sees("10/20"));
    Press("AVATAR_CLOSET_TAB_MY/Sort");
    player.Tap("Picker/2");
    Press("ListPicker/Close");
    EXPECT_TRUE(player.Sees("魅力：由高到低"));
    Press("AVATAR_CLOSET_TAB_ROOM");
    // The room's tab still has its own order after the player's tab was changed, and the change is
    // still there on the return further down.
    EXPECT_TRUE(player.Sees("取得時間：由新到舊"));
    Press("AVATAR_CLOSET_TAB_ROOM/Filter");
    player.Tap("Picker/7");
    Press("ListPicker/Close");
    EXPECT_TRUE(player.Sees("還沒有房間的家具。"));
    Press("AVATAR_CLOSET_TAB_MY");
    EXPECT_TRUE(player.Sees("魅力：由高到低"));

    // Opening a tab marks all its new items, filtered or not, to be read when the scene is left.
    EXPECT_THAT(player.Find<Avatar::AvatarDataManager>()->readAvatarItemList, Contains("rav_bg_02"));
    EXPECT_THAT(player.Find<Avatar::AvatarDataManager>()->readAvatarItemList, Contains("avatar_hat"));
}

TEST_F(ClosetJourney, ATabOfMoreThanAHundredItemsHasPagesThatGoRoundAndOpenAtTheirTop)
{
    server.Edit([](Sandbox::Call& call) {
        // The 200 hats and the player's own items of this tab exceed two pages of a hundred, so a
        // third one is needed.
        for (int count = 0; count < 200; ++count)
            Sandbox::GrantAvatar(call, "avatar_hat");
    });
    player.Open("AvatarClosetScene");
    player.Settle();
    const auto tab = player.Find<Avatar::ClosetPagingGridViewController>();
    // Makes sure that the tab found is the player's own, as the closet has several of the same
    // class.
    ASSERT_TRUE(tab && tab->avatarType == "mav");
    const auto& pages = *tab->closetPageScrollView;
    ASSERT_EQ(pages.pageCount, 3);
    EXPECT_TRUE(player.Sees("1 / 3"));
    // A position of 0 is the bottom of the list and 1 its top. The lambda checks that the scroll
    // really took place, as a list that never moved would pass the checks for the top.
    const auto scrolledDown = [&] {
        pages.scroll->SetVerticalNormalizedPosition(0);
        player.Settle();
        ASSERT_FLOAT_EQ(pages.scroll->VerticalNormalizedPosition(), 0);
    };

    scrolledDown();
    Press("AVATAR_CLOSET_TAB_MY/NextPage");
    EXPECT_TRUE(player.Sees("2 / 3"));
    EXPECT_EQ(pages.closetGridViweInPagingViewController->gridDataList().size(), 100u);
    EXPECT_FLOAT_EQ(pages.scroll->VerticalNormalizedPosition(), 1);
    Press("AVATAR_CLOSET_TAB_MY/PrevPage");
    // The first press returns from page 2 to page 1, and the second goes past the beginning to the
    // last page.
    Press("AVATAR_CLOSET_TAB_MY/PrevPage");
    EXPECT_TRUE(player.Sees("3 / 3")) << "before the first, the last";
    Press("AVATAR_CLOSET_TAB_MY/NextPage");
    EXPECT_TRUE(player.Sees("1 / 3")) << "after the last, the first";

    // A filter lays its pages out anew, from the first and at its top.
    Press("AVATAR_CLOSET_TAB_MY/NextPage");
    // Starts from page 2 and scrolled down, so that index 0 and the top position can only come
    // from the filter's new layout.
    scrolledDown();
    Press("AVATAR_CLOSET_TAB_MY/Filter");
    player.Tap("Picker/0");
    Press("ListPicker/Close");
    EXPECT_EQ(pages.index, 0);
    EXPECT_FLOAT_EQ(pages.scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ClosetJourney, AnItemsDetailPlaysItsVoice)
{
    using Vestra::Sounds::SoundChannelKind;
    player.Open("AvatarClosetScene");
    player.Settle();
    ShowFirstDetail(VoiceFirst);
    EXPECT_TRUE(player.Sees("海風草帽"));
    player.Tap("AVATAR_DETAIL_PLAY_VOICE");
    // A few steps are enough to start the voice. The check needs it still sounding, so the test
    // does not wait for the scene to settle.
    player.Step(3);
    auto& sound = Resolve<Vestra::Sounds::MiddlewareManager>().Sound();
    EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Voice, "VOICE_AVATAR/1_outfit"));
}

TEST_F(ClosetJourney, AnItemWithoutAVoiceHasNoVoiceButtonInItsDetail)
{
    player.Open("AvatarClosetScene");
    player.Settle();
    // The hair has no voice and the most charm of the player's items.
    ShowFirstDetail(CharmFirst);
    EXPECT_TRUE(player.Sees("海風長髮"));
    EXPECT_FALSE(player.CanTap("AVATAR_DETAIL_PLAY_VOICE"));
    // The next item's detail is made anew, and has the button again.
    Press("Dialog/Close");
    ShowFirstDetail(VoiceFirst);
    EXPECT_TRUE(player.Sees("海風草帽"));
    EXPECT_TRUE(player.CanTap("AVATAR_DETAIL_PLAY_VOICE"));
}

TEST_F(ClosetJourney, SoldItemsArePaidInGoldAndLeaveTheLists)
{
    player.Open("AvatarSellScene");
    player.Settle();
    // Read before the sale, so that the test compares the gain and not a total.
    const std::int64_t gold = server.Saved().gold;
    Press("AVATAR_CLOSET_TAB_ROOM");
    Press("AVATAR_CLOSET_TAB_ROOM/Sort");
    player.Tap("Picker/3");
    Press("ListPicker/Close");
    // What is placed cannot be chosen, and so is not offered.
    Press("AVATAR_CLOSET_TAB_ROOM/ClosetCell");
    // The first cell stays in the list when it is chosen, so the second item is found at index 1.
    Press("AVATAR_CLOSET_TAB_ROOM/ClosetCell[1]");
    Press("Sell");
    EXPECT_TRUE(player.Sees("出售 2 件"));
    // The confirmation pictures the two that are sold, with the sold items' own pictures.
    const auto confirm = player.FindShown<Avatar::AvatarSellConfirmModalContentItem>();
    ASSERT_EQ(confirm.size(), 1u);
    const auto cells = player.FindShown<Avatar::SellGridViewInPagingViewCell>();
    // Textures are compared by identity: the confirmation has to show the very pictures of the
    // chosen cells. The pointers serve for this comparison only and own nothing.
    std::vector<Texture*> sold, pictured;
    for (const auto& cell : cells)
        if (cell->selectMark->IsActive())
            sold.push_back(cell->iconImage->GetTexture().get());
    // The dialog may hold more picture widgets than there are items for sale, so those that are
    // not shown are left out.
    for (const auto& picture : confirm.front()->itemPictures)
        if (picture->Owner()->IsActiveInHierarchy())
            pictured.push_back(picture->GetTexture().get());
    EXPECT_EQ(sold.size(), 2u);
    EXPECT_THAT(pictured, testing::UnorderedElementsAreArray(sold));
    Press("Right/Positive");
    EXPECT_TRUE(player.Sees("出售完成"));
    Press("Close");
    // The two items together bring 95, credited in one sale.
    EXPECT_EQ(server.Saved().gold, gold + 95);
    EXPECT_EQ(Owned("rav_bg_02"), nullptr);
    EXPECT_EQ(Owned("rav_frame_01"), nullptr);
    // The choice is cleared with the reload, so there is nothing left to sell.
    EXPECT_FALSE(player.CanTap("Sell"));
    // The reload sorts each tab by its own order: the room's by charm, rising; the player's by when it came.
    const auto scene = player.Find<Avatar::AvatarSellSceneController>();
    const auto charm = [](const Avatar::UserAvatarItemPtr& item) { return item->mst->charm_value; };
    // Index 2 is the room's tab and index 0 the player's. Items that came later have greater ids,
    // so falling ids mean the newest first.
    EXPECT_TRUE(std::ranges::is_sorted(scene->closetPagingList[2]->GridDataSource, {}, charm));
    EXPECT_TRUE(std::ranges::is_sorted(scene->closetPagingList[0]->GridDataSource, std::ranges::greater(),
                                       &Avatar::UserAvatarItem::userItemId));
}

}

namespace
{

class FavoriteJourney : public AvatarJourney
{
protected:
    void OpenFavorites()
    {
        player.Open("AvatarFavoriteScene");
        player.Settle();
    }

    // Asks for the stored picture of an outfit by the outfit's id, not by its slot.
    static bool HasPreview(int id) { return Avatar::AvatarCaptureController::Exists(id); }
};

TEST_F(FavoriteJourney, TheRoomIsSavedIntoASlotWithItsPictureRenamedAndWornAgain)
{
    // Removes the pictures that are already stored, so that one found after opening must have been
    // taken by the scene.
    Avatar::AvatarCaptureController::DeleteAll();
    OpenFavorites();
    // The saved outfit's picture came back, photographed anew.
    const int first = server.Saved().outfits.front().id;
    EXPECT_TRUE(HasPreview(first));

    Press("Slot2");
    Press("AVATAR_FAVORITE_MENU_SAVE");
    Press("Right/Positive");
    EXPECT_TRUE(player.Sees("已存入「搭配 2」。"));
    Press("Center/Positive");
    const auto saved = server.Saved().outfits;
    ASSERT_EQ(saved.size(), 2u);
    // A new outfit is appended, so the last entry is the one just saved into the second slot.
    EXPECT_TRUE(HasPreview(static_cast<int>(saved.back().id)));
    EXPECT_TRUE(player.Sees("2/3"));

    Press("Slot2");
    Press("NameEdit");
    // An empty name cannot be confirmed; the button must come back with the next text.
    player.Fill("FavoriteName", "");
    EXPECT_FALSE(player.CanTap("Right/Positive"));
    player.Fill("FavoriteName", "週末");
    Press("Right/Positive");
    EXPECT_EQ(server.Saved().outfits.back().name, "週末");
    EXPECT_TRUE(player.Sees("週末"));
    Press("AVATAR_FAVORITE_MENU_WEAR");
    Press("Right/Positive");
    EXPECT_TRUE(player.Sees("已換上「週末」。"));
    // Wearing an outfit from the favourites goes through the same save request as dressing up,
    // here with the room's type.
    EXPECT_EQ(server.Last("avatar/save").at("change_avatar_type").as_string(), "rav");
}

TEST_F(FavoriteJourney, ThePreviewsComeBackWhenTheirFolderWasRemovedByHand)
{
    OpenFavorites();
    const int first = server.Saved().outfits.front().id;
    ASSERT_TRUE(HasPreview(first));
    // The scene is left before the folder goes, so that opening it again has to look for the
    // pictures anew.
    player.Open("AvatarTopScene");
    player.Settle();
    std::filesystem::remove_all(Service<Paths>().data / "Favorite");
    // Makes sure that the picture is really gone, or the last check would pass without anything
    // being restored.
    ASSERT_FALSE(HasPreview(first));
    OpenFavorites();
    EXPECT_TRUE(HasPreview(first));
}

TEST_F(FavoriteJourney, ASlotIsBoughtAndTheListShowsIt)
{
    OpenFavorites();
    EXPECT_TRUE(player.Sees("1/3"));
    Press("BuySlot");
    Press("Right/Positive");
    player.UntilText("購買完成");
    Press("Close");
    EXPECT_EQ(server.Saved().outfitSlots, 4);
    EXPECT_TRUE(player.Sees("1/4"));
}

TEST_F(FavoriteJourney, ATurnedPageInDeleteModeStartsWithNothingChosen)
{
    // Eight slots do not fit on one page, so there is a second one to turn to.
    server.Edit([](Sandbox::Call& call) { call.player.outfitSlots = 8; });
    OpenFavorites();
    Press("DeleteModeOn");
    Press("Slot1");
    EXPECT_TRUE(player.CanTap("Delete"));
    Press("NextPage");
    EXPECT_FALSE(player.CanTap("Delete"));
    Press("PrevPage");
    EXPECT_FALSE(player.CanTap("Delete"));
    // Unticked on its return, so that a tap chooses it again rather than taking back a hidden tick.
    Press("Slot1");
    EXPECT_TRUE(player.CanTap("Delete"));
}

TEST_F(FavoriteJourney, SeveralOutfitsAreDeletedAtOnceAndDeleteModeStays)
{
    OpenFavorites();
    // Saves a second outfit first, so that the deletion has two to take at once.
    Press("Slot2");
    Press("AVATAR_FAVORITE_MENU_SAVE");
    Press("Right/Positive");
    Press("Center/Positive");
    Press("DeleteModeOn");
    EXPECT_FALSE(player.CanTap("Delete"));
    Press("Slot1");
    Press("Slot2");
    Press("Slot3"); // empty: nothing to choose
    Press("Delete");
    Press("Right/Positive");
    EXPECT_TRUE(player.Sees("勾選的搭配已刪除。"));
    Press("Center/Positive");
    EXPECT_TRUE(player.Sees("0/3"));
    // The deletion must not end the mode, but its choice is used up, so Delete is off until
    // something is ticked again.
    EXPECT_TRUE(player.CanTap("DeleteModeOff"));
    EXPECT_FALSE(player.CanTap("Delete"));
}

TEST_F(FavoriteJourney, ANameTheServerRefusesShowsItsReasonAndLeadsBackToTheOldName)
{
    OpenFavorites();
    // Set once the scene is open, and for the renaming alone, so the list itself loads as usual.
    server.World().Fail("avatar/favorite/savename", "0201");
    player.AllowError("0201");
    Press("Slot1");
    Press("NameEdit");
    player.Fill("FavoriteName", "週末");
    Press("Right/Positive");
    EXPECT_TRUE(player.Sees("無法變更名稱"));
    EXPECT_TRUE(player.Sees("伺服器暫時無法處理這項請求。"));
    Press("Close");
    // Closing the reason reopens the name dialog as a new one. Its field has to show the saved
    // name, not the one that was refused.
    const auto fields = player.FindShown<Avatar::AvatarFavoriteNameEditModalContentItem>();
    ASSERT_EQ(fields.size(), 1u) << "the name dialog again";
    EXPECT_EQ(fields.front()->DeckNameInputField->GetText(), "海邊的午後");
    EXPECT_EQ(server.Saved().outfits.front().name, "海邊的午後");
}

TEST_F(FavoriteJourney, ACancelledDeleteUnticksAllAndTheBuyCellWaitsUntilDeleteModeEnds)
{
    OpenFavorites();
    Press("DeleteModeOn");
    Press("Slot1");
    Press("Delete");
    Press("Left/Negative");
    EXPECT_FALSE(player.CanTap("Delete"));
    EXPECT_TRUE(player.CanTap("DeleteModeOff"));
    // The press itself goes through, but no confirmation may follow it. After the mode ends, the
    // same press has to bring one.
    Press("BuySlot");
    EXPECT_FALSE(player.CanTap("Right/Positive")) << "no purchase in delete mode";
    Press("DeleteModeOff");
    Press("BuySlot");
    EXPECT_TRUE(player.CanTap("Right/Positive"));
}

TEST(FavoritePages, TheBuyCellTakesAPositionWhileMoreSlotsCanBeBought)
{
    // Builds a list with so many slots, numbered from 1, and the most that can be bought; the
    // pages depend on these two numbers.
    const auto list = [](int slots, int most) {
        Api::AvatarFavoriteList favorites;
        favorites.room_coordinate_max = slots;
        favorites.limit_coordinate_max = most;
        for (int no = 1; no <= slots; ++no)
            favorites.favorite_name_list.push_back({.favorite_no = no});
        return favorites;
    };
    using Scene = Avatar::AvatarFavoriteSceneController;
    // Pages count from 0 and hold six positions, and the buy cell takes one while slots are still
    // for sale. So 5 + 1 = 6 fit on page 0 and 6 + 1 = 7 need page 1, but with all 6 bought the
    // cell is gone and page 0 is enough.
    EXPECT_EQ(Scene::LastPage(list(0, 10)), 0);
    EXPECT_EQ(Scene::LastPage(list(5, 10)), 0);
    EXPECT_EQ(Scene::LastPage(list(6, 10)), 1);
    EXPECT_EQ(Scene::LastPage(list(6, 6)), 0);
    EXPECT_EQ(Scene::GetFavoriteListViewCount(list(6, 6)), 6);
}

}

TEST_F(AvatarJourney, AReturnToTheTitleThatTheClosetsLastRequestHoldsUpGivesWayToTheNextOne)
{
    for (const char* line : {"9999", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    server.World().Fail("tutorial/getfirstuse", "9999");
    Enter("AvatarClosetScene");
    player.UntilControl("返回標題");

    // What the closet sends on leaving meets the maintenance, whose notice must still lead to the title.
    server.SetMaintenance(true);
    player.Tap("返回標題");
    player.UntilText("維護");
    // Ended before the notice is answered, so that the held-up request can now go through and the
    // title can be reached.
    server.SetMaintenance(false);
    player.Tap("ForcedNotice/Positive");
    // This button belongs to the title, so waiting for it shows that the return was completed.
    player.UntilControl("同意");
    EXPECT_EQ(server.Count("avatar/read"), 1) << "the request that the maintenance held up";
}

TEST_F(AvatarJourney, AReturnToTheTitleAfterARequestTimedOutStillSendsWhatTheClosetSavesOnLeaving)
{
    player.AllowError("通信がタイムアウトしました");
    Enter("AvatarClosetScene");
    // Injected once the closet is open, so that its own loads are not held; the footer's way to
    // the events is what asks for this list.
    server.Inject(Sandbox::Fault::Stall, "banner/list");
    player.Tap("FooterEvent");
    // The client gives up on the request after a minute, and its notice leads only to the title.
    player.UntilControl("ForcedNotice/Positive");
    // Released before the notice is answered, so that the server can take the closet's last
    // request on the way out.
    server.ReleaseStalls();
    player.Tap("ForcedNotice/Positive");
    player.UntilControl("同意");
    EXPECT_EQ(server.Count("avatar/read"), 1);
}
