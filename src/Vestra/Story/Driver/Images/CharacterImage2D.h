#pragma once

#include "Vestra/Story/Driver/Images/AbstractImageColor.h"
#include "Vestra/Story/Driver/Images/ExpressionAnimation.h"
#include "Vestra/Story/Driver/Images/INovelImage.h"

namespace Vestra::Story::Driver
{

enum class CharacterSize
{
    None,
    S,
    M,
    L,
    Sp
};
enum class CharacterDistance
{
    None,
    Medium,
    Long,
    Short,
    Diff1
};

struct CharacterTextures
{
    TexturePtr body, face;
    /// Layers behind and before the body, which few characters have.
    TexturePtr back, front;
};

class ICharacterImage
{
public:
    virtual ~ICharacterImage() = default;

    /// An unknown name changes nothing.
    virtual void SetExpression(std::string_view name) = 0;
    virtual void SetEyeBlinkState(EyeBlinkState state) = 0;
    /// Changes the expression once, when that many letters of the line are shown.
    virtual void SetNumLettersInterruptActionParameter(int letters, std::string name, EyeBlinkState state) = 0;
};

/// A standing character: a body, a face cut from an atlas, and perhaps a layer behind and one in front.
class CharacterImage2D : public Component, public INovelImage, public ICharacterImage
{
public:
    static constexpr std::string_view CharacterSizeCdNone = "", CharacterSizeCdS = "s", CharacterSizeCdM = "m",
                                      CharacterSizeCdL = "l", CharacterSizeCdSp = "sp";
    static constexpr float BodyBackOffsetYRate = 0.5f, BodyFrontOffsetYRate = 0.5f;

    static CharacterSize GetCharacterSize(std::string_view sizeCd);
    /// A distance outside `CharacterDistance` counts as `None`.
    static float GetCharacterDistanceScale(int distance, CharacterSize size);
    static Vec2 GetCharacterPosition(int distance, CharacterSize size);

    /// A missing texture, or a missing list, keeps the one from before.
    void Init(const CharacterTextures& textures, std::optional<std::vector<FaceExpression>> faceExpressions,
              std::string_view sizeCd, int distance);
    /// `SetUpRect` must follow.
    void SetCharacterDistance(int distance);
    void SetUpRect();
    /// Where the distance puts the root.
    Vec2 DistanceOffset() const { return distanceOffset; }

    void SetExpression(std::string_view name) override;
    void SetEyeBlinkState(EyeBlinkState state) override;
    void SetNumLettersInterruptActionParameter(int letters, std::string name, EyeBlinkState state) override;
    /// Empty before the first expression is set.
    std::string ExpressionName() const { return expressionAnimation ? expressionAnimation->Expression().name : ""; }

    std::string Name() const override { return Owner()->Name(); }
    Rect GetRect() const override { return rect; }
    void SetLayer(int renderLayer) override { Owner()->SetLayer(renderLayer); }
    /// The body moves; the root stays where the distance put it.
    Vec3 GetPosition() const override { return body->Owner()->LocalPosition(); }
    void SetPosition(Vec3 position) override { body->Owner()->SetLocalPosition(position); }
    Vec3 GetScale() const override { return Owner()->LocalScale(); }
    void SetScale(Vec3 value) override { Owner()->SetLocalScale(value * originalScale); }
    Vec3 GetRotation() const override { return EulerAnglesOf(*Owner()); }
    void SetRotation(Vec3 degrees) override { Owner()->SetLocalRotation(degrees); }
    void SetUvScrollVelocity(Vec2) override {}
    void SetParent(Ref<SceneObject> parent) override { Owner()->SetParent(std::move(parent)); }
    void SetColorProperty(const ColorProperty& property) override;
    void Show() override { SetActive(true); }
    void Hide() override { SetActive(false); }
    void Clear() override;
    void EnableColorConversion(bool isEnabled) override { enableColorConversion = isEnabled; }
    void LettersProgressionAction(int letters) override;

    void SetSortingOrder(int order);
    void SetTextureOffset(Vec2 offset);

    /// The face is drawn in three bands of rows: its own above the eyes, the eyes, which its frames change, and the
    /// lower face, so that a blink draws the eyes alone. The bands above and below show the open frame.
    Ref<CharacterRenderer> body, face, eyes, lowerFace, bodyBack, bodyFront;
    std::vector<FaceExpression> expressions;
    float expressionTransitionSeconds = 0.05f;
    bool isUseImageBlend = true;

protected:
    void OnFrame() override;

private:
    struct PendingChange
    {
        int numLetters;
        std::string expressionName;
        EyeBlinkState eyeBlinkState;
    };

    std::vector<Ref<CharacterRenderer>> Parts() const;
    void SetMaterial(const CharacterTextures& textures);
    void SetUpAnimator();
    void SetUpBodyRect();
    void SetUpFaceRect();
    /// The one that the face shows, or else the first. There must be one.
    const FaceExpression& ShownExpression() const;
    /// Splits the face into its bands.
    void SetUpEyes(const FaceExpression& expression);
    void CoverBodyWithFace();

    std::optional<ExpressionAnimation> expressionAnimation;
    std::optional<CharacterImageAttribute> attribute;
    std::optional<PendingChange> progress;
    EyeBlinkState eyeBlinkState = EyeBlinkState::Blink;
    CharacterSize characterSize = CharacterSize::None;
    bool enableColorConversion = true;
    float scale = 1;
    Vec2 distanceOffset{0};
    Vec3 originalScale{1};
    Rect rect;
};

}
