#pragma once

#include "Vestra/Story/Driver/Interfaces/TicketInterfaces.h"

namespace App::Common::Api
{

/// One episode of a story.
struct StoryTicketMst : Vestra::Story::Driver::IStoryTicketMst
{
    using Scenes = Vestra::Story::Driver::IScenes;
};

}
