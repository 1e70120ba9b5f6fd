/*
 * Builds the node tree of the level-up scene and binds its parts to the Ref fields of the
 * controller through Into. A panel with the spar count, the shop button and a message stands above
 * the shared filter and sort tools and the card grid, and the modals are added beside that
 * content. Initialize uses these fields without testing them, so each binding here has to stay.
 */
#include "App/Card/CardLevelUpSceneController.h"
#include "App/Card/CardListLayout.h"
#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"

namespace App::Card
{

using namespace Theme;

namespace
{

Node SparRow(CardLevelUpSceneController& c)
{
    // The value starts without text; ShowSparCount writes the number through sparCountText after a
    // successful load.
    const Node count = Row({.spacing = Space::S}, Icon("common_icon_spar", 48),
                           Column({.spacing = 0}, Caption("CARD_LEVELUP_SPAR_COUNT", {.color = Palette::Muted}),
                                  Value({}, {.size = TypeSize::Heading, .bold = true}).Into(c.sparCountText)));
    const Node shop = Button("CARD_LEVELUP_SPAR_BUTTON", {.kind = ButtonKind::Special, .size = ButtonSize::Small})
                          .Name("SparShop")
                          .Into(c.sparButton)
                          .OnClick(Bind(&c, &CardLevelUpSceneController::OnSparButton));
    return Backed(Column({.spacing = Space::S, .padding = Space::M}, Row({.spacing = Space::M}, count.Grow(), shop),
                         Body({}, {.color = Palette::Muted}).Into(c.messageText)),
                  PanelKind::Glass);
}

}

Node CardLevelUpLayout(CardLevelUpSceneController& c)
{
    // The last two arguments of GridTools are optional; this scene passes them to get hold of the
    // buttons as well as their labels.
    const Node content = Column(
        {.spacing = Space::M}, SparRow(c),
        GridTools(c.charaPickerButtonText, c.listSortButtonText, Bind(&c, &CardLevelUpSceneController::OnClickFilter),
                  Bind(&c, &CardLevelUpSceneController::OnClickSort), &c.charaPickerButton, &c.listSortButton),
        CardGrid(c.listGridView, c.scrollRect, c.attentionText).Grow());
    return Theme::Screen(Backdrop::Garden, content)
        .Add(CardDetailPopupController::Make().Into(c.cardDetailPopupController),
             ListPicker().Into(c.listPickerModalController),
             CharaPickerModalController::Make().Into(c.charaPickerModalController),
             BasicWebViewModalController::Make().Into(c.basicWebViewModalController));
}

}
