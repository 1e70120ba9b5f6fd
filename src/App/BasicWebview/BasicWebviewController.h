#pragma once

#include "App/Common/Actions/ActionTargets.h"

namespace App::Common::Chrome
{
class HeaderController;
}

namespace App::BasicWebview
{

/// A web page under the header.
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
    void OnMessageFromPage(const std::string& message);
    void OnLoaded(const std::optional<std::string>& javascript, const std::string& url);
    void OnFadedIn();

    Inject<AppSceneManager> sceneManager;
    Inject<ICommonUIManager> ui;
    Inject<Common::Chrome::HeaderController> header;
    Inject<VestraAppManager> app;
    Ref<QVWebViewObject> webView;
};

Node BasicWebviewLayout(BasicWebviewController& c);

}
