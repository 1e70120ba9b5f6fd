/*
 * Declares the component that runs a route choice, its dialog bodies and the state behind them. A
 * host passes the story data, points and callback before the component starts, since starting
 * launches the preparation that reads them. The flags are computed once there, and the dialogs
 * then work from them without asking again. The outcome comes back as a string through one
 * callback, which carries both route codes and item requests.
 */
#pragma once

#include "App/Common/Api/Response/EventMst.h"
#include "App/Common/Api/Response/EventUser.h"
#include "App/Common/Framework/Framework.h"
#include "App/Common/ResourceDataRequest/Package.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Texture.h"

#include <functional>

namespace Vestra::CommonUI
{
// The forward declarations suffice because the members below hold these types through Ref or
// Inject; the source files include the full definitions.
class AtlasImage;
}

namespace App::Common::Events
{
class CommonEventManager;
}

namespace App::MyPage
{
class StaminaGauge;
}

namespace App::ScenarioEventMission
{

/// The choice of the route at a story event's branch. It prepares itself when it starts; its host waits for
/// `IsReady`, shows it, and sends the route that the callback reports.
class ScenarioEventRouteSelectMissionController : public Component
{
public:
    using Route = Common::Api::EventStoryList::Route;
    using Callback = std::function<void(const std::string&)>;

    static constexpr const char* ItemShop = "item_shop";
    // This and the next value go through the same callback as the route codes "a", "b" and "c", so
    // a host has to tell them apart before it sends a route.
    static constexpr const char* ScenarioEventLoveItem = "scenario_event_loveItem";
    static constexpr const char* RookieEventLoveItem = "rookie_event_loveItem";
    // The sprite names come in pairs, and the off version is shown when the route cannot be
    // chosen. These first four serve events of the normal type.
    static constexpr const char* SweetOn = "event_story_btn_sweet";
    static constexpr const char* SweetOff = "event_story_btn_sweet_off";
    static constexpr const char* PremiumOn = "event_story_btn_premium";
    static constexpr const char* PremiumOff = "event_story_btn_premium_off";
    static constexpr const char* RouteCOn = "event_story_btn_secret";
    static constexpr const char* RouteCOff = "event_story_btn_secret_off";
    // The placeholder takes the character code padded to CharaCdLength digits, so the atlas names
    // need the leading zero.
    static constexpr const char* VsOn = "VSevent_story_btn_end_{0}";
    static constexpr const char* VsOff = "VSevent_story_btn_end_{0}_off";
    static constexpr const char* GroupAOn = "group_event_story_btn_A";
    static constexpr const char* GroupAOff = "group_event_story_btn_A_off";
    static constexpr const char* GroupBOn = "group_event_story_btn_B";
    static constexpr const char* GroupBOff = "group_event_story_btn_B_off";
    static constexpr int CharaCdLength = 2;

    // Keys into the language table. Some of the texts are formatted with arguments, so a key can
    // be swapped only for one that takes the same arguments in the same order.
    struct LocalizeKey
    {
        static constexpr const char* MissionRootSelectTitle = "SCENARIO_EVENT_ROUTE_SELECT_TITLE";
        static constexpr const char* MissionRootSelect = "SCENARIO_EVENT_ROUTE_SELECT";
        static constexpr const char* MissionRootDetail = "SCENARIO_EVENT_ROUTE_DETAIL";
        static constexpr const char* MissionRootPoint = "SCENARIO_EVENT_ROUTE_POINT";
        static constexpr const char* MissionRootRookiePoint = "SCENARIO_EVENT_ROUTE_ROOKIE_POINT";
        static constexpr const char* RouteASelectable = "SCENARIO_EVENT_ROUTE_A_SELECTABLE";
        static constexpr const char* RouteBSelectable = "SCENARIO_EVENT_ROUTE_B_SELECTABLE";
        static constexpr const char* RouteANotSelectable = "SCENARIO_EVENT_ROUTE_A_NOT_SELECTABLE";
        static constexpr const char* RouteBNotSelectable = "SCENARIO_EVENT_ROUTE_B_NOT_SELECTABLE";
        // Used in place of the plain texts when the event kind is rookie; the selectable texts
        // make no such difference.
        static constexpr const char* RookieRouteANotSelectable = "SCENARIO_EVENT_ROUTE_ROOKIE_A_NOT_SELECTABLE";
        static constexpr const char* RookieRouteBNotSelectable = "SCENARIO_EVENT_ROUTE_ROOKIE_B_NOT_SELECTABLE";
        // Stands in for both the A and the B text in versus events.
        static constexpr const char* RouteVsSelectable = "SCENARIO_EVENT_ROUTE_VS_SELECTABLE";
        static constexpr const char* RouteSelectMessageCommon = "SCENARIO_EVENT_ROUTE_SELECT_MESSAGE_COMMON";
        static constexpr const char* RouteAssistance = "SCENARIO_EVENT_ROUTE_NOT_SELECTABLE_ASSISTANCE";
        static constexpr const char* RookieRouteAssistance = "SCENARIO_EVENT_ROUTE_ROOKIE_NOT_SELECTABLE_ASSISTANCE";
        static constexpr const char* GetPointModalTitle = "SCENARIO_EVENT_ROUTE_GET_POINT_MODAL_TITLE";
        static constexpr const char* RookieGetPointModalTitle = "SCENARIO_EVENT_ROUTE_ROOKIE_GET_POINT_MODAL_TITLE";
        static constexpr const char* SelectConfirmTitle = "SCENARIO_EVENT_ROUTE_CINFIRM_MODAL_TITLE";
        static constexpr const char* SelectConfirmMessage = "SCENARIO_EVENT_ROUTE_CINFIRM_MODAL_MESSAGE";
        static constexpr const char* Ok = "YES";
        static constexpr const char* Ng = "NO";
        static constexpr const char* RouteAEnd = "SCENARIO_EVENT_ROUTE_A_END";
        static constexpr const char* RouteBEnd = "SCENARIO_EVENT_ROUTE_B_END";
        static constexpr const char* RouteCEnd = "SCENARIO_EVENT_ROUTE_C_END";
        static constexpr const char* GroupRouteAEnd = "SCENARIO_EVENT_GROUP_ROUTE_A_END";
        static constexpr const char* GroupRouteBEnd = "SCENARIO_EVENT_GROUP_ROUTE_B_END";
        static constexpr const char* RouteCSelectable = "SCENARIO_EVENT_ROUTE_C_SELECTABLE";
        static constexpr const char* RouteCNotSelectable = "SCENARIO_EVENT_ROUTE_C_NOT_SELECTABLE";
        static constexpr const char* RouteRequiredSelectableA = "SCENARIO_EVENT_ROUTE_REQUIRED_SELECTABLE_A";
    };

    static Node Make();

    // Takes both by value and moves them into the members. Call it before the component starts:
    // Prepare uses the ticket's mission for the pictures and its requirements for the flags, and a
    // later call does not compute them again.
    void Setup(Common::Api::EventStoryList storyList, Common::Api::EventStoryNextTicket nextTicket);
    // Needed before the preparation reaches Compute. A later change leaves the flags, texts and
    // sprites as they are.
    void SetEventP(int evP) { eventP = evP; }
    // Replaces the earlier callback; there is a single receiver at a time.
    void SetCallback(Callback callback) { onEvent = std::move(callback); }
    // Becomes true at the end of Prepare, also when the detail pictures could not be looked up.
    bool IsReady() const { return isReady; }
    void Show();

    void OnClickDetailButton(std::string code);
    void OnClickMinigameButton();
    void OnClickUseItemButton();

    // The bodies that the dialog frame shows copies of.
    Ref<SceneObject> selectObj;
    // Filled once in Prepare with the lines for all routes, joined by line breaks.
    Ref<CommonText> messageText;
    Ref<Vestra::CommonUI::AtlasImage> peepingAButton;
    Ref<Vestra::CommonUI::AtlasImage> peepingBButton;
    Ref<Vestra::CommonUI::AtlasImage> peepingCButton;
    // Holds the button of route C together with its clear mark, so switching it off removes both.
    Ref<SceneObject> peepingCButtonObject;
    // The three marks follow the cleared flags, not whether a route can be chosen now.
    Ref<SceneObject> peepingAClearTransform;
    Ref<SceneObject> peepingBClearTransform;
    Ref<SceneObject> peepingCClearTransform;
    Ref<SceneObject> detailObj;
    // Shared by all routes; ShowDetail swaps the texture each time it opens.
    Ref<RawImage> detailImage;
    Ref<SceneObject> pointObj;
    Ref<MyPage::StaminaGauge> staminaGauge;
    Ref<SceneObject> useItemButtonObj;

    // May be empty: the item path checks it before calling.
    Callback onEvent;

protected:
    void OnStart() override { StartRoutine(Prepare()); }

private:
    using EventType = Common::Api::EventMst::ScenarioEvent::EventType;

    // Runs once from OnStart and has waits in it, so the component is not usable straight after it
    // starts.
    Routine Prepare();
    Routine LoadDetailImages();
    void Compute();
    std::string Message() const;
    void SetButtonSprites() const;
    std::string GetMessageForRouteA(std::int64_t lack) const;
    std::string GetMessageForRouteB(std::int64_t lack) const;
    // Shared by the A and B lines, which differ in their keys and end name.
    std::string RouteLine(std::int64_t lack, bool selectable, const char* selectableKey, const char* notSelectableKey,
                          const char* rookieNotSelectableKey, const std::string& endName) const;
    std::string GetAssistanceMessage() const;
    /// The name of a route on its line.
    std::string LineEndName(Route route) const;
    /// The name of the chosen route in the confirmation.
    std::string ConfirmEndName(const std::string& code) const;
    // Finds the end name listed for an event character; without an event or a match the result is
    // empty.
    std::string VersusEndName(std::string_view eventCharaCd) const;
    std::string VersusButton(const char* pattern, bool isA) const;
    bool IsSelectable(Route route) const;
    EventType Type() const;

    void ShowDetail(std::string code);
    void OnClickRouteConfirmButton(std::string code);
    void SetupConfirmation(std::string code, std::string message);
    void OnClickPointButton();
    // Used for steps that reuse the shared frame and must therefore wait until it has closed.
    Action CloseThen(Action next);

    Inject<ICommonUIManager> ui;
    Inject<Common::UI::CommonModalController> frame;
    Inject<Common::UI::TextModalController> textModal;
    Inject<PackageDataManager> packages;
    Inject<LanguageManager> language;
    Inject<Common::Events::CommonEventManager> events;

    // For A and B this means enough points, for C that both others are cleared. It does not
    // include the rule that A must come before B.
    bool routeASelectable = false;
    bool routeBSelectable = false;
    bool routeCSelectable = false;
    // Blocks B on top of its points: the flag disables B's confirm button and adds a line to the
    // message.
    bool isRouteRequiredFlg = false;
    bool clearedA = false;
    bool clearedB = false;
    bool clearedC = false;
    // Filled by the load callbacks in LoadDetailImages and kept here so that the detail can be
    // reopened without loading again.
    TexturePtr rootADetailTexture;
    TexturePtr rootBDetailTexture;
    TexturePtr rootCDetailTexture;
    // Supplies the cleared routes and the mission for the A-before-B rule, while the ticket below
    // supplies the point requirements.
    Common::Api::EventStoryList eventStoryList;
    Common::Api::EventStoryNextTicket eventStoryNextTicket;
    int eventP = 0;
    bool isReady = false;
    // Kept as a member so that loading and unloading in Prepare name the same packages.
    std::vector<Package> packageList;
};

Node ScenarioEventRouteSelectMissionLayout(ScenarioEventRouteSelectMissionController& c);

}
