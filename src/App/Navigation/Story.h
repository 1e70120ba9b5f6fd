#pragma once

#include "App/Common/Api/Response/StoryComplete.h"
#include "Engine/Core/Callback.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"

#include <optional>
#include <string>

namespace App
{
using Vestra::Story::Corvalis::StoryKind;
using Vestra::Story::Corvalis::TicketProgression;
}

namespace App::Navigation::Story
{

/// Opens a character's chapters for replay.
struct CollectionSceneParam
{
    std::string charaCode;
};

/// A ticket that was completed on another screen.
struct CompleteSceneParam
{
    std::string charaCode;
    std::string ticketCode;
    std::string route;
    Common::Api::StoryCompleteTicket result;
};

/// What to play.
struct MainSceneData
{
    static constexpr int NoSelection = -1;

    StoryKind storyKind = StoryKind::Normal;
    std::string charaCode;
    std::string chapterCode;
    std::string ticketCode;
    /// Empty starts at the first scene.
    std::string sceneCode;
    int ticketNoInChapter = 0;
    std::string route;
    /// The choice already made in this ticket.
    int selectionId = NoSelection;
    bool isJustPurchased = false;
    bool isCollectionMode = false;
};

/// The chapter list; without a parameter, the partner's.
void ChangeScene(bool isAddScene = true, std::optional<CollectionSceneParam> sceneParam = {});
void ChangeToPlayScene(MainSceneData sceneData);
void ChangeToTicketCompleteScene(std::string charaCode, std::string ticketCode, std::string route,
                                 Common::Api::StoryCompleteTicket result);

}

namespace App::Navigation::PrologueStory
{

/// It does not fade: the screen is covered already. The scene asks the broker how far the prologue has come.
void ChangeScene();

}

namespace App::Navigation::SimpleStoryPlayer
{

struct SceneParam
{
    std::string storyTicketCode;
    /// Runs with the screen covered, whether the story was read or left.
    Action doneCallback;
};

void ChangeScene(std::string storyTicketCode, Action doneCallback);

}
