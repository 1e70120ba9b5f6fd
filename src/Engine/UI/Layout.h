#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/LayoutTypes.h"

/// Sizes and places objects by their layout components: all widths first, then all heights. Only trees in which
/// something changed are laid out again, before the frame is drawn and before the start hooks of new objects.
namespace Engine::Layout
{

/// What the object holds has changed, and perhaps the room that it wants.
void MarkDirty(const SceneObject& object);
/// Its size, or the rules for it, changed.
void MarkResized(const SceneObject& object);
/// For `OnRectChanged`: `MarkResized`, unless the layout itself made the change.
void NoteRectChange(const SceneObject& object);

/// Lays out now everything that is waiting.
void Flush();
/// Lays out now the object, all below it and the groups around it, even when it is hidden or dormant.
void Rebuild(Ref<SceneObject> object);

/// The room that the object wants; nothing when any will do.
std::optional<Extent> Measure(const SceneObject& object, Axis axis);
float PreferredWidth(const SceneObject& object);
/// At its present width.
float PreferredHeight(const SceneObject& object);

// For layout components.

bool IsStretched(const SceneObject& object, Axis axis);
/// Whether a row, column or grid decides its size and position.
bool IsPlacedByParent(const SceneObject& object);
/// Unlike a size that other code sets, this one may be changed again by the next layout.
void AssignSize(SceneObject& object, Axis axis, float size);
/// Differs for each pass over a tree, and is 0 between passes: a key for caching measurements.
std::uint64_t CurrentPass();

}
