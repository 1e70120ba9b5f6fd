#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

namespace Vestra::Sounds
{
class MiddlewareManager;
}

namespace App::Common::UI
{

class TutorialInfoModalContent : public Component
{
public:
    Ref<RawImage> thumbnail;
    Ref<Text> mainText;
};

/// The title and the text are finished texts, not keys.
struct TutorialPage
{
    std::string title;
    std::string text;
    std::string charaCd;
    std::string voiceCd;
};

/// One page on which a character explains a screen aloud. Run `Init`, then one of the set-ups; a button's action runs
/// once the dialog has closed. The back key only closes the page (as the close button does, where there is one), but
/// for a page that is the only way on, where it runs the button. It blocks input as it starts; its screen releases it.
class TutorialInfoModalController : public Component
{
public:
    static Node Make();

    /// Loads the pictures and voices, which every close gives up again. Input stays blocked until a page is shown.
    Routine Init(Action onComplete = {});

    /// Without a text the button says "next".
    void SetUpToShow(const TutorialPage& page, Action buttonAction, const std::string& buttonText = {});
    /// The same page where its button is the only way on, as where the first run leaves for the home page: there the
    /// back key runs the button too, rather than leave the player on a screen that the first run keeps locked.
    void SetUpToShowOnlyWayOn(const TutorialPage& page, Action buttonAction, const std::string& buttonText = {});
    /// For a voice of the home page's package, with the character's common picture.
    void SetUpToShowCloseButton(const TutorialPage& page, const std::string& voiceSheet, Action buttonAction,
                                const std::string& buttonText = {});
    void SetUpToShowTwoButton(const TutorialPage& page, Action buttonPositiveAction,
                              const std::string& buttonPositiveText, Action buttonNegativeAction,
                              const std::string& buttonNegativeText);

    void Close(Action action = {});
    /// Unregisters every cue sheet, not just the common one.
    void ForAwardClose(Action action = {});
    void CallVoice();

    Ref<TutorialInfoModalContent> modalContent;

protected:
    void OnStart() override;

private:
    enum class Portrait
    {
        Tutorial,
        Common
    };

    void SetUpOneButton(const TutorialPage& page, Action buttonAction, const std::string& buttonText);
    void SetUpPage(const TutorialPage& page, std::string_view voiceSheet, Portrait portrait);
    void SetUpCenterButton(const std::string& text, Action onClick);
    void Open();
    void CloseFrame(Action action);
    void OnVoicePlayEnd(const std::string& tag);

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<CommonModalController> frame;
    Inject<Vestra::Sounds::MiddlewareManager> middlewareManager;
    Inject<PackageDataManager> packageDataManager;
    std::string voiceSheetAndCue;
    std::string voiceTagName;
    Subscription voiceEnd;
};

}

namespace App
{
using Common::UI::TutorialInfoModalController;
using Common::UI::TutorialPage;
}
