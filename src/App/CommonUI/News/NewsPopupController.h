#pragma once

#include "App/Common/Actions/ActionTargets.h"
#include "App/CommonUI/News/NoticeCell.h"

namespace App::CommonUI::News
{

class NewsModalController;
class NewsPopupContent;

/// The operator's notices. It lives in the common scene and is bound in the container.
class NewsPopupController : public Component, public Common::Actions::INewsArticles
{
public:
    static constexpr int Page = 1;
    static constexpr int Limit = 20;

    using CloseCallback = std::function<void(bool isCloseButton, int unreadCount)>;

    static Node Make();

    /// `endCallback` runs as the popup begins to open. Neither runs when the list cannot be had.
    Routine Show(Action endCallback, CloseCallback closeCallback);
    /// One article, without the popup.
    Routine ShowModal(int newsId);
    void OpenArticle(int newsId) override { StartRoutine(ShowModal(newsId)); }
    void Close(bool isCloseButton);

    Ref<CommonPopupController> frame;
    Ref<NewsPopupContent> contentTemplate;
    Ref<NewsModalController> article;

protected:
    void OnCreated() override;

private:
    Routine FetchList();
    void SetUpPopup();
    Post* FindPost(int newsId);
    Routine ShowArticle(int newsId);
    void OnActionTookOver();
    void OnCloseEnd(bool isCloseButton);

    Inject<ICommonUIManager> ui;
    Inject<ApiRequestManager> api;
    Inject<PackageDataManager> packages;
    std::optional<Api::NewsList> newsList;
    Ref<NewsPopupContent> content;
    CloseCallback onClose;
};

}

namespace App
{
using CommonUI::News::NewsPopupController;
}
