/*
 * Builds the node trees of the archive event screen and its payment dialog, and binds their parts
 * to the refs of the controllers through Into. ArchiveEventTopLayout puts the list and detail
 * faces behind one switch and adds the hidden cell template and the dialogs beside them. Texts,
 * pictures and visibility that depend on an event are left blank or hidden here, for the
 * controller to fill in once its data has come. The second half lays out the payment cards and the
 * two dialog pages, which the Make functions wrap with Build.
 */
#include "App/ArchiveEvent/ArchiveEventEntrySelectModalController.h"
#include "App/ArchiveEvent/ArchiveEventTopSceneController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Render/CanvasGroup.h"

namespace App::ArchiveEvent
{

using namespace Theme;

namespace
{

constexpr float CarouselHeight = 420;
// Also gives the carousel's panel pitch in ListFace, so the cell's width and the snapping distance
// change together.
constexpr float ListPictureWidth = 560;
/// The banners are drawn 640 by 200.
constexpr float BannerAspect = 640.0f / 200;
constexpr float FaceMargin = Metrics::ScreenMargin + Space::M;

Node CellLayout(ArchiveEventListItemCell& c)
{
    // Taking 40 off the carousel's 420 makes the picture 380 high; the button below has to use the
    // same size to cover it.
    const Node picture = RawPicture().Size(ListPictureWidth, CarouselHeight - 40).Into(c.listImage);
    const Node mark = Picture("common_tag_new").Size(96, 48).Anchor(Corner::TopLeft, {12, -12}).Into(c.newIconObject);
    return CellButton(Stack(picture, mark))
        .Size(ListPictureWidth, CarouselHeight - 40)
        .Name("ArchiveEvent")
        .Into(c.cellButton);
}

/// With the picture of the item that it costs, as the choice of how to pay shows it.
Node CostRow(Ref<RawImage>& picture, std::string_view labelKey, Ref<CommonText>& value)
{
    // The growing spacer takes up the free width, so the values of the gold and item rows line up
    // at the right edge.
    return Row({.spacing = Space::S}, RawPicture().Size(40).Into(picture), Caption(labelKey), Spacer().Grow(),
               Value().Into(value));
}

Node ListFace(ArchiveEventTopSceneController& c)
{
    // Neither button gets a handler here: Init sets both, after the event list and the character
    // master have arrived.
    const Node buttons =
        Row({.spacing = Space::S, .justify = Justify::Center},
            SmallButton("ARCHIVE_EVENT_TOP_RECOMMENDED_BUTTON").Name("Recommended").Into(c.recommendedButton),
            Badged(SmallButton("ARCHIVE_EVENT_TOP_FILTER_BUTTON")).Name("Filter").Into(c.filterButton));
    // The content node starts empty; SetEventList puts a copy of the cell template into it for
    // each listed event. With has to come before the pitch is set, because it fills the
    // extendedScrollRect ref used there.
    const Node carousel = ScrollView(Node().Into(c.archiveEventListItemCellParent), Axis::Horizontal)
                              .Height(CarouselHeight)
                              .With(c.extendedScrollRect)
                              .Into(c.scrollRectEventList);
    // Closer than a view apart, so that the next event peeks in at the edge.
    c.extendedScrollRect->panelPitch = ListPictureWidth + Space::M;
    const Node appeal = Backed(Column({.padding = Space::M},
                                      Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.textAppealMessage)),
                               PanelKind::Balloon)
                            .Into(c.objectAppealMessage);
    // Shares the carousel's place in the stack and starts hidden; SetEventList shows it when no
    // event is left to list.
    const Node caution =
        Body("ARCHIVE_EVENT_TOP_CAUTION", {.align = TextAnchor::MiddleCenter}).Hidden().Into(c.cautionObject);
    // The carousel runs to the screen's edges, where the next event peeks in; the rest keeps a margin, and all of it
    // keeps below the paper's lace.
    return Column({.spacing = Space::M, .padding = {0, Space::XL + Space::L, 0, Space::S}}, buttons,
                  Stack(carousel, caution), Column({.padding = {FaceMargin, 0}}, appeal), Spacer().Grow());
}

Node DetailFace(ArchiveEventTopSceneController& c)
{
    // The cost block starts hidden, since whether an entry costs anything depends on the event;
    // SetupToShow shows it for a paid entry that is not already running.
    const Node info = Backed(Column({.spacing = Space::XS, .padding = Space::M},
                                    ValueRow("ARCHIVE_EVENT_TOP_DETAIL_POINT", Value().Into(c.pointText)),
                                    Caption({}, {.color = Palette::Rose}).Into(c.infoLimitText),
                                    Column({.spacing = Space::XS}, Caption("ARCHIVE_EVENT_TOP_COST_TITLE"),
                                           CostRow(c.infoGoldImage, "ARCHIVE_EVENT_TOP_COST_GOLD", c.infoGoldText),
                                           CostRow(c.infoItemImage, "ARCHIVE_EVENT_TOP_COST_ITEM", c.infoItemText))
                                        .Hidden()
                                        .Into(c.infoItemObject)),
                             PanelKind::Cell);
    // The bonus list handler is the same for each event and can be bound here, whereas the
    // prologue button gets its handler in SetupToShow, if the event has a prologue to offer.
    const Node actions =
        Row({.spacing = Space::S, .justify = Justify::Center},
            SmallButton("ARCHIVE_EVENT_TOP_DETAIL_PROLOGUE_BUTTON").Name("Prologue").Into(c.playPrologueButton),
            SmallButton("ARCHIVE_EVENT_TOP_DETAIL_BONUS_LIST_BUTTON")
                .Name("BonusList")
                .OnClick(Bind(&c, &ArchiveEventTopSceneController::OnBonusListButton))
                .Into(c.bonusListButton));
    // The last column is the empty parent of the route cells, which BuildProgressCells clears and
    // refills for each event viewed.
    const Node column = Column({.spacing = Space::M}, RawPicture().Aspect(BannerAspect).Into(c.bannerImage), info,
                               actions, Column({.spacing = Space::S}).Into(c.cellParent));
    // Stands outside the scroll area, so it stays in view however many routes the event has.
    const Node entry =
        Button("ARCHIVE_EVENT_TOP_DETAIL_ENTRY_BUTTON", ButtonKind::Positive).Name("Entry").Into(c.entryButton);
    // Binds the same node a second time, now for its text, because the caption changes between
    // entering an event and going on with the open one.
    entry.Into(c.entryButtonText);
    // Makes one hidden template for a kind of route cell. They sit beside the face's column, not
    // in it, and BuildProgressCells copies the one that fits the event's type and its love points.
    // The group template has the plain look but a ref of its own.
    const auto look = [](ScenarioEventStoryProgressCell::Look l) {
        return ScenarioEventStoryProgressCell::Make(l).Hidden();
    };
    // The entry button keeps above the paper's lace at the foot.
    return Column({.spacing = Space::S, .padding = {FaceMargin, Space::S, FaceMargin, Space::XL}},
                  ScrollArea(column).Grow().Into(c.scrollRect), entry)
        .Alpha(0)
        .Into(c.detailMainCanvasGroup)
        .Add(look({}).Into(c.cellBaseNormal), look({.lovePoint = true}).Into(c.cellBaseNormalLovePoint),
             look({.twoCharacters = true}).Into(c.cellBaseVs),
             look({.twoCharacters = true, .lovePoint = true}).Into(c.cellBaseVsLovePoint),
             look({}).Into(c.cellBaseGroup));
}

}

Node ArchiveEventTopLayout(ArchiveEventTopSceneController& c)
{
    // The order of the faces has to match MainPanelStatus, whose values are cast to the switch's
    // index: List is 0 and Detail is 1.
    return Screen({.backdrop = Backdrop::Paper, .padding = {0, Space::M}},
                  Switch(c.mainPanelToggle, {ListFace(c), DetailFace(c)}).Grow())
        .Add(Build(CellLayout).Hidden().Into(c.archiveEventListItemCellBase),
             ArchiveEventEntrySelectModalController::Make().Into(c.selectTicketModal),
             CharaPickerModalController::Make().Into(c.charaPickerModalController),
             CommonUI::WebDialog::BasicWebViewModalController::Make().Into(c.basicWebViewModal))
        .Template(c.commonStoryPlayer, Common::StoryPlayer::CommonStoryPlayerController::Make());
}

namespace
{

/// A figure of a way to pay under its label, as the item box shows what is held.
Node Figure(std::string_view labelKey, Ref<CommonText>& value, Color color)
{
    return Row({.spacing = Space::S}, Label(labelKey, {.size = TypeSize::Caption, .color = Palette::Muted}),
               Value({}, {.color = color}).Into(value));
}

Node PayCardLayout(ArchiveEventPayCard& c)
{
    // What is held and what is required stand under each other in the same form, so that the two
    // can be compared. The first row is bound as a whole to itemCountRow as well as its value to
    // itemCountText.
    const Node figures =
        Column({.spacing = Space::XS}, Heading({}, {.align = TextAnchor::MiddleLeft}).Into(c.itemNameText),
               Figure("USER_ITEM_COUNT", c.itemCountText, Palette::Bronze).Into(c.itemCountRow),
               Figure("ITEM_DIALOG_REQUIRED", c.costText, Palette::Rose));
    return Column({.spacing = Space::S, .padding = Space::M},
                  Row({.spacing = Space::L}, Thumbnail(150).Into(c.thumbnailImage), figures.Grow()), Divider(),
                  Paragraph({}, {.size = 24, .color = Palette::Muted}).Into(c.descriptionText),
                  Button("ITEM_BOX_USE_CONSUME").Width(320).AlignSelf(Align::Center).Name("Use").Into(c.itemUseButton));
}

Node SelectLayout(ArchiveEventSelectModalContent& c)
{
    // Each way to pay is a card of its own, with its picture, what is held and what one entry takes; the two share
    // the large page under what they enter.
    const auto card = [](const char* name) {
        // The name tells the two otherwise equal cards apart in the tree; both stay hidden until
        // they are needed.
        return Backed(ArchiveEventPayCard::Make(), PanelKind::Cell).Name(name).Hidden();
    };
    // InfoContainer starts empty, and the two cards are added next to the dialog's content, not
    // inside that container.
    return DialogContent(Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.LeadText),
                         Column({.spacing = Space::M}).Into(c.InfoContainer), Spacer().Grow())
        .Add(card("ItemCard").Into(c.ItemDetailContent), card("GoldCard").Into(c.GoldDetailContent));
}

Node UseLayout(ArchiveEventUseModalContent& c)
{
    // The arrow between the two counts reads from what is held before the payment to what remains
    // after it, the latter in rose.
    return DialogContent(Paragraph({}, {.align = TextAnchor::MiddleCenter}).Into(c.MessageText),
                         Thumbnail(160).Into(c.ItemImage), Heading().Into(c.ItemName),
                         Row({.spacing = Space::M, .justify = Justify::Center}, Value().Into(c.BeforeCountText),
                             Glyph("glyph_arrow", 28, Palette::Gold),
                             Value({}, {.color = Palette::Rose}).Into(c.AfterCountText)));
}

}

Node ArchiveEventPayCard::Make()
{
    return Build(PayCardLayout);
}

Node ArchiveEventEntrySelectModalController::Make()
{
    // Both pages are registered as templates of one empty node, so the controller has no visible
    // content of its own.
    return Build<ArchiveEventEntrySelectModalController>([](ArchiveEventEntrySelectModalController& c) {
        return Node().Template(c.selectContent, Build(SelectLayout)).Template(c.useContent, Build(UseLayout));
    });
}

}
