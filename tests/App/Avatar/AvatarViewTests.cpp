/*
 * Dresses an avatar view and arranges room items, then reads back what each slot shows and which
 * coordinates the items keep. `Item` and `Placed` add their items to the data manager's editing
 * list, and `Dress` sets the defaults before it puts on the worn items. `Shown` then gives one id
 * per slot, in the order in which the view was built. `RoomViewTest` adds a view for a single room
 * item to the same scene.
 */
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/AvatarViewController.h"
#include "Engine/UI/Node.h"
#include "Support/EngineTest.h"

using namespace App;
using namespace App::Avatar;
using Api::UserAvatarItem;

namespace
{

class AvatarViewTest : public EngineTest
{
protected:
    AvatarViewTest()
    {
        scene = Engine::Runtime::Current().Root().AddChild(Engine::SceneObject::Make("Scene"));
        data = scene->AddComponent<AvatarDataManager>();
        scene->AddComponent<AvatarResourceLoadManager>();
        // The order of these slots is the order of every list that `Shown` returns: body, bottom,
        // top, outer, hair.
        view = scene
                   ->AddChild(AvatarViewController::MakeAvatar({"m_body", "m_bottom", "m_top", "m_outer", "m_hair"},
                                                               {300, 600}))
                   ->GetComponent<AvatarViewController>();
    }

    /// An item already cut into parts for these slots, so that no file is read. Its category is that of its first slot.
    UserAvatarItemPtr Item(std::int64_t id, std::vector<std::string> slots, bool isDefault = false)
    {
        // The lookup throws for a first slot that is not listed here, so a new slot needs a row.
        const std::map<std::string, std::string> categories{{"m_body", "mav_01"},
                                                            {"m_top", "mav_02"},
                                                            {"m_bottom", "mav_03"},
                                                            {"m_outer", "mav_04"},
                                                            {"m_hair", "mav_05"}};
        auto item = std::make_shared<UserAvatarItem>(
            UserAvatarItem{.userItemId = id,
                           .avatarItemCd = fmt::format("item{}", id),
                           .mst = Api::AvatarMst::Avatar{.avatar_type = "mav",
                                                         .item_category_cd = categories.at(slots.front()),
                                                         .init_equip_flg = isDefault ? 1 : 0}});
        item->spriteList = std::make_shared<std::vector<Api::AvatarSprite>>();
        // Moves the slot names away, so the category has to be looked up before this loop.
        for (std::string& slot : slots)
            item->spriteList->push_back({.spriteName = std::move(slot), .sprite = std::make_shared<Engine::Sprite>()});
        data->tempUserAvatarItemList.push_back(item);
        return item;
    }

    /// What each slot shows, by item id.
    std::vector<std::int64_t> Shown()
    {
        // An id counts where the slot's image has a sprite; 0 stands for an empty slot.
        std::vector<std::int64_t> ids;
        for (const auto& slot : view->avatarStatusList())
            ids.push_back(slot->avatarImage->GetSprite() ? slot->EquipUserItemId : 0);
        return ids;
    }

    void Dress(const UserAvatarItemList& defaults, const UserAvatarItemList& worn)
    {
        // Each step runs to its end before the next begins, so the worn items meet a view that
        // already has its defaults.
        RunToEnd(view->InitAvatarStatus(defaults, true));
        RunToEnd(view->SetAvatarItemAll(worn));
    }

    Engine::Ref<Engine::SceneObject> scene;
    Engine::Ref<AvatarDataManager> data;
    Engine::Ref<AvatarViewController> view;
};

using Ids = std::vector<std::int64_t>;

TEST_F(AvatarViewTest, AOnePieceTakesOffWhatItCoversAndDefaultsFillOnlyTheRest)
{
    const auto body = Item(1, {"m_body"}, true);
    const auto plainTop = Item(2, {"m_top"}, true);
    const auto plainBottom = Item(3, {"m_bottom"}, true);
    const auto hair = Item(4, {"m_hair"}, true);
    const auto top = Item(5, {"m_top"});
    const auto skirt = Item(6, {"m_bottom"});
    Dress({body, plainTop, plainBottom, hair}, {top, skirt});
    // Skirt 6 and top 5 replace the defaults 3 and 2, while the body and hair defaults stay.
    // Nothing fills the outer slot.
    EXPECT_EQ(Shown(), (Ids{1, 6, 5, 0, 4}));

    const auto dress = Item(7, {"m_top", "m_bottom"});
    RunToEnd(view->EquipAvatar(dress));
    // The dress fills both slots, so neither default may show through.
    EXPECT_EQ(Shown(), (Ids{1, 7, 7, 0, 4}));
    EXPECT_FALSE(top->equipFlg || skirt->equipFlg);
    EXPECT_TRUE(dress->equipFlg);

    RunToEnd(view->PutOffAvatar(dress));
    // Taking the dress off brings back the defaults 3 and 2, not the top and skirt worn before it.
    EXPECT_EQ(Shown(), (Ids{1, 3, 2, 0, 4}));
}

TEST_F(AvatarViewTest, LosingOneSlotTakesAnItemOffInAllOfThem)
{
    const auto body = Item(1, {"m_body"}, true);
    const auto jacket = Item(2, {"m_top", "m_outer"});
    Dress({body}, {jacket});
    EXPECT_EQ(Shown(), (Ids{1, 0, 2, 2, 0}));
    // The new top needs one of the jacket's two slots. The jacket must leave the outer slot as
    // well, which stays empty for want of a default.
    RunToEnd(view->EquipAvatar(Item(3, {"m_top"})));
    EXPECT_EQ(Shown(), (Ids{1, 0, 3, 0, 0}));
    EXPECT_FALSE(jacket->equipFlg);
}

TEST_F(AvatarViewTest, AViewUnderAnInactiveParentIsClearedAndDrawsNothing)
{
    const auto body = Item(1, {"m_body"}, true);
    Dress({body}, {});
    scene->SetActive(false);
    // The view showed item 1 before. Under the inactive parent the slot is emptied and the default
    // is not drawn again, and making the scene active does not bring it back.
    RunToEnd(view->InitAvatarStatus({body}, true));
    scene->SetActive(true);
    EXPECT_EQ(Shown(), (Ids{0, 0, 0, 0, 0}));
}

TEST_F(AvatarViewTest, DefaultsAreDrawnFirstSoThatWhatIsWornLiesOverThem)
{
    const auto worn = Item(1, {"m_hair"});
    const auto plainHair = Item(2, {"m_hair"}, true);
    // The default comes last in the list, yet the worn hair must end up on top. Both items still
    // count as equipped.
    RunToEnd(view->SetAvatarItemAll({worn, plainHair}));
    EXPECT_EQ(Shown(), (Ids{0, 0, 0, 0, 1}));
    EXPECT_TRUE(worn->equipFlg && plainHair->equipFlg);
}

// A server may mark any number worn; the avatar draws the last of each category and loads no other.
TEST_F(AvatarViewTest, OnlyTheLastWornItemOfEachCategoryIsDrawn)
{
    const auto body = Item(1, {"m_body"}, true);
    const auto jacket = Item(2, {"m_top", "m_outer"});
    UserAvatarItemList worn{jacket};
    // Makes 10,000 hair items with the ids 3 to 10,002, all of one category.
    for (std::int64_t id = 3; id < 10'003; ++id)
        worn.push_back(Item(id, {"m_hair"}));
    const auto top = Item(10'003, {"m_top"});
    worn.push_back(top);
    worn.push_back(Item(10'004, {"m_hair"}));
    Dress({body}, worn);
    // The jacket's category comes from its first slot, "m_top", so the later top 10,003 replaces
    // it and the outer slot stays empty.
    EXPECT_EQ(Shown(), (Ids{1, 0, 10'003, 0, 10'004}));
    // Items that are not drawn keep their equipped mark.
    EXPECT_TRUE(std::ranges::all_of(worn, [](const auto& item) { return item->equipFlg; }));
    // One item is left for each of the two categories, and the original order is kept.
    EXPECT_EQ(AvatarViewController::LastOfEachCategory(worn), (UserAvatarItemList{top, worn.back()}));
}

TEST_F(AvatarViewTest, OpenEyesStopsTheBlinkAndShowsTheOpenEyesOnlyWhenBothAreThere)
{
    for (const bool hasEyes : {true, false})
    {
        std::vector<std::string> slots{"p_body"};
        if (hasEyes)
            slots.insert(slots.end(), {"p_eyes_open", "p_eyes_close"});
        const auto eyes =
            scene->AddChild(AvatarViewController::MakeAvatar(slots, {300, 600}))->GetComponent<AvatarViewController>();
        eyes->animationEye = eyes->Owner()->AddComponent<Engine::Animator>();
        const auto& status = eyes->avatarStatusList();
        // Starts from the opposite state, with the open eyes hidden and the rest shown, so that
        // the call has something to change.
        for (const auto& slot : status)
            slot->avatarImage->SetEnabled(slot->spritePath != "p_eyes_open");
        eyes->OpenEyes();
        EXPECT_FALSE(eyes->animationEye->IsEnabled());
        for (const auto& slot : status)
        {
            // With both eye parts the closed eyes alone are hidden. Without them the body, which
            // is the one slot, must stay visible.
            const bool shown = hasEyes ? slot->spritePath != "p_eyes_close" : slot->spritePath != "p_eyes_open";
            EXPECT_EQ(slot->avatarImage->IsEnabled(), shown) << slot->spritePath << (hasEyes ? "" : " without eyes");
        }
    }
}

// Reuses the scene and data manager of the avatar tests; their dressed view stays unused here.
class RoomViewTest : public AvatarViewTest
{
protected:
    RoomViewTest()
    {
        item = scene->AddChild(AvatarViewController::MakeRoomItem())->GetComponent<AvatarViewController>();
    }

    // The item is equipped and of a room category, so it counts as a placement as soon as it is in
    // the editing list.
    UserAvatarItemPtr Placed(std::int64_t id, float z)
    {
        auto placed = std::make_shared<UserAvatarItem>(
            UserAvatarItem{.userItemId = id,
                           .equipFlg = true,
                           .z = z,
                           .mst = Api::AvatarMst::Avatar{.avatar_type = "rav", .item_category_cd = "rav_03"}});
        data->tempUserAvatarItemList.push_back(placed);
        return placed;
    }

    Engine::Ref<AvatarViewController> item;
};

TEST_F(RoomViewTest, EveryFixRenumbersTheRoomFromFrontToBack)
{
    const auto near = Placed(1, 100);
    const auto far = Placed(2, 10000);
    const auto fresh = Placed(3, 0);
    item->EquipRoomAvatar(fresh);
    // An item without a depth gets 30 when it is equipped, which puts it in front of near at 100.
    EXPECT_EQ(fresh->z, 30);
    EXPECT_EQ(data->GetPlacementNum(), 3);
    item->FixCoordinate(*fresh, false, false);
    // The depths 30, 100 and 10000 keep their order but become steps of 50.
    EXPECT_EQ((std::vector<float>{fresh->z, near->z, far->z}), (std::vector<float>{50, 100, 150}));
    item->FixCoordinate(*fresh, true, true);
    EXPECT_EQ(fresh->z, 50);
    // These flags send near behind the others: far moves up to 100 and near takes 150.
    item->FixCoordinate(*near, false, true);
    EXPECT_EQ((std::vector<float>{fresh->z, far->z, near->z}), (std::vector<float>{50, 100, 150}));
}

TEST_F(RoomViewTest, RotationStepsSurviveTheWholeNumbersOfTheSave)
{
    const auto placed = Placed(1, 30);
    item->EquipRoomAvatar(placed);
    // 24 turns of 15 degrees make a full circle, and each turn starts from the angle that the last
    // one saved.
    for (int turns = 1; turns <= 24; ++turns)
    {
        item->RotateAvatar();
        item->FixCoordinate(*placed, false, false);
        // Turn 1 gives -345 and turn 23 gives -15; turn 24 is back at 0.
        const float expected = turns % 24 == 0 ? 0 : -(360 - 15.0f * turns);
        // The comparison is exact because the cast below cuts off fractions: -344.99 would be
        // saved as -344, and the error would carry into the next turn.
        ASSERT_EQ(placed->angle, expected) << turns;
        // The save keeps whole degrees.
        placed->angle = static_cast<float>(static_cast<int>(placed->angle));
        item->SetAvatarCoordinate(placed);
        // The item stores the angle with the opposite sign of the view's rotation.
        ASSERT_EQ(item->RotationZ(), -expected) << turns;
    }
}

TEST_F(RoomViewTest, MirroringTwiceAndTakingOffLeaveTheStandardPlace)
{
    const auto placed = Placed(1, 30);
    item->EquipRoomAvatar(placed);
    item->ReverseAvatar();
    // This call copies the view's mirrored state into the item, so the flag is checked after it.
    item->FixCoordinate(*placed, false, false);
    EXPECT_TRUE(placed->reverseFlg);
    item->ReverseAvatar();
    item->FixCoordinate(*placed, false, false);
    EXPECT_FALSE(placed->reverseFlg);

    // Moves the item away from the middle so that the reset to 0 can be seen.
    placed->x = 120;
    item->PutOffRoomAvatar(placed);
    EXPECT_EQ(placed->x, 0);
    EXPECT_FALSE(placed->equipFlg);
    EXPECT_EQ(data->GetPlacementNum(), 0);
}

}
