/*
 * Builds the node trees for the announcement page and its dialogs, and fills the controllers'
 * fields with references to the widgets. Each layout function receives the component it serves:
 * Into stores a widget in one of its fields, and Template stores a subtree for later copying.
 * Widgets that depend on data start hidden or with empty text, and the controllers fill them in at
 * run time. Most of the work is plain nesting, but the page layout also links components to one
 * another, which works only after both sides have been built.
 */
#include "App/CharaAnnouncePage/CharaAnnounceContent.h"
#include "App/CharaAnnouncePage/CharaAnnounceModals.h"
#include "App/CharaAnnouncePage/CharaAnnounceSceneController.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/StoryCells/MainOtherStoryCellItem.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/UI/ScrollRect.h"

namespace App::CharaAnnouncePage
{

using namespace Theme;

namespace
{

// The new mark starts hidden and is decided only after the cell's picture has loaded, so it does
// not show over an empty cell. It overlaps the top left corner by a small offset.
Node PanelCellLayout(CharaAnnounceGridViewCell& c)
{
    const Node picture =
        RawPicture().With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); }).Into(c.panelImage);
    return Tappable(
               Stack(picture,
                     Picture("common_tag_new").Width(64).Anchor(Corner::TopLeft, {-6, 10}).Hidden().Into(c.newMarkObj)))
        .Name("Panel")
        .Size(214, 100)
        .Into(c.panelButton);
}

Node PanelDialogLayout(CharaAnnouncePanelModalController& c)
{
    // The hidden picture lies in the same column that receives its copies, so they are spaced and
    // stacked like siblings. Its hidden state is why the controller has to activate each copy.
    const Node pictures =
        Column({.spacing = Space::S}).Into(c.detailImageParent).Add(RawPicture().Hidden().Into(c.detailImage));
    // The label is left empty here, because the dialog's controller chooses between the story and
    // web page texts once it knows the panel.
    const Node button = ButtonPlate(ButtonLabel({}, ButtonKind::Positive).Into(c.detailButtonText))
                            .Name("PanelAction")
                            .Into(c.detailButton);
    return DialogContent(pictures, Paragraph().Into(c.detailText), button);
}

Node CharaDetailLayout(CharaAnnounceCharaDetailModalContent& c)
{
    // The three buttons are added to the list in order, and the dialog matches them to voices by
    // index. This loop therefore sets the limit: a fourth voice would need a fourth key here. They
    // start hidden, since a character may have fewer voices.
    const Node voices = Row({.spacing = Space::M, .justify = Justify::Center});
    for (const char* key : {"CHARA_ANNOUNCE_VOICE_1", "CHARA_ANNOUNCE_VOICE_2", "CHARA_ANNOUNCE_VOICE_3"})
        voices.Add(SmallButton(key, ButtonKind::Sub).Name("AnnounceVoice").Hidden().Into(c.voiceButtonList));
    return DialogContent(RawPicture()
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                             .Size(420, 746)
                             .Into(c.charaDetailImage),
                         voices);
}

Node PrologueLayout(CharaAnnouncePrologueModalContent& c)
{
    // The reference is to the backing panel and not just to the text, so that an announcement
    // without an outline hides the frame as well.
    const Node outline =
        Backed(Column({.padding = Space::M}, Paragraph().Into(c.outlineText)), PanelKind::Inset).Into(c.outlineObject);
    const Node list = Column({.spacing = Space::S}).Into(c.cellParent);
    // The template sits hidden inside the list it is copied into. Code that walks the list's
    // children will meet it before the story cells.
    list.Add(MainOtherStoryCellItem::Make().Hidden().Into(c.cellTemplate));
    const Node scroll = ScrollArea(list).Grow();
    // The scroll component is fetched from the finished scroll area, as the controller reads and
    // restores the position through it.
    c.scrollView = scroll.Get<ScrollRect>();
    return Column({.spacing = Space::M}, outline, scroll).Grow();
}

// The panel dialog's body is stored with the grid because a press on a cell opens it. Three
// columns mean that seven panels fill two rows and leave one in the third.
Node ContentLayout(CharaAnnounceContent& c)
{
    return Grid({.columns = 3, .spacing = Space::S})
        .Into(c.cellParent)
        .Template(c.cellTemplate, Build(PanelCellLayout))
        .Template(c.panelModalTemplate, Build(PanelDialogLayout));
}

}

Node CharaAnnounceCharaDetailModalController::Make()
{
    // The root is an empty node that carries the controller; the visible body is only a template
    // until the frame copies it into a dialog.
    return Build<CharaAnnounceCharaDetailModalController>([](CharaAnnounceCharaDetailModalController& c) {
        return Node().Template(c.content, Build(CharaDetailLayout));
    });
}

Node CharaAnnouncePrologueModalController::Make()
{
    return Build<CharaAnnouncePrologueModalController>(
        [](CharaAnnouncePrologueModalController& c) { return Node().Template(c.content, Build(PrologueLayout)); });
}

Node CharaAnnounceLayout(CharaAnnounceSceneController& c)
{
    // The figure has no size of its own and is placed by its anchor alone, so a change of position
    // belongs in the offset.
    const Node figure = CharacterView().Size(0).Anchor(Corner::Top, {0, -470}).Into(c.characterViewController);
    // The large picture and the title picture start hidden, so a page without them shows no blank
    // frames.
    const Node big = RawPicture()
                         .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                         .Hidden()
                         .Into(c.mainImage);
    const Node message = Backed(Column({.spacing = Space::XS, .padding = Space::M},
                                       Label({}, {.bold = true}).Into(c.nameText), Paragraph().Into(c.messageText)),
                                PanelKind::Balloon)
                             .Into(c.messagePanel);
    // The badge is stacked on the button so that it moves with it when the switch changes.
    const Node prologue =
        Stack(Button({}, ButtonKind::Special).Name("Prologue").Into(c.prologueButton),
              Picture("common_badge").Size(36).Anchor(Corner::TopRight).Hidden().Into(c.prologueButtonBadgeObject));
    // The detail and prologue buttons are the two entries of one switch. Their order here is their
    // index in it, so code that selects by index depends on it.
    const Node toggle =
        Switch(c.typeToggle, {Button({}, ButtonKind::Positive).Name("DetailInfo").Into(c.detailInfoButton), prologue});
    const Node links = Row({.spacing = Space::S, .justify = Justify::Center},
                           IconButton("glyph_share").Name("Twitter").Into(c.twitterLinkButton),
                           IconButton("glyph_heart").Name("LineAt").Into(c.lineAtLinkButton),
                           IconButton("glyph_voice").Name("VoiceMessage").Into(c.voiceMessageButton));
    const Node panels = Build(ContentLayout).Into(c.charaAnnounceContent);
    // The growing spacer takes up the free height, which pushes the message, buttons and grid to
    // the bottom and leaves the figure in view above them.
    const Node column =
        Column({.spacing = Space::S},
               RawPicture()
                   .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                   .Height(150)
                   .Hidden()
                   .Into(c.titleImage),
               Spacer().Grow(), message, Row({.spacing = Space::M, .justify = Justify::Center}, toggle, links), panels)
            .Fill();
    // The grid needs the page to stop and restart the voice around a story. The field was filled
    // by the Into call on the line that built the panels, so this cannot move above it.
    c.charaAnnounceContent->page = Ref<CharaAnnounceSceneController>(&c);
    const Node detail = CharaAnnounceCharaDetailModalController::Make().Into(c.charaDetailModal);
    // The page and the grid share one character dialog. Make has to run first, because until then
    // the page's field is still empty and the grid would copy an empty reference.
    c.charaAnnounceContent->charaDetailModal = c.charaDetailModal;
    const Node player = CommonStoryPlayerController::Make();
    return Theme::Screen(Backdrop::Dusk, figure, big.Fill(), column)
        .Add(detail, CharaAnnouncePrologueModalController::Make().Into(c.prologueModal))
        .Template(c.commonStoryPlayer, player)
        .Template(c.charaAnnounceContent->commonStoryPlayer, CommonStoryPlayerController::Make());
}

}
