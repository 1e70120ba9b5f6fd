#include "App/Navigation/Title.h"

#include "App/Navigation/Navigation.h"
#include "Engine/Scene/Scenes.h"

namespace App::Navigation::Title
{

namespace
{

/// Whether a return is under way: from its start until the title has taken over the screen, or another scene has
/// loaded in its place.
class Returning
{
public:
    Returning()
    {
        Service<Scenes>().loaded.Add([flag = isUnderWay](const std::string& name) {
            if (name != SceneConst::Name::TitleScene)
                *flag = false;
        });
    }

    bool Begin() { return !std::exchange(*isUnderWay, true); }
    void End() { *isUnderWay = false; }

private:
    std::shared_ptr<bool> isUnderWay = std::make_shared<bool>(false);
};

}

bool BeginReturn()
{
    if (Service<Returning>().Begin())
        return true;
    Log::Info("A return to the title is under way already.");
    return false;
}

void Arrived()
{
    Service<Returning>().End();
}

void Return()
{
    if (BeginReturn() && !Open(SceneConst::Name::TitleScene, {.isAddScene = false}))
        Arrived();
}

void OpeningMovie(Action endCallback, Action cb)
{
    Open(SceneConst::Name::OpeningMovietScene,
         {.argument = OpeningMovieParam{.cb = std::move(cb), .endCallback = std::move(endCallback)},
          .blocksInput = false,
          .residentOrder = ResidentOrder::Transient});
}

}
