/*
 * Builds and fills the dialog in which the player picks a slot for a saved outfit. Make registers
 * the button column as a template; Show has a content made from it, gives its buttons their
 * handlers and labels, and opens the frame.
 */
#include "App/Avatar/AvatarFavoriteSelectModalController.h"

#include "App/Common/UI/UI.h"

namespace App::Avatar
{

namespace
{

Node ContentLayout(AvatarFavoriteSelectModalContentItem& c)
{
    // Three buttons fill the small dialog: tighter than a plain dialog column, so the last one is not cut.
    const Node column =
        Column({.spacing = Space::S, .padding = {0, Space::XS}, .justify = Justify::SpaceEvenly}).Grow();
    // The label array sets the number of buttons, so a further slot needs a text in both arrays
    // but no change here.
    for (std::size_t index = 0;
         index < AvatarFavoriteSelectModalController::LocalizeKey::FavoriteModalButtonRegistList.size(); ++index)
        column.Add(
            Theme::Button({}, ButtonKind::Sub).Name(fmt::format("Favorite{}", index + 1)).Into(c.favoriteButtonList));
    return column;
}

}

Node AvatarFavoriteSelectModalController::Make()
{
    return Build<AvatarFavoriteSelectModalController>([](AvatarFavoriteSelectModalController& c) {
        return Node()
            .Fill()
            .Add(ModalFrame().Into(c.commonModalController))
            .Template(c.baseContentObject, Build(ContentLayout));
    });
}

void AvatarFavoriteSelectModalController::Show(const Api::AvatarFavoriteList& avatarFavoriteList,
                                               std::function<void(int)> onFavoriteButton, Action /*onCloseEnd*/)
{
    commonUIManager->InputNG();
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::Title),
                                      {.showCloseButton = true});
    const auto content = commonModalController->SetupViewContent(ModalSize::Small, baseContentObject);
    const auto& buttons = content->FavoriteButtonList();
    // Bounded by the buttons and by the labels, so neither is read past its end if their numbers
    // differ.
    for (std::size_t index = 0; index < buttons.size() && index < LocalizeKey::FavoriteModalButtonRegistList.size();
         ++index)
    {
        // The callback gets the index from zero, while the saved outfits are looked up from one.
        // The third button reports 2, asks for outfit 3 and takes its label from index 2.
        const int slot = static_cast<int>(index);
        // Captures by value, since the press comes after Show has returned.
        buttons[index]->onClick.Set([onFavoriteButton, slot] {
            if (onFavoriteButton)
                onFavoriteButton(slot);
        });
        const bool isSaved = avatarFavoriteList.GetFavoriteAvatar(slot + 1) != nullptr;
        buttons[index]->SetText(
            languageManager->LocalizeText(isSaved ? LocalizeKey::FavoriteModalButtonRegistList[index]
                                                  : LocalizeKey::FavoriteModalButtonUnregistList[index]));
    }
    commonModalController->Show();
}

void AvatarFavoriteSelectModalController::Close(Action onCloseEnd)
{
    commonModalController->Close(std::move(onCloseEnd));
}

}
