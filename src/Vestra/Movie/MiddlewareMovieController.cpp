/*
 * Shows a movie read from an archive and reports when it is over. MakeTemplate wires the component
 * to its canvas group and player, OnCreated hides it, and Play reveals it, hands the bytes to the
 * player and watches for the end. Nothing here hides it again afterwards.
 */
#include "Vestra/Movie/MiddlewareMovieController.h"

#include "Engine/Core/Stream.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Video/MoviePlayer.h"
#include "Vestra/ResourceData/BaseBinder.h"

namespace Vestra::Movie
{

SceneObjectPtr MiddlewareMovieController::MakeTemplate()
{
    const SceneObjectPtr object = SceneObject::Make("MovieController");
    object->SetAnchors({0, 0}, {1, 1});
    const auto controller = object->AddComponent<MiddlewareMovieController>();
    // OnCreated uses this reference, so it has to be set before that runs.
    controller->canvasGroup = object->AddComponent<CanvasGroup>();
    controller->moviePlayer = object->AddComponent<MoviePlayer>();
    return object;
}

void MiddlewareMovieController::OnCreated()
{
    canvasGroup->SetAlpha(0);
    SetActive(false);
}

void MiddlewareMovieController::Play(const std::shared_ptr<const ResourceData::BaseBinder>& binder,
                                     const std::string& filePath, Action callback)
{
    SetActive(true);
    canvasGroup->SetAlpha(1);

    const auto* archives = binder ? binder->MiddlewareFsBinder() : nullptr;
    auto bytes = archives ? archives->Read(filePath) : std::nullopt;
    // Without a binder or a readable file the player is still given the name, with empty bytes, so
    // the ending is watched for in the same way.
    moviePlayer->SetFile(filePath, bytes ? SharedBytes(std::move(*bytes)) : SharedBytes());
    moviePlayer->Play();

    playEndCallback = callback;
    // First lets a single ending through, and the callback is captured by value, so a later Play
    // cannot swap it for this watch.
    EveryFrame().Where([this] { return moviePlayer->IsOver(); }).First().Subscribe(this, [callback] {
        Invoke(callback);
    });
}

bool MiddlewareMovieController::IsPlaying() const
{
    return moviePlayer->GetStatus() != MoviePlayer::Status::Stop && !moviePlayer->IsOver();
}

}
