/*
 * Builds the node trees of the saved story screen and of the completion screens that follow a
 * reading. The layout functions receive a controller and store widgets in its Ref fields through
 * Into, so widgets and fields have to be kept in step. Parts needed on demand, such as the story
 * cell, the player and the completion screens, are registered with Template and instantiated later
 * by the scene controller. The completion screens share one frame and differ in backdrop and
 * middle part.
 */
#include "App/Collection/CollectionSavedStorySceneController.h"
#include "App/Collection/GalleryLayout.h"
#include "App/Collection/SavedStoryComplete.h"
#include "App/Collection/SavedStoryPlayerController.h"

namespace App::Collection
{

using namespace Theme;
using Scene = CollectionSavedStorySceneController;

namespace
{

Node StoryBox(Scene& c)
{
    const auto choice = [&](const Node& button, Ref<CommonButton>& slot, void (Scene::*onClick)()) {
        return Unthrottled(button).Into(slot).OnClick(Bind(&c, onClick));
    };
    const Node tabs = Row({.spacing = Space::XS},
                          choice(Badged(Tab("COLLECTION_STORY_SAVED_TAB_MAIN")).Name("Main"), c.tabMainButton,
                                 &Scene::OnClickTabMainButton)
                              .Grow(),
                          choice(Badged(Tab("COLLECTION_STORY_SAVED_TAB_FUTURE")).Name("Future"), c.tabFutureButton,
                                 &Scene::OnClickTabFutureButton)
                              .Grow(),
                          choice(Badged(Tab("COLLECTION_STORY_SAVED_TAB_OTHER")).Name("Other"), c.tabOtherButton,
                                 &Scene::OnClickTabOtherButton)
                              .Grow());
    // The row itself goes into filterGroup, so FiltterExec can hide both filters at once on the
    // Other tab while the count beside them stays visible.
    const Node filters =
        Row({.spacing = Space::S},
            choice(Chip("COLLECTION_FILTER_ALL").Name("All"), c.filterAllButton, &Scene::OnClickFilterAllButton),
            choice(Chip("COLLECTION_FILTER_ACQUIRED").Name("Acquired"), c.filterAcquiredButton,
                   &Scene::OnClickFilterAcquiredButton))
            .Into(c.filterGroup);
    const Node bar = Row({.spacing = Space::S}, filters, Spacer(), Value().Into(c.countText)).MinHeight(Metrics::Touch);
    const auto cells = [](Ref<SceneObject>& slot) { return Column({.spacing = Space::S}).Into(slot); };
    // The three columns share one scroll area and FiltterExec activates the one of the selected
    // tab. There is a single live scroll position, which is why the controller remembers one per
    // tab.
    const Node content = Column({.padding = {0, Space::S}}, cells(c.mainCellItemParent), cells(c.futureCellItemParent),
                                cells(c.otherCellItemParent));
    const Node nothing = Column({.spacing = Space::S, .justify = Justify::Center}, Icon("icon_movie", 120).Alpha(0.5f),
                                Caption("COLLECTION_STORY_SAVED_NONE"));
    // The empty notice starts hidden; FiltterExec shows it when no cell of the selected tab passes
    // the filter.
    return Panel(tabs, bar,
                 Stack(ScrollArea(content).Into(c.scrollRect), nothing.Hidden().Into(c.noAcquiredObject)).Grow());
}

}

Node CollectionSavedStoryLayout(Scene& c)
{
    const Node figure = GalleryLayout::Figure();
    // The empty node on top is a spacer whose height decides where the name tag and the story box
    // start. It begins at 470; Initialize lowers it to 150 for the common character, and the box
    // gains the 320 through Grow.
    const Node page =
        Column({.spacing = Space::S}, Node().Height(Scene::charaModeTopPosition).Into(c.mainPanelTransform),
               GalleryLayout::NameTag(c.nameTagImage), StoryBox(c).Grow());
    // ShowComplete picks among these completion templates by story type, so a new screen needs a
    // field here and a branch there. The premium one has its own controller but sits in a field of
    // the base type, and is started like the others.
    return MainLayer()
        .Add(Build(GalleryLayout::Backdrops).Into(c.selectCharaBg), figure.Into(c.characterViewController),
             ScreenArea({.header = false, .padding = {Metrics::ScreenMargin, 0}}).Add(page),
             SubStoryModalController::Make().Into(c.subStoryModalController))
        .Template(c.mainOtherCellItemBase, MainOtherStoryCellItem::Make())
        .Template(c.playSavedStory, SavedStoryPlayerController::Make())
        .Template(c.prologueComplete, SavedStoryCompleteController::Make(Backdrop::Garden))
        .Template(c.povComplete, SavedStoryCompleteController::Make(Backdrop::Dusk))
        .Template(c.premiumComplete, PremiumSavedStoryCompleteController::Make())
        .Template(c.eventComplete, SavedStoryCompleteController::Make(Backdrop::Festival))
        .Template(c.specialComplete, SavedStoryCompleteController::Make(Backdrop::Harbour))
        .Template(c.endingComplete, SavedStoryCompleteController::Make(Backdrop::Night))
        .Template(c.extraComplete, SavedStoryCompleteController::Make(Backdrop::Garden));
}

namespace
{

/// What every completion screen shows: the header, the lead text over `middle`, and the way back.
template <class Controller>
Node CompleteScreen(Controller& c, Backdrop backdrop, const Node& middle)
{
    // Controller can be any type with leadText, backButton, storyCompleteHeader and sceneContext;
    // a missing one fails to compile. The middle grows, which keeps the lead text at the bottom of
    // the sheet.
    const Node sheet = Panel(PanelKind::Ornate, middle.Grow(), Divider(), Heading({}, {.size = 30}).Into(c.leadText));
    const Node back =
        Theme::Button("COLLECTION_STORY_SAVED_COMPLETE_BACK").Name("Next").MinWidth(320).Into(c.backButton);
    return Theme::Screen({.backdrop = backdrop, .header = false},
                         Column({.spacing = Space::M}, StoryCompleteHeader::Make().Into(c.storyCompleteHeader),
                                Column({.justify = Justify::Center}, sheet.Height(760)).Grow(),
                                back.AlignSelf(Align::Center)))
        .Add(Node().With(c.sceneContext));
}

Node Farewell()
{
    return Column({.spacing = Space::L, .justify = Justify::Center}, Picture("story_complete_book"),
                  Heading("COLLECTION_STORY_SAVED_COMPLETE_FAREWELL", {.size = 30, .color = Palette::Rose}));
}

}

Node SavedStoryCompleteController::Make(Backdrop backdrop)
{
    // The backdrop is captured by copy, so the builder does not depend on the parameter of Make
    // still being alive when it runs.
    return Build<SavedStoryCompleteController>(
        [backdrop](SavedStoryCompleteController& c) { return CompleteScreen(c, backdrop, Farewell()); });
}

Node PremiumSavedStoryCompleteController::Make()
{
    return Build<PremiumSavedStoryCompleteController>([](PremiumSavedStoryCompleteController& c) {
        // The face and the speaker line are components with fields of their own, filled by these
        // nested builders; the components themselves are stored in the premium controller further
        // down.
        const Node face = Build<SavedStoryCompleteFaceButton>([](SavedStoryCompleteFaceButton& button) {
            return Tappable(Stack(Panel(PanelKind::Cell), Theme::Thumbnail(220).Into(button.faceImage)).Size(240))
                .Name("Face")
                .Into(button.button);
        });
        const Node speaker = Build<SavedStoryCompleteHeader>([](SavedStoryCompleteHeader& header) {
            return Row({.spacing = Space::S, .justify = Justify::Center},
                       Label({}, {.bold = true}).Into(header.characterName),
                       Caption({}, {.color = Palette::Muted}).Into(header.chapterNo));
        });
        const Node serif = Panel(PanelKind::Balloon, Body().Into(c.serifText));
        return CompleteScreen(c, Backdrop::Boutique,
                              Column({.spacing = Space::M, .justify = Justify::Center}, face.Into(c.faceButton),
                                     speaker.Into(c.speakerHeader), serif));
    });
}

}
