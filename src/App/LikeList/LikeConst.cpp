/*
 * Turns the status of a refused like into a localized message box. The text is chosen by exact
 * match, so a status that is not listed, an empty one included, still gets the general message.
 */
#include "App/LikeList/LikeConst.h"

#include "App/Common/UI/Modal/TextModalController.h"
#include "App/Common/UI/UI.h"

namespace App::LikeList
{

const char* LikeConst::ErrorMessageKey(std::string_view status)
{
    if (status == "0325")
        return LocalizeKey::ErrorMax;
    if (status == "0331")
        return LocalizeKey::ErrorNoUser;
    return LocalizeKey::ErrorOther;
}

void LikeConst::ShowLikeSendErrorModal(std::string_view status, Action closeEndAction)
{
    // Looked up on each call, as a static function has no component whose injected members it
    // could use.
    auto& textModal = Resolve<Common::UI::TextModalController>();
    auto& language = Resolve<LanguageManager>();
    textModal.ShowMessage(ModalSize::Middle, language.LocalizeText(LocalizeKey::ErrorTitle),
                          language.LocalizeText(ErrorMessageKey(status)), std::move(closeEndAction),
                          {.alignment = TextAnchor::MiddleCenter});
}

}
