#pragma once

#include "App/Common/UI/FrameController.h"
#include "Vestra/CommonUI/ICommonPopupController.h"

namespace Engine
{
class Button;
class Image;
}

namespace App::Common::UI
{

/// A frame with a dimmed background and nothing else: the content brings its own panel and buttons.
class CommonPopupController : public FrameController, public ICommonPopupController
{
public:
    using ICommonPopupController::SetupViewContent;

    bool IsShowing() const override { return IsOpen(); }
    void SetupBegin(PopupOptions options = {}) override;
    Ref<SceneObject> SetupViewContent(Ref<SceneObject> viewContent) override { return SetupContent(viewContent); }
    void Show(bool reShow = false) override;
    void SetBgAlpha(float alphaValue) override;
    void RestoreBgAlpha() override { SetBgAlpha(bgPanelImageAlphaBackup); }
    void Close(Action action = {}) override { CloseAction(std::move(action)); }
    void CloseImmidiate(Action action = {}) override { CloseAction(std::move(action), 0); }
    void SetCloseEndCallback(Action action) { closeEndCallback = std::move(action); }
    /// The content's own close, after `SetupBegin`: its tap and the back key both run the action, given once here, so
    /// that the back key cannot leave out what the close leads to.
    void SetupCloseControl(Button& control, Action action);

    Ref<Image> bgPanelImage;

protected:
    void OnCreated() override;

private:
    float bgPanelImageAlphaBackup = 1;
};

}
