#pragma once

#include "App/Common/UI/Modal/CommonModalController.h"

namespace App::Common::UI
{

/// The notice above everything else. Its button blocks input, closes it and then runs the callback, which must
/// release input or move on; a button without a callback releases input itself.
class ForceNoticeModalController : public Component
{
public:
    static constexpr int OrderInLayer = 20;

    void SetData(const std::string& title, const std::string& message, const std::string& btnText,
                 Action callback = {});
    void SetData(const std::string& title, const std::string& message, const std::string& btn1Text,
                 const std::string& btn2Text, Action btn1Callback = {}, Action btn2Callback = {});
    /// Replaces a notice that is showing or closing, whose callback then never runs.
    void Show();
    bool IsShowing() const { return commonModalController->IsShowing(); }
    /// Fully open, and so the one way on: its button is not pressed yet.
    bool IsOpen() const { return commonModalController->GetStatus() == FrameController::Status::Main; }
    /// Its button has been pressed, and its callback is yet to run.
    bool IsClosing() const { return commonModalController->GetStatus() == FrameController::Status::FadeOut; }
    /// Input may have been blocked since it opened, and it is the only way on.
    void ReleaseInputIfOpen();

    Ref<CommonModalController> commonModalController;
    Ref<SceneObject> contentTransform;
    Ref<Text> contentText;
    /// True while the notice itself is releasing input, as it does once it has opened.
    bool isReleasingInput = false;

private:
    void SetupNotice(ButtonLayout buttonLayout, const std::string& title, const std::string& message);
    void SetupButton(ButtonPos pos, const std::string& text, Action callback);
    void OnClickButton(Action callback);
    void ReleaseInput();

    Inject<ICommonUIManager> commonUIManager;
};

}
