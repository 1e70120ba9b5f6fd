/*
 * A component that shows a 64-bit number as sprites, fed through a reactive value.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Stream.h"
#include "Engine/Render/Sprite.h"

#include <array>

namespace Vestra::CommonUI
{

/// A number drawn with digit sprites.
class NumberDisplayView : public Component
{
public:
    // The order matters: half the numeric value is the horizontal anchor in `Draw`.
    enum class Alignment
    {
        Left,
        Center,
        Right
    };

    ReactiveProperty<std::int64_t> value;

    /// Receives the digit images.
    Ref<SceneObject> contents;
    Alignment alignment = Alignment::Left;
    std::array<SpritePtr, 10> digits;
    SpritePtr comma;
    // Read while drawing, so a change shows with the next draw.
    bool commaSeparation = false;

protected:
    void OnStart() override;

private:
    void Draw(std::int64_t number);
    const SpritePtr& SpriteOf(char character) const;
};

}
