/*
 * Shows a text and the change from one gem amount to another in a small modal. SetupModal has to
 * run before Show, since it puts the content into the frame.
 */
#include "App/Shop/GemShop/GemValueChangeViewer.h"

#include "App/Common/UI/UI.h"
#include "Vestra/CommonUI/UIChangeDataController.h"

namespace App::Shop::GemShop
{

using namespace Theme;

namespace
{

Node ContentLayout(GemValueChangeViewerContent& c)
{
    return DialogContent(Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.ContentText),
                         ChangeRow().Into(c.changeData));
}

}

Node GemValueChangeViewer::Make()
{
    return Build<GemValueChangeViewer>([](GemValueChangeViewer& c) {
        return Node().Add(ModalFrame().Into(c.frame)).Template(c.content, Build(ContentLayout));
    });
}

void GemValueChangeViewer::SetupModal(const std::string& text, std::int64_t before, std::int64_t after, Action onClose)
{
    // There are no buttons in this layout, so the close button is what ends the dialog, and
    // onClose hangs on its closing. The caller updates its gem displays there.
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText("GEM_SHOP_PURCHASE_TITLE"),
                      {.showCloseButton = true, .closeEndAction = std::move(onClose)});
    const auto view = frame->SetupViewContent(ModalSize::Small, content);
    view->ContentText->SetText(text);
    view->changeData->Init(language->LocalizeText("GEM_SHOP_GEM"), before, after);
}

void GemValueChangeViewer::Show()
{
    frame->Show();
}

}
