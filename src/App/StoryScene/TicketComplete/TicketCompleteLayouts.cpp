/*
 * Builds the node trees of the completion screens: the normal one with its stack of information
 * views, and three special ones with a single sheet. All of them go through `CompletionScreen`,
 * which places header, body and buttons. A layout takes its controller by reference and fills the
 * controller's slots through `Into`, `With` and `MakeView`, while presses on Next go back through
 * `Bind`. A slot is empty until the call that fills it has run, so statements that read one must
 * come after it.
 */
#include "App/StoryScene/TicketComplete/InformationLayouts.h"
#include "App/StoryScene/TicketComplete/SpecialStoryCompleteControllers.h"
#include "App/StoryScene/TicketComplete/StoryCompleteController.h"
#include "App/StoryScene/TicketComplete/StoryCompleteTutorials.h"
#include "App/StoryScene/TicketComplete/StoryCompleteViewController.h"

namespace App::StoryScene
{

using namespace Theme;

namespace
{

Node CompletionScreen(Backdrop backdrop, Ref<StoryCompleteHeader>& header, const Node& body, const Node& buttons)
{
    // The screen's own header is off because `StoryCompleteHeader` takes its place. Only the body
    // grows, so the buttons keep their own height below it.
    return Theme::Screen({.backdrop = backdrop, .header = false},
                         Column({.spacing = Space::M}, StoryCompleteHeader::Make().Into(header), body.Grow(), buttons));
}

Node NextButton()
{
    return Theme::Button().Name("Next").MinWidth(320);
}

/// A page, above the line that says what was read.
Node Sheet(const Node& page, const Node& readLine)
{
    return Panel(PanelKind::Ornate, page.Grow(), Divider(), readLine);
}

// Lays the views over one another in the same space. The order here is not the order of paging,
// which comes from the controller's `infoViews`.
Node InformationViews(StoryCompleteViewController& c)
{
    const Node views = Stack();
    // Generic because slot and layout types differ from view to view. `args` carries the text keys
    // that a layout takes, and may be empty.
    const auto add = [&](auto& slot, auto layout, auto... args) {
        views.Add(MakeView(slot, c.sceneContext, layout, args...));
    };
    add(c.missionRewardView, ItemPagesLayout, "");
    add(c.savePremiumStoryView, PremiumLayout, "STORY_COMPLETE_PREMIUM_SAVED");
    add(c.bothRouteClearView, ItemPagesLayout, "");
    add(c.routeClearView, ItemPagesLayout, "");
    add(c.stillView, StillLayout);
    add(c.clearRewardView, ClearRewardLayout);
    add(c.commuPointAddView, CommuPointLayout);
    add(c.saveEpilogueView, SaveEpilogueLayout);
    add(c.cardView, CardLayout);
    add(c.letterView, LetterLayout);
    add(c.povView, PovLayout);
    add(c.povAppealView, PovAppealLayout);
    add(c.routeAppealView, PosterLayout, "STORY_COMPLETE_ENDING_TITLE", "STORY_COMPLETE_ENDING_MESSAGE");
    add(c.bothRouteClearAppealView, PosterLayout, "STORY_COMPLETE_OTHER_ROUTE_TITLE",
        "STORY_COMPLETE_OTHER_ROUTE_MESSAGE");
    add(c.bothRouteClearEpilogueGetView, PosterLayout, "STORY_COMPLETE_COMP_TITLE", "STORY_COMPLETE_COMP_OPENED");
    add(c.bothRouteClearEpilogueAppealView, PosterLayout, "STORY_COMPLETE_COMP_TITLE", "STORY_COMPLETE_COMP_APPEAL");
    add(c.lovePointView, LovePointLayout);
    add(c.epilogueAppealView, EpilogueAppealLayout);
    add(c.routeView, RouteLayout);
    add(c.outlineView, OutlineLayout);
    return views;
}

// Runs once for the bookmark panel and once for the information panel, so both lists receive two
// entries. Whoever sets the line has to set every entry, or one panel goes without. The two calls
// are arguments of one `Stack` call, so C++ does not fix which panel's entry comes first.
Node ReadLine(StoryCompleteViewController& c)
{
    return Column({.spacing = Space::S}, Body({}, {.size = 26, .singleLine = true}).Into(c.messageTextList),
                  StoryProgressChapter::Make().Into(c.storyProgressChapterList));
}

Node StoryCompleteLayout(StoryCompleteController& c)
{
    // Must come first: it creates the view controller that the next line dereferences.
    const Node model = Node().With(c.sceneContext).With(c.viewController).With(c.tutorials);
    StoryCompleteViewController& view = *c.viewController;
    // `InformationViews` hands this context to each view it makes, so it is set before the panels
    // are built.
    view.sceneContext = c.sceneContext;

    const Node bookmark = Column({.spacing = Space::M, .justify = Justify::Center}, Emblem("story_complete_book"),
                                 Heading("STORY_COMPLETE_BOOKMARK"));
    const Node panels = Stack(Sheet(bookmark, ReadLine(view)).Hidden().Into(view.progressPanel),
                              Sheet(InformationViews(view), ReadLine(view)).Hidden().Into(view.informationPanel));
    const Node buttons =
        Row({.spacing = Space::M, .justify = Justify::Center},
            Theme::Button({}, ButtonKind::Special).Name("Other").MinWidth(320).Hidden().Into(view.otherButton),
            NextButton().Into(view.nextButtons).OnClick(Bind(&c, &StoryCompleteController::OnClickNext)));

    // Wired after the panels, because `lovePointView` is an empty ref until `InformationViews` has
    // filled it.
    c.tutorials->sceneContext = c.sceneContext;
    c.tutorials->lovePointView = view.lovePointView;
    return CompletionScreen(Backdrop::Garden, view.storyCompleteHeader, panels, buttons)
        .Add(model, CommonUI::Prompts::StoreReviewModalController::Make().Into(c.tutorials->storeReviewModal));
}

/// `page` is called once the controller has its context.
template <class Controller, class PageFunction>
Node SpecialScreen(Backdrop backdrop, PageFunction page)
{
    // Works for any controller with `sceneContext`, `leadText`, `storyCompleteHeader`,
    // `nextButton` and `OnClickNext`; no common base class is needed.
    return Build<Controller>([&](Controller& c) {
        const Node model = Node().With(c.sceneContext);
        const Node sheet = Sheet(page(c), Heading({}, {.size = 30}).Into(c.leadText));
        return CompletionScreen(backdrop, c.storyCompleteHeader,
                                Column({.justify = Justify::Center}, sheet.Height(820)),
                                NextButton().Into(c.nextButton).OnClick(Bind(&c, &Controller::OnClickNext)))
            .Add(model);
    });
}

Node Farewell(std::string_view spriteName, std::string_view key)
{
    return Column({.spacing = Space::L, .justify = Justify::Center}, Emblem(spriteName),
                  Heading(key, {.size = 30, .color = Palette::Rose}));
}

}

Node StoryCompleteController::Make()
{
    return Build(StoryCompleteLayout);
}

Node PovStoryCompleteController::Make()
{
    return SpecialScreen<PovStoryCompleteController>(Backdrop::Dusk, [](PovStoryCompleteController& c) {
        const Node presents = MakeView(c.povPresentView, c.sceneContext, ItemPagesLayout, "STORY_COMPLETE_POV_PRESENT");
        // The present view itself is set to shown and only its wrapper is hidden, so revealing
        // `presentInfo` is enough. The farewell starts hidden too, so neither page shows until the
        // controller picks one.
        return Stack(Stack(presents.Hidden(false)).Hidden().Into(c.presentInfo),
                     Farewell("story_complete_hearts", "STORY_COMPLETE_POV_FAREWELL").Hidden().Into(c.emblem));
    });
}

Node PremiumStoryCompleteController::Make()
{
    return SpecialScreen<PremiumStoryCompleteController>(Backdrop::Boutique, [](PremiumStoryCompleteController& c) {
        return Stack(MakeView(c.premiumView, c.sceneContext, PremiumLayout, "STORY_COMPLETE_PREMIUM_TITLE"));
    });
}

Node CompEpilogueStoryCompleteController::Make()
{
    return SpecialScreen<CompEpilogueStoryCompleteController>(
        Backdrop::Festival, [](auto&) { return Farewell("story_complete_book", "STORY_COMPLETE_COMP_FAREWELL"); });
}

}
