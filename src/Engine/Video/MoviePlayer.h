#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Drawable.h"

namespace Engine
{

class TheoraDecoder;

/// Shows an Ogg Theora movie, as large as fits its object's rectangle, and plays its sound.
/// It follows the engine's clock and decodes only the pictures that are drawn.
class MoviePlayer : public Drawable
{
public:
    enum class Status
    {
        Stop,
        Preparing,
        Ready,
        Playing,
        PlayEnd,
        Error
    };

    /// Stops, and takes another movie. `name` is for the log; a missing `file` leads to `Error` when it is prepared.
    void SetFile(std::string name, SharedBytes file);
    /// A built-in movie, such as "Movie/opening.usm".
    void SetResource(const std::string& path);
    const std::string& FileName() const { return fileName; }

    /// Reads the movie in the next frame; the status then is `Ready` or `Error`.
    void Prepare();
    /// From the beginning, preparing first when that is needed.
    void Play();
    void Stop();
    void Pause(bool paused);
    void SetVolume(float volume) { sound.SetVolume(volume); }

    Status GetStatus() const { return state->status; }
    /// It has reached its end, or never will.
    bool IsOver() const { return GetStatus() == Status::PlayEnd || GetStatus() == Status::Error; }
    bool IsPaused() const { return state->timer.IsPaused(); }

protected:
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void BuildGeometry(Geometry& geometry) override;

private:
    struct State
    {
        Status status = Status::Stop;
        bool playWhenReady = false;
        bool pauseWanted = false;
        std::shared_ptr<TheoraDecoder> decoder;
        PlayTimer timer;
        /// -1 while nothing shows.
        int frame = -1;
        int frameInTexture = -1;
        TexturePtr texture;
    };

    void Load();
    void Advance();
    void ApplyPause(bool paused);
    void Show(int frame);

    std::string fileName;
    SharedBytes file;
    AudioSource sound;
    Transient<State> state;
};

}
