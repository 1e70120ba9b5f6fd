/*
 * Hands out an object's trigger component, adding it when there is none, after calling TakePointer
 * on the object.
 */
#include "Engine/UI/PointerTriggers.h"

#include "Engine/UI/Graphic.h"

namespace Engine
{

PointerTrigger& PointerTrigger::Of(Ref<SceneObject> object)
{
    TakePointer(*object);
    return *object->GetOrAddComponent<PointerTrigger>();
}

DragTrigger& DragTrigger::Of(Ref<SceneObject> object)
{
    TakePointer(*object);
    return *object->GetOrAddComponent<DragTrigger>();
}

}
