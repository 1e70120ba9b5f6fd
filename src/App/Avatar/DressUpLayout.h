#pragma once

#include "App/Avatar/AvatarSceneBaseController.h"
#include "Engine/UI/Node.h"

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Avatar::DressUpLayout
{

using Category = Api::AvatarMst::Category;

/// The scene's avatar managers on the root, and with `isCapture` what photographs the avatar. Build it before the
/// stage, which places the camera.
Node Root(AvatarSceneBaseController& c, bool isCapture);
/// A grid of buttons, one for each category, in order, into the base's `categoryButtonItemList`; `extra` leads it.
Node CategoryPanel(AvatarSceneBaseController& c, const std::vector<Category>& categories,
                   const std::vector<Node>& extra = {});
/// A button of the category panel that opens something else than a category.
Node PanelButton(std::string_view key, std::string_view icon, Action onClick,
                 Ref<AvatarCategoryButtonItem>* item = nullptr);
/// The list of one category: its title, back and sort buttons, the cells of a page and the page buttons.
Node ItemPanel(AvatarSceneBaseController& c, Action onBack);
/// Lies over everything once the outfit is saved: the avatar, the character's picture, the voice's line and the way
/// back.
Node FinishPanel(AvatarSceneBaseController& c, std::string_view titleKey, bool isOverRoom);
/// What differs between the dress-up screens.
struct Parts
{
    std::vector<Category> categories;
    /// Buttons before the categories' own.
    std::vector<Node> extraCategoryButtons;
    Action onItemListBack;
    /// Below the lists.
    Node buttons;
    std::string_view finishTitleKey;
    /// The finish panel leaves the saved room in sight instead of a copy of the avatar.
    bool isFinishOverRoom = false;
    /// Over the room, behind the lists: what the room scene moves things with.
    std::vector<Node> overlays;
};

/// The whole screen, named "DressUpScreen" with its panel "Lists": the room, the lists with their buttons below it, the
/// finish panel, the cover and the dialogs.
Node Screen(AvatarSceneBaseController& c, const Parts& parts,
            Ref<CommonUI::WebDialog::BasicWebViewModalController>& help);
/// The three buttons under every dress-up list: back to the saved outfit, the default one, and finish.
struct FinishButtons
{
    Action onReset;
    Action onDefault;
    Action onFinish;
};
Node Buttons(AvatarSceneBaseController& c, const FinishButtons& actions);

/// Keeps taps from the screen while the outfit is saved.
Node Cover(AvatarSceneBaseController& c);
/// The sort picker and the cell template, which every list of the base uses.
Node ListParts(AvatarSceneBaseController& c);

}
