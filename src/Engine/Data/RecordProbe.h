#pragma once

#include "Engine/Core/Namespaces.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// Hears, while it lives, each field that the record readers of this thread look for, present or not, with the keys
/// that lead to it from the record read, so that a test can make values of any record's shape. Scopes may nest; the
/// innermost hears.
class RecordProbe
{
public:
    enum class Kind
    {
        Number,
        Text,
        Flag,
        Record,
        Other
    };

    struct Field
    {
        /// The keys from the record read, joined by "/".
        std::string place;
        Kind kind;
        /// A list of such values.
        bool isList;
        /// Once a list has been read, it is heard again with the entries that it holds.
        std::optional<std::size_t> entries;
    };

    using Listener = std::function<void(const Field&)>;

    explicit RecordProbe(Listener listener);
    ~RecordProbe();
    RecordProbe(const RecordProbe&) = delete;
    RecordProbe& operator=(const RecordProbe&) = delete;

    /// For the readers: a field is looked for, and read within the scope's life.
    class Scope
    {
    public:
        Scope(std::string_view key, Kind kind, bool isList);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        /// The list of the field has been read.
        void Read(std::size_t entries) const;

    private:
        RecordProbe* probe;
        Kind kind;
        bool isList;
    };

private:
    RecordProbe* const outer;
    Listener listener;
    std::vector<std::string> keys;
};

}
