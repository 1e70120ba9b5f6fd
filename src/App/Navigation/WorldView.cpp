/*
 * Opens the world view scene with the caller's callback as its argument.
 */
#include "App/Navigation/WorldView.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::WorldView
{

void ChangeScene(Action cb)
{
    Open(SceneConst::Name::WorldViewTopScene, {.argument = SceneParam{std::move(cb)}, .blocksInput = false});
}

}
