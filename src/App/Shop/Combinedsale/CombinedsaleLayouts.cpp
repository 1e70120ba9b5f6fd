#include "App/Common/UI/UI.h"
#include "App/Shop/Combinedsale/CombinedsaleSpecialPurchaseController.h"

namespace App::Shop::Combinedsale
{

using namespace Theme;

namespace
{

Node SpecialContentLayout(CombinedsaleSpecialPurchaseModalContent& c)
{
    return DialogContent(Row({.spacing = Space::M}, Thumbnail(200).Into(c.thumbnail),
                             Column({.spacing = Space::XS}, Heading().Into(c.itemName),
                                    Body({}, {.size = TypeSize::Caption, .color = Palette::Muted}).Into(c.subTitleText),
                                    Caption({}, {.color = Palette::Rose}).Into(c.remainTimeText),
                                    Caption({}, {.color = Palette::Warning}).Into(c.limitText))
                                 .Grow()),
                         Divider(),
                         ScrollArea(Body({}, {.align = TextAnchor::UpperLeft}).Into(c.description))
                             .Grow()
                             .Into(c.descriptionScrollView));
}

}

Node CombinedsaleSpecialPurchaseController::Make()
{
    return Build<CombinedsaleSpecialPurchaseController>(
        [](auto& c) { return Node().Template(c.contentTemplate, Build(SpecialContentLayout)); });
}

}
