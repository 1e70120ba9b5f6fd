/*
 * Holds what the commands of one play share and manages the parts that come and go with it. The
 * sound system is looked up on creation, the animation manager is built when first asked for, and
 * the movie player and the open dialog are destroyed on request.
 */
#include "Vestra/Story/Driver/Contexts/NovelContext.h"

#include "Vestra/Movie/MiddlewareMovieController.h"
#include "Vestra/Sounds/MiddlewareManager.h"
#include "Vestra/Story/Driver/SystemDialogs/SystemDialogBase.h"
#include "Vestra/Story/Driver/UserInterfaces/NovelUiController.h"

namespace Vestra::Story::Driver
{

void NovelContext::OnCreated()
{
    soundSystem = &Sounds::MiddlewareManager::Instance().Sound();
}

void NovelContext::SetMovieController(Ref<Movie::MiddlewareMovieController> controller)
{
    movieController = std::move(controller);
}

// The field is emptied before the owner is destroyed, so a second call finds nothing to do and the
// next movie makes a new player.
void NovelContext::RemoveMovieController()
{
    if (const auto controller = std::exchange(movieController, {}))
        Destroy(controller->Owner());
}

void NovelContext::CloseSystemDialog() const
{
    const auto ui = uiController.As<NovelUiController>();
    if (const auto dialog = ui ? std::exchange(ui->currentSystemDialog, {}) : nullptr)
        Destroy(dialog->Owner());
}

AnimationManager& NovelContext::GetAnimationManager()
{
    return *animationManager ? **animationManager : animationManager->emplace(animationLoaderFactory);
}

}
