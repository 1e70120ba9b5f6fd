#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Texture.h"

namespace App::CommonUI
{

/// The texts are finished ones, but for the player's name in the message.
struct LetterDetail
{
    /// How a receipt date is written on a letter.
    static std::string DateText(std::int64_t receiptDate);

    std::string title;
    std::string date;
    std::string userName;
    std::string message;
    std::string charaCd;
};

class LetterDetailPopupContentItem : public Component
{
public:
    void Show(const LetterDetail& letter, TexturePtr nameTexture, Action closeAction);
    void OnClickCloseButton() { Invoke(onClose); }

    Ref<CommonText> titleText;
    Ref<CommonText> dateText;
    Ref<CommonText> userNameText;
    Ref<RawImage> charaNameImage;
    Ref<CommonText> messageText;

private:
    Inject<LanguageManager> language;
    Action onClose;
};

/// Shows one letter. It has a frame of its own, so it opens over any dialog or popup.
class LetterDetailPopupController : public Component
{
public:
    static Node Make();

    /// A close action takes the place of `Close`, for the button and the back key.
    void Show(LetterDetail letter, Action closeAction = {});
    void Close(Action action = {});
    bool IsShowing() const;

    Ref<CommonPopupController> commonPopupController;
    Ref<LetterDetailPopupContentItem> baseContentObject;

private:
    Routine Open(LetterDetail letter, Action closeAction);
    void OnClosed(const Action& action);

    Inject<PackageDataManager> packages;
    Inject<ICommonUIManager> ui;
    Ref<LetterDetailPopupContentItem> instantiatedContent;
    TexturePtr nameTexture;
    /// The popup itself loaded the character pictures.
    bool isLoadPackageExec = false;
};

}

namespace App
{
using CommonUI::LetterDetail;
using CommonUI::LetterDetailPopupController;
}
