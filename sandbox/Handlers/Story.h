#pragma once

#include "sandbox/Call.h"

namespace Sandbox
{

/// The wire's "story_status".
enum class StoryStage
{
    Prologue,
    ChoosingPartner,
    Reading,
    RouteEnded,
    Epilogue,
    NotSelected
};

StoryStage StageOf(const Call& call);
/// The prologue chapter to read next, if any.
Row NextPrologue(const Call& call);
/// Empty once the story is over.
std::string CurrentTicket(const Call& call, const Reading& reading);
/// The present for choosing a character for the first time; may be empty.
std::string PartnerCardOf(const Call& call, const std::string& charaCd);

/// Holds the partner's story up with the partner's mission of that list of the mission master, if it has one.
void OpenMission(Call& call, std::string_view kind);

inline std::string RouteCode(const Reading& reading)
{
    return reading.route.empty() ? "0" : reading.route;
}

}
