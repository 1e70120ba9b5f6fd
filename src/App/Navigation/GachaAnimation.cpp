/*
 * Opens the draw's animation and a gacha's lineup, each with its own argument record.
 */
#include "App/Navigation/GachaAnimation.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::GachaAnimation
{

void ChangeScene(std::shared_ptr<Common::Models::Gacha> gacha, Action cb)
{
    Open(SceneConst::Name::GachaAnimationScene, {.argument = SceneParam{std::move(gacha), std::move(cb)}});
}

}

namespace App::Navigation::GachaItemList
{

// The caller must decide about the history here; the animation always enters it.
void ChangeScene(bool isAddScene, int tabIndex, int subIndex, Action cb)
{
    Open(SceneConst::Name::GachaItemListScene,
         {.argument = SceneParam{tabIndex, subIndex, std::move(cb)}, .isAddScene = isAddScene});
}

}
