/*
 * Declares the dialog in which the player goes for the epilogue or gives the partner up. It takes
 * a route and a character name through its setters, and Show hands over to the base class's
 * selection with its own title key. From there the click handlers lead on, to the epilogue event
 * or through the private steps that end in a request to give up.
 */
#pragma once

#include "App/StoryScene/Missions/ChoiceMissionController.h"

namespace App::StoryScene
{

/// Offers the route's epilogue, or to give it up and change partner.
class EpilogueSelectMissionController : public ChoiceMissionController
{
public:
    // Off and on lie side by side for each route, so route B switched on has the index 3.
    enum class ButtonToggleRouteIndex
    {
        AOff,
        AOn,
        BOff,
        BOn
    };

    enum class ButtonToggleIndex
    {
        Off,
        On
    };

    static Node Make();

    // The code is parsed once here. Until then the route is Common.
    void SetRoute(std::string_view routeCode) { route = RouteType::GetRoute(routeCode); }
    void SetCharaName(std::string name) { charaName = std::move(name); }

    void Show() override { ShowSelection("STORY_LIST_EPILOGUE_SELECT_TITLE"); }
    void OnClickEpilogueButton();
    void OnClickGiveUpButton();
    void OnLovePointUpButton();

    /// The player wants the epilogue. Input is blocked.
    Event<> onEvent;

    Ref<SceneObject> messageText1;
    Ref<CommonText> messageText2;
    Ref<SceneObject> lovePointUpButton;
    Ref<SwitchToggle> epilogueButtonToggle;
    Ref<SwitchToggle> giveUpButtonToggle;

    Ref<SceneObject> giveUpObj;
    Ref<RawImage> thumbnailImage;
    Ref<CommonText> giveUpMessageText;
    Ref<CommonText> giveUpCharaMessageText;
    Ref<SceneObject> giveUpAlert;
    Ref<CommonText> giveUpAlertText;

protected:
    Routine Prepare() override;

private:
    void ShowOutlook();
    void ShowGiveUp();
    void ShowGiveUpConfirm();
    void ShowGiveUpDialog(std::string_view titleKey, std::string_view negativeKey, Action onGiveUp);
    void OnGiveUpConfirmed();
    Routine MissionRequestGiveUp();

    Inject<TextModalController> textModal;
    RouteType::Route route = RouteType::Route::Common;
    std::string charaName;
};

}
