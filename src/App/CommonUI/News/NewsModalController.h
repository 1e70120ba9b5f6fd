#pragma once

#include "App/Common/Actions/ActionRunner.h"
#include "App/CommonUI/News/NoticeCell.h"

namespace App::CommonUI::News
{

class NewsModalContent : public Component
{
public:
    Ref<NoticeHeading> heading;
    Ref<CommonText> title;
    Ref<QVWebViewObject> webView;
};

/// One notice, whose body is put into a page of the game's site.
class NewsModalController : public Component
{
public:
    static constexpr int OrderInLayer = 11;

    /// Reports an unread post as read. `runEndCallback` runs when an action of the page takes over.
    Routine Init(Post post, Action runEndCallback);
    void Show();
    void Close();

    Ref<CommonModalController> frame;
    Ref<NewsModalContent> contentTemplate;

private:
    void OpenWebView();
    void OnMessageFromPage(const std::string& message);
    void OnLoaded();

    Inject<LanguageManager> language;
    Ref<NewsModalContent> content;
    std::string body;
    Action onRunEnd;
};

}
