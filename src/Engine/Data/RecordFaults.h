#pragma once

#include "Engine/Core/Namespaces.h"

namespace Engine
{

/// Counts, while it lives, the values that the record readers of this thread could not take: one of another kind than
/// its field, a null where the field is no optional or nested record, a number out of its field's range. An absent key
/// is no fault: the field keeps its start value. Scopes may nest; the innermost counts.
class RecordFaults
{
public:
    RecordFaults();
    ~RecordFaults();
    RecordFaults(const RecordFaults&) = delete;
    RecordFaults& operator=(const RecordFaults&) = delete;

    int Count() const { return count; }

    /// For the readers.
    static void Note();

private:
    RecordFaults* const outer;
    int count = 0;
};

}
