#include "App/Navigation/Collection.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Collection
{

void ChangeScene()
{
    Open(SceneConst::Name::CollectionTopScene);
}

}
