/*
 * Holds the names of analytics events, with the parameter keys and values that go with some of
 * them, and declares the builder for the one name that varies by character.
 */
#pragma once

#include <string>
#include <string_view>

namespace App::Common::Const::AnalyticsEventConfig
{

inline constexpr char Launch[] = "launch";
inline constexpr char TutorialClear[] = "tutorial_clear";
/* Only a prefix; GetChangeCharacterEventName appends the character code to it. */
inline constexpr char ChangeCharacter[] = "cc";
inline constexpr char AgreementTerms[] = "ag_terms";
inline constexpr char AgreementExplanation[] = "ag_explanation";
inline constexpr char AgreementIdfa[] = "ag_idfa";
inline constexpr char IdfaKey[] = "flg";
/* Text rather than a bool, so a flag has to be turned into one of these two strings. */
inline constexpr char IdfaValueYes[] = "true";
inline constexpr char IdfaValueNo[] = "false";
inline constexpr char GameStart[] = "game_start";
inline constexpr char TransitionTime[] = "transition_time";
inline constexpr char TransitionTimeParamTime[] = "time";
inline constexpr char TransitionTimeParamSceneName[] = "scene_name";
inline constexpr char TransitionTimeParamIsBackgroundDownload[] = "is_background_download";
inline constexpr char TransitionTimeParamTutorialId[] = "tutorial_id";
inline constexpr char ScenarioEventReadOutline[] = "scenario_event_read_outline";
inline constexpr char ScenarioEventReadOutlineTicketCd[] = "ticket_cd";
/* Raising this changes the event name of every character whose code is padded. */
inline constexpr int DigitCharaCode = 4;

std::string GetChangeCharacterEventName(std::string_view charaCode);

}

namespace App
{
namespace AnalyticsEventConfig = Common::Const::AnalyticsEventConfig;
}
