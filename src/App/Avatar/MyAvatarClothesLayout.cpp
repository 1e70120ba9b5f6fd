/*
 * Builds the node tree of the screen for dressing the player's own avatar: DressUpLayout supplies
 * the shared buttons and frame, and this code adds the controller's handlers, the categories to
 * offer and the title key of the finish panel.
 */
#include "App/Avatar/DressUpLayout.h"
#include "App/Avatar/MyAvatarClothesSceneController.h"
#include "App/Common/UI/UI.h"

namespace App::Avatar
{

using namespace Theme;

Node MyAvatarClothesLayout(MyAvatarClothesSceneController& c)
{
    using Category = Api::AvatarMst::Category;
    using Scene = MyAvatarClothesSceneController;
    // Built ahead of the screen because Screen takes the finished node as one of its parts.
    const Node buttons = DressUpLayout::Buttons(c, {.onReset = Bind(&c, &Scene::OnClickRestButton),
                                                    .onDefault = Bind(&c, &Scene::OnClickDefaultButton),
                                                    .onFinish = Bind(&c, &Scene::OnClickFinishButton)});
    return DressUpLayout::Screen(
        c,
        {.categories = {Category::mav_00, Category::mav_02, Category::mav_03, Category::mav_04, Category::mav_05,
                        Category::mav_06, Category::mav_07, Category::mav_08, Category::mav_09, Category::mav_10},
         .onItemListBack = Bind(&c, &Scene::OnClickBackButton),
         .buttons = buttons,
         .finishTitleKey = "AVATAR_MY_AVATAR_FINISH_TITLE"},
        c.basicWebViewModal);
}

}
