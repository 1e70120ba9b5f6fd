#pragma once

#include <string>

namespace Vestra::HTTPCommunication::CustomUserAgent
{

/// For web views and the game start; API requests do not send it.
std::string MakeUserAgentString();

}
