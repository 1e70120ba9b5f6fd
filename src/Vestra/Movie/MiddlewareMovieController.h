#pragma once

#include "Engine/Core/SceneObject.h"

namespace Engine
{
class CanvasGroup;
class MoviePlayer;
}

namespace Vestra::ResourceData
{
class BaseBinder;
}

namespace Vestra::Movie
{

/// Plays a movie from an archive package. It is hidden until `Play`, and its owner removes it afterwards.
class MiddlewareMovieController : public Component
{
public:
    /// A controller whose movie fills its parent.
    static SceneObjectPtr MakeTemplate();

    /// The callback is called once, when the movie ends or turns out to be unplayable.
    void Play(const std::shared_ptr<const ResourceData::BaseBinder>& binder, const std::string& filePath,
              Action callback = {});
    bool IsPlaying() const;
    void OnPlayEnd() { Invoke(playEndCallback); }

    Ref<MoviePlayer> moviePlayer;
    Ref<CanvasGroup> canvasGroup;

protected:
    void OnCreated() override;

private:
    Action playEndCallback;
};

}
