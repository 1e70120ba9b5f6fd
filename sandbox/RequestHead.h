#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Sandbox
{

constexpr int BadRequest = 400;
constexpr int ExpectationFailed = 417;

/// What a request's head says of the body after it, as far as gathering the request needs.
struct RequestFraming
{
    /// 0 where the head names none, or names one that only the handler refuses, as a chunked one; the most that a
    /// size holds for a length beyond it.
    std::size_t bodyBytes = 0;
    /// Whether the client waits to be asked for its body.
    bool waitsToContinue = false;
    /// A head that is answered unread: 400 for a length that is not one run of digits or is given twice, which the
    /// client and the library might read apart, and 417 for an expectation other than to continue.
    std::optional<int> refusal;
};

/// Of a whole head, its request line and headers up to the empty line.
RequestFraming FramingOf(std::string_view head);

/// Takes the Expect headers out of the head that makes up the first `headBytes` of `bytes`, since the gatherer answers
/// them and the library would answer again; gives how many bytes went.
std::size_t EraseExpectations(std::string& bytes, std::size_t headBytes);

}
