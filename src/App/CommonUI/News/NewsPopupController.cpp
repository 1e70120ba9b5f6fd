/*
 * Fetches the news, shows it as a popup and opens single articles from it. Show fetches the list
 * and opens the frame, where a click on a cell leads to ShowArticle; ShowModal goes there directly
 * after a fetch, without the popup. The routines share newsList: posts are looked up and marked as
 * read in it, and the number still unread is reported from it at closing.
 */
#include "App/CommonUI/News/NewsPopupController.h"

#include "App/Common/Api/Request/NewsRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/News/NewsModalController.h"
#include "App/CommonUI/News/NewsPopupContent.h"
#include "Engine/Data/Preferences.h"
#include "Vestra/CommonUI/Toggle.h"

namespace App::CommonUI::News
{

void NewsPopupController::OnCreated()
{
    Container::Current().Bind<NewsPopupController>(this);
    Container::Current().Bind<INewsArticles>(this);
}

Routine NewsPopupController::FetchList()
{
    Api::NewsPopupRequest request;
    co_await request.Request(Limit, Page);
    // The old list is dropped whatever the outcome, so a failed request leaves none rather than a
    // stale one. Pointers from FindPost end here too.
    newsList.reset();
    if (const auto news = api->Get<Api::NewsData>(); request.IsSucceeded() && news.data)
        newsList = *news.data.OrNull();
}

Routine NewsPopupController::Show(Action endCallback, CloseCallback closeCallback)
{
    ui->InputNG();
    co_await packages->LoadPackageCoroutine({Package::TextureBanner});
    packages->UnloadPackage({Package::TextureBanner}, true);
    co_await FetchList();
    // Without a list nothing opens and neither callback runs; only input is given back.
    if (!newsList)
    {
        ui->InputOK();
        co_return;
    }

    onClose = std::move(closeCallback);
    SetUpPopup();
    frame->Show();

    auto& preferences = Resolve<Preferences>();
    // The box starts ticked only if a time is stored and it falls on the present server day.
    content->noDisplayToday->ChangeView(preferences.HasKey(NewsPopupContent::TimeKey) &&
                                        !NewsPopupContent::IsChangeDate(api->Timestamp()));
    if (!preferences.HasKey(NewsPopupContent::FirstNewsDisplayKey))
    {
        preferences.SetString(NewsPopupContent::FirstNewsDisplayKey, std::to_string(api->Timestamp()));
        preferences.Save();
    }
    Invoke(endCallback);
}

void NewsPopupController::SetUpPopup()
{
    // Input blocked at the start of Show comes back when the frame has finished opening. A close
    // that the frame carries out itself is reported like one by the close button.
    frame->SetupBegin({.openEndAction = Guard(this, [this] { ui->InputOK(); }),
                       .closeEndAction = Bind(this, &NewsPopupController::OnCloseEnd, true)});
    content = frame->SetupViewContent(contentTemplate);
    content->Init(newsList->posts, Bind(this, &NewsPopupController::ShowArticle));
    content->closeButton->onClick.Add(Bind(this, &NewsPopupController::Close, true));
}

Routine NewsPopupController::ShowModal(int newsId)
{
    ui->InputNG();
    co_await FetchList();
    co_await ShowArticle(newsId);
}

Post* NewsPopupController::FindPost(int newsId)
{
    if (!newsList)
        return nullptr;
    const auto post = std::ranges::find(newsList->posts, newsId, &Post::id);
    return post == newsList->posts.end() ? nullptr : &*post;
}

Routine NewsPopupController::ShowArticle(int newsId)
{
    if (!FindPost(newsId))
    {
        // ShowModal has blocked input before coming here, so an unknown id must release it.
        ui->InputOK();
        co_return;
    }

    ui->InputNG();
    co_await article->Init(*FindPost(newsId), Bind(this, &NewsPopupController::OnActionTookOver));
    article->Show();
    // There is no content when the article was opened without the popup ever being set up.
    if (content)
        content->HideNewMarks(newsId);
    // Looked up again, because the list may have been replaced during the wait and the earlier
    // pointer would then dangle.
    if (Post* post = FindPost(newsId))
        post->SetReaded(true);
}

void NewsPopupController::OnActionTookOver()
{
    article->Close();
    // An article opened through ShowModal may have no popup beneath it. The false tells the close
    // callback that the close button was not used.
    if (frame->IsShowing())
        Close(false);
}

void NewsPopupController::Close(bool isCloseButton)
{
    frame->Close(Bind(this, &NewsPopupController::OnCloseEnd, isCloseButton));
}

void NewsPopupController::OnCloseEnd(bool isCloseButton)
{
    // Without a list the unread count is given as 0.
    Invoke(onClose, isCloseButton, newsList ? newsList->GetUnreadNum() : 0);
}

}
