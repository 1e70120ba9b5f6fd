#pragma once

#include "App/Common/Api/Response/Voice.h"
#include "App/Common/Framework/Framework.h"

#include "Engine/Core/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace App::CommonUI::EventTop
{

/// The event home character's lines: each shows its text and plays its voice, and the next follows a while after
/// the voice ends, round and round. Sits on the home page's own object, so that it rests while the page is hidden.
class EventHomeVoiceLines : public Component
{
public:
    using Voice = Common::Api::VoiceMst::Voice;

    static constexpr float DefaultIntervalSeconds = 15;

    /// What a home page gives: where the text goes, and when the voice must stay silent (the text still turns).
    struct Setup
    {
        Ref<CommonText> message;
        std::function<bool()> isSilenced;
        /// Told of each line as it is shown.
        std::function<void(const Voice&)> onShown;
    };

    void Init(Setup setup);
    void SetLines(std::vector<Voice> lines);
    const std::vector<Voice>& Lines() const { return lines; }
    bool IsEmpty() const { return lines.empty(); }
    /// The next line is the one after `index`.
    void SetLastShown(int index) { lastShown = index; }
    void ShowNext();
    void StopTimer() { timer.Stop(); }

    float intervalSeconds = DefaultIntervalSeconds;

private:
    void Start(const Voice& voice);
    void OnVoiceEnded(const std::string& voiceCd);
    Routine WaitForNext();

    Inject<AppSceneManager> sceneManager;
    Inject<PackageDataManager> packages;
    Inject<SystemSoundManager> sound;

    Setup setup;
    std::vector<Voice> lines;
    int lastShown = -1;
    std::string playingCd;
    RoutineHandle timer;
};

}
