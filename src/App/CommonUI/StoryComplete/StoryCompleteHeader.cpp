/*
 * Builds the heading of a completion screen and fills it with an emblem, a title and a subtitle.
 * The layout creates one hidden emblem for each story type, and `Setup` picks one by using the
 * type's number as an index. The emblem table and the enum therefore have to keep the same order.
 */
#include "App/CommonUI/StoryComplete/StoryCompleteHeader.h"

#include "App/CommonUI/StoryWidgets/StoryProgress.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::CommonUI
{

namespace
{

struct Emblem
{
    std::string_view key;
    Color color;
};

// A new type needs its entry at the same position as in the enum: `EventCollection` is 8, so it
// takes the ninth entry, the event emblem in the sea colour.
Node Emblems(Ref<SwitchToggle>& slot)
{
    // By `StoryCompleteType`. An event's endings share one look: the type follows the route alone, so the group
    // event's endings take the normal event's, and the subtitle names which ending it was.
    const Emblem emblems[] = {
        {"STORY_EMBLEM_COMMON", Palette::Bronze},       {"ROUTE_A", ColorOf(RouteType::Route::RouteA)},
        {"ROUTE_B", ColorOf(RouteType::Route::RouteB)}, {"STORY_EMBLEM_SPECIAL", Palette::Bronze},
        {"STORY_EMBLEM_EVENT", Palette::Bronze},        {"STORY_EMBLEM_EVENT_NORMAL", Palette::Rose},
        {"STORY_EMBLEM_EVENT_SECRET", Palette::Rose},   {"STORY_EMBLEM_EVENT_PREMIUM", Palette::Rose},
        {"STORY_EMBLEM_EVENT", Palette::Sea},           {"STORY_EMBLEM_CARD", Palette::Rose}};

    // `With` fills `slot`, which the loop below dereferences to collect the emblems.
    const Node row = Row({.justify = Justify::Center}).With(slot);
    for (const Emblem& emblem : emblems)
        row.Add(Theme::Tag(emblem.key, emblem.color).Hidden().Into(slot->toggles));
    return row;
}

Node HeaderLayout(StoryCompleteHeader& c)
{
    return Theme::Backed(
        Column({.spacing = Space::XS, .padding = {Space::L, Space::M}}, Emblems(c.titleToggle),
               Theme::Title({}, {.singleLine = true}).Into(c.titleText),
               Theme::Heading({}, {.color = Palette::Bronze, .singleLine = true}).Into(c.subTitleText)),
        PanelKind::Glass);
}

}

Node StoryCompleteHeader::Make()
{
    return Build(HeaderLayout);
}

void StoryCompleteHeader::Setup(StoryCompleteType type, const std::string& mainTitle, const std::string& subTitle)
{
    if (titleText)
        titleText->SetText(mainTitle);
    if (subTitleText)
    {
        subTitleText->SetText(subTitle);
        subTitleText->SetActive(!subTitle.empty());
    }
    if (titleToggle)
        titleToggle->SetIndex(static_cast<int>(type));
    // Set even when some of the parts above are absent, and never reset here.
    isReady = true;
}

}
