#include "App/Navigation/Card.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Card
{

void ChangeScene()
{
    Open(SceneConst::Name::CardTopScene);
}

}

namespace App::Navigation::CardAward
{

void ChangeScene(std::string cardCd)
{
    Open(SceneConst::Name::CardAwardScene, {.argument = SceneParam{std::move(cardCd)}});
}

}
