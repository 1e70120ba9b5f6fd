/*
 * Describes the widget trees of the partner dialogs and popups, and ties widgets to the fields of
 * content components through Into. Each Make builds a controller and gives it a content template
 * made by one of the layout functions here. The controllers later hand that template to a modal
 * frame or popup controller and fill in pictures, texts and click handlers. Parts that depend on
 * the character or on progress, such as the card area and the route marks, start hidden until a
 * controller switches them on.
 */
#include "App/ChangePartner/ChangePartnerModals.h"
#include "App/ChangePartner/ChangePartnerPopups.h"
#include "App/ChangePartner/TutorialModals.h"
#include "App/Common/UI/Frames.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::ChangePartner
{

using namespace Theme;

namespace
{

// The completion dialog grows by the card area's measured height, so a change here also changes
// that dialog's total: 560 + 260 = 820 with a card.
constexpr float CardAreaHeight = 260;
// The card's picture fills the area's height, its texts beside it.
constexpr float CardPictureSize = CardAreaHeight - 2 * Space::M;

// Takes the refs by reference because Into has to fill the caller's own content fields. Grow gives
// the text the width left beside the fixed 150 picture.
Node CharaRow(Ref<RawImage>& thumbnail, Ref<CommonText>& info)
{
    return Backed(Row({.spacing = Space::M, .padding = Space::M}, Thumbnail(150).Into(thumbnail),
                      Paragraph({}, {.size = TypeSize::Caption}).Grow().Into(info)),
                  PanelKind::Cell);
}

// Hidden at first, and SetCard of the completion dialog relies on that: it takes an active area to
// mean that the height has already been added. `more` goes under the info text; the confirm dialog
// has nothing to add there and passes an empty Node.
Node CardArea(Ref<SceneObject>& area, Ref<RawImage>& thumbnail, Ref<CommonText>& info, const Node& more)
{
    return Backed(Row({.spacing = Space::M, .padding = Space::M}, Thumbnail(CardPictureSize).Into(thumbnail),
                      Column({.spacing = Space::S}, Body().Into(info), more).Grow()),
                  PanelKind::Inset)
        .Height(CardAreaHeight)
        .Hidden()
        .Into(area);
}

// The card area belongs to the layout whether or not there is a card; SetupViewContent shows it
// when the character has a card picture and hides it otherwise.
Node ConfirmLayout(Modals::ChangePartnerConfirmModalContent& c)
{
    return DialogContent(CharaRow(c.charaThumbnailImage, c.charaInfoText), Body().Into(c.confirmText),
                         CardArea(c.cardArea, c.cardThumbnailImage, c.cardInfoText, Node()),
                         Caption().Into(c.nonInterrputionAttentionText));
}

Node AttentionLayout(Modals::ChangePartnerAttentionModalContent& c)
{
    return DialogContent(Heading({}, {.align = TextAnchor::MiddleCenter}).Into(c.confirmText),
                         Body({}, {.color = Palette::Warning}).Into(c.attentionText));
}

Node CompleteLayout(Modals::ChangePartnerCompleteModalContent& c)
{
    // BaseHeight is also the starting value of the controller's contentHeight, so template and
    // running sum agree until a card is added or ModalReSize is called. SetupViewContent then
    // replaces this height with the sum.
    return DialogContent(
               CharaRow(c._charaThumbnailImage, c._charaInfoText), Body().Into(c._completeText),
               CardArea(c._cardObject, c._cardThumbnailImage, c._cardInfoText, Caption().Into(c._cardGetText)))
        .Height(Modals::ChangePartnerCompleteModalController::BaseHeight);
}

Node TutorialCompleteLayout(Modals::TutorialChangePartnerCompleteModalContent& c)
{
    return DialogContent(CharaRow(c.charaThumbnailImage, c.charaInfoText), Caption().Into(c.noticeText),
                         SmallButton("CHANGE_PARTNER_GOTO_MYPAGE", ButtonKind::Positive).Into(c.myPageButton));
}

Node OutlineLayout(Modals::TutorialOutlineModalContent& c)
{
    // Contain keeps the picture's proportions inside the box: a 1200 x 760 picture is drawn at 600
    // x 380, not stretched to 600 x 760.
    return DialogContent(RawPicture()
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                             .Size(600, 760)
                             .Into(c.comic));
}

Node InductionLayout(Modals::TutorialPrologueInductionModalContent& c)
{
    // Put together from plate and label, because the content needs a ref to each: one to change
    // the wording, one to take the click.
    const Node read = ButtonPlate(ButtonLabel({}, ButtonKind::Sub).Into(c._buttonText), ButtonKind::Sub)
                          .Name("ReadPrologue")
                          .Into(c._button);
    return DialogContent(RawPicture()
                             .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                             .Size(480, 600)
                             .Into(c._image),
                         Body().Into(c._messageText), read);
}

// Hidden until the popup's Show sets it from the matching field of ClearFlags.
Node Mark(std::string_view key, Ref<SceneObject>& slot)
{
    return Tag(key, Palette::Bronze).Hidden().Into(slot);
}

Node ClearBonusLayout(ChangePartnerClearBonusPopupContent& c)
{
    // Key and slot have to name the same route and the same end, since Show only switches slots
    // and never touches the wording. With two columns, the order of the arguments pairs clear and
    // max of one route.
    const Node marks =
        Grid({.columns = 2, .spacing = Space::S}, Mark("CHANGE_PARTNER_CLEAR_A", c.aRouteClear),
             Mark("CHANGE_PARTNER_MAX_A", c.aRouteMax), Mark("CHANGE_PARTNER_CLEAR_B", c.bRouteClear),
             Mark("CHANGE_PARTNER_MAX_B", c.bRouteMax), Mark("CHANGE_PARTNER_CLEAR_ALL", c.allRouteClear),
             Mark("CHANGE_PARTNER_MAX_ALL", c.allRouteMax));
    return PopupPanel(Ribbon("CHANGE_PARTNER_CLEAR_BONUS_TITLE"),
                      RawPicture()
                          .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                          .Size(600, 164)
                          .Into(c.clearBonusImage),
                      Paragraph().Into(c.storyText), marks,
                      Button("CLOSE", ButtonKind::Negative).Name("CloseRecord").Into(c.CloseButton));
}

Node NewCharaSelectedLayout(NewCharaSelectedPopupContent& c)
{
    // Holds both a next and a close button; Setup leaves just one of them active, depending on
    // isHelp.
    const Node panel = PopupPanel(Ribbon("CHANGE_PARTNER_NEW_CHARA_TITLE").Into(c.contentTitleText),
                                  RawPicture()
                                      .With<RawImage>([](RawImage& image) { image.SetFit(RawImage::Fit::Contain); })
                                      .Size(480, 600)
                                      .Into(c.remindRawImage),
                                  Body("CHANGE_PARTNER_NEW_CHARA_MESSAGE").Into(c.contentDescriptionText),
                                  Button("CHANGE_PARTNER_PROlLOGUE_INDUCTION_SEASON2_MODAL_BUTTON", ButtonKind::Sub)
                                      .Name("Read2P")
                                      .Into(c.read2PButton),
                                  Button("CHANGE_PARTNER_GO_TO_NEXT").Name("Next").Into(c.nextButton),
                                  Button("CLOSE", ButtonKind::Negative).Name("ClosePopup").Into(c.closeButton));
    // The empty tappable node gives bgButton something to receive taps. Setup binds it to the same
    // action as closeButton, so the popup can be dismissed from there even while closeButton is
    // inactive.
    return Stack(Tappable(Node()).Name("Background").Into(c.bgButton), panel);
}

}

namespace Modals
{

Node ChangePartnerConfirmModalController::Make()
{
    // This dialog carries a frame of its own, added as a child and stored in c.frame, whereas the
    // attention dialog gets its frame injected.
    return Build<ChangePartnerConfirmModalController>([](ChangePartnerConfirmModalController& c) {
        return Node()
            .Name("ConfirmDialog")
            .Template(c.changePartnerConfirmModalContent, Build(ConfirmLayout))
            .Add(ModalFrame().Into(c.frame));
    });
}

Node ChangePartnerAttentionModalController::Make()
{
    // No frame is added here: the controller's frame is an Inject member, so only the content
    // template has to be supplied.
    return Build<ChangePartnerAttentionModalController>([](ChangePartnerAttentionModalController& c) {
        return Node().Template(c.changePartnerAttentionModalContent, Build(AttentionLayout));
    });
}

Node ChangePartnerCompleteModalController::Make()
{
    // Like the confirm dialog, this one brings its own frame. SetCard writes straight into the
    // template stored here, before SetupViewContent passes it to that frame.
    return Build<ChangePartnerCompleteModalController>([](ChangePartnerCompleteModalController& c) {
        return Node()
            .Name("CompleteDialog")
            .Template(c._changePartnerCompleteModalContent, Build(CompleteLayout))
            .Add(ModalFrame().Into(c.frame));
    });
}

Node TutorialChangePartnerCompleteModalController::Make()
{
    return Build<TutorialChangePartnerCompleteModalController>([](TutorialChangePartnerCompleteModalController& c) {
        return Node().Template(c.tutorialChangePartnerCompleteModalContent, Build(TutorialCompleteLayout));
    });
}

Node TutorialOutlineModalController::Make()
{
    return Build<TutorialOutlineModalController>([](TutorialOutlineModalController& c) {
        return Node().Template(c.tutorialOutlineModalContent, Build(OutlineLayout));
    });
}

Node TutorialPrologueInductionModalController::Make()
{
    return Build<TutorialPrologueInductionModalController>([](TutorialPrologueInductionModalController& c) {
        return Node().Template(c._tutorialPrologueInductionModalContent, Build(InductionLayout));
    });
}

}

Node ChangePartnerClearBonusPopupController::Make()
{
    // The template is kept in baseContentObject; Show passes its owner to the injected popup
    // controller and works on the content that comes back.
    return Build<ChangePartnerClearBonusPopupController>([](ChangePartnerClearBonusPopupController& c) {
        return Node().Template(c.baseContentObject, Build(ClearBonusLayout));
    });
}

Node NewCharaSelectedPopupController::Make()
{
    return Build<NewCharaSelectedPopupController>([](NewCharaSelectedPopupController& c) {
        return Node().Template(c.baseContentObject, Build(NewCharaSelectedLayout));
    });
}

}
