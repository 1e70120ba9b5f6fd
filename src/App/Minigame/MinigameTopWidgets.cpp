/*
 * Fills the small views of the mini-game's top screen: stamina, avatar picture, card owner,
 * notices and character icons. Stamina setters only store a target, and the per-frame update moves
 * the shown number towards it. Pictures arrive through loader callbacks, with flags that tell when
 * a load has finished.
 */
#include "App/Minigame/MinigameTopWidgets.h"

#include "App/Common/Const/Const.h"
#include "App/Common/UI/UI.h"
#include "App/Minigame/MinigameRules.h"
#include "App/Minigame/MinigameTopSceneController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

namespace App::Minigame
{

// The stamina

void StaminaView::SetStaminaPoint(const Api::UserStatus& userStatus, int requiredStamina)
{
    Set(userStatus.stamina_point, requiredStamina, LocalizeKey::StaminaPoint);
}

void StaminaView::SetPartyStaminaPoint(int partyStamina, int requiredStamina)
{
    Set(partyStamina, requiredStamina, LocalizeKey::PartyStaminaPoint);
}

// A negative currentValue means nothing has been set yet, so the first call jumps to its target
// instead of counting up. Clamping the target at 0 keeps later values out of that marker range.
void StaminaView::Set(int value, int requiredStamina, std::string_view labelKey)
{
    desiredValue = static_cast<float>(std::max(0, value));
    if (currentValue < 0)
        currentValue = desiredValue;
    // Chosen from the target, not the moving number, so the format already fits the final value
    // during a count. It must be set before Show, which formats with it.
    localizeKey = StaminaFormatKey(static_cast<int>(desiredValue), requiredStamina);
    if (recoverButton)
        recoverButton->SetInteractable(desiredValue < RecoverButtonActiveStaminaNum);
    if (staminaLavel)
        staminaLavel->SetText(languageManager->LocalizeText(labelKey));
    Show();
}

void StaminaView::OnFrame()
{
    if (currentValue < 0)
        return;
    // Exact comparison works because both branches below can land precisely on the target.
    // Clearing the flag lets the next change get its own speed.
    if (currentValue == desiredValue)
    {
        isFinishCalcSpeed = false;
        return;
    }
    // The speed is fixed once, so a rise from 20 to 50 runs at 30 / FinishTime. A fall leaves a
    // negative speed, and the abs below keeps a rise set before the next frame counting upwards.
    if (!isFinishCalcSpeed)
    {
        speed = (desiredValue - currentValue) / FinishTime;
        isFinishCalcSpeed = true;
    }
    // A fall shows at once; a rise counts up.
    if (desiredValue < currentValue)
        currentValue = desiredValue;
    else
        currentValue =
            std::clamp(currentValue + std::abs(speed) * static_cast<float>(Time::Delta()), 0.0f, desiredValue);
    Show();
}

// The cast drops fractions, so 34.9 shows as 34. Stamina above the maximum appears in full in the
// text, while the gauge stops at 1.
void StaminaView::Show()
{
    if (staminaText)
        staminaText->SetText(
            languageManager->Format(localizeKey, static_cast<int>(currentValue), RecoverButtonActiveStaminaNum));
    if (gaugeImage)
        gaugeImage->SetFillAmount(std::clamp(currentValue / RecoverButtonActiveStaminaNum, 0.0f, 1.0f));
}

// The avatar

void AvatarThumbnailView::SetupThumbnailOnly(const std::string& friendSearchCode)
{
    if (avatarPointObject)
        avatarPointObject->SetActive(false);
    if (skillMark)
        skillMark->SetActive(false);
    Load(friendSearchCode);
}

void AvatarThumbnailView::Setup(std::int64_t avatarPoint, const std::string& friendSearchCode, bool isSkillActive)
{
    if (avatarPointText)
        avatarPointText->SetText(FormatValue(avatarPoint, "N0"));
    if (skillMark)
        skillMark->SetActive(isSkillActive);
    Load(friendSearchCode);
}

void AvatarThumbnailView::Load(const std::string& friendSearchCode)
{
    isCompleted = false;
    thumbnailLoader->LoadTexture2DSimple(Const::ThumbnailSmallUrlPath, friendSearchCode,
                                         Guard(this, [this](TexturePtr texture) {
                                             // The loader's stand-in for a missing picture is an empty one.
                                             if (texture != thumbnailLoader->dummyTexture)
                                                 image->SetTexture(std::move(texture));
                                             isCompleted = true;
                                         }));
}

// The owner of the rented card

Routine FriendInfoView::Setup(std::string friendSearchCode, bool isFriend, Action onComplete)
{
    if (skillMark)
        skillMark->SetActive(false);
    // An empty code hides both marks; otherwise exactly one shows.
    friendMark->SetActive(!friendSearchCode.empty() && isFriend);
    guestMark->SetActive(!friendSearchCode.empty() && !isFriend);
    if (!friendSearchCode.empty())
    {
        // Shared by the callback and the wait, so the flag lives as long as either needs it.
        auto loaded = std::make_shared<bool>(false);
        thumbnailLoader->LoadTexture2DSimple(Const::ThumbnailSmallUrlPath, friendSearchCode,
                                             Guard(this, [this, loaded](TexturePtr texture) {
                                                 image->SetTexture(std::move(texture));
                                                 *loaded = true;
                                             }));
        co_await Until([loaded] { return *loaded; });
    }
    // Also runs for an empty code, without any wait.
    if (onComplete)
        onComplete();
}

// The notices

void EventNotificationViewController::ChangeEventNotificationText()
{
    if (minigameTopSceneController)
        minigameTopSceneController->ChangeEventNotificationView();
}

// A character's icon

void CharaIconView::Setup(TexturePtr texture)
{
    iconImage->SetTexture(std::move(texture));
}

void CharaIconView::DestroySelf()
{
    // Drops the image's texture first, then destroys the whole owning object, not just this
    // component.
    iconImage->SetTexture(nullptr);
    Destroy(Owner());
}

}
