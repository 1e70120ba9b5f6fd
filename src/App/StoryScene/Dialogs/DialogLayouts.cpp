/*
 * Builds the node trees of the story dialogs and hooks them to their components. Each layout
 * function receives its component and, while it lays out the nodes, stores the parts that change
 * later in that component's `Ref` slots through `Into`. The `Make` functions pass these layouts to
 * `Build`, and the two `AddTo` functions attach the finished dialogs to a host node. A slot that
 * its layout does not fill stays unset, so the code that uses it has to allow for that.
 */
#include "App/CommonUI/FreeTicket/FreeTicketCoolDownModalController.h"
#include "App/CommonUI/Theme/Theme.h"
#include "App/StoryScene/Dialogs/ChapterModals.h"
#include "App/StoryScene/Dialogs/ConfirmModalController.h"
#include "App/StoryScene/Dialogs/ItemInfo.h"
#include "App/StoryScene/StoryDialogs.h"

namespace App::StoryScene
{

using namespace Theme;

namespace
{

// Takes the slot by reference because `Into` must write to the component's own member. The count
// starts without text and is filled in when the dialog opens.
Node Holding(std::string_view icon, Ref<CommonText>& count)
{
    return Row({.spacing = 6}, Icon(icon, 40), Value({}, {.size = TypeSize::Caption}).Into(count));
}

Node Holdings(ConfirmModalBase& c)
{
    // The whole row goes into `storyUserItems`, so that the caption, icons and counts can be
    // hidden together when there are no holdings to show. The point count stands beside the dia
    // icon.
    return Row({.spacing = Space::L, .justify = Justify::Center}, Caption("STORY_LIST_HOLDINGS", {.singleLine = true}),
               Holding("story_icon_ticket", c.ticketQtText), Holding("common_icon_key", c.keyQtText),
               Holding("common_icon_dia", c.pointQtText))
        .Into(c.storyUserItems);
}

Node Progress(ConfirmModalBase& c)
{
    // One node fills two slots: the component for setting the progress, and the object for showing
    // or hiding the gauge.
    return StoryProgressChapter::Make().Into(c.progressChapter).Into(c.chapterGaugeObject);
}

Node Message(ConfirmModalBase& c)
{
    return Heading({}, {.size = 30, .bold = false}).MinHeight(84).Into(c.messageText);
}

Node CostRow(StoryListPlayModal& c)
{
    // The icon order is the index order of `CostToggleIndex`: index 0 shows the ticket and index 1
    // the dia. Swapping the icons would show the wrong currency beside the amount.
    const Node currency = CommonUI::Switch(c.costToggle, {Icon("story_icon_ticket_point"), Icon("common_icon_dia")});
    return ValueRow(Label({}, {.size = 26, .color = Palette::Muted}).Into(c.costUsageText),
                    Row({.spacing = Space::S}, currency, Value().Into(c.itemAmountText)))
        .Into(c.costRow);
}

Node PlayModalLayout(StoryListPlayModal& c)
{
    // Fills all the slots of the base class, including `itemInfo`, `lovePointGauge` and
    // `routeWarningText`, which the resume layout leaves out.
    return DialogContent(Spacer(0), Progress(c), RawPicture().Size(560, 180).Into(c.povBanner), Message(c),
                         Body({}, {.size = TypeSize::Caption, .color = Palette::Warning}).Into(c.routeWarningText),
                         ItemInfo::Make().Into(c.itemInfo), LovePointGauge::Make().Width(560).Into(c.lovePointGauge),
                         CostRow(c), Holdings(c));
}

Node ResumeModalLayout(StoryListResumeModal& c)
{
    // Leaves `itemInfo`, `lovePointGauge` and `routeWarningText` unset. Shared code in the base
    // class must check these before it uses them.
    return DialogContent(Progress(c), Message(c), Holdings(c));
}

// Shared by both announcement panels, which is why it takes their base class. The caller builds
// the button, as its handler and slot belong to the derived class.
Node Announcement(AnnouncementPanel& c, const Node& button)
{
    return Panel(
        PanelKind::Selected,
        Row({.spacing = Space::M}, Thumbnail(116).Into(c.thumbnailImage),
            Heading({}, {.size = 26, .align = TextAnchor::MiddleLeft, .bold = false}).Grow().Into(c.serifText)),
        Row({.spacing = Space::S},
            Paragraph({}, {.size = TypeSize::Caption, .color = Palette::Rose, .bold = true})
                .Grow()
                .Into(c.requiredLovePointText),
            button));
}

Node ItemInfoLayout(ItemInfo& c)
{
    // The button is kept in a slot because `ShowPopup` hides it once the player has enough love
    // points.
    return Announcement(c, SmallButton("STORY_LIST_LOVE_POINT_UP")
                               .Name("LovePointUp")
                               .OnClick(Bind(&c, &ItemInfo::OnLovePointUpButton))
                               .Into(c.buttonLovePointUp));
}

Node LetterInfoLayout(LetterInfo& c)
{
    // This button needs no slot: it stays as it is for as long as the panel is shown.
    return Announcement(c, IconButton("glyph_help").Name("LetterHelp").OnClick(Bind(&c, &LetterInfo::OnHelpButton)));
}

Node RereadLayout(RereadConfirmModal& c)
{
    return DialogContent(Icon("icon_story", 150), ChapterToggle::Make().Into(c.chapterToggle),
                         Heading().Into(c.titleText), Divider(), Body({}, {.size = 26}).Into(c.messageText));
}

Node CompleteBonusLayout(CompleteBonusConfirmModal& c)
{
    return DialogContent(Thumbnail(168).Into(c.iconImage), Heading().Into(c.itemNameText), Divider(),
                         Body().Into(c.messageText));
}

}

Node StoryDialogs::AddTo(const Node& host)
{
    // The popups are added to the host, and the `StoryDialogs` component on that same host keeps
    // the references to them.
    return host.With<StoryDialogs>([&](StoryDialogs& c) {
        host.Add(TutorialInfoModalController::Make().Into(c.tutorialInfoModal),
                 TokushohoPopupController::Make().Into(c.tokushohoPopup),
                 BasicWebViewModalController::Make().Into(c.webViewModal),
                 LetterDetailPopupController::Make().Into(c.letterPopup),
                 CardDetailPopupController::Make().Into(c.cardDetailPopup));
    });
}

Node ConfirmModalController::AddTo(const Node& host)
{
    // `StoryDialogs::AddTo` runs first and returns the host, so the shared popups are in place
    // before the controller is added to the same node. The two confirm dialogs are registered as
    // templates, whereas the cool-down modal is added as a node of its own.
    return StoryDialogs::AddTo(host).With<ConfirmModalController>([&](ConfirmModalController& c) {
        host.Template(c.storyListPlayModal, StoryListPlayModal::Make())
            .Template(c.storyListResumeModal, StoryListResumeModal::Make())
            .Add(FreeTicketCoolDownModalController::Make().Into(c.freeTicketCoolDownModal));
    });
}

Node StoryListPlayModal::Make()
{
    return Build(PlayModalLayout);
}

Node StoryListResumeModal::Make()
{
    return Build(ResumeModalLayout);
}

Node ItemInfo::Make()
{
    return Build(ItemInfoLayout);
}

Node LetterInfo::Make()
{
    return Build(LetterInfoLayout);
}

Node RereadConfirmModal::Make()
{
    return Build(RereadLayout);
}

Node CompleteBonusConfirmModal::Make()
{
    return Build(CompleteBonusLayout);
}

}
