/*
 * Declares the confirmation dialog for a partner choice and the component that holds the
 * references to its content. A caller awaits SetupToShow and hears of a yes through
 * positiveAction; cancelling runs no action.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::ScenarioEvent
{

class ScenarioEventChangePartnerConfirmModalContent : public Component
{
public:
    // Parent of both pictures, so hiding it takes A and B away together.
    Ref<SceneObject> charaThumbnailImageParent;
    Ref<RawImage> charaThumbnailImageA;
    Ref<RawImage> charaThumbnailImageB;
    Ref<CommonText> charaRouteText;
    Ref<CommonText> cautionText;
    Ref<CommonText> titleText;
};

/// Asks the player to confirm a partner, whom it shows and lets speak, before the route changes.
class ScenarioEventChangePartnerConfirmModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char TitleText[] = "SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_TITLE";
        static constexpr char PositiveButtonText[] = "SCENARIO_EVENT_CHANGE_PARTNER_COMFIRM_MODAL_BUTTON_TEXT";
        static constexpr char NegativeButtonText[] = "CANCEL";
    };

    // Timing name by which FindVoice looks up the character's line in the event.
    static constexpr char RouteSelectModalTiming[] = "route_select_modal";

    static Node Make();

    /// Ends once the dialog has been told to show.
    Routine SetupToShow(Action positiveAction, std::string charaCd, std::string routeName, std::string routeCd);
    void CallVoice();
    // With no action it just stops the voice and closes the frame.
    void Close(Action action = {});

    Ref<ScenarioEventChangePartnerConfirmModalContent> modalContent;

private:
    void FindVoice(const std::string& charaCd);

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<PackageDataManager> packages;
    Inject<Common::Events::CommonEventManager> events;
    Inject<SystemSoundManager> sound;

    // All three are empty when the chosen character has no line; CallVoice tests voiceTagName
    // alone.
    std::string voiceSheet;
    std::string voiceTagName;
    std::string voiceSheetAndCue;
};

}
