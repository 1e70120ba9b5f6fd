/*
 * Declares the friend hub's component, with the handles that FriendTopLayout connects and the
 * routines that open the screen and run its tutorial. OnStart launches Initialize, which ends by
 * handing over to StartTutorial. The button handlers share Leave and the status it checks, so the
 * first accepted tap shuts out the rest.
 */
#pragma once

#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"

namespace App::Common::Animation
{
// Named only inside Ref and Inject below, so a forward declaration is enough here and for the
// types that follow.
class AlphaAnimation;
}

namespace App::Common::Manager
{
class UserBadgeManager;
}

namespace App::Common::Tutorial
{
class TutorialFirstInfoManager;
}

namespace App::Common::UI
{
class TextModalController;
class TutorialInfoModalController;
}

namespace App::CommonUI::WebDialog
{
class BasicWebViewModalController;
}

namespace App::Friend
{

/// The hub of the friend screens: search, the follow and follower lists, the messages and the blacklist, with the
/// number of unread messages and, on the first visit, the friend tutorial.
class FriendTopSceneController : public Component
{
public:
    // The order is None, Initalize, Select, End. Navigation and help work in Select only, and End
    // is final, as nothing in this class leaves it.
    enum class Status
    {
        None,
        Initalize,
        Select,
        End
    };

    static constexpr char ButtonAnimationFade[] = "Fade";
    // Passed with the voice code below to the tutorial's introduction, in the order its setup
    // expects: title, message, character, voice.
    static constexpr char TutorialInfoModalCharaCd[] = "8";
    static constexpr char TutorialInfoModalVoiceCd[] = "8_tutorial_264";

    struct LocalizeKey
    {
        static constexpr const char* SceneTitle = "FRIEND_TOP_TITLE";
        static constexpr const char* HelpModalTitle = "FRIEND_TOP_HELP_MODAL_TITLE";
        static constexpr const char* TutorialModalTitle = "FRIEND_TOP_TUTORIAL_MODAL_TITLE";
        static constexpr const char* TutorialModalMessage = "FRIEND_TOP_TUTORIAL_MODAL_MESSAGE";
        static constexpr const char* TutorialModalButtonSkip = "SKIP";
        static constexpr const char* TutorialModalButtonLook = "LOOK";
        // A format text rather than a plain one: ShowTutorial fills in the player's name.
        static constexpr const char* TutorialInfoModalMessage = "FRIEND_TOP_TUTORIAL_INFO_MODAL_MESSAGE";
    };

    Status CurrentStatus() const { return currentStatus; }

    void OnClickSearchButton();
    void OnClickFollowListButton();
    void OnClickFollowerListButton();
    void OnClickMessageHistoryButton();
    void OnClickBlacklistButton();
    // Reached in two ways, from the header's help button and from SaveTutorial when the player
    // chose to look.
    void OnHelpButton();

    Ref<CommonButton> searchButton;
    Ref<CommonButton> followListButton;
    Ref<CommonButton> followerListButton;
    Ref<CommonButton> messageHistoryButton;
    Ref<CommonButton> blacklistButton;
    // The five animations are played together in StartTutorial, once the screen has faded in,
    // whether or not the tutorial is shown.
    Ref<Common::Animation::AlphaAnimation> searchButtonAnimation;
    Ref<Common::Animation::AlphaAnimation> followListButtonAnimation;
    Ref<Common::Animation::AlphaAnimation> followerListButtonAnimation;
    Ref<Common::Animation::AlphaAnimation> messageHistoryButtonAnimation;
    Ref<Common::Animation::AlphaAnimation> blacklistButtonAnimation;
    Ref<CommonUI::WebDialog::BasicWebViewModalController> basicWebViewModal;
    Ref<Common::UI::TutorialInfoModalController> tutorialInfoModal;

protected:
    void OnStart() override { StartRoutine(Initialize()); }

private:
    Routine Initialize();
    Routine StartTutorial();
    Routine ShowTutorial();
    void AskTutorial();
    // isLook is true for the answer that opens the help page and false for the one that skips it.
    Routine SaveTutorial(bool isLook);
    // sceneName is used for the availability check and changeScene for the move itself, so a
    // caller has to pass a pair that belongs together.
    void Leave(std::string_view sceneName, void (*changeScene)());

    Inject<LanguageManager> languageManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<HeaderController> headerController;
    Inject<FooterController> footerController;
    Inject<AppSceneManager> appSceneManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<Common::Manager::UserBadgeManager> userBadgeManager;
    Inject<Common::Tutorial::TutorialFirstInfoManager> tutorialFirstInfoManager;
    Inject<Common::UI::TextModalController> textModal;
    Status currentStatus = Status::None;
};

Node FriendTopLayout(FriendTopSceneController& c);

}
