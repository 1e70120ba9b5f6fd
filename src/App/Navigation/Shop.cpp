#include "App/Navigation/Shop.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Shop
{

void ChangeScene()
{
    Open(SceneConst::Name::ShopScene);
}

}
