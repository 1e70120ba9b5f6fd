#pragma once

#include "Engine/Core/Callback.h"

namespace App::Navigation::Title
{

/// Fades out and starts the title afresh, outside the history.
void Return();

struct OpeningMovieParam
{
    Action cb;
    Action endCallback;
};

/// The movie lies over the screen that opened it; `endCallback` takes it away again.
void OpeningMovie(Action endCallback, Action cb = {});

}
