/*
 * Runs a movie through a status that moves once per frame. `Prepare` and `Play` only mark what is
 * wanted, the next `OnFrame` opens the decoder, and later frames turn the clock into a frame
 * number. Decoding waits until `BuildGeometry`, so a frame number that is replaced before drawing
 * is not decoded for display. Decoder, clock and texture live together in `state`, which `Stop`
 * replaces as a whole.
 */
#include "Engine/Video/MoviePlayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Paths.h"
#include "Engine/Video/TheoraDecoder.h"

namespace Engine
{

void MoviePlayer::SetFile(std::string name, SharedBytes bytes)
{
    // `Load` keeps a decoder it already has, so the old one must go before the file changes, or
    // the old movie would play on.
    Stop();
    fileName = std::move(name);
    file = std::move(bytes);
}

void MoviePlayer::SetResource(const std::string& path)
{
    SetFile(path, SharedBytes::Map(Service<Paths>().resources / path));
}

void MoviePlayer::Prepare()
{
    if (state->status == Status::Stop || IsOver())
        state->status = Status::Preparing;
}

void MoviePlayer::Play()
{
    Prepare();
    // A movie that is `Ready` or `Playing` starts over at once. In the other cases the wish is
    // stored and `Load` calls back here, by then with `Ready`.
    state->playWhenReady = state->status == Status::Preparing;
    if (state->playWhenReady)
        return;

    state->status = Status::Playing;
    state->timer.Restart();
    sound.Play({file, state->decoder->Seconds()});
    sound.Pause(IsPaused());
    Show(0);
}

void MoviePlayer::Stop()
{
    sound.Stop();
    state = State();
    // The fresh state has frame -1, so the redraw clears the last picture.
    Invalidate();
}

void MoviePlayer::Pause(bool paused)
{
    // The wish is kept apart from the pause that is applied: a movie paused by the caller stays
    // paused after its object is disabled and enabled again.
    state->pauseWanted = paused;
    ApplyPause(paused || !IsActiveAndEnabled());
}

void MoviePlayer::OnEnabled()
{
    Drawable::OnEnabled();
    ApplyPause(state->pauseWanted);
}

void MoviePlayer::OnDisabled()
{
    Drawable::OnDisabled();
    ApplyPause(true);
}

void MoviePlayer::ApplyPause(bool paused)
{
    state->timer.SetPaused(paused);
    sound.Pause(paused);
}

void MoviePlayer::OnFrame()
{
    if (state->status == Status::Preparing)
        Load();
    else if (state->status == Status::Playing)
        Advance();
}

void MoviePlayer::Load()
{
    if (!state->decoder)
        state->decoder = TheoraDecoder::Open(file.View());
    state->status = state->decoder ? Status::Ready : Status::Error;
    if (!state->decoder)
        Log::Error("The movie {} is {}", fileName, file ? "damaged" : "missing");
    else if (state->playWhenReady)
        Play();
}

void MoviePlayer::Advance()
{
    const double elapsed = state->timer.Elapsed();
    // The frame is shown before the end is tested, so the last picture stays up. With 300 frames
    // at 30 per second, 10.2 seconds shows frame 299 and then sets `PlayEnd`.
    Show(state->decoder->FrameAt(elapsed));
    if (elapsed >= state->decoder->Seconds())
        state->status = Status::PlayEnd;
}

void MoviePlayer::Show(int frame)
{
    if (std::exchange(state->frame, frame) != frame)
        Invalidate();
}

void MoviePlayer::BuildGeometry(Geometry& geometry)
{
    if (state->frame < 0)
        return;
    const auto [width, height] = state->decoder->Size();
    if (!state->texture)
        state->texture = Texture::Create(width, height);
    // In place: a new picture each frame would leave the heap a trail of them until the next scene.
    if (std::exchange(state->frameInTexture, state->frame) != state->frame)
        state->texture->Update({0, 0, width, height}, state->decoder->Decode(state->frame).pixels);

    // The smaller ratio fits both sides. A 1280x720 picture in a 1000x1000 area scales by 0.78125
    // to 1000x562.5, centred.
    const Rect area = Owner()->LocalRect();
    const Vec2 picture(width, height);
    const Vec2 half = picture * std::min(area.width / picture.x, area.height / picture.y) / 2.0f;
    geometry.With(state->texture).AddQuad(Rect::FromCorners(area.Center() - half, area.Center() + half));
}

}
