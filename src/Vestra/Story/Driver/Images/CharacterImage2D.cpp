/*
 * Builds and runs a standing character from a body, three bands of one face and two optional
 * layers. Init sets the textures, finds the rows that each expression's eye frames change, then
 * applies the distance and lays out the parts, which needs both the scale and those rows.
 * Afterwards SetExpression cuts the bands anew and starts an animation on the eyes, OnFrame
 * advances it while the state is Blink, and LettersProgressionAction carries out a change that
 * waits for a letter count.
 */
#include "Vestra/Story/Driver/Images/CharacterImage2D.h"

#include "Engine/Animation/Animator.h"

#include <cmath>

namespace Vestra::Story::Driver
{

namespace
{

/// A row for each distance, a column for each size.
using DistanceTable = float[5][5];

constexpr DistanceTable DistanceScaleTable = {
    {0.77f, 0.77f, 0.77f, 0.77f, 0.77f}, // None
    {0.77f, 0.95f, 0.95f, 0.95f, 0.77f}, // Medium
    {0.539f, 0.6f, 0.6f, 0.6f, 0.539f},  // Long
    {1.463f, 2, 2, 2, 1.11704f},         // Short
    {1, 1, 1, 1, 1},                     // Diff1
};

constexpr DistanceTable DistanceSizeTableY = {
    {0, 0, 0, 0, 0},               // None
    {-100, -330, -344, -346, -20}, // Medium
    {-154, -154, -154, -154, -30}, // Long
    {0, -1100, -1230, -1390, -80}, // Short
    {-100, -350, -350, -350, -20}, // Diff1
};

float LookUp(const DistanceTable& table, int distance, CharacterSize size)
{
    // Keeps the row index inside the table: a distance of 7 or -1 reads the None row, so size M
    // gets a scale of 0.77.
    const bool isKnown = distance >= 0 && distance <= static_cast<int>(CharacterDistance::Diff1);
    return table[isKnown ? distance : 0][static_cast<int>(size)];
}

void ShowWholeTexture(CharacterRenderer& part)
{
    part.SetUvRect(Rect::FromCorners({0, 0}, part.baseTexture->Size()));
}

Vec4 AsVector(Rect rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

/// A face's frames differ by a step in a texel here and there, far from the eyes; the face's bands above and below
/// them show the open frame's texels there, which no eye tells apart.
constexpr int UnseenSteps = 1;

PixelRect TexelsOf(Rect frame)
{
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(frame.x), whole(frame.y), whole(frame.width), whole(frame.height)};
}

// Gives nullopt when a comparison has no answer, an empty band when no frame changes anything, and
// otherwise the rows that cover all changes. A change at y 40 with height 10 gives 39 to 51.
std::optional<CharacterRenderer::Rows> EyeRowsOf(const FaceExpression& expression, Texture& picture)
{
    PixelRect changed;
    for (const Rect frame : {expression.closedUv, expression.halhUv})
    {
        if (frame.IsEmpty())
            continue;
        const std::optional<PixelRect> found =
            picture.DifferenceBetween(TexelsOf(expression.openedUv), TexelsOf(frame), UnseenSteps);
        if (!found)
            return std::nullopt;
        changed = changed.Union(*found);
    }
    if (changed.IsEmpty())
        return CharacterRenderer::Rows{};
    // A pixel's filter reads the texel rows on either side of where it falls.
    return CharacterRenderer::Rows{static_cast<float>(changed.y - 1),
                                   static_cast<float>(changed.y + changed.height + 1)};
}

}

CharacterSize CharacterImage2D::GetCharacterSize(std::string_view sizeCd)
{
    constexpr std::array Codes{CharacterSizeCdNone, CharacterSizeCdS, CharacterSizeCdM, CharacterSizeCdL,
                               CharacterSizeCdSp};
    const auto found = std::ranges::find(Codes, sizeCd);
    // The position in Codes becomes the enum value, so both must keep the same order: "m" is at 2,
    // which is M.
    return found == Codes.end() ? CharacterSize::None : static_cast<CharacterSize>(found - Codes.begin());
}

float CharacterImage2D::GetCharacterDistanceScale(int distance, CharacterSize size)
{
    return LookUp(DistanceScaleTable, distance, size);
}

Vec2 CharacterImage2D::GetCharacterPosition(int distance, CharacterSize size)
{
    return {0, LookUp(DistanceSizeTableY, distance, size)};
}

void CharacterImage2D::Init(const CharacterTextures& textures,
                            std::optional<std::vector<FaceExpression>> faceExpressions, std::string_view sizeCd,
                            int distance)
{
    // A list that is given but empty replaces the old one; only nullopt keeps it.
    if (faceExpressions)
        expressions = std::move(*faceExpressions);
    SetMaterial(textures);
    // Before the face is first drawn, while its picture holds its texels here.
    for (FaceExpression& expression : expressions)
        expression.eyeRows = face->baseTexture ? EyeRowsOf(expression, *face->baseTexture) : std::nullopt;
    // Has to precede the distance, which looks up scale and offset by this size.
    characterSize = GetCharacterSize(sizeCd);
    SetCharacterDistance(distance);
    SetUpRect();
    SetUpAnimator();
    progress.reset();
}

std::vector<Ref<CharacterRenderer>> CharacterImage2D::Parts() const
{
    // Null parts are left out, so after Clear the list is empty and loops over it do nothing.
    std::vector parts{body, face, eyes, lowerFace, bodyBack, bodyFront};
    std::erase(parts, nullptr);
    return parts;
}

void CharacterImage2D::SetMaterial(const CharacterTextures& textures)
{
    body->InitializeShader(textures.body);
    face->InitializeShader(textures.face);
    eyes->InitializeShader(textures.face);
    lowerFace->InitializeShader(textures.face);
    bodyBack->InitializeShader(textures.back);
    bodyFront->InitializeShader(textures.front);
    bodyBack->SetActive(textures.back != nullptr);
    bodyFront->SetActive(textures.front != nullptr);
    attribute.emplace(body->GetMaterial(),
                      std::vector{face->GetMaterial(), eyes->GetMaterial(), lowerFace->GetMaterial()},
                      bodyBack->GetMaterial(), bodyFront->GetMaterial());
}

void CharacterImage2D::SetUpAnimator()
{
    if (const Ref<Animator> animator = Owner()->GetComponent<Animator>())
        animator->SetEnabled(false);
}

void CharacterImage2D::SetCharacterDistance(int distance)
{
    scale = GetCharacterDistanceScale(distance, characterSize);
    // The parts take the new factor here, but their object sizes and the face's place follow only
    // when SetUpRect runs.
    for (const Ref<CharacterRenderer>& part : Parts())
        part->scale = scale;
    distanceOffset = GetCharacterPosition(distance, characterSize);
    Owner()->SetAnchoredPosition(distanceOffset);
}

void CharacterImage2D::SetUpRect()
{
    if (!body->baseTexture)
        return;
    SetUpBodyRect();
    SetUpFaceRect();
    SetTextureOffset({0, 0});
}

void CharacterImage2D::SetUpBodyRect()
{
    ShowWholeTexture(*body);
    const Vec2 size = body->GetSizeOfImageOnScreen();
    for (const auto& [part, rate] : {std::pair(bodyBack, BodyBackOffsetYRate), {bodyFront, BodyFrontOffsetYRate}})
    {
        if (!part->baseTexture)
            continue;
        ShowWholeTexture(*part);
        part->Owner()->SetLocalY(size.y * rate);
    }
    rect = {size.x * Owner()->Pivot().x - size.x / 2, -size.y / 2, size.x, size.y};
}

void CharacterImage2D::SetUpFaceRect()
{
    if (expressions.empty())
        return;
    const Rect opened = expressions.front().openedUv, original = expressions.front().originalRect;
    // Has to come before CoverBodyWithFace, which reads the size and UVs that this gives the face.
    SetUpEyes(ShownExpression());
    // The offset of the face's centre from the middle of the original area, with y turned from
    // downward to upward. An original x of 10 and width of 100 with an opened width of 40 give 10
    // + 20 - 50, so -20 at scale 1.
    face->Owner()->SetLocalX((original.x + opened.width / 2 - original.width / 2) * scale);
    face->Owner()->SetLocalY((original.height / 2 - (original.y + opened.height / 2)) * scale);
    CoverBodyWithFace();
}

const FaceExpression& CharacterImage2D::ShownExpression() const
{
    const auto shown = std::ranges::find(expressions, ExpressionName(), &FaceExpression::name);
    return shown == expressions.end() ? expressions.front() : *shown;
}

void CharacterImage2D::SetUpEyes(const FaceExpression& expression)
{
    // Where the picture cannot tell, the eyes are all of the face.
    const float height = expression.openedUv.height;
    // Rows of 39 to 51 in a face 100 high split it into 0 to 39, 39 to 51 and 51 to 100. Without
    // known rows the eyes take 0 to 100 and the other two bands come out empty.
    const CharacterRenderer::Rows rows = expression.eyeRows.value_or(CharacterRenderer::Rows{0, height});
    face->DrawRows({0, rows.top});
    eyes->DrawRows(rows);
    lowerFace->DrawRows({rows.bottom, height});
    for (const Ref<CharacterRenderer>& part : {face, eyes, lowerFace})
        part->SetUvRect(expression.openedUv);
}

void CharacterImage2D::CoverBodyWithFace()
{
    const Vec2 bodySize = body->GetSizeOfImageOnScreen(), faceSize = face->GetSizeOfImageOnScreen();
    // Half the difference in size is where the corner of a centred face lies, and the face's own
    // position shifts it. For a body 400 wide and a face 100 wide at x -20 that is 130, so the
    // area spans 0.325 to 0.575 of the body.
    const Vec2 lowerLeft = Vec2(face->Owner()->LocalPosition()) + (bodySize - faceSize) / 2.0f;
    const Rect area = Rect::FromCorners(lowerLeft / bodySize, (lowerLeft + faceSize) / bodySize);
    Material& material = *body->GetMaterial();
    material.SetTexture("_CoverTex", area.IsEmpty() ? nullptr : face->baseTexture);
    material.SetVector("_CoverArea", AsVector(area));
    material.SetVector("_CoverUv", AsVector(face->GetTextureUvs()));
}

void CharacterImage2D::SetExpression(std::string_view name)
{
    const auto found = std::ranges::find(expressions, name, &FaceExpression::name);
    if (found == expressions.end())
        return;
    SetUpEyes(*found);
    expressionAnimation.emplace(*found, eyes, expressionTransitionSeconds);
    expressionAnimation->SetTransition(expressionTransitionSeconds, isUseImageBlend);
}

void CharacterImage2D::SetEyeBlinkState(EyeBlinkState state)
{
    // None leaves the state as it is, so that a pending change can alter the expression alone.
    if (state == EyeBlinkState::None)
        return;
    eyeBlinkState = state;
    if (expressionAnimation)
        expressionAnimation->SetState(state);
}

void CharacterImage2D::SetNumLettersInterruptActionParameter(int letters, std::string name, EyeBlinkState state)
{
    if (letters >= 1 && !name.empty())
        progress = {letters, std::move(name), state};
}

void CharacterImage2D::LettersProgressionAction(int letters)
{
    // Compares with "at least", so a jump from 3 to 10 letters still triggers a change due at 5.
    if (!progress || letters < progress->numLetters)
        return;
    const PendingChange change = *std::exchange(progress, std::nullopt);
    // The expression comes first, because it replaces the animation that the eye state is then
    // handed to.
    SetExpression(change.expressionName);
    SetEyeBlinkState(change.eyeBlinkState);
}

void CharacterImage2D::OnFrame()
{
    if (eyeBlinkState == EyeBlinkState::Blink && expressionAnimation)
        expressionAnimation->Update();
}

void CharacterImage2D::SetColorProperty(const ColorProperty& property)
{
    ColorProperty shown = property;
    if (!enableColorConversion)
    {
        shown = property.WithoutConversion();
        // The outline's size is cleared on top of what WithoutConversion strips.
        shown.outlineSize = 0;
    }
    if (attribute)
        attribute->Apply(shown);
}

void CharacterImage2D::SetSortingOrder(int order)
{
    for (const Ref<CharacterRenderer>& part : Parts())
        part->SetSortingOrder(order);
}

void CharacterImage2D::SetTextureOffset(Vec2 offset)
{
    if (attribute)
        attribute->SetTextureOffset(offset);
}

void CharacterImage2D::Clear()
{
    Hide();
    // Runs while the pointers are still set, since Parts() finds nothing once they are null.
    for (const Ref<CharacterRenderer>& part : Parts())
        part->Dispose();
    body = face = eyes = lowerFace = bodyBack = bodyFront = nullptr;
    expressionAnimation.reset();
    attribute.reset();
    Destroy(Owner());
}

}
