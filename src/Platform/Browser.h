#pragma once

#include "Engine/Core/Namespaces.h"

#include <string>

namespace Platform
{

/// The system browser.
class IBrowser
{
public:
    virtual ~IBrowser() = default;

    /// Addresses come from servers and pages, so anything but http and https is refused with a warning.
    bool OpenURL(const std::string& url);

protected:
    virtual void OpenWebAddress(const std::string& url) = 0;
};

}
