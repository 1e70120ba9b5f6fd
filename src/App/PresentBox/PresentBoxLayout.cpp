/*
 * Builds the present box scene, its list cells and pages, and the dialogs for receiving, synthesis
 * results and deleting. Each tab gets a paging list of its own, whose pages hold lists of cells.
 * Handlers for the action buttons and filter chips are bound here, while tabs, cells and the
 * declutter toggle are only handed to their controllers. The paging list also serves the history
 * scene, so a change to it shows in both places.
 */
#include "App/CommonUI/Theme/Lists.h"
#include "App/CommonUI/Theme/Paging.h"
#include "App/PresentBox/PresentBoxModals.h"
#include "App/PresentBox/PresentBoxSceneController.h"
#include "App/PresentBox/PresentCardSynthesisResultModalController.h"
#include "App/PresentBox/PresentListViewController.h"
#include "App/PresentBox/PresentPagingController.h"
#include "Vestra/CommonUI/UIChangeDataController.h"

namespace App::PresentBox
{

using namespace Theme;

namespace
{

constexpr TextOptions Small{.size = 22, .color = Palette::Muted, .align = TextAnchor::UpperLeft};

Node StoryMark()
{
    // The size is fixed, so the mark looks the same on the 150 picture of a cell and the 180
    // picture of the receipt dialog.
    return AtlasPicture("cards", "card_mark_story").Size(44).Anchor(Corner::TopRight, {4, 4});
}

Node PageLayout(PresentPagingViewCell& c)
{
    // The cell layout is passed as a function, for the list to build its cells with.
    return Theme::List<PresentListViewController>(PresentListCellLayout).Grow().Into(c.ListViewController);
}

Node ConfirmReceiptLayout(ConfirmReceiptModalContent& c)
{
    const Node picture = Stack(Thumbnail(180).Into(c.thumbnailImage), StoryMark().Into(c.storyMark)).Size(180);
    return DialogContent(picture, Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.titleText),
                         Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.descriptionText));
}

Node ConfirmReceiptAllLayout(ConfirmReceiptAllModalContent& c)
{
    return DialogContent(Caption("PRESENT_CONFIRM_RECEIPT_ALL_TEXT"),
                         Body({}, {.align = TextAnchor::UpperCenter}).Into(c.listText));
}

// With a key the heading is fixed and the title ref is left untouched. With an empty key the
// heading goes to that ref, to be written later.
Node SynthesisBlock(std::string_view titleKey, Ref<CommonText>& title, Ref<CommonText>& log, Ref<SceneObject>& block)
{
    Node heading = SectionTitle(titleKey);
    if (titleKey.empty())
        heading.Into(title);
    return Column({.spacing = Space::S}, heading, Body({}, {.align = TextAnchor::UpperLeft}).Into(log)).Into(block);
}

Node SynthesisResultLayout(PresentCardSynthesisResultModalContent& c)
{
    // Only fills the title parameter of blocks that have a key. Nothing is stored in it, so it may
    // end with this function.
    Ref<CommonText> unused;
    // The total stands outside ConvertGoldNotificationObject, so switching that block off does not
    // take the total with it.
    const Node gold = Column({.spacing = Space::S},
                             SynthesisBlock("PRESENT_SYNTHESIS_CONVERT_GOLD_TITLE", unused,
                                            c.ConvertGoldNotificationChangeLogText, c.ConvertGoldNotificationObject),
                             Heading({}, {.color = Palette::Rose, .align = TextAnchor::MiddleRight})
                                 .Into(c.ConvertGoldNotificationTotalText));
    // The award block passes no key, which is what links its heading to
    // CardAwardNotificationTitle.
    return DialogContent(SynthesisBlock("PRESENT_SYNTHESIS_CHARM_UP_TITLE", unused, c.CharmUpNotificationChangeLogText,
                                        c.CharmUpNotificationObject),
                         SynthesisBlock({}, c.CardAwardNotificationTitle, c.CardAwardNotificationChangeLogText,
                                        c.CardAwardNotificationObject),
                         gold);
}

Node TabButton(PresentBoxSceneController& c, std::string_view key, std::string_view name)
{
    // All tabs go into the one tabButtons list and grow alike to share the row's width.
    return Unthrottled(Tab(key).Name(std::string(name))).Into(c.tabButtons).Grow();
}

Node Actions(PresentBoxSceneController& c)
{
    using Self = PresentBoxSceneController;
    const Node closet = Row({.spacing = Space::XS}, Icon("icon_avatar", 40), Label("PRESENT_CLOSET_LABEL"),
                            Value().Into(c.closetCountText),
                            IconButton("glyph_plus")
                                .Name("Closet")
                                .Into(c.closetButton)
                                .OnClick(Bind(&c, &Self::OnClickShowBuyClosetDialog)));
    // The row serves both modes. History and receive all show at first; select all and sell belong
    // to decluttering and stay hidden until that mode swaps them in.
    const Node buttons = Row({.spacing = Space::M, .justify = Justify::Center},
                             Button("PRESENT_HISTORY", ButtonKind::Sub)
                                 .Name("History")
                                 .Into(c.historyButton)
                                 .OnClick(Bind(&c, &Self::OnClickHistoryButton)),
                             Button("PRESENT_RECEIVE_ALL")
                                 .Name("ReceiveAll")
                                 .Into(c.allReceiveButton)
                                 .OnClick(Bind(&c, &Self::OnClickAllReceiveButton)),
                             Button("PRESENT_DECLUTTER_SELECT_ALL", ButtonKind::Sub)
                                 .Name("SelectAll")
                                 .Hidden()
                                 .Into(c.selectAllButton)
                                 .OnClick(Bind(&c, &Self::OnClickDeclutterAllSelectButton)),
                             Button("PRESENT_DECLUTTER_DELETE")
                                 .Name("Sell")
                                 .Hidden()
                                 .Into(c.deleteButton)
                                 .OnClick(Bind(&c, &Self::OnClickDeleteButton)));
    return Column({.spacing = Space::S}, closet, buttons);
}

}

Node PresentListCellLayout(PresentListViewCell& c)
{
    // The mark lies over the thumbnail in a box of the same size, so showing or hiding it never
    // shifts the texts.
    const Node picture = Stack(Thumbnail(150).Into(c.thumbnailImage), StoryMark().Into(c.storyMark)).Size(150);
    // The line and the text have separate refs, so a present without a limit needs both dealt
    // with.
    const Node limit = Column({.spacing = Space::XS}, Rule().Into(c.limitLine),
                              Label({}, {.size = 22, .color = Palette::Warning}).Into(c.limitText));
    const Node texts =
        Column({.spacing = Space::XS},
               Heading({}, {.size = 28, .align = TextAnchor::MiddleLeft, .singleLine = true}).Into(c.titleText),
               Body({}, Small).Into(c.descriptionText), limit);
    // The ticked picture lies over the unticked one, so only checkMark has to be switched. The tap
    // area of 88 is larger than the 56 picture to make it easier to hit, and the whole button
    // stays hidden until it is needed.
    const Node check = Tappable(Stack(Picture("common_check_off").Size(56),
                                      Picture("common_check_on").Size(56).Hidden().Into(c.checkMark)))
                           .Size(88)
                           .Name("Check")
                           .Hidden()
                           .Into(c.checkButton);
    // The entire row is tappable, while the check inside it remains a button of its own.
    return CellButton(Row({.spacing = Space::M, .padding = Space::M}, picture, texts.Grow(), check))
        .Name("Present")
        .Into(c.cellButton);
}

// Kept out of the anonymous namespace because the history scene builds the same list.
Node PresentPagingLayout(PresentPagingController& c)
{
    const Node toggle = Unthrottled(Chip("PRESENT_DECLUTTER_ON").Name("Declutter"))
                            .With<DeclutterToggleButtonController>()
                            .Into(c.declutterToggle);
    // The toggle's controller sits on the same node as its button but has to be given it; this
    // line makes that link.
    toggle.Get<DeclutterToggleButtonController>()->button = toggle.Get<CommonButton>();
    // The empty growing node takes up the free width, which leaves the toggle at the left and the
    // filter chips at the right. Hiding filterRow, as the history scene does, removes the toggle
    // along with the filters.
    const Node filters = Row({.spacing = Space::S, .justify = Justify::End}, toggle, Node().Grow(),
                             Unthrottled(Chip("PRESENT_FILTER_ALL").Name("FilterAll"))
                                 .Into(c.filterAllButton)
                                 .OnClick(Bind(&c, &PresentPagingController::OnClickFilterAll)),
                             Unthrottled(Chip("PRESENT_FILTER_LIMITED").Name("FilterLimited"))
                                 .Into(c.filterLimitedButton)
                                 .OnClick(Bind(&c, &PresentPagingController::OnClickFilterLimited)))
                             .Into(c.filterRow);
    const Node pages = Column({.spacing = Space::S}, PagingArea(c, Build(PageLayout)), PagingControls(c))
                           .Grow()
                           .Into(c.cellBackground);
    // The caption has no key here because the words are set through emptyText. This notice lies
    // inside the list and is separate from the one the history scene lays over it.
    const Node empty =
        Column({.justify = Justify::Center}, Icon("icon_present", 120).Alpha(0.5f), Caption().Into(c.emptyText))
            .Hidden()
            .Into(c.emptyObject);
    return Column({.spacing = Space::S}, filters, Stack(pages, empty).Grow()).Grow();
}

Node DeleteLayout(AvatarDeleteModalContent& c)
{
    // Shared by the confirm and the complete dialog, so a change here alters both.
    return DialogContent(Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.message), ChangeRow().Into(c.gold));
}

Node ConfirmReceiptModalController::Make()
{
    // The body is handed over as a template in content, not added as a child. The other dialogs
    // below follow the same pattern.
    return Build<ConfirmReceiptModalController>(
        [](ConfirmReceiptModalController& c) { return Node().Template(c.content, Build(ConfirmReceiptLayout)); });
}

Node ConfirmReceiptAllModalController::Make()
{
    return Build<ConfirmReceiptAllModalController>(
        [](ConfirmReceiptAllModalController& c) { return Node().Template(c.content, Build(ConfirmReceiptAllLayout)); });
}

Node AvatarDeleteConfirmModalController::Make()
{
    return Build<AvatarDeleteConfirmModalController>(
        [](AvatarDeleteConfirmModalController& c) { return Node().Template(c.content, Build(DeleteLayout)); });
}

Node AvatarDeleteCompleteModalController::Make()
{
    return Build<AvatarDeleteCompleteModalController>(
        [](AvatarDeleteCompleteModalController& c) { return Node().Template(c.content, Build(DeleteLayout)); });
}

Node PresentCardSynthesisResultModalController::Make()
{
    return Build<PresentCardSynthesisResultModalController>([](PresentCardSynthesisResultModalController& c) {
        return Node().Template(c.content, Build(SynthesisResultLayout));
    });
}

Node PresentBoxLayout(PresentBoxSceneController& c)
{
    const Node tabs = Row({.spacing = Space::XS}, TabButton(c, "PRESENT_ITEM", "ItemTab"),
                          TabButton(c, "PRESENT_CARD", "CardTab"), TabButton(c, "PRESENT_AVATAR", "AvatarTab"));
    // The lists lie on top of each other in one place, so the controller must keep just the chosen
    // tab's list active.
    Node lists = Stack();
    for (int tab = 0; tab < PresentBoxSceneController::TabCount; ++tab)
        lists.Add(Build(PresentPagingLayout).Into(c.presentPagingControllers));
    // The dialogs are added to the screen and not to the panel, so they do not take part in the
    // panel's layout.
    return Screen(Backdrop::Paper, Panel(tabs, lists.Grow(), Actions(c)).Grow())
        .Add(ConfirmReceiptModalController::Make().Into(c.confirmReceiptModal),
             ConfirmReceiptAllModalController::Make().Into(c.confirmReceiptAllModal),
             PresentCardSynthesisResultModalController::Make().Into(c.synthesisResultModal),
             TutorialInfoModalController::Make().Into(c.tutorialInfoModal),
             BasicWebViewModalController::Make().Into(c.webViewModal),
             ConfirmShopBuyItemModalController::Make().Into(c.buyClosetModal),
             AvatarDeleteConfirmModalController::Make().Into(c.deleteConfirmModal),
             AvatarDeleteCompleteModalController::Make().Into(c.deleteCompleteModal),
             Shop::StorePurchase::StorePurchaseFlow::Make().Into(c.flow),
             Shop::CombinedsaleSpecialPurchaseController::Make().Into(c.offerDialog),
             Shop::CombinedsaleFinishController::Make().Into(c.setFinishDialog));
}

}
