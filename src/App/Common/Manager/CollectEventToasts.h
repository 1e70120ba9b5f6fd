#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Texture.h"

#include <functional>

#include <optional>
#include <string>

// How the collect event's manager and its toasts, which lie above it, reach each other through the container.
namespace App::Common::Manager
{

/// Bound by the launcher of the resident scene.
class ICollectEventLauncher
{
public:
    virtual ~ICollectEventLauncher() = default;

    /// Queues a toast for each item gain of that type. `icon` pictures `iconItemCd`; an answer for another event's item
    /// pictures that item. `endCallback` runs after a failed request too.
    virtual Routine Launch(std::string type = "get", TexturePtr icon = {}, std::string iconItemCd = {},
                           Action endCallback = {}) = 0;
    virtual std::optional<std::string> GetLastAcquisitionText(const std::string& type) const = 0;
};

/// Bound by the collect event's manager.
class ICollectEventPage
{
public:
    virtual ~ICollectEventPage() = default;

    /// The event whose page a toast leads to; none while no event runs, or an election does.
    virtual std::optional<std::string> LinkedEventCd() const = 0;
    /// An item's thumbnail, or none when the item or its picture is unknown.
    virtual Routine LoadItemIcon(std::string itemCd, std::function<void(TexturePtr)> loaded) = 0;
};

}
