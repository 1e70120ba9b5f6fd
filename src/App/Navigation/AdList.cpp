/*
 * Opens the advert list scene without passing an argument.
 */
#include "App/Navigation/AdList.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::AdList
{

void ChangeScene()
{
    Open(SceneConst::Name::AdListScene);
}

}
