#pragma once

#include "App/Common/Actions/ActionTargets.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Navigation/BasicWebview.h"

namespace App::Common::Chrome
{
class FooterController;
}

namespace App::Common::UI
{
class FrameController;
}

namespace App::BasicWebview
{

/// A web page under the header. Back goes one step: to the page before in the view's history, then out of the view,
/// to the dialogs that it was opened over, or else to the screen before.
class BasicWebviewController : public Component, public Common::Actions::IWebViewScene
{
public:
    Ref<QVWebViewObject> WebView() const override { return webView; }

    Ref<SceneObject> pageArea;
    Ref<Canvas> canvas;

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    /// What a page opened from a dialog's page lies over, put aside until it leaves.
    struct Beneath
    {
        std::vector<Ref<Common::UI::FrameController>> frames;
        std::vector<Ref<QVWebViewObject>> views;
        Common::Chrome::HeaderController::Setting header;
        bool isFooterShown = false;
        Action backKey;
    };

    void PutAsideDialogs();
    void SetUpHeader();
    void OnBack();
    void ReturnBeneath();
    void OnMessageFromPage(const std::string& message);
    void OnLoaded(const std::optional<std::string>& javascript, const std::string& url);
    void OnFadedIn();

    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::HeaderController> header;
    Inject<Common::Chrome::FooterController> footer;
    Inject<VestraAppManager> app;
    Ref<QVWebViewObject> webView;
    Navigation::BasicWebview::SceneParam param;
    std::optional<Beneath> beneath;
    bool hasReturnedBeneath = false;
};

Node BasicWebviewLayout(BasicWebviewController& c);

}
