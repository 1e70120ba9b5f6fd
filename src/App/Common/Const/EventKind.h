#pragma once

namespace App
{

/// The three kinds of story event, which share their screens.
enum class EventKind
{
    ScenarioEvent,
    RookieEvent,
    ArchiveEvent
};

}
