/*
 * Builds the widget trees of the favourite dialogs and ties them to their controllers. Each Make
 * wraps its controller around a content template kept in baseContentObject, which the controller's
 * SetupToShow later passes to the common modal. The layout functions store the widgets in the
 * content item's fields, and through these the controllers set texts, pictures and click actions.
 */
#include "App/Avatar/Favorite/AvatarFavoriteModals.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/UI/InputField.h"

namespace App::Avatar
{

using namespace Theme;

namespace
{

constexpr float PreviewHeight = 334;
constexpr float PreviewWidth = 188;

// The key serves as both the button's text key and its object name.
Node MenuButtonOf(std::string_view key, Ref<CommonButton>& slot, ButtonKind kind = ButtonKind::Sub)
{
    return Button(key, kind).Name(std::string(key)).Into(slot);
}

Node MenuLayout(AvatarFavoriteMenuModalContentItem& c)
{
    const Node save =
        Column({.spacing = Space::M}, MenuButtonOf("AVATAR_FAVORITE_MENU_SAVE", c.SaveButton, ButtonKind::Positive));
    const Node edit =
        Column({.spacing = Space::M}, MenuButtonOf("AVATAR_FAVORITE_MENU_WEAR", c.WearButton, ButtonKind::Positive),
               MenuButtonOf("AVATAR_FAVORITE_MENU_OVERWRITE", c.OverWriteSaveButton),
               MenuButtonOf("AVATAR_FAVORITE_MENU_DELETE", c.DeleteButton));
    const Node name = Row({.spacing = Space::S, .justify = Justify::Center},
                          Heading({}, {.singleLine = true}).Into(c.FavoriteNameText),
                          IconButton("glyph_edit").Name("NameEdit").Into(c.NameEditButton));
    // The order {save, edit} matters: the controller casts its MenuStatus to the switch index,
    // where Save is 0 and Edit is 1.
    return DialogContent(name, CommonUI::Switch(c.menuStatusToggle, {save, edit}));
}

// Serves the confirmation and the completion alike, since their content item types are one and the
// same.
Node MessageLayout(AvatarFavoriteMenuConfirmModalContentItem& c)
{
    // Into has to fill c.FavoriteImage first, because the next statement calls SetFit through it.
    const Node picture = RawPicture().Size(PreviewWidth, PreviewHeight).Into(c.FavoriteImage);
    c.FavoriteImage->SetFit(RawImage::Fit::Contain);
    // The inset is 16 larger than the picture in both directions, so 204 by 350.
    return DialogContent(Backed(Stack(picture), PanelKind::Inset).Size(PreviewWidth + 16, PreviewHeight + 16),
                         Body().Into(c.MessageText));
}

Node NameLayout(AvatarFavoriteNameEditModalContentItem& c)
{
    return DialogContent(TextField("AVATAR_FAVORITE_EDIT_NAME_PLACEHOLDER", {.characterLimit = 10})
                             .Name("FavoriteName")
                             .Into(c.DeckNameInputField));
}

}

Node AvatarFavoriteMenuModalController::Make()
{
    return Build<AvatarFavoriteMenuModalController>(
        [](AvatarFavoriteMenuModalController& c) { return Node().Template(c.baseContentObject, Build(MenuLayout)); });
}

Node AvatarFavoriteMenuConfirmModalController::Make()
{
    return Build<AvatarFavoriteMenuConfirmModalController>([](AvatarFavoriteMenuConfirmModalController& c) {
        return Node().Template(c.baseContentObject, Build(MessageLayout));
    });
}

Node AvatarFavoriteMenuCompleteModalController::Make()
{
    return Build<AvatarFavoriteMenuCompleteModalController>([](AvatarFavoriteMenuCompleteModalController& c) {
        return Node().Template(c.baseContentObject, Build(MessageLayout));
    });
}

Node AvatarFavoriteNameEditModalController::Make()
{
    return Build<AvatarFavoriteNameEditModalController>([](AvatarFavoriteNameEditModalController& c) {
        return Node().Template(c.baseContentObject, Build(NameLayout));
    });
}

}
