/*
 * Fades to the help scene and leaves input open meanwhile.
 */
#include "App/Navigation/ConfigHelp.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::ConfigHelp
{

void ChangeScene()
{
    Open(SceneConst::Name::ConfigHelpScene, {.blocksInput = false});
}

}
