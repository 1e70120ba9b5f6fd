/*
 * Opens the deck editor, with or without the state of a running mini-game.
 */
#include "App/Navigation/DeckEdit.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::DeckEdit
{

void ChangeScene(bool isAddScene, std::optional<Minigame::MinigameSceneParameter> minigameSceneParam)
{
    // No parameter gives an empty argument, not a default record.
    const SceneArgument argument = minigameSceneParam ? SceneArgument(std::move(*minigameSceneParam)) : SceneArgument();
    Open(SceneConst::Name::DeckOrganizeEditScene,
         {.argument = argument, .isAddScene = isAddScene, .blocksInput = false});
}

}
