#pragma once

#include "App/ChangePartner/Chara.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"

// The dialogs of a change of partner: confirm, attention and completion.
namespace App::ChangePartner::Modals
{

class ChangePartnerConfirmModalContent : public Component
{
public:
    Ref<RawImage> charaThumbnailImage;
    Ref<CommonText> charaInfoText;
    Ref<CommonText> confirmText;
    Ref<CommonText> nonInterrputionAttentionText;
    Ref<SceneObject> cardArea;
    Ref<RawImage> cardThumbnailImage;
    Ref<CommonText> cardInfoText;
};

/// Asks whether to choose the character, and whether to go on with a story under way or start it over.
class ChangePartnerConfirmModalController : public Component
{
public:
    static Node Make();

    void SetupBegin(const Models::Chara& character, bool isInTutorial);
    void SetupViewContent(const Models::Chara& character, bool isInTutorial);
    /// "NO" closes the dialog and then runs `statusAction`; the other answers leave it open.
    void SetupButton(const Models::Chara& character, Action continueAction, Action startOverAction, Action statusAction,
                     bool isCleared);
    void Show();
    void Close(Action callback = {});

    Ref<CommonModalController> frame;
    Ref<ChangePartnerConfirmModalContent> changePartnerConfirmModalContent;

private:
    Inject<LanguageManager> language;
    Ref<ChangePartnerConfirmModalContent> content;
    bool hasInterruptionData = false;
    bool isLarge = false;
};

class ChangePartnerAttentionModalContent : public Component
{
public:
    Ref<CommonText> confirmText;
    Ref<CommonText> attentionText;
};

/// The last word before the change: what becomes of the story under way.
class ChangePartnerAttentionModalController : public Component
{
public:
    static Node Make();

    void SetupBegin();
    void SetupViewContent(const Models::Chara& character, int resetFlag, bool isInTutorial);
    /// "YES" runs `positiveAction` at once and, once closed, the change; "NO" runs `negativeAction` once closed.
    void SetupButton(Action positiveAction, Action negativeAction, std::function<void(Models::Chara, int)> execute);
    void Show();
    void Close(Action callback = {});

    Ref<ChangePartnerAttentionModalContent> changePartnerAttentionModalContent;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Models::Chara character;
    int resetFlag = 0;
};

class ChangePartnerCompleteModalContent : public Component
{
public:
    Ref<RawImage> _charaThumbnailImage;
    Ref<CommonText> _charaInfoText;
    Ref<CommonText> _completeText;
    Ref<SceneObject> _cardObject;
    Ref<RawImage> _cardThumbnailImage;
    Ref<CommonText> _cardInfoText;
    Ref<CommonText> _cardGetText;
};

/// The new partner says hello, with the card that came with the choice.
class ChangePartnerCompleteModalController : public Component
{
public:
    static constexpr float ReSizeHeight = 130;
    static constexpr float BaseHeight = 560;

    static Node Make();

    /// For a completion without a card.
    void ModalReSize();
    void SetupBegin();
    void SetCard(const Api::CardMst::Card& card, TexturePtr texture, bool isInTutorial);
    void SetupViewContent(const Models::Chara& character, bool hasCard, bool isInTutorial);
    /// The action gets the in-tutorial flag.
    void SetupButton(std::function<void(bool)> action, bool firstFlag, bool isInTutorial);
    void Show();
    void Close(Action callback = {});

    Ref<CommonModalController> frame;
    Ref<ChangePartnerCompleteModalContent> _changePartnerCompleteModalContent;

private:
    void PlayVoice();

    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;
    Ref<ChangePartnerCompleteModalContent> content;
    float contentHeight = BaseHeight;
    bool hasCard = false;
    std::string _voiceSheet;
    std::string _voiceTagName;
    std::string _voiceSheetAndCue;
};

class TutorialChangePartnerCompleteModalContent : public Component
{
public:
    Ref<RawImage> charaThumbnailImage;
    Ref<CommonText> charaInfoText;
    Ref<CommonText> noticeText;
    Ref<CommonButton> myPageButton;
};

/// A closing word of the first run, which no flow opens.
class TutorialChangePartnerCompleteModalController : public Component
{
public:
    static Node Make();

    void SetupBegin();
    void SetupViewContent(const Models::Chara& character);
    void Show();
    void GoToMypage();

    Ref<TutorialChangePartnerCompleteModalContent> tutorialChangePartnerCompleteModalContent;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;
    std::string _voiceSheet;
    std::string _voiceTagName;
};

}
