#pragma once

#include "sandbox/Server.h"

#include <functional>
#include <span>

namespace Sandbox
{

/// The seconds of the server's clock between two bytes of a trickled answer: four of them outlast a client's patience.
constexpr Time TrickleSeconds = 15;

/// Whether the fault answers with valid JSON of the wrong shape.
bool IsShapeFault(Fault fault);

/// The answer as such a fault leaves it. A batch keeps its header and the actions of its results, so that the client
/// reads on into their data; another document keeps only its top level. An answer that is no JSON becomes an empty
/// list.
std::string Reshaped(std::string_view answer, Fault fault);

/// An answer's bytes as a fault leaves them, made a piece at a time as they are sent, so that a huge or damaged file
/// is never whole in memory.
class SpoiledAnswer
{
public:
    /// Reads the answer's own bytes from an offset; false when they cannot be read.
    using Reader = std::function<bool(std::size_t offset, std::span<char> bytes)>;

    /// `text` is the answer when it is held in memory, which a huge answer fills from within.
    SpoiledAnswer(std::size_t size, Reader read, std::optional<Fault> fault, std::string_view text = {});

    /// As its length says.
    std::size_t Size() const { return kept + lead.size() + filler + ending.size(); }
    /// Where the connection breaks off.
    std::size_t End() const { return fault == Fault::Truncate ? Size() / 2 : Size(); }

    bool Read(std::size_t offset, std::span<char> bytes) const;

private:
    char AfterKept(std::size_t offset) const;
    void Mangle(std::size_t offset, std::span<char> bytes) const;

    Reader read;
    std::optional<Fault> fault;
    /// The answer's own bytes that are sent, then `lead`, `filler` bytes that repeat `unit`, and `ending`.
    std::size_t kept;
    std::string lead;
    std::string unit = std::string(1, '\0');
    std::size_t filler = 0;
    std::string ending;
};

}
