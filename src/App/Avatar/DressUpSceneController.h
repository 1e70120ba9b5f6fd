#pragma once

#include "App/Avatar/AvatarSceneBaseController.h"
#include "App/Common/Voice/HardCodeVoiceKind.h"

namespace App::Common::Chrome
{
class HeaderController;
class FooterController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Avatar
{

/// What the player's, the partner's and the room's dress-up scenes share: the chrome, the help page, the header's
/// back button and the finish panel after a save.
class DressUpSceneController : public AvatarSceneBaseController
{
public:
    static constexpr char FinishChangeAvatarSeCd[] = "2510";

    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;

protected:
    /// The start that the dress-up scenes share: the screen before unloaded, the base set up for the type with its
    /// item list hidden and nothing to finish, the packages and the player's items loaded. `isDataLoaded` tells
    /// whether the items came.
    Routine LoadDressUpData(ThumbnailAction thumbnailAction, std::string sceneType);
    /// The header with its title, back and help, the footer with nothing focused, and both shown without the footer's
    /// background. Without a back action the header has no back button.
    void SetUpChrome(std::string_view titleKey, Action backAction, Action helpAction);
    void ShowHelp(std::string_view urlKey, std::string_view titleKey);
    /// The header's back: the base's confirmation, then the same action again, since the header forgets it.
    void ConfirmLeaving(Action again);
    /// After a save that the server took: the saved avatar with the character's picture, a sound and a voice, and the
    /// back key leading to the avatar top. Copies `avatar` into the panel when it is given.
    Routine ShowFinishPanel(Ref<AvatarViewController> avatar, std::string charaCd, HardCodeVoiceKind voiceKind);
    /// A tap on an item's cell: takes it off the avatar when it is worn, else puts it on, and redraws the page.
    Routine WearOrTakeOff(Ref<AvatarViewController> avatar, Ref<AvatarThumbnailController> avatarThumbnail);
    /// Empties the item list: its cells go at once.
    void DestroyObject();
    /// Where an avatar stands while it is dressed: above the lists, in the middle.
    static void StandForDressing(const Ref<AvatarViewController>& view);
    /// After a refused save: the error notice takes over, and the screen is usable again behind it.
    void AbandonFinish();

    bool isDataLoaded = false;
    Inject<Common::Chrome::HeaderController> headerController;
    Inject<Common::Chrome::FooterController> footerController;
};

/// Makes usable the buttons of the categories that the player owns something of, besides the default outfit; the
/// button of all parts only when any is. Each opens its list.
void SetUpCategoryButtons(AvatarSceneBaseController& scene, const std::vector<std::string>& ownedCategories,
                          Api::AvatarMst::Category allCategory);

}
