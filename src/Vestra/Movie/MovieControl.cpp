/*
 * Ties a player to a movie name held in a reactive property. A change of name loads the file and,
 * if isPlayOnStart is set, plays it; the other controls pass straight to the player.
 */
#include "Vestra/Movie/MovieControl.h"

#include "Engine/Video/MoviePlayer.h"

namespace Vestra::Movie
{

void MovieControl::OnStart()
{
    // Before this subscription exists, setting a name only stores it.
    movieName.Subscribe(this, [this](const std::string& name) { SetFileName(name); });
}

void MovieControl::SetFileName(const std::string& filename)
{
    // This tests the stored name, not the argument, so a direct call does nothing while the
    // property is empty.
    if (!HasMovie())
        return;
    controller->SetResource("Movie/" + filename + ".usm");
    if (isPlayOnStart)
        PlayMovie();
}

void MovieControl::PlayMovie()
{
    if (HasMovie())
        controller->Play();
}

void MovieControl::StopMovie()
{
    if (HasMovie())
        controller->Stop();
}

void MovieControl::PauseMovie()
{
    if (HasMovie())
        controller->Pause(true);
}

void MovieControl::ResumeMovei()
{
    if (HasMovie())
        controller->Pause(false);
}

bool MovieControl::IsReady() const
{
    return HasMovie() && controller->GetStatus() == MoviePlayer::Status::Ready;
}

}
