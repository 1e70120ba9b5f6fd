/*
 * Declares the dialog for choosing a saved-outfit slot and the content component that holds its
 * buttons. Make builds it once, Show refreshes it from the current outfits, and Close hands its
 * callback on to the frame.
 */
#pragma once

#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Avatar
{

class AvatarFavoriteSelectModalContentItem : public Component
{
public:
    const std::vector<Ref<CommonButton>>& FavoriteButtonList() const { return favoriteButtonList; }

    /// Button i stands for slot i + 1.
    std::vector<Ref<CommonButton>> favoriteButtonList;
};

/// One button for each of the first slots of the saved outfits, each saying whether it holds one.
class AvatarFavoriteSelectModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr const char* Title = "AVATAR_FAVORITE_SELECT_MODAL_TITLE";
        // Labels for slots that hold an outfit. The size of this array also fixes how many buttons
        // are built.
        static constexpr std::array<const char*, 3> FavoriteModalButtonRegistList{
            "AVATAR_FAVORITE_SELECT_MODAL_FAVORITE_BUTTON_01", "AVATAR_FAVORITE_SELECT_MODAL_FAVORITE_BUTTON_02",
            "AVATAR_FAVORITE_SELECT_MODAL_FAVORITE_BUTTON_03"};
        // Labels for empty slots, index for index with the array above; both must keep the same
        // length.
        static constexpr std::array<const char*, 3> FavoriteModalButtonUnregistList{
            "AVATAR_FAVORITE_SELECT_MODAL_FAVORITE_UNREGIST_BUTTON_01",
            "AVATAR_FAVORITE_SELECT_MODAL_FAVORITE_UNREGIST_BUTTON_02",
            "AVATAR_FAVORITE_SELECT_MODAL_FAVORITE_UNREGIST_BUTTON_03"};
    };

    static Node Make();
    // The callback receives 0 to 2, and may be empty. A press does not close the dialog by itself;
    // the caller does that with Close.
    void Show(const Api::AvatarFavoriteList& avatarFavoriteList, std::function<void(int)> onFavoriteButton,
              Action onCloseEnd = {});
    void Close(Action onCloseEnd = {});

    Ref<CommonModalController> commonModalController;
    Ref<AvatarFavoriteSelectModalContentItem> baseContentObject;

private:
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
};

}
