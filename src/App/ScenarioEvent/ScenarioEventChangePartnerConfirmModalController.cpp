/*
 * Fills and shows the dialog that confirms a choice of partner. SetupToShow looks up the voice
 * line, picks the pictures by event type, sets the texts, then hands content and buttons to the
 * shared frame and shows it. FindVoice leaves its result in three strings that CallVoice reads
 * later, so it has to run first. Both buttons end in Close, which stops the voice before it closes
 * the frame.
 */
#include "App/ScenarioEvent/ScenarioEventChangePartnerConfirmModalController.h"

#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"

namespace App::ScenarioEvent
{

using Common::Events::EventType;
using Common::ResourceDataRequest::PackageTextureChara;
using Common::ResourceDataRequest::PackageVoiceStory;
using RouteSelect = Common::Api::EventMst::ScenarioEvent::EventChara::RouteSelect;

void ScenarioEventChangePartnerConfirmModalController::FindVoice(const std::string& charaCd)
{
    // Cleared first, so that a character without a line does not speak the one found for the
    // character shown before.
    voiceSheet.clear();
    voiceTagName.clear();
    voiceSheetAndCue.clear();
    const auto event = events->ScenarioEvent();
    const auto* chara = event ? event->FindEventChara(charaCd) : nullptr;
    const auto* voice = chara ? chara->FindVoiceForTiming(RouteSelectModalTiming) : nullptr;
    if (!voice)
        return; // The dialog shows without a voice.
    voiceSheet = voice->sheet;
    voiceTagName = voice->voice_cd;
    // Sheet and cue joined by a slash: sheet "a" and cue "b" give "a/b".
    voiceSheetAndCue = voiceSheet + "/" + voiceTagName;
    packages->AddVoicesToCueSheet<PackageVoiceStory>(voiceSheet);
}

Routine ScenarioEventChangePartnerConfirmModalController::SetupToShow(Action positiveAction, std::string charaCd,
                                                                      std::string routeName, std::string routeCd)
{
    FindVoice(charaCd);
    const auto event = events->ScenarioEvent();
    // Precondition: the manager holds an event.
    const auto type = event->EventTypeCd();
    const auto package = packages->FindPackage<PackageTextureChara>();
    const auto& content = modalContent;
    // Finds the character who stands on the given side of this route; the code comes back empty if
    // there is none.
    const auto onSide = [&](const char* position) -> std::string {
        for (const auto& chara : event->event_chara)
            if (chara.event_route_cd == routeCd && chara.select_route.position == position)
                return chara.chara_cd;
        return {};
    };
    // modalContent is one object kept between showings, so Normal and Partner hide picture B again
    // and Versus turns it back on.
    switch (type)
    {
    case EventType::Normal:
    case EventType::Partner:
        content->charaThumbnailImageParent->SetActive(true);
        content->charaThumbnailImageB->Owner()->SetActive(false);
        if (package)
            co_await package->LoadCommonThumbnail(content->charaThumbnailImageA, charaCd);
        break;
    case EventType::Versus:
        content->charaThumbnailImageParent->SetActive(true);
        content->charaThumbnailImageB->Owner()->SetActive(true);
        if (package)
        {
            co_await package->LoadCommonThumbnail(content->charaThumbnailImageA, onSide(RouteSelect::Left));
            co_await package->LoadCommonThumbnail(content->charaThumbnailImageB, onSide(RouteSelect::Right));
        }
        break;
    case EventType::Group: content->charaThumbnailImageParent->SetActive(false); break;
    case EventType::Birthday: break; // The content keeps what its template shows.
    }
    // An event type without a title line leaves the title as it stands.
    if (const auto& line = events->TypeInfo().confirmTitleLine; !line.empty())
        content->titleText->SetText(language->LocalizeText(line));
    content->charaRouteText->SetText(routeName);
    const auto status = events->EventUserStatus();
    content->cautionText->SetText(language->LocalizeText(events->TypeInfo().confirmCaution));
    // The caution appears when the player already has a route, since this choice then replaces it.
    content->cautionText->Owner()->SetActive(status && !status->event_route_cd.empty());

    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(LocalizeKey::TitleText));
    frame->SetupViewContent(ModalSize::Middle, content->Owner());
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(LocalizeKey::PositiveButtonText),
                               Guard(this, [this, positiveAction] { Close(positiveAction); }));
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(LocalizeKey::NegativeButtonText),
                               Guard(this, [this] { Close(); }));
    frame->Show();
    // The voice starts after the frame has been told to show. A group event stays silent even if
    // FindVoice found a line.
    if (type != EventType::Group)
        CallVoice();
}

void ScenarioEventChangePartnerConfirmModalController::CallVoice()
{
    if (!voiceTagName.empty())
        sound->PlayVoice(voiceTagName, voiceSheetAndCue);
}

void ScenarioEventChangePartnerConfirmModalController::Close(Action action)
{
    sound->StopVoice();
    frame->Close(std::move(action));
}

}
