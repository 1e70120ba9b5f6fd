/*
 * Plays a blink by blending one atlas frame into another through the eyes' material. Once SetState
 * has chosen Blink, Update alternates between waiting on stayExpression and raising blendRatio to
 * 1; then the index steps, the frame just reached becomes the base picture and a new wait starts.
 * In the other states Update does nothing, so the picture that SetState chose stays.
 */
#include "Vestra/Story/Driver/Images/ExpressionAnimation.h"

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Random.h"

namespace Vestra::Story::Driver
{

namespace
{

struct SecondsRange
{
    float min, max;
};

/// How long the eyes rest in each state of the blink list.
constexpr SecondsRange EyeBlinkDurations[] = {{2.5f, 5}, {0.01f, 0.01f}, {0.01f, 0.01f}};

}

ExpressionAnimation::ExpressionAnimation(FaceExpression expression, Ref<CharacterRenderer> eyes, float swapSeconds)
    : faceExpression(std::move(expression)), eyes(std::move(eyes)), swapSeconds(swapSeconds)
{
    InitializeExpressionImage();
}

void ExpressionAnimation::InitializeExpressionImage()
{
    durationIndex = 0;
    reverse = false;
    eyes->GetMaterial()->SetInt("_BlendFlag", 1);
    SetupExpressionImage(EyeState::Open);
}

void ExpressionAnimation::SetState(EyeBlinkState state)
{
    eyeBlinkState = state;
    switch (state)
    {
    case EyeBlinkState::AlwaysOpened: return SetupExpressionImage(EyeState::Open);
    case EyeBlinkState::AlwaysClosed: return SetupExpressionImage(EyeState::Close);
    case EyeBlinkState::AlwaysHalfed: return SetupExpressionImage(EyeState::Half);
    default: SetupExpressionImage(EyeState::Open); StartTimer();
    }
}

void ExpressionAnimation::Update()
{
    if (eyeBlinkState != EyeBlinkState::Blink)
        return;
    const SelfPacedScope blink;
    if (status == Status::Wait)
        WaitExpression();
    else
        TransitExpression();
    // Shut, the eyes open again a frame or two later; open, they wait seconds, and a blink may start in whichever frame
    // runs.
    if (!AreEyesOpened())
        SelfPacedScope::AskForNextFrame();
}

void ExpressionAnimation::SetTransition(float seconds, bool usesImageBlend)
{
    swapSeconds = seconds;
    isUseImageBlend = usesImageBlend;
}

void ExpressionAnimation::SetExpressionBlendRatio(float ratio)
{
    // The ratio advances even with blending off, since it also times the swap; the picture then
    // jumps to the next frame at the end.
    blendRatio = Clamp01(ratio);
    if (isUseImageBlend)
        SetImageAlbedo();
}

void ExpressionAnimation::SetImageAlbedo()
{
    eyes->GetMaterial()->SetFloat("_BlendRatio", blendRatio);
}

void ExpressionAnimation::WaitExpression()
{
    stayExpression.Update();
    if (!stayExpression.Value())
        status = Status::Transit;
}

void ExpressionAnimation::TransitExpression()
{
    const float ratio = GetNewBlendRatio();
    SetExpressionBlendRatio(ratio);
    if (ratio < 1)
        return;
    status = Status::Wait;
    StepIndex();
    SetupExpressionImage(BlinkAnimationList[durationIndex]);
    StartTimer();
}

void ExpressionAnimation::StepIndex()
{
    // Two states give the indices 0, 1, 0, 1: reverse flips at either end, which keeps the index
    // inside the list.
    durationIndex = reverse ? durationIndex - 1 : durationIndex + 1;
    if (durationIndex == 0 || durationIndex == BlinkAnimationList.size() - 1)
        reverse = !reverse;
}

void ExpressionAnimation::SetupExpressionImage(EyeState state)
{
    const Rect frame = FrameOf(state);
    const Rect next = FrameOf(state == EyeState::Close ? EyeState::Open : EyeState::Close);
    // The ratio must fall to 0 with the change of base frame, or the blend would show the frame
    // after it at full strength. The material is written directly below because
    // SetExpressionBlendRatio skips it when blending is off.
    blendRatio = 0;
    eyes->SetUvRect(frame);
    eyes->GetMaterial()->SetVector("_BlendUVOffset", Vec4(GetTextureOffset(frame, next), 0, 0));
    eyes->GetMaterial()->SetFloat("_BlendRatio", 0);
}

void ExpressionAnimation::StartTimer()
{
    // At index 0, a random value of 0.5 gives 3.75 seconds; at index 1 the wait is 0.01 seconds
    // whatever the value.
    const auto [min, max] = EyeBlinkDurations[durationIndex];
    stayExpression.Clear();
    stayExpression.Start(Lerp(min, max, Random::Value()));
}

Rect ExpressionAnimation::FrameOf(EyeState state) const
{
    const Rect frame = state == EyeState::Close ? faceExpression.closedUv : faceExpression.halhUv;
    return state == EyeState::Open || frame.IsEmpty() ? faceExpression.openedUv : frame;
}

Vec2 ExpressionAnimation::GetTextureOffset(Rect from, Rect to) const
{
    // The rectangles count y downwards and texture coordinates upwards, so y is subtracted the
    // other way round: going from y 100 to 300 in a texture 1000 high gives -0.2.
    return eyes->baseTexture ? Vec2(to.x - from.x, from.y - to.y) / eyes->baseTexture->Size() : Vec2(0);
}

}
