/*
 * Describes the login bonus popups and the history modal as node trees, and hands the controllers
 * references to the parts they fill in later. The two Make methods register the popup contents and
 * the history row as templates for the controllers to open or copy. Texts and pictures that depend
 * on the server are left blank here, and the panel marks start hidden, until the controllers set
 * them. Picker entries, hearts and panels are built in fixed numbers, and their order has to match
 * the server's lists, since the controller pairs them by index.
 */
#include "App/Common/UI/UI.h"
#include "App/Shop/SubscriptionShop/SubscriptionLoginBonusController.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/CommonUI/Picker/CommonPicker.h"

namespace App::Shop::SubscriptionShop
{

using namespace Theme;
using Self = SubscriptionLoginBonusController;

namespace
{

// Used for the panel itself and for the grid's cells, so the two stay in step. Ten panels in five
// columns make two rows.
constexpr Vec2 PanelSize{112, 150};
/// Between the rows, for the tag that stands above a panel.
constexpr float TagRoom = 34;
constexpr float EntranceSeconds = 0.3f;

/// An entrance that the content plays when its popup opens.
Node WithEntrance(Node content, Ref<Animator>& slot, Clip clip)
{
    // The clip waits for the content's Play, which the controller calls after showing the frame.
    // The clip's name has to be the one Play asks for.
    return content.With<Animator>([&](Animator& animator) {
        animator.playsAutomatically = false;
        animator.Add(std::move(clip));
        slot = &animator;
    });
}

// Serves both the grid's panels and today's larger display. On today's copy the controller sets
// just the picture and the counter, so its stamp and next message stay hidden.
Node ItemLayout(DailySubscriptionItemControl& c)
{
    const Node face =
        Column({.padding = {Space::XS, 6}, .justify = Justify::Center},
               Caption({}, {.size = TypeSize::Tiny, .color = Palette::Bronze, .bold = true}).Into(c.dayCounterText),
               RawPicture().Size(72).Into(c.itemImage),
               Caption({}, {.size = TypeSize::Tiny, .bold = true}).Into(c.counterText));
    const Node next =
        Backed(Stack(Tag("DAILY_SUBSCRIPTION_NEXT").Anchor(Corner::Top, {0, TagRoom})), PanelKind::Selected);
    return Backed(Stack(next.Hidden().Into(c.nextMessageObject), face,
                        Picture("common_stamp_get")
                            .Size(64)
                            .Anchor(Corner::Right, {2, -8})
                            .Rotate(12)
                            .Hidden()
                            .Into(c.clearImageObject)),
                  PanelKind::Cell)
        .Size(PanelSize)
        .Name("Panel");
}

/// A sheet's entry: its plate shows the picker's choice, and the heart below it the sheet on show.
Node SheetEntry(int index, Ref<SceneObject>& sheet)
{
    // The chosen and unchosen nodes belong to the picker's own check, while the heart goes to the
    // content's sheets list and is switched by OnChangeSheet. The two states are therefore set
    // separately.
    const Node chosen = Node().Hidden();
    const Node unchosen = Node();
    const Node heart = Glyph("glyph_heart", 20, Palette::Rose).Anchor(Corner::Bottom, {0, -18}).Hidden();
    return Stack(Chip("DAILY_SUBSCRIPTION_SHEET_" + std::to_string(index + 1)), chosen, unchosen, heart.Into(sheet))
        .Name("Sheet" + std::to_string(index + 1))
        .With<PickerContainerController>([&](PickerContainerController& check) {
            chosen.Into(check.onObject);
            unchosen.Into(check.offObject);
        })
        .With<Common::UI::PickerGroupContentItem>([](Common::UI::PickerGroupContentItem&) {});
}

Node SheetPicker(DailySubscriptionLoginBonusContent& c)
{
    Node picker = Row({.spacing = Space::S, .justify = Justify::Center});
    std::vector<Ref<Common::UI::PickerGroupContentItem>> entries;
    // Sized before the loop because each entry is given a reference to its slot; growing the
    // vector along the way could move the slots. All five entries are built, and the controller
    // hides those without a sheet.
    c.sheets.resize(Self::MostSheets);
    for (int index = 0; index < Self::MostSheets; ++index)
    {
        const Node entry = SheetEntry(index, c.sheets[index]);
        picker.Add(entry);
        entries.push_back(entry.Get<Common::UI::PickerGroupContentItem>());
    }
    return picker
        .With<DailySubscriptionSheetPickerController>(
            [&](DailySubscriptionSheetPickerController& group) { group.pickerGroupContentList = entries; })
        .Into(c.sheetPickerController);
}

Node DailyLayout(DailySubscriptionLoginBonusContent& c, Self& controller)
{
    // The row gap equals the height the next tag is raised by, so a tag on the lower row falls
    // between the rows.
    Node panels = Grid({.columns = 5, .cellSize = PanelSize, .spacing = Space::S, .rowSpacing = TagRoom});
    c.loginBonusItems.resize(Self::MostPanels);
    for (int index = 0; index < Self::MostPanels; ++index)
        panels.Add(Build(ItemLayout).Into(c.loginBonusItems[index]));

    // This panel and the column after it each get a reference as a whole, because a preview hides
    // both.
    const Node today = Panel(PanelKind::Inset, Tag("DAILY_SUBSCRIPTION_TODAY").AlignSelf(Align::Center),
                             Build(ItemLayout).Into(c.todayItem),
                             Caption({}, {.align = TextAnchor::MiddleCenter, .bold = true}).Into(c.todayItemText))
                           .Width(220);
    const Node middle = Column({.spacing = Space::S, .justify = Justify::Center},
                               Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.nextSheetDayCountText),
                               SmallButton("DAILY_SUBSCRIPTION_CURRENT_SHEET")
                                   .OnClick(Bind(&controller, &Self::OnClickCurrentSheetJumpButton)));
    return WithEntrance(
        PopupPanel(
            Title("DAILY_SUBSCRIPTION_TITLE"), SheetPicker(c), panels,
            Row({.spacing = Space::M}, today.Into(c.todayBonusPanelObject), middle.Grow().Into(c.middleWindowObject)),
            Row({.spacing = Space::M, .justify = Justify::Center},
                Button("DAILY_SUBSCRIPTION_HISTORY", ButtonKind::Sub)
                    .OnClick(Bind(&controller, &Self::OnClickHistoryButton)),
                Button("CLOSE", ButtonKind::Negative).OnClick(Bind(&controller, &Self::OnClickCloseButton)))),
        c.alphaAnimation,
        Clip(DailySubscriptionLoginBonusContent::FadeInName, EntranceSeconds)
            .Track("", Property::Alpha, {{0, 0}, {EntranceSeconds, 1}}));
}

Node MonthlyLayout(MonthlySubscriptionLoginBonusContent& c, Self& controller)
{
    // This button goes straight to Close, while the daily one goes through OnClickCloseButton so
    // that the monthly bonus can follow. The scale grows from 0.9 to 1 within the same 0.3 seconds
    // as the fade, and OutBack carries it slightly past 1 before it settles.
    return WithEntrance(PopupPanel(Title("MONTHLY_SUBSCRIPTION_TITLE"),
                                   Backed(Stack(RawPicture().Size(150).Into(c.monthlyItem)), PanelKind::Cell)
                                       .Size(180)
                                       .AlignSelf(Align::Center),
                                   Body({}, {.align = TextAnchor::MiddleCenter}).Into(c.monthlyItemText),
                                   Button("CLOSE", ButtonKind::Negative).OnClick(Bind(&controller, &Self::Close))),
                        c.animation,
                        Clip(MonthlySubscriptionLoginBonusContent::AnimationName, EntranceSeconds)
                            .Track("", Property::Alpha, {{0, 0}, {EntranceSeconds, 1}})
                            .Track("", Property::Scale, {{0, 0.9f}, {EntranceSeconds, 1, Ease::OutBack}}));
}

Node HistoryLayout(DailySubscriptionHistoryModalContent& c)
{
    // The rows go into the inner column and the outer one is switched on or off. The empty message
    // stands outside both, so it can show while the list is hidden.
    return DialogContent(
        Column({.spacing = Space::S}, Column({.spacing = Space::S}).Into(c.receiveItemsRect)).Into(c.rootObject),
        Body("DAILY_SUBSCRIPTION_HISTORY_EMPTY", {.color = Palette::Muted, .align = TextAnchor::MiddleCenter})
            .Into(c.receiveItemEmptyObject));
}

Node ReceiveItemLayout(ReceiveItemContent& c)
{
    const Node dates = Column({.spacing = Space::XS},
                              Caption({}, {.size = TypeSize::Tiny, .color = Palette::Muted}).Into(c.createDateText),
                              Caption({}, {.size = TypeSize::Tiny, .color = Palette::Muted}).Into(c.receiveDateText));
    return Backed(Row({.spacing = Space::M, .padding = Space::S}, RawPicture().Size(80).Into(c.itemImage),
                      Column({.spacing = Space::XS}, Label().Into(c.itemNameText),
                             Caption({}, {.size = TypeSize::Tiny, .align = TextAnchor::MiddleLeft}).Into(c.howText))
                          .Grow(),
                      dates),
                  PanelKind::Cell);
}

}

Node SubscriptionLoginBonusController::Make()
{
    // The history modal is a child from the start, while the two popup contents are templates.
    // Their buttons are bound to this controller, not to the content, so the handlers work on the
    // state of the current load.
    return Build<Self>([](Self& c) {
        return Node()
            .Add(DailySubscriptionHistoryModalController::Make().Into(c.historyModal))
            .Template(c.dailySubscriptionLoginBonusPopup,
                      Build<DailySubscriptionLoginBonusContent>(
                          [&c](DailySubscriptionLoginBonusContent& content) { return DailyLayout(content, c); }))
            .Template(c.monthlySubscriptionLoginBonusPopup,
                      Build<MonthlySubscriptionLoginBonusContent>(
                          [&c](MonthlySubscriptionLoginBonusContent& content) { return MonthlyLayout(content, c); }));
    });
}

Node DailySubscriptionHistoryModalController::Make()
{
    return Build<DailySubscriptionHistoryModalController>([](DailySubscriptionHistoryModalController& c) {
        return Node()
            .Add(ModalFrame().Into(c.frame))
            .Template(c.dailySubscriptionHistoryModalObject, Build(HistoryLayout))
            .Template(c.receiveItemContent, Build(ReceiveItemLayout));
    });
}

}
