/*
 * Opens the card scenes; the level-up and award scenes can carry an argument, the top and the list
 * carry none.
 */
#include "App/Navigation/Card.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Card
{

void ChangeScene()
{
    Open(SceneConst::Name::CardTopScene);
}

void ChangeToListScene()
{
    Open(SceneConst::Name::CardListScene);
}

void ChangeToLevelUpScene(bool isAddScene, std::optional<Minigame::MinigameSceneParameter> param)
{
    // Without a parameter the argument is an empty SceneArgument, not one that holds an empty
    // optional.
    const SceneArgument argument = param ? SceneArgument(std::move(*param)) : SceneArgument();
    Open(SceneConst::Name::CardLevelUpScene, {.argument = argument, .isAddScene = isAddScene, .blocksInput = false});
}

}

namespace App::Navigation::CardAward
{

void ChangeScene(std::string cardCd)
{
    Open(SceneConst::Name::CardAwardScene, {.argument = SceneParam{std::move(cardCd)}});
}

}
