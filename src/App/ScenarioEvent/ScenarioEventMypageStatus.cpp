/*
 * Fills the page from the event's record and the player's status. SetupUI writes the panel,
 * decides which buttons show or can be pressed, and starts SetEventMypageButton for the banner
 * without waiting for it. ShowCharacter loads one figure or a pair and notes their voices, while
 * SetupVoice picks the voice of the current chapter for PlayVoice. SetVisible is the callback of
 * the interface switch and moves the messages on when the interface is hidden. SetupUI and
 * ShowCharacter can run more than once, so they set both the shown and the hidden state.
 */
#include "App/Banner/BannerListController.h"
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Chrome/HeaderController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonScene/MenuModalController.h"
#include "App/CommonUI/CharacterView/CharacterViewController.h"
#include "App/CommonUI/EventTop/EventHomeInterface.h"
#include "App/CommonUI/EventTop/EventHomeVoiceLines.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/MyPage/StaminaGauge.h"
#include "App/ScenarioEvent/ScenarioEventMypageController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/Numbers.h"
#include "Vestra/SceneManager/AppSceneManager.h"

// The status panel, the partner and the partner's messages of the event home page.
namespace App::ScenarioEvent
{

using Common::Api::EventStoryList;
using Common::Api::EventUserStatus;
using Common::Events::EventType;
using Common::ResourceDataRequest::PackageTextureBanner;

namespace
{

/// The player's records of the kind's events.
const std::vector<Common::Api::UserEventStatus::ScenarioInfo>& InfosOfKind(const Common::Api::UserEventStatus& status,
                                                                           EventKind kind)
{
    // The scenario case leaves the switch instead of returning, so a value outside the enum also
    // gets the scenario list and every path returns a reference. It points into the status passed
    // in, which has to outlive it.
    switch (kind)
    {
    case EventKind::RookieEvent: return status.rookie;
    case EventKind::ArchiveEvent: return status.archive;
    case EventKind::ScenarioEvent: break;
    }
    return status.scenario;
}

}

void ScenarioEventMypageController::SetupUI(const EventRecord& m, const EventUserStatus& s)
{
    const int type = static_cast<int>(m.EventTypeCd());
    // An unknown type is only logged. The panel is still filled, in the way of an event that is
    // not a partner event.
    if (type < 0 || type > static_cast<int>(EventType::Partner))
        Log::Error("不明なゲームタイプの検出");
    const bool isPartnerEvent = m.EventTypeCd() == EventType::Partner;

    const auto status = events->EventUserStatus();
    const auto* route = m.FindRoutenameMst(status ? status->event_route_cd : std::string());
    // A player with a status but no route yet sees the name of the first route. If no route is
    // found at all, the name is formatted as empty.
    if (status && status->event_route_cd.empty() && !m.route_name_list.empty())
        route = &m.route_name_list.front();
    routeNameText->SetText(language->Format(LocalizeKey::RouteName, route ? route->route_name : std::string()));
    // An empty, unreadable or zero status counts as chapter 1.
    storyProgressText->SetText(
        language->Format(LocalizeKey::StoryProgress, std::max(1, ParseInt(s.story_status).value_or(0))));
    storyProgressText->Owner()->SetActive(!isPartnerEvent);

    for (const auto& button : {storyButton, storyPartnerChangeButton, minigameButton, useItemButton})
        button->SetInteractable(isEventActive);
    feverScheduleButton->Owner()->SetActive(isEventActive);
    rankText->SetText(events->DisplayRank());
    // A partner event counts the points with the partner, other types the total. Negative points
    // show as 0.
    pointText->SetText(
        language->Format(LocalizeKey::NumComma, std::max(0, isPartnerEvent ? s.partner_event_p : s.total_event_p)));
    staminaGauge->SetValue(s.stamina_point);
    staminaGauge->Owner()->SetActive(isEventActive);
    feverMark->SetActive(isEventActive && s.IsInFever());

    const auto& texts = events->KindInfo().texts;
    bool showsAppeal = false;
    if (userEventStatus && isEventActive)
        if (const auto& infos = InfosOfKind(*userEventStatus, param.eventKind); !infos.empty())
            if (const int required = infos.front().required_parameter_mission_parameter; required > 0)
            {
                // With 100 required, a parameter of 30 gives 30 percent and the text says 70 are
                // left. A parameter of 130 is cut to 100 and gives the text for a cleared mission.
                const int current = std::clamp(infos.front().event_parameter, 0, required);
                showsAppeal = true;
                appealText->SetText(static_cast<double>(current) / required * 100 < 100
                                        ? language->Format(texts.appealMission, required - current)
                                        : language->LocalizeText(texts.appealMissionClear));
            }
    appealObject->SetActive(showsAppeal);

    CommonUI::EventTop::ResetInterface(Interface(), this, Bind(this, &ScenarioEventMypageController::SetVisible));

    pointLabelText->SetText(language->LocalizeText(texts.pointsLabel));
    eventOverText->SetText(language->LocalizeText(texts.periodEndedMessage));
    if (param.eventKind == EventKind::RookieEvent)
        minigameButtonImage->SetSpriteName(isEventActive ? ButtonImageRookieEvent : ButtonDisableImageRookieEvent);
    rankingButton->Owner()->SetActive(events->KindInfo().hasRanking);
    // Has to follow the general rule above, which it replaces: an archive event shows its fever
    // schedule even when it is not active.
    if (param.eventKind == EventKind::ArchiveEvent)
        feverScheduleButton->Owner()->SetActive(!m.fever_list.empty());
    StartRoutine(SetEventMypageButton());
    useItemButton->Owner()->SetActive(isPartnerEvent);
}

Routine ScenarioEventMypageController::SetEventMypageButton()
{
    // Hidden first, so the button stays away for other kinds of event, when no banner is found and
    // while the image loads.
    eventBannerButton->Owner()->SetActive(false);
    if (param.eventKind != EventKind::ScenarioEvent)
        co_return;
    const auto* info = banner.GetEventMypageButton(api->Timestamp());
    if (!info)
        co_return;
    // Copied because the pointer leads into the banner list, while the record is needed after the
    // wait and again at each tap.
    const Common::Api::BannerList::BannerInfo found = *info;
    if (found.EffectFlg())
        eventBannerAnimator->SetEnabled(true);
    if (const auto package = packages->FindPackage<PackageTextureBanner>())
        co_await package->LoadBanner(eventBannerImage, found.image_filename);
    // SetupUI can run again, and without this a tap would run the action once for each run.
    eventBannerButton->onClick.Clear();
    eventBannerButton->onClick.Add(
        this, Guard(this, [this, found] { ActionRunner::Run(found.action_runner_info, Ref<Component>(this)); }));
    eventBannerButton->Owner()->SetActive(true);
}

// A group event shows one figure picked at random, and a single setting shows that one. Otherwise
// the first two settings form a pair, and further ones are not used. Each figure is waited for
// before the next step, so the routine ends only when all shown figures are ready.
Routine ScenarioEventMypageController::ShowCharacter(std::vector<SceneSettingInfo> settings, EventRecord m)
{
    const bool isGroup = m.EventTypeCd() == EventType::Group;
    const SceneSettingInfo chosen =
        isGroup ? settings[static_cast<std::size_t>(Random::Range(0, static_cast<int>(settings.size())))]
                : settings.front();
    // Emptied before loading starts, so that the voices of the former figures are not taken for
    // those of the new ones.
    shownVoiceCodes.clear();
    if (settings.size() < 2 || isGroup)
    {
        versusCharacterObject->SetActive(false);
        singleCharacterObject->SetActive(true);
        // A group setting names the character directly, while other settings name an event
        // character whose normal code has to be looked up.
        const std::string charaCd =
            isGroup ? chosen.chara_cd : events->GetNormalCharaCdByEventCharaCd(chosen.event_chara_cd);
        characterViewController->ShowCustomCode(charaCd, chosen.chara_image_cd, {});
        co_await Until([this] { return characterViewController->IsReady(); });
        shownVoiceCodes.push_back(chosen.voice_cd);
        co_return;
    }
    singleCharacterObject->SetActive(false);
    versusCharacterObject->SetActive(true);
    const auto end = events->GetRouteEndName(settings[0].event_route_cd, settings[0].event_chara_cd);
    // Without a route end the first setting is taken as route A. If its end belongs to another
    // route, the two change sides, so settings[1] stands on the left and settings[0] on the right.
    const bool isRouteA = !end || EventStoryList::GetRouteKey(end->route_type) == EventStoryList::Route::A;
    // These refer to the routine's own copy of the settings and so stay valid over the waits
    // below.
    const SceneSettingInfo& left = isRouteA ? settings[0] : settings[1];
    const SceneSettingInfo& right = isRouteA ? settings[1] : settings[0];
    versusLeftCharacterViewController->ShowCustomCode(events->GetNormalCharaCdByEventCharaCd(left.event_chara_cd),
                                                      left.chara_image_cd, {});
    co_await Until([this] { return versusLeftCharacterViewController->IsReady(); });
    versusRightCharacterViewController->ShowCustomCode(events->GetNormalCharaCdByEventCharaCd(right.event_chara_cd),
                                                       right.chara_image_cd, {});
    co_await Until([this] { return versusRightCharacterViewController->IsReady(); });
    shownVoiceCodes = {left.voice_cd, right.voice_cd};
}

// Goes from the chapter number to the character's voice code and from there to the voice record.
// If a step finds nothing, voiceData keeps the value it had.
void ScenarioEventMypageController::SetupVoice(const Common::Api::VoiceMst& voices, const EventUserStatus& s)
{
    if (s.story_status.empty())
        return;
    const auto chara = events->SelectEventChara();
    const auto* voice = chara ? chara->FindVoiceForChapterNo(ParseInt(s.story_status).value_or(0)) : nullptr;
    if (const auto* record = voice ? voices.GetByVoiceCd(voice->voice_cd) : nullptr)
        voiceData = *record;
}

void ScenarioEventMypageController::PlayVoice()
{
    if (voiceData)
        sound->PlayVoice(*voiceData);
}

void ScenarioEventMypageController::ChangeNextVoice()
{
    voiceLines->ShowNext();
}

// Bundles the same references for ResetInterface and ShowInterface, so that both work on the same
// switch and lists.
CommonUI::EventTop::EventHomeInterface ScenarioEventMypageController::Interface() const
{
    return {uiSwitch, uiOnButton, uiOffButton, hideableUiList, uiOffList};
}

// The first call hides the interface, since isAction starts as true, and also shows the next
// message. The second call brings the interface back and leaves the message alone.
void ScenarioEventMypageController::SetVisible()
{
    isAction = !isAction;
    CommonUI::EventTop::ShowInterface(Interface(), isAction, *ui, *header, *footer);
    if (!isAction)
        ChangeNextVoice();
}

}
