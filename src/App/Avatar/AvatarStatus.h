#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"

#include <optional>

namespace App::Avatar
{

/// One named layer slot of an avatar view: at most one sprite part, and any number of animated parts as children.
class AvatarStatus : public Component
{
public:
    std::optional<std::string> DefaultItemCode;
    std::int64_t DefaultUserItemId = 0;
    std::optional<std::string> EquipItemCode;
    std::int64_t EquipUserItemId = 0;

    const std::string& SpritePath() const { return spritePath; }
    const Ref<SceneObject>& Trans() const { return trans; }
    const Ref<SpriteRenderer>& AvatarImage() const { return avatarImage; }
    Vec3 DefaultPosition() const { return defaultPosition; }

    /// Empties the slot; with `setAsDefault` it forgets its default item too. Its children go at the end of the frame.
    void ClearAvatarItem(bool setAsDefault);

    /// Matched against atlas part names and animated child names.
    std::string spritePath;
    Ref<SceneObject> trans;
    Ref<SpriteRenderer> avatarImage;
    Vec3 defaultPosition{0};

private:
    void OnCreated() override;
};

}
