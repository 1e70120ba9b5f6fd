#pragma once

#include "Engine/Core/Namespaces.h"

#include <optional>
#include <string>

namespace Vestra::Story::Corvalis
{

class StoryTicket;

/// The numbers are stored.
enum class StoryKind
{
    Normal,
    Prologue,
    Pov,
    Premium,
    MissionPremium,
    MissionNormal,
    ScenarioEvent,
    Epilogue,
    CompEpilogue
};

/// Where the reader stopped, kept on the device until the ticket is completed.
struct TicketProgression
{
    /// At the ticket's first scene.
    TicketProgression(StoryKind kind, const StoryTicket& ticket, int ticketNoInChapter);
    TicketProgression(StoryKind kind, std::string chapterCode, std::string ticketCode, std::string sceneCode,
                      int ticketNoInChapter);

    static std::optional<TicketProgression> Load();
    static void Remove();
    /// A main story or an epilogue was left unfinished.
    static bool IsStorySuspended();
    static bool IsEpilogueSuspended();

    void Progress(std::string nextSceneCode) { sceneCode = std::move(nextSceneCode); }
    void Save() const;
    bool IsSuspended() const { return !ticketCode.empty(); }

    StoryKind kind;
    std::string chapterCode, ticketCode, sceneCode;
    int ticketNoInChapter;
};

}
