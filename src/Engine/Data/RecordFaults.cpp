/*
 * Keeps a per-thread stack of counting scopes, which must end in reverse order of their creation.
 */
#include "Engine/Data/RecordFaults.h"

namespace Engine
{

namespace
{

thread_local RecordFaults* current = nullptr;

}

RecordFaults::RecordFaults() : outer(current)
{
    current = this;
}

RecordFaults::~RecordFaults()
{
    current = outer;
}

void RecordFaults::Note()
{
    if (current)
        ++current->count;
}

}
