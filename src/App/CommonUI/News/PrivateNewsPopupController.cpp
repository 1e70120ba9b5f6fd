/*
 * Fetches the player's private messages, lists them in a popup and opens a clicked one in a modal.
 * Init blocks input before the request, and the popup's open-end action gives it back. Each row is
 * bound to its own message, and OnClickCell passes that message to the modal along with the row's
 * new state.
 */
#include "App/CommonUI/News/PrivateNewsPopupController.h"

#include "App/Common/Api/Request/NewsRequests.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/News/NewsModalController.h"
#include "Platform/Browser.h"
#include "Vestra/CommonUI/ActionLinkText.h"

namespace App::CommonUI::News
{

Routine PrivateNewsPopupController::Init()
{
    ui->InputNG();
    Api::PrivateNewsPopupRequest request;
    co_await request.Request();
    if (!request.IsSucceeded())
        co_return; // The error notice takes over.

    const auto news = api->Get<Api::PrivateNewsList>();
    frame->SetupBegin({.openEndAction = Guard(this, [this] { ui->InputOK(); })});
    const auto content = frame->SetupViewContent(contentTemplate);
    for (const PrivatePost& post : news.posts)
    {
        const auto cell = Instantiate(content->cellTemplate, content->list);
        cell->Init(post, Bind(this, &PrivateNewsPopupController::OnClickCell, cell, post));
    }
    content->emptyText->SetActive(news.posts.empty());
    content->closeButton->onClick.Add(Guard(this, [this] { frame->Close(); }));
    frame->Show();
}

void PrivateNewsPopupController::OnClickCell(const Ref<NoticeCell>& cell, const PrivatePost& post)
{
    // The mark is read before it is hidden, because IsNew looks at the mark itself; in the other
    // order the modal would be told that no message is new.
    modal->Show(post, cell->IsNew());
    cell->HideNewMark();
}

void PrivateNewsModalController::Show(const PrivatePost& post, bool isNew)
{
    // Started and not awaited, so the modal opens without waiting for the server. A message
    // fetched as already read sends nothing.
    if (!post.ReadFlg())
        StartRoutine(Api::PrivateNewsReadRequest().Request(post.private_news_cd));

    frame->SetupBegin(ButtonLayout::None, "",
                      {.showCloseButton = true, .orderInLayer = NewsModalController::OrderInLayer});
    const auto content = frame->SetupViewContent(ModalSize::Large, contentTemplate);
    // The new state comes from the row and not from the post, whose read flag stays as it was
    // fetched. A second opening therefore shows no new mark.
    content->heading->Init(post, isNew);
    content->title->SetText(post.title);
    content->body->SetText(post.body);
    content->body->onActionLinkClick.Add([](const std::string& url) { Resolve<Platform::IBrowser>().OpenURL(url); });
    frame->Show();
}

}
