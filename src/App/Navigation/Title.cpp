#include "App/Navigation/Title.h"

#include "App/Navigation/Navigation.h"

namespace App::Navigation::Title
{

void Return()
{
    Open(SceneConst::Name::TitleScene, {.isAddScene = false});
}

void OpeningMovie(Action endCallback, Action cb)
{
    Open(SceneConst::Name::OpeningMovietScene,
         {.argument = OpeningMovieParam{.cb = std::move(cb), .endCallback = std::move(endCallback)},
          .blocksInput = false,
          .residentOrder = ResidentOrder::Transient});
}

}
