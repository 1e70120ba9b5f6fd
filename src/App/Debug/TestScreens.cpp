/*
 * Runs two debug screens: one loads and shows rewarded adverts and writes their events to an
 * on-screen log, the other raises errors on purpose. Both call ShowScreen when they start. After
 * that the work is driven by button handlers and by the advert callbacks, which share one log
 * text.
 */
#include "App/Debug/TestScreens.h"

#include "App/Common/Advertising/AdUtility.h"
#include "App/Common/UI/UI.h"
#include "Engine/Scene/Scenes.h"

#include <stdexcept>

namespace App::Debug
{

namespace AdUtility = Common::Advertising::AdUtility;

/// Opened through the scene manager, which covered the screen and took the input.
void ShowScreen(ICommonUIManager& commonUIManager)
{
    commonUIManager.HideHeaderFooter();
    commonUIManager.FadeIn();
    commonUIManager.InputOK();
}

void DebugAdTestController::OnStart()
{
    ShowScreen(*commonUIManager);
    logText->SetText("");
    // The reset comes first, since the handlers below are added to these same events.
    AdUtility::ResetOnRewardedAdEvent();
    auto& events = AdUtility::RewardedAd();
    // For ad unit "A" and error code 5 the log line reads "OnRewardedAdFailedToDisplayEvent : A :
    // 5".
    events.onRewardedAdFailedToDisplayEvent.Add(this, [this](const std::string& adUnit, int errorCode) {
        Append(fmt::format("OnRewardedAdFailedToDisplayEvent : {} : {}", adUnit, errorCode));
    });
    events.onRewardedAdDisplayedEvent.Add(
        this, [this](const std::string& adUnit) { Append("OnRewardedAdDisplayedEvent : " + adUnit); });
    events.onRewardedAdClickedEvent.Add(
        this, [this](const std::string& adUnit) { Append("OnRewardedAdClickedEvent : " + adUnit); });
    events.onRewardedAdHiddenEvent.Add(
        this, [this](const std::string& adUnit) { Append("OnRewardedAdHiddenEvent : " + adUnit); });
    events.onRewardedAdReceivedRewardEvent.Add(
        this, [this](const std::string& adUnit, const std::string& reward, const std::string& information) {
            Append(fmt::format("OnRewardedAdReceivedRewardEvent : {} : {} : {}", adUnit, reward, information));
        });
    // Three loads are asked for at once and none is waited for, which is why the buttons check
    // IsRewardedAdReady before showing.
    for (int load = 0; load < 3; ++load)
        AdUtility::LoadRewardedAd();
}

void DebugAdTestController::Append(const std::string& line)
{
    Log::Info("{}", line);
    // The whole text is set again with the new line at its end, so the log grows until OnStart
    // empties it.
    logText->SetText(logText->GetText() + line + "\n");
}

void DebugAdTestController::OnClickStory()
{
    if (AdUtility::IsRewardedAdReady())
        AdUtility::ShowRewardedAd();
}

void DebugAdTestController::OnClickMinigame()
{
    if (AdUtility::IsRewardedAdReady())
        AdUtility::ShowRewardedAd();
}

void DebugAdTestController::OnClickPartyMinigame()
{
    // Unlike the other two buttons, this one asks for another advert when none is ready, so a
    // later tap may find one.
    if (AdUtility::IsRewardedAdReady())
        AdUtility::ShowRewardedAd();
    else
        AdUtility::LoadRewardedAd();
}

void DebugCrashTestController::OnStart()
{
    ShowScreen(*commonUIManager);
}

void DebugCrashTestController::TestCrash()
{
    // Nothing here catches the exception, so it leaves the handler and reaches whatever called it.
    throw std::runtime_error(TestCrashMessage);
}

void DebugCrashTestController::TestNullError()
{
    // The object does not exist: using the empty handle raises the missing-object error.
    const Ref<SceneObject> missing = Service<Scenes>().Find(TestNullErrorName);
    missing->SetActive(true);
}

}
