#pragma once

#include "Vestra/Story/Driver/Images/CharacterRenderer.h"
#include "Vestra/Story/Driver/Images/FaceExpression.h"
#include "Vestra/Story/Driver/Libs/DeferredValue.h"

namespace Vestra::Story::Driver
{

/// Shows one expression, and blinks by blending between its frames.
class ExpressionAnimation
{
public:
    enum class Status
    {
        Wait,
        Transit
    };
    enum class EyeState
    {
        Open,
        Half,
        Close
    };

    static constexpr std::array BlinkAnimationList{EyeState::Open, EyeState::Close};

    /// The eyes stay open until `SetState` says otherwise.
    ExpressionAnimation(FaceExpression expression, Ref<CharacterRenderer> eyes, float swapSeconds);

    void SetState(EyeBlinkState state);
    /// Once a frame.
    void Update();

    void SetTransition(float seconds, bool usesImageBlend);
    void SetExpressionBlendRatio(float ratio);
    float GetNewBlendRatio() const { return blendRatio + Time::Delta() / swapSeconds; }
    bool AreEyesOpened() const { return durationIndex % 2 == 0; }
    const FaceExpression& Expression() const { return faceExpression; }

private:
    /// The eyes open, at the start of the blink list.
    void InitializeExpressionImage();
    void SetImageAlbedo();
    void WaitExpression();
    void TransitExpression();
    void StepIndex();
    void SetupExpressionImage(EyeState state);
    void StartTimer();
    /// A frame that the atlas lacks falls back to the open one.
    Rect FrameOf(EyeState state) const;
    Vec2 GetTextureOffset(Rect from, Rect to) const;

    FaceExpression faceExpression;
    Ref<CharacterRenderer> eyes;
    float swapSeconds;
    bool isUseImageBlend = true;
    Status status = Status::Wait;
    float blendRatio = 0;
    std::size_t durationIndex = 0;
    bool reverse = false;
    EyeBlinkState eyeBlinkState = EyeBlinkState::AlwaysOpened;
    DeferredValue<bool> stayExpression{true, false};
};

}
