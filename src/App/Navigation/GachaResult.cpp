/*
 * Opens the result of a draw and remembers that draw.
 */
#include "App/Navigation/GachaResult.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::GachaResult
{

void ChangeScene(std::shared_ptr<Common::Models::Gacha> gachaResult, Action cb)
{
    // Copied, not moved: the argument below still needs the pointer.
    Service<Arrival>().decideData = gachaResult;
    Open(SceneConst::Name::GachaResultScene,
         {.argument = SceneParam{std::move(cb), std::move(gachaResult)}, .blocksInput = false});
}

}
