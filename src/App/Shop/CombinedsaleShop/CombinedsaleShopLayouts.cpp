#include "App/Common/UI/UI.h"
#include "App/CommonUI/ItemDialog/ItemContents.h"
#include "App/Shop/CombinedsaleShop/CombinedsaleFinishController.h"

namespace App::Shop::CombinedsaleShop
{

using namespace Theme;

namespace
{

Node FinishContentLayout(CombinedsaleFinishModalContent& c)
{
    return DialogContent(Icon("icon_shop", 140), Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.messageText),
                         Caption({}, {.color = Palette::Warning}).Into(c.attentionText),
                         CommonUI::ItemDialog::ChangeList::Make().Into(c.changes));
}

}

Node CombinedsaleFinishController::Make()
{
    return Build<CombinedsaleFinishController>(
        [](auto& c) { return Node().Template(c.contentTemplate, Build(FinishContentLayout)); });
}

}
