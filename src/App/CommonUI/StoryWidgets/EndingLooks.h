#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "Engine/Core/Math.h"

#include <array>
#include <optional>
#include <string_view>

// The endings that an event's story leads to. Each kind has one emblem and one colour, and every screen that shows an
// ending, its header, its choice, its round icon, takes them from here.
namespace App::CommonUI
{

enum class Ending
{
    Sweet,
    Special,
    Secret,
    /// The group event's two endings.
    Warm,
    Gathering
};

struct EndingLook
{
    /// Beside a header, on the light panels.
    const char* emblem;
    /// The round icon of an ending, in the event story atlas.
    const char* badge;
    /// Of the texts that name it.
    Color color;
};

inline constexpr std::array<EndingLook, 5> EndingLooks{{
    {"story_ending_sweet", "event_story_ending_a", Color::Rgb(0xB03A60)},
    {"story_ending_special", "event_story_ending_b", Color::Rgb(0x83601F)},
    {"story_ending_secret", "event_story_ending_c", Color::Rgb(0x5A4AA6)},
    {"story_ending_warm", "event_story_ending_group_a", Color::Rgb(0x2F7D5F)},
    {"story_ending_gathering", "event_story_ending_group_b", Color::Rgb(0x2F6AA0)},
}};

constexpr const EndingLook& LookOf(Ending ending)
{
    return EndingLooks.at(static_cast<std::size_t>(ending));
}

/// None for a common chapter, and for the versus event's, whose endings are each man's own.
std::optional<Ending> EndingOf(Common::Api::EventMst::ScenarioEvent::EventType type, std::string_view routeType);

/// Gives a toggle of round ending icons, whose first three are routes "a", "b" and "c", the badges of this kind of
/// event's endings.
void DressEndingBadges(SwitchToggle& toggle, Common::Api::EventMst::ScenarioEvent::EventType type);

}
