#pragma once

#include "App/StoryScene/StoryModes.h"
#include "tools/playtest/Player.h"

/// Steps on the story scene's completion screens.
namespace Playtest
{

/// The veteran's last ticket, with nothing to show for it.
App::StoryScene::TicketCompleteSceneParam PlainCompletion();
/// Opens the screen for that kind of story, as if it had just been read.
void ShowCompletion(Player& player, const App::StoryScene::TicketCompleteSceneParam& completion);
/// Presses the next button until that text shows.
void PageTo(Player& player, std::string_view text);
/// Makes the first-time explanations of a completion due again.
void ForgetCompletionTutorials(Player& player);

}
