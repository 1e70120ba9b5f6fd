#include "App/Navigation/Card.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Card
{

void ChangeScene()
{
    Open(SceneConst::Name::CardTopScene);
}

}
