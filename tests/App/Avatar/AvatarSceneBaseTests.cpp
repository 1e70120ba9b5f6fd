/*
 * Checks what the base controller offers to avatar scenes: page numbers held within range, the
 * list of items to mark as read, and the temporary copy that stands in for an avatar. The fixture
 * puts the controller on one scene object with the data and resource managers, and the read list
 * is checked in the data manager.
 */
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Avatar/AvatarSceneBaseController.h"
#include "Engine/UI/Node.h"
#include "Support/EngineTest.h"

using namespace App;
using namespace App::Avatar;

namespace
{

class AvatarSceneBase : public EngineTest
{
protected:
    AvatarSceneBase()
    {
        scene = Engine::Runtime::Current().Root().AddChild(Engine::SceneObject::Make("Scene"));
        data = scene->AddComponent<AvatarDataManager>();
        scene->AddComponent<AvatarResourceLoadManager>();
        base = scene->AddComponent<AvatarSceneBaseController>();
    }

    Engine::Ref<Engine::SceneObject> scene;
    Engine::Ref<AvatarDataManager> data;
    Engine::Ref<AvatarSceneBaseController> base;
};

TEST_F(AvatarSceneBase, PagesOfAHundredClampTheirNumber)
{
    // Pages count from 0, so 100 items end at page 0 and 101 at page 1. With 250 items page 5
    // becomes 2, and an empty list gives 0 for both.
    const struct
    {
        int page, count, shown, last;
    } cases[] = {{0, 0, 0, 0}, {0, 100, 0, 0}, {1, 101, 1, 1}, {-1, 101, 0, 1}, {5, 250, 2, 2}, {3, 0, 0, 0}};
    for (const auto& [page, count, shown, last] : cases)
    {
        const auto state = AvatarSceneBaseController::ClampPage(page, count);
        EXPECT_EQ(state.page, shown) << page << " of " << count;
        EXPECT_EQ(state.last, last) << page << " of " << count;
    }
}

TEST_F(AvatarSceneBase, OnlyOwnedNewItemsAreMarkedAsReadAndOnlyOnce)
{
    Api::AvatarList list;
    list.have_avatar_list = {{.user_item_id = 1, .avatar_item_cd = "new", .read_flg = 0},
                             {.user_item_id = 2, .avatar_item_cd = "seen", .read_flg = 1}};
    data->SetAvatarList(list);
    // "seen" is already read, "other" is not owned, and "new" comes twice here and once more in
    // the next call.
    base->UpdateReadAvatarItemList({"new", "seen", "other", "new"});
    base->UpdateReadAvatarItemList({"new"});
    EXPECT_EQ(data->readAvatarItemList, (std::vector<std::string>{"new"}));
}

TEST_F(AvatarSceneBase, OneTemporaryCopyStandsAtATime)
{
    const auto view =
        scene->AddChild(AvatarViewController::MakeAvatar({"m_body"}, {300, 600}))->GetComponent<AvatarViewController>();
    view->Owner()->SetLocalPosition({10, 20, 50});
    const auto copy = base->ExchangeToTempAvatar(view);
    ASSERT_TRUE(copy);
    // The original moves back by 10000 while the copy takes the place it had.
    EXPECT_EQ(view->Owner()->LocalPosition().z, 10050);
    EXPECT_EQ(copy->Owner()->WorldPosition(), (Engine::Vec3{10, 20, 50}));
    // While one copy stands, a second request returns nothing.
    EXPECT_FALSE(base->ExchangeToTempAvatar(view));
    // Without a copy to give back, the state stays as it is.
    base->RestoreToOriginAvatar(view, {});
    EXPECT_TRUE(base->hasTempAvatar);
    base->RestoreToOriginAvatar(view, copy);
    EXPECT_FALSE(base->hasTempAvatar);
    EXPECT_EQ(view->Owner()->LocalPosition().z, 50);
}

}
