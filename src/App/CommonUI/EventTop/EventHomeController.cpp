#include "App/CommonUI/EventTop/EventHomeController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"

namespace App::CommonUI::EventTop
{

void EventHomeController::OnDestroyed()
{
    if (voiceLines)
        voiceLines->StopTimer();
    countdown.Stop();
    if (sound)
        sound->StopVoice();
    if (packages)
        packages->UnloadPackage(packageList, true);
    if (sound)
        sound->RemoveAllCueSheet();
}

}
