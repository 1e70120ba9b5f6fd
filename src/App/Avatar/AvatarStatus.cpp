/*
 * Completes a layer slot's references when it is created, keeping those already set, and empties
 * the slot on request.
 */
#include "App/Avatar/AvatarStatus.h"

namespace App::Avatar
{

void AvatarStatus::OnCreated()
{
    if (!avatarImage)
        avatarImage = Owner()->GetComponent<SpriteRenderer>();
    if (!trans)
        trans = Owner();
    // Taken once at creation, so moving the slot later does not change it.
    defaultPosition = Owner()->LocalPosition();
}

void AvatarStatus::ClearAvatarItem(bool setAsDefault)
{
    EquipItemCode.reset();
    EquipUserItemId = 0;
    if (avatarImage)
        avatarImage->SetSprite(nullptr);
    if (setAsDefault)
    {
        DefaultItemCode.reset();
        DefaultUserItemId = 0;
    }
    for (const Ref<SceneObject>& child : trans->Children())
        Destroy(child);
}

}
