#pragma once

#include "App/Common/Chrome/BarController.h"
#include "Engine/Core/Event.h"

namespace App::Common::Chrome
{

struct HeaderOptions
{
    /// A screen without one is a new root of the scene history, and leaves the back key as it is.
    bool backButton = true;
    /// Runs at most once; a later press, or one without it, goes back through the history.
    Action backButtonCb;
    /// The help button shows only with one.
    Action helpCb;
    bool menuButton = true;
};

/// The bar with the screen's title. It lives in the common scene and is bound in the container.
class HeaderController : public BarController
{
public:
    /// Shows the header for one screen. The name is a finished text, not a key.
    void SetUpHeaderUI(const std::string& mainName, HeaderOptions options = {});
    void SetTitle(const std::string& title);
    void SetOnClickBack(Action action) { onClickBack = std::move(action); }

    /// How a screen left the header, for a page laid over that screen to give back as it leaves.
    struct Setting
    {
        std::string title;
        bool isShown = false;
        bool isBgShown = false;
        bool backButton = false;
        bool menuButton = false;
        Action onClickBack;
        Action onClickHelp;
    };
    Setting CurrentSetting() const;
    /// Leaves the back key as it is.
    void Restore(Setting setting);

    /// Fades out and reopens the screen before this one, or the title when there is none.
    void DefaultBack();
    void OnClickBackButton();
    void OnClickHelpButton() { Invoke(onClickHelp); }
    void OnClickMenu() { menuRequested.Raise(); }

    /// The common scene wires the menu to it.
    Event<> menuRequested;

    Ref<CommonButton> backButton;
    Ref<CommonButton> helpButton;
    Ref<CommonButton> menuButton;
    Ref<Text> mainName;

protected:
    void OnCreated() override;

private:
    void OpenPreviousScene();

    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<VestraAppManager> vestraAppManager;
    Action onClickBack;
    Action onClickHelp;
};

Node HeaderLayout(HeaderController& c);

}

namespace App
{
using Common::Chrome::HeaderController;
using Common::Chrome::HeaderOptions;
}
