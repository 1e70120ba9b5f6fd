#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Stream.h"

namespace Engine
{
class MoviePlayer;
}

namespace Vestra::Movie
{

/// Drives a player by the name of a built-in movie. Without a name or a player it does nothing.
class MovieControl : public Component
{
public:
    void SetMovieName(std::string name) { movieName.Set(std::move(name)); }
    void SetFileName(const std::string& filename);

    void PlayMovie();
    void StopMovie();
    void PauseMovie();
    void ResumeMovei();
    bool IsReady() const;

    Ref<MoviePlayer> controller;
    bool isPlayOnStart = false;

protected:
    void OnStart() override;

private:
    bool HasMovie() const { return !movieName.Get().empty() && controller; }

    ReactiveProperty<std::string> movieName;
};

}
