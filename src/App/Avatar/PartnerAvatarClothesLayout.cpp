/*
 * Builds the node tree of the partner dressing screen from the shared DressUpLayout parts, adding
 * a button that opens the choice of partner. It also stores nodes in the controller, which
 * switches them on and off later.
 */
#include "App/Avatar/DressUpLayout.h"
#include "App/Avatar/PartnerAvatarClothesSceneController.h"
#include "App/Common/UI/UI.h"

namespace App::Avatar
{

using namespace Theme;

Node PartnerAvatarClothesLayout(PartnerAvatarClothesSceneController& c)
{
    using Category = Api::AvatarMst::Category;
    using Scene = PartnerAvatarClothesSceneController;
    const Node buttons = DressUpLayout::Buttons(c, {.onReset = Bind(&c, &Scene::OnClickRestButton),
                                                    .onDefault = Bind(&c, &Scene::OnClickDefaultButton),
                                                    .onFinish = Bind(&c, &Scene::OnClickFinishButton)});
    // Found by node name, so a renamed button would no longer be found. The controller hides both
    // on a first visit, when there is no earlier partner to return to.
    c.resetButtonObject = buttons->FindDescendant("Reset");
    c.defaultButtonObject = buttons->FindDescendant("Default");
    const Node screen = DressUpLayout::Screen(
        c,
        {.categories = {Category::pav_00, Category::pav_02, Category::pav_03, Category::pav_04, Category::pav_05,
                        Category::pav_06, Category::pav_07, Category::pav_08, Category::pav_09},
         .extraCategoryButtons = {DressUpLayout::PanelButton(Scene::LocalizeKey::PartnerChange, "icon_partner",
                                                             Bind(&c, &Scene::OnSelectChangePartner))},
         .onItemListBack = Bind(&c, &Scene::OnClickBackButton),
         .buttons = buttons,
         .finishTitleKey = "AVATAR_PARTNER_AVATAR_FINISH_TITLE"},
        c.basicWebViewModal);
    // Read after Screen has run, since itemPanel and itemsParent are not set in this function.
    c.pagingArrowBase = c.itemPanel->FindDescendant("ItemPages");
    c.avatarDrawPanel = c.itemsParent;
    return screen;
}

}
