#pragma once

#include "Engine/Core/Callback.h"

namespace App::Navigation::Title
{

/// Fades out and starts the title afresh, outside the history. Nothing happens while a copy of the title is starting:
/// loaded again then, it would wait for good.
void Return();

/// For a way back to the title that fades out by itself: false while the title is starting.
bool MayReturn();
/// Adds the title once the screen is covered, unless it is starting or another return added it in this frame.
void Load();
/// The title has taken over the screen, and what was left of the screens before it is gone: a return from now on
/// starts it afresh.
void Arrived();
/// A way back to the title has begun: until the title has arrived, the screens that it leaves take no input, since
/// what one of them started meanwhile would hand back to a screen that is gone.
void Depart();
bool IsDeparting();

struct OpeningMovieParam
{
    Action cb;
    Action endCallback;
};

/// The movie lies over the screen that opened it; `endCallback` takes it away again.
void OpeningMovie(Action endCallback, Action cb = {});

}
