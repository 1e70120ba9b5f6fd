#pragma once

#include "App/Common/Actions/ActionRunner.h"

namespace App::CommonUI::WebDialog
{

class BasicWebViewModalContent : public Component
{
public:
    Ref<QVWebViewObject> webView;
};

/// A web page in a dialog, with a frame of its own: help, guides and terms.
class BasicWebViewModalController : public Component
{
public:
    static Node Make();

    void Initialize(const std::string& url, const std::string& title, Action onCloseEnd = {});
    void Show();
    /// `Initialize` and `Show`, for a page of the game's site. The address's text takes the site as {0}.
    void ShowSitePage(std::string_view urlKey, std::string_view titleKey, Action onCloseEnd = {});
    void Close();

    bool IsNetworkError() const { return isNetworkError; }

    Ref<CommonModalController> frame;
    Ref<BasicWebViewModalContent> basicWebViewModalContent;

private:
    void InstantiatedSetup();
    void OnMessageFromPage(const std::string& message);
    void OnError(const std::string& error);
    void OnLoaded(const std::string& loadedUrl);

    Inject<LanguageManager> language;
    std::string url;
    Ref<BasicWebViewModalContent> instantiatedContent;
    bool isNetworkError = false;
};

}

namespace App
{
using CommonUI::WebDialog::BasicWebViewModalController;
}
