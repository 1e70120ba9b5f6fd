/*
 * Maps an event's type and route code to the ending it leads to, and puts the matching badges on a
 * row of ending icons.
 */
#include "App/CommonUI/StoryWidgets/EndingLooks.h"

#include "Vestra/CommonUI/AtlasImage.h"

namespace App::CommonUI
{

using EventType = Common::Api::EventMst::ScenarioEvent::EventType;

// The same code means different endings by event: "a" is `Warm` for a group event and `Sweet` for
// one that takes the default case. A code without a match, such as an empty one, gives none.
std::optional<Ending> EndingOf(EventType type, std::string_view routeType)
{
    const bool isA = routeType == "a", isB = routeType == "b", isC = routeType == "c";
    switch (type)
    {
    case EventType::Group:
        if (isA)
            return Ending::Warm;
        if (isB)
            return Ending::Gathering;
        return std::nullopt;
    case EventType::Versus: return std::nullopt;
    default:
        if (isA)
            return Ending::Sweet;
        if (isB)
            return Ending::Special;
        if (isC)
            return Ending::Secret;
        return std::nullopt;
    }
}

void DressEndingBadges(SwitchToggle& toggle, EventType type)
{
    constexpr std::array routes{"a", "b", "c"};
    for (std::size_t index = 0; index < routes.size() && index < toggle.toggles.size(); ++index)
    {
        const std::optional<Ending> ending = EndingOf(type, routes.at(index));
        const Ref<SceneObject>& look = toggle.toggles.at(index);
        // An icon without an ending keeps its sprite, as the third one does for a group event,
        // which has no "c".
        if (!ending || !look)
            continue;
        if (const auto image = look->GetComponent<Vestra::CommonUI::AtlasImage>())
            image->SetSpriteName(LookOf(*ending).badge);
    }
}

}
