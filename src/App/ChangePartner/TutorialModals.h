#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

// The dialogs that introduce the two seasons of the story.
namespace App::ChangePartner::Modals
{

class TutorialOutlineModalContent : public Component
{
public:
    Ref<RawImage> Comic() const { return comic; }

    Ref<RawImage> comic;
};

/// The story so far, as one picture.
class TutorialOutlineModalController : public Component
{
public:
    static constexpr char ChangePartnerOutlineModalTitle[] = "CHANGE_PARTNER_OUTLINE_MODAL_TITLE";
    static constexpr char FilePath[] = "/ChangePartner/outline.png";

    static Node Make();

    /// The callback runs once the dialog has closed.
    void SetupToShow(Action closeCallback);

    Ref<TutorialOutlineModalContent> tutorialOutlineModalContent;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    Ref<TutorialOutlineModalContent> instatntiateContent;
};

class TutorialPrologueInductionModalContent : public Component
{
public:
    Ref<RawImage> Image() const { return _image; }
    Ref<CommonButton> Button() const { return _button; }
    Ref<CommonText> MessageText() const { return _messageText; }
    Ref<CommonText> ButtonText() const { return _buttonText; }

    Ref<RawImage> _image;
    Ref<CommonButton> _button;
    Ref<CommonText> _messageText;
    Ref<CommonText> _buttonText;
};

/// Where a season's prologue can be read. In help mode it only has a close button.
class TutorialPrologueInductionModalController : public Component
{
public:
    static constexpr char Season1FilePath[] = "/ChangePartner/prologue_2.png";
    static constexpr char Season2FilePath[] = "/ChangePartner/prologue_3.png";

    static Node Make();

    /// Outside help mode, "next" runs the callback, which closes the dialog.
    void SetupToShow(Action closeCallback, int storySeason, bool isHelp, bool isInTutorial);
    void Close(Action callback = {});

    Ref<TutorialPrologueInductionModalContent> _tutorialPrologueInductionModalContent;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    Ref<TutorialPrologueInductionModalContent> _instatntiateContent;
};

/// Tells a player who skipped the prologue how the story begins.
class TutorialSkipModalController : public Component
{
public:
    void SetupBegin();
    void SetupViewContent();
    void SetupButton(Action action);
    void Show();
    void Close(Action callback = {});

private:
    Inject<TextModalController> textModalController;
    Inject<LanguageManager> language;
};

}
