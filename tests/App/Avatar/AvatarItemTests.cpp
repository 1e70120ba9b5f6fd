/*
 * Checks the rules for avatar items: how they are previewed, cloned, compared, sorted and cut from
 * an atlas, and how `AvatarDataManager` answers questions about them. Tests that need owned items
 * share one path: the fixture sets the masters, `Own` turns short rows into a server list, and
 * `SetAvatarList` hands it to the data manager. The expected results therefore rest on both the
 * rows of a test and the master table.
 */
#include "App/Avatar/AvatarDataManager.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Record.h"
#include "Support/EngineTest.h"

using namespace App;
using namespace App::Avatar;
using Api::AvatarMst;
using Api::UserAvatarItem;

namespace
{

// The defaults let a row name just what its test depends on.
struct Owned
{
    std::int64_t id;
    std::string code;
    std::int64_t createdAt = 0;
    bool equipped = false;
};

AvatarMst Masters()
{
    // The values are chosen for the tests below. The hat and the cap tie at 30 charm, "body2"
    // shares a category with the initial body without being initial itself, and "pcoat" belongs to
    // character 3 while "pshirt" names no character. Changing a row can change several
    // expectations.
    return *Engine::ParseRecord<AvatarMst>(R"({"avatar_mst_list": [
        {"avatar_item_cd": "body", "avatar_type": "mav", "item_category_cd": "mav_01", "init_equip_flg": 1},
        {"avatar_item_cd": "body2", "avatar_type": "mav", "item_category_cd": "mav_01"},
        {"avatar_item_cd": "hair", "avatar_type": "mav", "item_category_cd": "mav_02", "init_equip_flg": 1},
        {"avatar_item_cd": "hat", "avatar_type": "mav", "item_category_cd": "mav_03", "charm_value": 30},
        {"avatar_item_cd": "cap", "avatar_type": "mav", "item_category_cd": "mav_03", "charm_value": 30},
        {"avatar_item_cd": "bow", "avatar_type": "mav", "item_category_cd": "mav_04", "charm_value": 10,
         "voice_list": [{"avatar_voice_cd": "v1", "voice_sheet": "s", "voice_cd": "1"}]},
        {"avatar_item_cd": "pbody", "avatar_type": "pav", "item_category_cd": "pav_01", "init_equip_flg": 1},
        {"avatar_item_cd": "pcoat", "avatar_type": "pav", "item_category_cd": "pav_02", "init_equip_flg": 1,
         "chara_cd": "3"},
        {"avatar_item_cd": "pshirt", "avatar_type": "pav", "item_category_cd": "pav_02", "init_equip_flg": 1},
        {"avatar_item_cd": "bg", "avatar_type": "rav", "item_category_cd": "rav_01", "init_equip_flg": 1},
        {"avatar_item_cd": "lamp", "avatar_type": "rav", "item_category_cd": "rav_03", "charm_value": 5}]})");
}

class AvatarItems : public EngineTest
{
protected:
    AvatarItems()
    {
        root = Engine::Runtime::Current().Root().AddChild(Engine::SceneObject::Make("Scene"));
        data = root->AddComponent<AvatarDataManager>();
        data->avatarMst = Masters();
    }

    void Own(const std::vector<Owned>& items)
    {
        Api::AvatarList list;
        for (const Owned& item : items)
            list.have_avatar_list.push_back({.user_item_id = item.id,
                                             .avatar_item_cd = item.code,
                                             .equip_flg = item.equipped ? 1 : 0,
                                             .created_at = item.createdAt});
        data->SetAvatarList(list);
    }

    static std::vector<std::string> Codes(const Api::UserAvatarItemList& items)
    {
        std::vector<std::string> codes;
        for (const auto& item : items)
            codes.push_back(item->avatarItemCd);
        return codes;
    }

    static std::vector<std::int64_t> Ids(const Api::UserAvatarItemList& items)
    {
        std::vector<std::int64_t> ids;
        for (const auto& item : items)
            ids.push_back(item->userItemId);
        return ids;
    }

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<AvatarDataManager> data;
};

TEST_F(AvatarItems, APreviewIsNoOwnedItemEvenWhenAnimated)
{
    // The master is animated, yet the preview must not take that flag over.
    AvatarMst::Avatar master{.avatar_item_cd = "x", .animation_flg = 1};
    const auto preview = UserAvatarItem::Preview(master);
    EXPECT_EQ(preview->userItemId, -1);
    EXPECT_EQ(preview->createdAt, 0);
    EXPECT_FALSE(preview->animationFlg || preview->equipFlg || preview->newFlg || preview->favoriteFlg);
}

TEST_F(AvatarItems, ACloneSharesItsSpritesButNotItsSlotNames)
{
    UserAvatarItem item{.userItemId = 4};
    item.spriteList = std::make_shared<std::vector<Api::AvatarSprite>>();
    item.objectList = std::vector<std::string>{"hair_front"};
    const auto clone = item.Clone();
    // Compares the pointers, so both items must hold the very same list; a change to it through
    // one would show in the other.
    EXPECT_EQ(clone->spriteList, item.spriteList);
    EXPECT_FALSE(clone->objectList);
    EXPECT_EQ(clone->userItemId, 4);
}

TEST_F(AvatarItems, OnlyWhatIsSavedCountsAsAChange)
{
    const UserAvatarItem base{.userItemId = 1, .avatarItemCd = "a", .angle = 15};
    auto flagged = base;
    flagged.favoriteFlg = flagged.newFlg = flagged.isSelectSell = true;
    // True means that there is nothing to save: the favorite, new and sell marks are ignored,
    // while a turn of 0.001 degrees already counts as a change.
    EXPECT_TRUE(UserAvatarItem::ChangeEqualityCompare(base, flagged));
    auto turned = base;
    turned.angle += 0.001f;
    EXPECT_FALSE(UserAvatarItem::ChangeEqualityCompare(base, turned));
}

TEST_F(AvatarItems, SortsAreStableOnTheirKeys)
{
    Own({{1, "hat", 100}, {2, "cap", 300, true}, {3, "bow", 200}, {4, "lamp", 300}});
    // Stands before the alias `Ids`, which hides the fixture's function of that name for the rest
    // of the test.
    const auto sorted = [&](int type) {
        return Ids(UserAvatarItem::SortAvatarItem(data->tempUserAvatarItemList, type));
    };
    using Ids = std::vector<std::int64_t>;
    // Item 2 is the equipped one and item 3, the bow, the one whose master has a voice. Type 1
    // runs from oldest to newest: 1 (100), 3 (200), then 2 and 4, which tie at 300 and keep their
    // order. Type 4 puts the equipped item first and type 5 puts it last, with the others newest
    // first in both. Type 6 begins with the bow.
    const struct
    {
        int type;
        Ids ids;
    } cases[] = {
        {0, {4, 2, 3, 1}},                    // newest, then the later id
        {1, {1, 3, 2, 4}}, {2, {2, 1, 3, 4}}, // charm 30, 30, 10, 5
        {3, {4, 3, 2, 1}},                    // equal charms keep the later id first
        {4, {2, 4, 3, 1}}, {5, {4, 3, 1, 2}}, {6, {3, 4, 2, 1}}, {7, {1, 2, 3, 4}}, // unknown: as given
    };
    // Every case sorts the same source list, so the unknown type at the end also shows that the
    // sorts before it left that list in its order.
    for (const auto& [type, ids] : cases)
        EXPECT_EQ(sorted(type), ids) << "sort type " << type;
}

TEST_F(AvatarItems, TheShopSortHasOneKeyAndTheGoldFilterDropsWhatGoldCannotBuy)
{
    const auto item = [](const char* code, int start, int gold) {
        return UserAvatarItem::Preview({.avatar_item_cd = code, .gold_price = gold, .shop_start = start});
    };
    const Api::UserAvatarItemList list{item("a", 10, 0), item("b", 30, 100), item("c", 10, -5), item("d", 20, 1)};
    // The latest shop start comes first: 30, 20, then a and c, which tie at 10 and keep their
    // given order.
    EXPECT_EQ(Codes(UserAvatarItem::SortShopAvatarItem(list, 0, 0)), (std::vector<std::string>{"b", "d", "a", "c"}));
    // Type 1 turns the order round, and the filter drops a and c, whose gold prices are 0 and -5.
    EXPECT_EQ(Codes(UserAvatarItem::SortShopAvatarItem(list, 1, 1)), (std::vector<std::string>{"d", "b"}));
    EXPECT_EQ(Codes(UserAvatarItem::SortShopAvatarItem(list, 9, 1)), (std::vector<std::string>{"b", "d"}));
}

TEST_F(AvatarItems, TheAtlasPlacesEachPartWhereItStoodOnTheWholeCanvas)
{
    const auto texture = Engine::Texture::Create(256, 512);
    const auto sprites = UserAvatarItem::CreateSprites(texture, R"({"frames": {
        "face.base.png": {"frame": {"x": 10, "y": 20, "w": 30, "h": 40},
                          "spriteSourceSize": {"x": 100, "y": 50, "w": 60, "h": 80}, "rotated": true},
        "hair": {"frame": {"x": 0.0, "y": 0, "w": 256, "h": 512}, "spriteSourceSize": {"w": 256, "h": 512}}}})");
    ASSERT_EQ(sprites.size(), 2u);
    // The name ends at the first dot of the atlas key.
    EXPECT_EQ(sprites[0].spriteName, "face");
    // The position is the centre of the part on the whole canvas: 100 + 60 / 2 = 130 across and 50
    // + 80 / 2 = 90 down.
    EXPECT_EQ(sprites[0].transX, 130);
    EXPECT_EQ(sprites[0].transY, 90);
    // (10, 452, 30, 40) counted from the bottom.
    EXPECT_FLOAT_EQ(sprites[0].sprite->uv.y * 512, 452);
    // The frame is marked as rotated, yet its width and height are not swapped.
    EXPECT_FLOAT_EQ(sprites[0].sprite->Size().x, 30);
    EXPECT_EQ(sprites[1].spriteName, "hair");

    // One bad part empties the whole result. The cases are a missing source size, no frames at
    // all, a coordinate beyond the range of an integer, two values whose sum overflows 32 bits,
    // and a size too large for a float.
    for (const char* damaged : {
             R"({"frames": {"a": {"frame": {}}}})",
             "{}",
             R"({"frames": {"a": {"frame": {"x": -1e38}, "spriteSourceSize": {}}}})",
             R"({"frames": {"a": {"frame": {"y": -2000000000, "h": -2000000000}, "spriteSourceSize": {}}}})",
             R"({"frames": {"a": {"frame": {}, "spriteSourceSize": {"w": 1e39}}}})",
         })
        EXPECT_TRUE(UserAvatarItem::CreateSprites(texture, damaged).empty()) << damaged;
    UserAvatarItem item;
    item.CreateAvatarSprites(texture, "");
    EXPECT_FALSE(item.spriteList);
}

TEST_F(AvatarItems, ThePartnerNotYetChosenStandsInAsTheSecond)
{
    // Code "0" stands for no choice. The code reported is then "2", so a caller must ask
    // `IsSelectedChara` to tell this from a real choice of "2".
    data->SetUserStatus({.avatar_chara_cd = "0"});
    EXPECT_EQ(data->SelectedCharaCode(), "2");
    EXPECT_FALSE(data->IsSelectedChara());
    data->SetUserStatus({.avatar_chara_cd = "5"});
    EXPECT_EQ(data->SelectedCharaCode(), "5");
    EXPECT_TRUE(data->IsSelectedChara());
}

TEST_F(AvatarItems, OnSaleFromItsStartUntilBeforeItsEnd)
{
    // The current time is fixed at 100, and each case varies the flag and the period around it.
    const auto sale = [](int showFlg, int start, int end, const char* shopItem = "s") {
        AvatarMst masters;
        masters.avatar_mst_list.push_back({.shop_item_cd = shopItem,
                                           .shop_start = start,
                                           .shop_end = end,
                                           .show_flg = static_cast<AvatarMst::SaleType>(showFlg)});
        return !AvatarDataManager::OnSale(masters, 100).empty();
    };
    // An end of 0 leaves the sale open, and the start itself already counts.
    EXPECT_TRUE(sale(1, 100, 0));
    // The end does not count: a sale ending at 100 is over at 100, while one ending at 101 still
    // runs.
    EXPECT_FALSE(sale(1, 100, 100));
    EXPECT_TRUE(sale(1, 0, 101));
    EXPECT_FALSE(sale(1, 101, 0));
    // With a flag of 0 or -1 the item stays hidden, although its period is open on both sides.
    EXPECT_FALSE(sale(0, 0, 0));
    EXPECT_FALSE(sale(-1, 0, 0));
    EXPECT_FALSE(sale(1, 0, 0, ""));
}

TEST_F(AvatarItems, CategoryListsLeaveOutInitialEquipment)
{
    Own({{1, "body", 0, true}, {2, "body2"}, {3, "hair", 0, true}, {4, "hat"}, {5, "pshirt", 0, true}, {6, "bow"}});
    EXPECT_EQ(Codes(data->GetAvatarListByItemCategoryCd("mav_01")), (std::vector<std::string>{"body2"}));
    // "mav_00" gathers items from several categories, here mav_03 and mav_04. The owned "body2" of
    // mav_01 is not among them.
    EXPECT_EQ(Codes(data->GetAvatarListByItemCategoryCd("mav_00")), (std::vector<std::string>{"hat", "bow"}));
    // mav_02 is missing because the one item owned there, the hair, is initial equipment.
    EXPECT_EQ(data->GetHaveCategoryCdList("mav"), (std::vector<std::string>{"mav_01", "mav_03", "mav_04"}));
}

TEST_F(AvatarItems, EquippedQueriesReadTheEditingList)
{
    Own({{1, "body", 0, true},
         {2, "bg", 0, true},
         {3, "pbody", 0, true},
         {4, "lamp", 0, true},
         {5, "lamp", 0, true},
         {6, "lamp", 0, true},
         {7, "lamp"},
         {8, "pcoat"},
         {9, "pshirt"}});
    // Counts the three equipped lamps; the background and the bodies are no placements, and lamp 7
    // is not equipped.
    EXPECT_EQ(data->GetPlacementNum(), 3);
    // The room holds both bodies and the placed lamps, but not the background, which has its own
    // query.
    EXPECT_EQ(Ids(data->GetEquipRoomAvatar()), (std::vector<std::int64_t>{1, 3, 4, 5, 6}));
    EXPECT_EQ(data->GetEquipBgAvatar()->userItemId, 2);
    EXPECT_EQ(data->GetEquipMyAvatarBody()->userItemId, 1);
    EXPECT_EQ(data->GetDefaultBgAvatar()->userItemId, 2);
    // The coat and the shirt are found although neither is equipped. For character "4" the coat
    // drops out, since its master names character "3".
    EXPECT_EQ(Codes(data->GetDefaultPartnerAvatar("3", false)), (std::vector<std::string>{"pbody", "pcoat", "pshirt"}));
    EXPECT_EQ(Codes(data->GetDefaultPartnerAvatar("4", false)), (std::vector<std::string>{"pbody", "pshirt"}));
    // Equipped or not, every owned lamp counts.
    EXPECT_EQ(data->GetCountByAvatarItemCd("lamp"), 4);
}

TEST_F(AvatarItems, AnEditIsAChangeUntilItIsDropped)
{
    Own({{1, "body", 0, true}, {2, "lamp", 0, true}});
    EXPECT_FALSE(data->CheckChangeTempAvatarList());
    // The editing list must hold its own copies of the items, or this move would alter the saved
    // side too and go unnoticed.
    data->tempUserAvatarItemList[1]->x += 0.5f;
    EXPECT_TRUE(data->CheckChangeTempAvatarList());
    data->ResetTempAvatarList();
    EXPECT_FALSE(data->CheckChangeTempAvatarList());
    // A sell mark is not saved, so it makes no change, whereas an item missing from the list does.
    data->tempUserAvatarItemList[1]->isSelectSell = true;
    EXPECT_FALSE(data->CheckChangeTempAvatarList());
    data->tempUserAvatarItemList.pop_back();
    EXPECT_TRUE(data->CheckChangeTempAvatarList());
}

TEST_F(AvatarItems, CategoryNamesHaveTheirOwnNumbers)
{
    namespace AvatarConst = Common::Avatar::AvatarConst;
    // The key's prefix differs by kind of avatar, and the number keeps its two digits.
    EXPECT_EQ(AvatarConst::GetCategoryCsvKey(AvatarMst::Category::rav_07), "AVATAR_ROOM_AVATAR_CATEGORY_RAV_07");
    EXPECT_EQ(AvatarConst::GetCategoryCsvKey(AvatarMst::Category::mav_10), "AVATAR_MY_AVATAR_CATEGORY_MAV_10");
    EXPECT_EQ(AvatarConst::GetCategoryCsvKey(AvatarMst::Category::pav_01), "AVATAR_PARTNER_AVATAR_CATEGORY_PAV_01");
    EXPECT_EQ(AvatarConst::ClosetFilterCategory().at("rav").back(), AvatarMst::Category::rav_07);
}

}
