#pragma once

#include "Engine/Core/Callback.h"

namespace App::Gacha
{

/// The base of the gacha's helpers that are made for one tap and let go of straight after.
class GachaDisposeClass
{
public:
    GachaDisposeClass() = default;
    GachaDisposeClass(const GachaDisposeClass&) = delete;
    GachaDisposeClass& operator=(const GachaDisposeClass&) = delete;
    virtual ~GachaDisposeClass() { Dispose(false, {}); }

    void Dispose() { Dispose(true, {}); }
    /// Runs `callback` the first time only.
    void Dispose(bool isDisposing, const Action& callback)
    {
        if (disposed)
            return;
        disposed = true;
        if (callback)
            callback();
        (void)isDisposing;
    }

private:
    bool disposed = false;
};

}
