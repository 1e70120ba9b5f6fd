/*
 * Builds the manager of the terms of service together with its modal, whose content is a web view
 * and an error message with a retry button in the same place.
 */
#include "App/Common/UI/UI.h"
#include "App/CommonUI/TermsOfService/TermsOfServiceModalController.h"
#include "Vestra/QVWebView/QVWebViewObject.h"

namespace App::CommonUI::TermsOfService
{

namespace
{

Node ContentLayout(TermsOfServiceModalContent& c)
{
    const Node error =
        Column({.spacing = Space::L, .justify = Justify::Center}, Theme::Glyph("glyph_alert", 72),
               Theme::Body("TERMS_OF_SERVICE_LOAD_ERROR"),
               Theme::Button("TERMS_OF_SERVICE_RETRY_BUTTON", ButtonKind::Sub).Name("Retry").Into(c.retryButton));
    return Stack(Node().With(c.webView), error.Into(c.errorTextAndButton)).Name("TermsOfService").Grow();
}

Node ModalLayout(TermsOfServiceModalController& c)
{
    // The content is built as a template of the modal and reached through `c.content`.
    return Node().Template(c.content, Build(ContentLayout));
}

}

Node TermsOfServiceManager::Make()
{
    return Build<TermsOfServiceManager>([](TermsOfServiceManager& c) { return Build(ModalLayout).Into(c.modal); });
}

}
