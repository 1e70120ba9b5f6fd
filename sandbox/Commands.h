#pragma once

#include "sandbox/Server.h"

namespace Sandbox
{

/// Runs one of the server's controls from a line of text, and gives what to print. "help" lists them.
/// Throws `std::invalid_argument` for a line that makes no sense.
std::string RunCommand(Server& server, std::string_view line);

}
