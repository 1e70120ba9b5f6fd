#pragma once

#include "Engine/Core/Callback.h"

namespace Vestra::Story::Driver
{

class NovelContext;

/// The content of the settings dialog. It is the app's, since it knows the player's partner.
class IStorySettingModal
{
public:
    virtual ~IStorySettingModal() = default;

    /// Each callback runs once the dialog has closed.
    virtual void Init(Ref<NovelContext> context, Action returnCallback, Action textLogCallback) = 0;
};

}
