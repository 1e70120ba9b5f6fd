/*
 * Opens the archive event top scene without blocking input.
 */
#include "App/Navigation/ArchiveEvent.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::ArchiveEventTop
{

void ChangeScene()
{
    Open(SceneConst::Name::ArchiveEventTopScene, {.blocksInput = false});
}

}
