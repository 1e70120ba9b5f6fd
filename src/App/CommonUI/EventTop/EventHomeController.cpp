/*
 * Puts the number of waiting presents on the present-box button and, when the page goes, stops the
 * lines, the countdown and the voice and lets the packages and cue sheets go.
 */
#include "App/CommonUI/EventTop/EventHomeController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "Vestra/CommonUI/Badge.h"
#include "Vestra/CommonUI/CommonButton.h"

namespace App::CommonUI::EventTop
{

RoutineHandle EventHomeController::RefreshPresentBadge()
{
    auto& badges = UserBadgeManager::Instance();
    return badges.RefreshRequest(nullptr, Guard(this, [this, &badges] {
                                     const int count = badges.present.Get();
                                     presentBoxButton->badge->SetText(std::to_string(count));
                                     // A count of 0 hides the badge, so the "0" just written is
                                     // not seen; 3 shows "3".
                                     presentBoxButton->badge->SetVisibility(count > 0);
                                 }));
}

void EventHomeController::OnDestroyed()
{
    if (voiceLines)
        voiceLines->StopTimer();
    countdown.Stop();
    // The voice stops before the packages and cue sheets that it may be playing from are taken
    // away.
    if (sound)
        sound->StopVoice();
    if (packages)
        packages->UnloadPackage(packageList, true);
    if (sound)
        sound->RemoveAllCueSheet();
}

}
