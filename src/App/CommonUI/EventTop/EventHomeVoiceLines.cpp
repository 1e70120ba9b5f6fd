/*
 * Runs the partner's lines in a loop: ShowNext writes a line and passes it to Start, the end of
 * its voice reaches OnVoiceEnded, and WaitForNext calls ShowNext again. Init has to come before
 * the first ShowNext, which writes to the message text given there.
 */
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::CommonUI::EventTop
{

using Common::ResourceDataRequest::PackageVoiceEvent;

void EventHomeVoiceLines::Init(Setup next)
{
    setup = std::move(next);
}

void EventHomeVoiceLines::SetLines(std::vector<Voice> next)
{
    lines = std::move(next);
}

void EventHomeVoiceLines::ShowNext()
{
    if (lines.empty())
        return;
    // With 3 lines, 0 goes to 1 and 2 wraps to 0; the initial -1 gives 0, and so does an index
    // left over from a longer list.
    lastShown = lastShown + 1 >= static_cast<int>(lines.size()) ? 0 : lastShown + 1;
    const Voice& voice = lines[static_cast<std::size_t>(lastShown)];
    setup.message->SetText(voice.message_text);
    if (setup.onShown)
        setup.onShown(voice);
    timer.Stop();
    Start(voice);
}

void EventHomeVoiceLines::Start(const Voice& voice)
{
    // Set before the old voice is stopped, so that a late report of its end no longer matches and
    // starts no wait.
    playingCd = voice.voice_cd;
    // Over a dialog or a page being opened the text turns on its own, silently.
    const bool isSilenced = (setup.isSilenced && setup.isSilenced()) ||
                            sceneManager->LoadSceneName() == SceneConst::Name::BasicWebviewScene;
    if (isSilenced)
    {
        OnVoiceEnded(playingCd);
        return;
    }
    sound->StopVoice();
    packages->AddVoicesToCueSheet<PackageVoiceEvent>(voice.sheet);
    sound->PlayVoice(voice, Bind(this, &EventHomeVoiceLines::OnVoiceEnded));
}

void EventHomeVoiceLines::OnVoiceEnded(const std::string& voiceCd)
{
    // On a hidden page no wait starts, and the loop rests until ShowNext is called again.
    if (voiceCd == playingCd && Owner()->IsActiveInHierarchy())
    {
        timer.Stop();
        timer = StartRoutine(WaitForNext());
    }
}

Routine EventHomeVoiceLines::WaitForNext()
{
    co_await Seconds(intervalSeconds);
    ShowNext();
}

}
