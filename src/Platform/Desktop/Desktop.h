#pragma once

#include "Platform/Device.h"

namespace Platform::Desktop
{

struct Options
{
    PackageInfo package{.packageName = "example.app", .versionName = "1.0.0", .versionCode = 1};
    std::string launchLink;
    /// Off, addresses are only recorded.
    bool opensSystemBrowser = false;
};

/// Binds every stand-in as its interface and as its own class, which is how tests script it.
void Install(const Options& options = {});

}
