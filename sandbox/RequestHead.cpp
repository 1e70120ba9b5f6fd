#include "sandbox/RequestHead.h"

#include "Engine/Data/Strings.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Sandbox
{
namespace
{

using Engine::Strings::EqualsIgnoringAsciiCase;

bool IsNamed(std::string_view line, std::string_view name)
{
    return line.size() > name.size() && line[name.size()] == ':' &&
           EqualsIgnoringAsciiCase(line.substr(0, name.size()), name);
}

/// Without the spaces and tabs around it, or the line's end: HTTP's blanks alone. `Strings::Trim` drops the Unicode
/// spaces too, and would take a length beside an ideographic space for one run of digits.
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

std::string_view ValueOf(std::string_view line)
{
    return Trimmed(line.substr(line.find(':') + 1));
}

/// Each header line of a head, its line end included, after the request line.
template <class Visit>
void ForEachHeader(std::string_view head, Visit visit)
{
    for (std::size_t start = head.find('\n') + 1, end = 0;
         start > 0 && (end = head.find('\n', start)) != std::string_view::npos; start = end + 1)
        visit(head.substr(start, end + 1 - start));
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// The expectations of the list that an Expect header holds, where empty members count for nothing.
struct Expectations
{
    bool toContinue = false;
    bool other = false;

    void Add(std::string_view list)
    {
        for (std::size_t start = 0; start <= list.size();)
        {
            const std::size_t comma = std::min(list.find(',', start), list.size());
            const std::string_view member = Trimmed(list.substr(start, comma - start));
            if (EqualsIgnoringAsciiCase(member, "100-continue"))
                toContinue = true;
            else if (!member.empty())
                other = true;
            start = comma + 1;
        }
    }
};

}

RequestFraming FramingOf(std::string_view head)
{
    int lengths = 0;
    std::string_view length;
    bool isChunked = false;
    Expectations expectations;
    ForEachHeader(head, [&](std::string_view line) {
        if (IsNamed(line, "content-length"))
        {
            ++lengths;
            length = ValueOf(line);
        }
        else if (IsNamed(line, "transfer-encoding"))
            isChunked = true;
        else if (IsNamed(line, "expect"))
            expectations.Add(ValueOf(line));
    });

    RequestFraming framing{.waitsToContinue = expectations.toContinue && !expectations.other};
    // A chunked body is the handler's to refuse, whatever length is given beside it.
    if (!isChunked && (lengths > 1 || (lengths == 1 && !IsDigits(length))))
        framing.refusal = BadRequest;
    else if (expectations.other)
        framing.refusal = ExpectationFailed;
    else if (!isChunked && lengths == 1 &&
             std::from_chars(length.data(), length.data() + length.size(), framing.bodyBytes).ec != std::errc())
        framing.bodyBytes = std::numeric_limits<std::size_t>::max();
    return framing;
}

std::size_t EraseExpectations(std::string& bytes, std::size_t headBytes)
{
    std::size_t erased = 0;
    for (std::size_t start = bytes.find('\n') + 1, end = 0;
         start > 0 && (end = bytes.find('\n', start)) < headBytes - erased;)
    {
        const std::size_t length = end + 1 - start;
        if (IsNamed(std::string_view(bytes).substr(start, length), "expect"))
        {
            bytes.erase(start, length);
            erased += length;
        }
        else
            start = end + 1;
    }
    return erased;
}

}
