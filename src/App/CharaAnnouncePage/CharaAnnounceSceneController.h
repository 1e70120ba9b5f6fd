/*
 * Declares the controller of the announcement scene: references to the parts of the page, the
 * injected services and the data copied from the request. OnStart launches the loading routine,
 * which fills the data before it wires the buttons, and the handlers rely on that order.
 * voiceTagName and voiceTimer together carry the chain of messages, while prologueScroll carries
 * the dialog's position across a story.
 */
#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/CharaAnnounce.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "App/Navigation/CharaAnnounce.h"

namespace App::CommonUI
{
// Declared without definitions to keep this header light; code that uses the members must include
// the real headers.
class CharacterViewController;
class SwitchToggle;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::CharaAnnouncePage
{

class CharaAnnounceContent;
class CharaAnnounceCharaDetailModalController;
class CharaAnnouncePrologueModalController;

/// A new or coming love interest: a picture, spoken messages, links, the character's detail or partner selection, a
/// prologue of special stories, and a grid of panels.
class CharaAnnounceSceneController : public Component
{
public:
    using SceneParam = Navigation::CharaAnnounce::SceneParam;

    // The values are passed to typeToggle as indexes, so their order must match the toggle's
    // layout.
    enum class TypeToggle
    {
        CharaDetail,
        Prologue
    };

    // Counted from the end of a voice, not from its start, so a long message does not shorten the
    // pause.
    static constexpr float PlayVoiceTime = 10.0f;
    // One list serves the loading, the unload queue and the final unload, which keeps the three in
    // step.
    static inline const std::vector<Package> packageList{Package::TextureCharaAnnounce, Package::TextureCharaSelection,
                                                         Package::VoiceCommon, Package::VoiceStory};

    /// Stops the messages, around a story.
    void StopVoicePlayback();
    void RestartVoiceTimer();
    // Takes the same path as the timer, so a press asks for another message at once.
    void OnVoiceMessageButton() { PlayNextMessage(); }

    Ref<CommonUI::CharacterViewController> characterViewController;
    Ref<CommonButton> detailInfoButton;
    Ref<CommonButton> prologueButton;
    Ref<CommonButton> twitterLinkButton;
    Ref<CommonButton> lineAtLinkButton;
    Ref<CommonButton> voiceMessageButton;
    Ref<CharaAnnounceContent> charaAnnounceContent;
    Ref<RawImage> titleImage;
    Ref<RawImage> mainImage;
    Ref<SceneObject> messagePanel;
    Ref<CommonText> nameText;
    Ref<CommonText> messageText;
    Ref<CommonUI::SwitchToggle> typeToggle;
    Ref<SceneObject> prologueButtonBadgeObject;
    Ref<CharaAnnounceCharaDetailModalController> charaDetailModal;
    Ref<CharaAnnouncePrologueModalController> prologueModal;
    // A template: each story that is read gets an instance of its own.
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;

protected:
    // Only starts the routine; the data fields are not filled yet when OnStart returns.
    void OnStart() override { StartRoutine(Initialize()); }
    void OnDestroyed() override;

private:
    Routine Initialize();
    Routine ShowPictures();
    void SetUpButtons();
    void PlayNextMessage();
    void OnVoiceEnded(const std::string& voiceCd);
    void StartVoiceTimer();
    void OnDetailInfo();
    void OnPrologue();
    void ShowPrologue();
    void ReadPrologueStory(std::string ticketCd);
    void OnPrologueStoryEnded();
    std::string Bgm() const;

    Inject<ApiRequestManager> api;
    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<SystemSoundManager> sound;
    Inject<ICommonUIManager> ui;
    Inject<TextModalController> textModal;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;

    Api::CharaAnnounce charaAnnounce;
    Api::CharaMst charaMst;
    // Empty when the announcement names no character or one that the master does not hold, so test
    // it before use.
    std::optional<Api::CharaMst::Chara> chara;
    Api::VoiceMst voiceMst;
    Api::StorySpecialMst storySpecialMst;
    // Code of the message spoken last, empty before the first. It tells the current voice from one
    // that has been replaced.
    std::string voiceTagName;
    // The moment of loading; it does not advance while the page is open.
    std::int64_t timeStamp = 0;
    Subscription voiceTimer;
    float prologueScroll = 1;
};

// Registered as the scene's layout, and handed to Build when the scene is made.
Node CharaAnnounceLayout(CharaAnnounceSceneController& c);

}
