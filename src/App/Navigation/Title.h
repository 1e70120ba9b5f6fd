#pragma once

#include "Engine/Core/Callback.h"

namespace App::Navigation::Title
{

/// Fades out and starts the title afresh, outside the history. While a return is under way, another joins it: the
/// title loaded again as it starts would wait for good.
void Return();

/// For a return that fades out by itself: false when one is under way already, and this one must do nothing.
bool BeginReturn();

/// The title has taken over the screen, and what was left of the screens before it is gone: a return from now on
/// starts it afresh.
void Arrived();

struct OpeningMovieParam
{
    Action cb;
    Action endCallback;
};

/// The movie lies over the screen that opened it; `endCallback` takes it away again.
void OpeningMovie(Action endCallback, Action cb = {});

}
