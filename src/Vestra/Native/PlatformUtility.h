#pragma once

#include <string>

namespace Vestra::Native::PlatformUtility
{

/// This game's code on the services that it shares with other titles.
inline constexpr char ContentCode[] = "qeb";

/// The platform as servers and web pages know it.
inline std::string GetPlatformName()
{
    return "gl";
}

}
