#pragma once

#include <cstddef>
#include <string_view>

namespace Sandbox
{

/// Whether parsing the text would build at most this many values, counting an object's keys as values too. It builds
/// none of them, so that a body can be refused before a tree of many small values takes far more memory than its
/// text: a text that does not parse is left for the parser to refuse.
bool BuildsAtMost(std::string_view json, std::size_t values);

}
