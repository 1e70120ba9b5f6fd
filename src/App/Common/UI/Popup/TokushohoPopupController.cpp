/*
 * Shows a legal notice with a title, a scrolling text and a close button in a popup frame of its
 * own. Both SetupToShow() forms take the same path: SetupContent() prepares the frame and hands
 * over the content, the text is set, then Show() is called. The button leads back to Close() on
 * the controller.
 */
#include "App/Common/UI/Popup/TokushohoPopupController.h"

#include "App/Common/UI/UI.h"

namespace App::Common::UI
{

namespace
{

namespace LocalizeKey
{
constexpr char PopupTitle[] = "TOKUSHOHO_POPUP_TITLE";
constexpr char PopupMessageNormal[] = "TOKUSHOHO_POPUP_MESSAGE_NORMAL";
constexpr char PopupMessageSubscription[] = "TOKUSHOHO_POPUP_MESSAGE_SUBSCRIPTION";
}

Node ContentLayout(TokushohoPopupContentItem& c, Action close)
{
    const Node message = Theme::Paragraph({}, {.size = 26, .align = TextAnchor::MiddleLeft}).Into(c.messageText);
    // The text is at least as tall as its scroll area, so a short message still fills it.
    return Theme::PopupPanel(
        Theme::Heading().Into(c.titleText), Theme::Divider(),
        Theme::ScrollArea(Column(message.MinHeight(480))).Height(480),
        Theme::Button("CLOSE", ButtonKind::Negative).Name("CloseNotice").OnClick(std::move(close)));
}

Node NoticeLayout(TokushohoPopupController& c)
{
    const Node content = Build(ContentLayout, Bind(&c, &TokushohoPopupController::Close));
    // The content is built hidden beside the frame and is given to it by SetupContent().
    return Node().Add(content.Hidden().Into(c.baseContentObject), PopupFrame().Into(c.commonPopupController));
}

}

// The title is the same for each kind of notice; only the message varies.
void TokushohoPopupContentItem::Setup(const std::string& message)
{
    titleText->SetText(languageManager->LocalizeText(LocalizeKey::PopupTitle));
    messageText->SetText(message);
}

void TokushohoPopupContentItem::SetupNoraml()
{
    Setup(languageManager->LocalizeText(LocalizeKey::PopupMessageNormal));
}

void TokushohoPopupContentItem::SetupSubscription()
{
    Setup(languageManager->LocalizeText(LocalizeKey::PopupMessageSubscription));
}

Node TokushohoPopupController::Make()
{
    return Build(NoticeLayout);
}

void TokushohoPopupController::SetupToShow(TokushohoType tokushohoType)
{
    const auto content = SetupContent();
    if (tokushohoType == TokushohoType::Subscription)
        content->SetupSubscription();
    else if (tokushohoType == TokushohoType::Normal)
        content->SetupNoraml();
    commonPopupController->Show();
}

void TokushohoPopupController::SetupToShow(const std::string& message)
{
    SetupContent()->Setup(message);
    commonPopupController->Show();
}

void TokushohoPopupController::Close()
{
    commonPopupController->Close();
}

// SetupBegin() comes first, with default options. Callers write to the ref returned here, not to
// baseContentObject.
Ref<TokushohoPopupContentItem> TokushohoPopupController::SetupContent()
{
    commonPopupController->SetupBegin();
    return commonPopupController->SetupViewContent(baseContentObject);
}

}
