#pragma once

/// The arithmetic of the strips of pages that wrap round without end.
namespace App::CommonUI
{

namespace StripRules
{

/// Into the list, however far outside it: a drag may pass either end more than once.
int WrapIndex(int index, int count);
/// How far a cell at `cellX` on a strip at `stripX` jumps, so that the strip never runs out of cells either way.
float WrapShift(float cellX, float stripX, float cellWidth, int count);
/// The pages that a detail drag turns, for a strip that ended `distance` away from rest (a drag short of the
/// threshold turns none).
int DragPages(float distance, float cellWidth, float threshold);

}

}
