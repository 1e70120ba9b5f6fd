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
/// once the dialog has closed. Every page's buttons lead on, to the next step of a flow or to what the page promises,
/// so the back key takes the way on too: the button of a one-button page, the left one of a two-button page. The form
/// with a close button closes as that button does. It blocks input as it starts; its screen releases it.
class TutorialInfoModalController : public Component
{
public:
    static Node Make();

    /// Loads the pictures and voices, which every close gives up again. Input stays blocked until a page is shown.
    Routine Init(Action onComplete = {});

    /// Without a text the button says "next".
    void SetUpToShow(const TutorialPage& page, Action buttonAction, const std::string& buttonText = {});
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
