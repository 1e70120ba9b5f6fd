#include "App/Navigation/Title.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Navigation/Navigation.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Scenes.h"
#include "Vestra/CommonUI/ICommonUIManager.h"

namespace App::Navigation::Title
{

namespace
{

/// The copy of the title that has taken over the screen, and the frame in which a return last added one.
struct Returns
{
    Ref<SceneObject> arrived;
    std::int64_t addedAt = -1;
    bool isDeparting = false;
};

Ref<SceneObject> LoadedTitle()
{
    return Service<Scenes>().Find(SceneConst::Name::TitleScene);
}

bool IsStarting()
{
    const Ref<SceneObject> title = LoadedTitle();
    return title && title != Service<Returns>().arrived;
}

}

bool MayReturn()
{
    if (!IsStarting())
        return true;
    Log::Info("The title is starting already.");
    return false;
}

void Load()
{
    Returns& returns = Service<Returns>();
    // Two returns that faded out together are one.
    if (!MayReturn() || std::exchange(returns.addedAt, Time::Frame()) == Time::Frame())
        return;
    Depart();
    // The title starts the broker afresh anyway. A batch that the client gave up on never reports back, and what the
    // last screen saves before the title loads would wait for it for good.
    Resolve<Common::Api::ApiRequestManager>().Reset();
    AppSceneManager::Instance().AdditiveScene(SceneConst::Name::TitleScene, false, {}, ResidentOrder::Screen);
}

void Arrived()
{
    Returns& returns = Service<Returns>();
    returns.arrived = LoadedTitle();
    returns.isDeparting = false;
}

void Depart()
{
    Service<Returns>().isDeparting = true;
}

bool IsDeparting()
{
    return Service<Returns>().isDeparting;
}

void Return()
{
    if (!MayReturn() || !CheckAvailable(SceneConst::Name::TitleScene))
        return;
    auto& ui = Resolve<Vestra::CommonUI::ICommonUIManager>();
    ui.InputNG();
    Depart();
    ui.FadeOut(Load);
}

void OpeningMovie(Action endCallback, Action cb)
{
    Open(SceneConst::Name::OpeningMovietScene,
         {.argument = OpeningMovieParam{.cb = std::move(cb), .endCallback = std::move(endCallback)},
          .blocksInput = false,
          .residentOrder = ResidentOrder::Transient});
}

}
