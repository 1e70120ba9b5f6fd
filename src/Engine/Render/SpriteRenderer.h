#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace Engine
{

/// Shows a sprite at its own size, with its pivot on the object's origin.
class SpriteRenderer : public WorldDrawable
{
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);

    bool Contains(Vec2 localPoint) const override { return Area().Contains(localPoint); }

protected:
    void BuildGeometry(Geometry& geometry) override;

private:
    Rect Area() const;

    SpritePtr sprite;
};

}
