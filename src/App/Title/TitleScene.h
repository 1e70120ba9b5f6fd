/*
 * Holds the state of the title screen: the step reached, the widgets, the injected managers and
 * the data gathered on the way. OnStart launches SceneInitialize as a routine, and other work that
 * may have to wait is declared as a Routine too, while the remaining steps are plain calls. The
 * step is kept in currentStatus, which other code can read through CurrentStatus but not set.
 * TitleLayout gets the component by reference and builds the node tree for it.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Vestra::HTTPCommunication
{
// Declared by name only, which is enough for the members below; a source file that looks inside
// the type has to include its header itself.
class WWWClientConf;
}

namespace App::Common::Api
{
struct UserGameStart;
}

namespace App::Common::Models
{
struct Gacha;
}

namespace App::CommonUI::TermsOfService
{
class TermsOfServiceManager;
}

namespace App::Title
{

/// The first screen of every run, and where every forced return ends. Each step stores its own status, and reports
/// its end to `NextStatusUpdate`, which knows the order.
class TitleScene : public Component
{
public:
    // None is both the value before the first step and the one that OnDestroyed puts back, so a
    // reader of CurrentStatus cannot tell the two cases apart.
    enum class Status
    {
        None,
        Initalize,
        Start,
        AccessPointCheck,
        ServerListCheck,
        ShowAttention1,
        ShowAttention1End,
        NoneAttention,
        EndAttention,
        TermsOfService,
        InitializeCvRound,
        RequestTrackingAuthorization,
        GameStartRequest,
        RemoteConfig,
        PlaySound,
        ShowTitle,
        Title,
        ReDownloadCheck,
        ReDownloadDelete,
        GameStart,
        End
    };

    // In milliseconds
    static constexpr int ShowAttentionWaitTime = 2000;
    // A whole number of milliseconds, while the fades below are float seconds: 400 here is 0.4 s,
    // a little less than the 0.5 of LogoFadeTime. Convert before mixing them.
    static constexpr int ShowAttentionDelayTime = 400;
    // In seconds
    static constexpr float LogoFadeTime = 0.5f;
    static constexpr float StartTweenTime = 1;

    static constexpr const char* TopAttention1FileName = "top_attention_01";

    // These are keys to look up, not texts to show. The views point at string literals, so they
    // stay valid for the whole run.
    struct LocalizeKey
    {
        /// {0} the version, {1} the friend search code.
        static constexpr std::string_view AppInfo = "APP_INFO";
        static constexpr std::string_view ReDataDl = "TITLE_RE_DATA_DL";
        static constexpr std::string_view ReDataDl01 = "TITLE_RE_DATA_DL_01";
        static constexpr std::string_view ReDataDl02 = "TITLE_RE_DATA_DL_02";
        static constexpr std::string_view No = "NO";
        static constexpr std::string_view Yes = "YES";
        static constexpr std::string_view ContactUs = "TITLE_CONTACTUS";
    };

    Status CurrentStatus() const { return currentStatus; }

    void OnClickAttention1();
    void OnStartButton();
    void OnClickMovieButton();
    void OnClickTakeOverButton();
    void OnClickReDownloadButton();
    // A coroutine, unlike the other click handlers, so it can wait midway.
    Routine OnClickContactUs();

    // The widget references are public because TitleLayout is a free function and could not reach
    // private ones.
    Ref<CanvasGroup> noticeCanvasGroupe;
    Ref<RawImage> attention1Image;
    Ref<CommonButton> attention1Button;
    /// Everything but the attention screen. It is neither loaded nor drawn before its turn.
    Ref<SceneObject> titleGroup;
    Ref<RawImage> background;
    Ref<CanvasGroup> logoCanvasGroup;
    Ref<CommonText> appInfoText;
    Ref<CommonButton> startButton;
    Ref<CanvasGroup> startButtonCanvasGroup;
    Ref<CommonButton> backgroundStartButton;
    Ref<CommonButton> reDownloadButton;
    Ref<CommonButton> takeOverButton;
    Ref<CommonButton> contactUsButton;
    Ref<CommonButton> movieButton;
    Ref<CommonButton> debugModeButton;
    Ref<CommonUI::TermsOfService::TermsOfServiceManager> termsOfServiceManager;

protected:
    // The start-up runs as a routine, so it can wait over several frames without holding up this
    // hook.
    void OnStart() override { StartRoutine(SceneInitialize()); }
    void OnDestroyed() override { currentStatus = Status::None; }

private:
    void NextStatusUpdate(Status status);
    /// The callback that ends the step in progress.
    Action Continuation();

    Routine SceneInitialize();
    void SetUpButtons();
    void SetTitleButtonsInteractable(bool isInteractable);
    // The check is a plain function pointer, so a lambda fits only if it captures nothing; what it
    // needs has to come through the component and the Action it is given.
    void CheckEndpoint(Status status, void (*check)(Component&, Action));
    void Initialize();
    void SetUpPushMessaging();
    void StartScene();
    void ShowAttention1();
    void ShowAttention1End();
    void NoneAttention();
    void EndAttention();
    void TermsOfService();
    Routine InitializeCvRound();
    Routine GameStartRequest();
    // The pointer is taken by value, so the routine keeps its own share of the response while it
    // is suspended, even if the caller has let go. A reference would not give that.
    Routine MakeRedrawData(std::shared_ptr<const Api::UserGameStart> userGameStart);
    void ShowBanNotice(const Api::UserGameStart& userGameStart);
    void PlaySound();
    void StartVoice();
    void OnVoisePlayEnd(const std::string& cue);
    void StopTitleCall();
    void ShowTitle();
    void Title();
    void GameStartChangeScene();

    void OnClickReDownloadCancel();
    Routine OnClickReDownloadOk();
    void ShowReDownloadNotice();
    void OnClickReDownloadNoticeOk();

    Inject<ApiRequestManager> apiRequestManager;
    Inject<AppSceneManager> appSceneManager;
    Inject<CommonPopupController> commonPopup;
    Inject<ICommonUIManager> commonUIManager;
    Inject<LanguageManager> languageManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<SystemSoundManager> systemSoundManager;
    Inject<TextModalController> textModal;
    Inject<VestraAppManager> vestraAppManager;
    Inject<Vestra::HTTPCommunication::WWWClientConf> wwwClientConf;

    Status currentStatus = Status::None;
    Subscription attentionWait;
    Subscription voiceEnd;
    /// The ban notice has been answered, and nothing releases input any more.
    bool isLockedOut = false;
    std::string appInfo;
    std::string friendSearchCode;
    std::string titleCallVoice;
    std::shared_ptr<Common::Models::Gacha> gachaData;
};

Node TitleLayout(TitleScene& c);

}
