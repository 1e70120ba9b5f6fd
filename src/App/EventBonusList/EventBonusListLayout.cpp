/*
 * Builds the node tree of the bonus-list screen and writes its parts into the controller's slots,
 * which the loading routine later reads. The kind given here is also stored in the controller, so
 * layout and loading follow the same table. Four tab contents share one scrolled column; the row
 * templates stand outside it, so they take no place among the real rows.
 */
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Letter/LetterDetailPopupController.h"
#include "App/CommonUI/SlideShow/ImageSlideShowView.h"
#include "App/CommonUI/Widgets/ToggleButtonGroup.h"
#include "App/EventBonusList/EventBonusListController.h"
#include "App/EventBonusList/EventBonusListLayouts.h"
#include "Engine/UI/ScrollRect.h"

namespace App::EventBonusList
{

using namespace Theme;

namespace
{

// Into fills the slot before the loop reads it, so the two steps can't be swapped. Contain keeps
// each picture whole within its frame instead of cropping it.
Node SlideShow(Ref<ImageSlideShowView>& slot, float width, float height)
{
    const Node slides = ImageSlideShowView::Make().Size(width, height).Into(slot);
    for (const Ref<RawImage>& image : {slot->displayBackImage, slot->displayFrontImage})
        image->SetFit(RawImage::Fit::Contain);
    return slides;
}

// The first node stands ahead of the rows that BuildTab adds; a content without one gets a hidden
// placeholder.
Node Content(Ref<SceneObject>& slot, const Node& first = Node().Hidden())
{
    return Column({.spacing = Space::M, .padding = {0, Space::XS}}, first).Into(slot);
}

Node CategoryHeading(std::string_view key, Ref<SceneObject>& slot)
{
    return SectionTitle(key).Into(slot);
}

}

Node EventBonusListLayout(EventBonusListController& c, const ItemEventBonusListKind* kind)
{
    // Only the pointer is kept, so the kind must outlive the controller, as the two constants do.
    c.kind = kind;
    const auto row = [&](Ref<EventBonusListRootCell>& slot, RowKind rowKind) {
        return Build(BonusRowLayout, RowLayoutOptions{.kind = rowKind,
                                                      .buttonKey = kind->cellKeys.playStory,
                                                      .hidesOutsideBand = kind->hidesOutsideBand})
            .Into(slot);
    };
    const Node tabs =
        Row({.spacing = Space::XS}, Tab("EVENT_BONUS_LIST_TAB_PICKUP").Grow().Name("TabPickup").Into(c.tabPickupButton),
            Tab("EVENT_BONUS_LIST_TAB_STORY").Grow().Name("TabStory").Into(c.tabStoryBonusButton),
            Tab("EVENT_BONUS_LIST_TAB_AVATAR").Grow().Name("TabAvatar").Into(c.tabAvatarBonusButton),
            Tab(kind->lastTabKey).Grow().Name("TabLast").Into(c.tabLastBonusButton))
            .With(c.tagTypeGroup);
    // Each slideshow's whole panel goes into a frame slot, so that ShowSlides hides the backing
    // along with the pictures.
    const Node pickups = Column(
        {.spacing = Space::M, .padding = {0, Space::S}},
        Backed(Stack(SlideShow(c.pickupImageSlideShowView, 686, 420)), PanelKind::Ornate).Into(c.pickupSlideFrame),
        Row({.spacing = Space::M},
            Backed(Stack(SlideShow(c.avatarImageSlideShowView, 300, 420)), PanelKind::Inset).Into(c.avatarSlideFrame),
            Caption("EVENT_BONUS_LIST_PICKUP_MESSAGE", {.color = Palette::Muted}).Grow()));
    // The contents can share one column because TabSelectExec leaves only one of them active at a
    // time.
    const Node contents =
        Column({}, Content(c.pickupContent, pickups),
               Content(c.storyBonusContent, CategoryHeading("EVENT_BONUS_LIST_STORY_CATEGORY", c.storyCategory)),
               Content(c.avatarBonusContent, CategoryHeading("EVENT_BONUS_LIST_AVATAR_CATEGORY", c.avatarCategory)),
               Content(c.lastBonusContent));
    const Node templates =
        RowTemplates(row(c.clearBonusCellBase, RowKind::Clear), row(c.rankingBonusCellBase, RowKind::Ranking),
                     row(c.bonusCellBase, RowKind::Bonus));
    return Screen(Backdrop::Festival,
                  Column({.spacing = Space::S}, tabs, ScrollArea(contents).Grow().Into(c.scrollRect)), templates)
        .Name("EventBonusList")
        .Into(c.root)
        .Add(LetterDetailPopupController::Make().Into(c.letterDetailPopup))
        .Template(c.commonStoryPlayer, CommonStoryPlayerController::Make());
}

}
