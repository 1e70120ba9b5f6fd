#include "App/Navigation/Collection.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Collection
{

void ChangeScene()
{
    Open(SceneConst::Name::CollectionTopScene);
}

}

namespace App::Navigation::CollectionLetter
{

void ChangeScene(std::string charaCd)
{
    Open(SceneConst::Name::CollectionLetterScene, {.argument = std::move(charaCd)});
}

}
