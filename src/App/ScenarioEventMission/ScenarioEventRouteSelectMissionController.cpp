/*
 * Lets a player choose between the routes of a story event's branch, from loading the pictures to
 * reporting the choice. Prepare loads the detail textures, derives the route flags from points and
 * cleared routes, and fills the selection body from them. After that the flow runs on taps: Show,
 * then ShowDetail for one route, then either the confirmation or the ways to get more points.
 * Selection, detail and points take turns in one shared frame, so each step closes it before the
 * next sets it up. The confirmation uses a separate text dialog, and its answer leaves through
 * onEvent.
 */
#include "App/ScenarioEventMission/ScenarioEventRouteSelectMissionController.h"

#include "App/Common/Api/Response/Lookup.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/StoryWidgets/RouteType.h"
#include "App/MyPage/StaminaGauge.h"
#include "App/Navigation/Minigame.h"
#include "Vestra/CommonUI/AtlasImage.h"

namespace App::ScenarioEventMission
{

namespace
{

using Self = ScenarioEventRouteSelectMissionController;
using Key = Self::LocalizeKey;
using Common::ResourceDataRequest::PackageTextureScenarioevent;
using StoryList = Common::Api::EventStoryList;

// Left-pads with zeros up to CharaCdLength, so "7" becomes "07" while "12" stays as it is. Longer
// codes are not cut.
std::string PadCharaCd(std::string charaCd)
{
    // The check must come first: the subtraction in the insert is unsigned and would wrap around
    // for a code longer than the limit.
    if (charaCd.size() < Self::CharaCdLength)
        charaCd.insert(0, Self::CharaCdLength - charaCd.size(), '0');
    return charaCd;
}

}

void Self::Setup(Common::Api::EventStoryList storyList, Common::Api::EventStoryNextTicket nextTicket)
{
    eventStoryList = std::move(storyList);
    eventStoryNextTicket = std::move(nextTicket);
}

// Falls back to Normal when no scenario event is present, so the switches on the type still have a
// case to take.
Self::EventType Self::Type() const
{
    const auto event = events->ScenarioEvent();
    return event ? event->EventTypeCd() : EventType::Normal;
}

// Preparation

Routine Self::Prepare()
{
    // Lowered first and raised as the last step, so a host polling IsReady cannot see half-filled
    // texts or sprites.
    isReady = false;
    for (const Ref<SceneObject>& body : {selectObj, detailObj, pointObj})
        body->SetActive(false);
    packageList = {events->GetEventPackage()};
    // The package has to be loaded before LoadDetailImages, which looks it up by the same
    // GetEventPackage value.
    co_await packages->LoadPackageCoroutine(packageList, {.isAutoUnload = true});
    co_await LoadDetailImages();
    // Requested after the pictures have been awaited, since LoadDetailImages reads them out of
    // this package.
    packages->UnloadPackage(packageList, /*isQueue=*/true);

    // Message and SetButtonSprites read the flags that Compute writes, so it has to run before
    // both of them.
    Compute();
    messageText->SetText(Message());
    SetButtonSprites();
    isReady = true;
}

Routine Self::LoadDetailImages()
{
    // Each kind keeps its events' route pictures in a package of its own.
    const auto pictures = packages->FindPackage(events->GetEventPackage()).As<PackageTextureScenarioevent>();
    const auto event = events->ScenarioEvent();
    // Without the package or the event the three textures stay as they were and Prepare carries
    // on, so the selection still becomes ready.
    if (!pictures || !event)
        co_return;
    // A reference into the member, read again after each wait; calling Setup while the pictures
    // load would change the mission for the remaining ones.
    const std::string& missionCd = eventStoryNextTicket.mission_cd;
    co_await pictures->LoadRouteSelectImage([this](TexturePtr texture) { rootADetailTexture = std::move(texture); },
                                            event->event_cd, missionCd, RouteType::A);
    co_await pictures->LoadRouteSelectImage([this](TexturePtr texture) { rootBDetailTexture = std::move(texture); },
                                            event->event_cd, missionCd, RouteType::B);
    // The third picture is requested just for events that have a route C, the same condition that
    // shows its button.
    if (events->IsRouteC())
        co_await pictures->LoadRouteSelectImage([this](TexturePtr texture) { rootCDetailTexture = std::move(texture); },
                                                event->event_cd, missionCd, RouteType::C);
}

// Derives all the flags that the texts, sprites and dialogs rely on. With 300 points, 300 required
// for A and 500 for B, A is selectable and B is not, and B's line reports a lack of 200.
void Self::Compute()
{
    const auto status = events->EventUserStatus();
    const std::string routeCd = status ? status->event_route_cd : "";
    clearedA = eventStoryList.IsRouteClear(Route::A, routeCd);
    clearedB = eventStoryList.IsRouteClear(Route::B, routeCd);
    clearedC = eventStoryList.IsRouteClear(Route::C, routeCd);
    peepingAClearTransform->SetActive(clearedA);
    peepingBClearTransform->SetActive(clearedB);
    peepingCClearTransform->SetActive(clearedC);

    // Reaching the requirement exactly is enough.
    routeASelectable = eventP >= eventStoryNextTicket.required_a_parameter;
    routeBSelectable = eventP >= eventStoryNextTicket.required_b_parameter;
    // Route C does not look at points at all; it opens once both other routes are cleared.
    routeCSelectable = clearedA && clearedB;
    const auto event = events->ScenarioEvent();
    const auto* mission = event ? event->FindRouteMissionMst(eventStoryList.mission_cd) : nullptr;
    // True when the mission names route A as the one to clear before B and A is not cleared yet. A
    // missing event or mission gives false, which leaves B to its points alone.
    isRouteRequiredFlg = mission && RouteType::IsRouteA(mission->clear_required_route_b) && !clearedA;
}

std::string Self::Message() const
{
    // Widened to 64 bits before the subtraction. The difference is zero or negative for a
    // selectable route, but RouteLine does not print it in that case.
    const std::int64_t a = eventStoryNextTicket.required_a_parameter;
    const std::int64_t b = eventStoryNextTicket.required_b_parameter;
    std::vector<std::string> lines{GetMessageForRouteA(a - eventP), GetMessageForRouteB(b - eventP)};
    // One route out of reach is enough to add the help line, and it is added once even when both
    // are.
    if (!routeASelectable || !routeBSelectable)
        lines.push_back(GetAssistanceMessage());
    if (isRouteRequiredFlg)
        lines.push_back(language->LocalizeText(Key::RouteRequiredSelectableA));
    if (events->IsRouteC())
        lines.push_back(language->LocalizeText(routeCSelectable ? Key::RouteCSelectable : Key::RouteCNotSelectable));
    lines.push_back(language->LocalizeText(Key::RouteSelectMessageCommon));
    // The list starts with the lines for A and B, so front() is valid here; the breaks go before
    // each later line, which leaves none at the end.
    std::string message = lines.front();
    for (std::size_t index = 1; index < lines.size(); ++index)
        message += "\n" + lines[index];
    return message;
}

void Self::SetButtonSprites() const
{
    switch (Type())
    {
    // Group events have fixed pictures for each route, while versus events build the sprite name
    // from the character on that side.
    case EventType::Group:
        peepingAButton->SetSpriteName(routeASelectable ? GroupAOn : GroupAOff);
        peepingBButton->SetSpriteName(routeBSelectable ? GroupBOn : GroupBOff);
        break;
    case EventType::Versus:
        peepingAButton->SetSpriteName(VersusButton(routeASelectable ? VsOn : VsOff, true));
        peepingBButton->SetSpriteName(VersusButton(routeBSelectable ? VsOn : VsOff, false));
        break;
    case EventType::Normal:
        peepingAButton->SetSpriteName(routeASelectable ? SweetOn : SweetOff);
        // In normal events B looks switched off while A must be cleared first, even if the points
        // suffice. ShowDetail disables its confirm button under the same flag.
        peepingBButton->SetSpriteName(routeBSelectable && !isRouteRequiredFlg ? PremiumOn : PremiumOff);
        break;
    default: break; // The template's own pictures stay.
    }
    // Route C's picture does not depend on the event type; the whole button is hidden when the
    // event has no such route.
    peepingCButton->SetSpriteName(routeCSelectable ? RouteCOn : RouteCOff);
    peepingCButtonObject->SetActive(events->IsRouteC());
}

// Puts the padded character code into the pattern: code "7" with VsOff gives
// "VSevent_story_btn_end_07_off".
std::string Self::VersusButton(const char* pattern, bool isA) const
{
    const auto chara = isA ? events->SelectRouteAEventCharaData() : events->SelectRouteBEventCharaData();
    return Engine::Format(pattern, PadCharaCd(chara ? chara->chara_cd : ""));
}

// The texts

std::string Self::GetMessageForRouteA(std::int64_t lack) const
{
    // Versus events share one selectable text between both routes, so the end name is what tells
    // the lines apart. The texts for a route out of reach do not differ for versus events.
    return RouteLine(lack, routeASelectable, events->IsVersus() ? Key::RouteVsSelectable : Key::RouteASelectable,
                     Key::RouteANotSelectable, Key::RookieRouteANotSelectable, LineEndName(Route::A));
}

std::string Self::GetMessageForRouteB(std::int64_t lack) const
{
    if (routeBSelectable && isRouteRequiredFlg)
        return "";
    return RouteLine(lack, routeBSelectable, events->IsVersus() ? Key::RouteVsSelectable : Key::RouteBSelectable,
                     Key::RouteBNotSelectable, Key::RookieRouteBNotSelectable, LineEndName(Route::B));
}

// Picks the text and its arguments together. A selectable text receives just the end name, whereas
// the others receive the missing points first and the end name second, so the placeholders of a
// text must follow the order of its group.
std::string Self::RouteLine(std::int64_t lack, bool selectable, const char* selectableKey, const char* notSelectableKey,
                            const char* rookieNotSelectableKey, const std::string& endName) const
{
    if (selectable)
        return language->Format(selectableKey, endName);
    const bool isRookie = events->eventKind == EventKind::RookieEvent;
    return language->Format(isRookie ? rookieNotSelectableKey : notSelectableKey, lack, endName);
}

std::string Self::GetAssistanceMessage() const
{
    switch (events->eventKind)
    {
    case EventKind::ScenarioEvent: return language->LocalizeText(Key::RouteAssistance);
    case EventKind::RookieEvent: return language->LocalizeText(Key::RookieRouteAssistance);
    case EventKind::ArchiveEvent: break;
    }
    return "";
}

std::string Self::LineEndName(Route route) const
{
    // The source of the name depends on the type: group events look it up by the user's selected
    // route code, versus events by the character on that side, and normal events use fixed texts.
    switch (Type())
    {
    case EventType::Group:
    {
        const auto name = events->GetRouteEndName(events->SelectRouteCd(), route);
        return name ? name->end_name : "";
    }
    case EventType::Versus:
    {
        const auto chara =
            route == Route::A ? events->SelectRouteAEventCharaData() : events->SelectRouteBEventCharaData();
        return chara ? VersusEndName(chara->event_chara_cd) : "";
    }
    // Anything but A is treated as B here, which holds because the two callers pass just A and B.
    // A line for C would need a case of its own.
    case EventType::Normal: return language->LocalizeText(route == Route::A ? Key::RouteAEnd : Key::RouteBEnd);
    default: return "";
    }
}

// Unlike LineEndName this takes the button's code and also covers route C. The code is turned into
// a Route for the fixed texts, but compared as it stands with the characters' route_type in versus
// events.
std::string Self::ConfirmEndName(const std::string& code) const
{
    const Route route = StoryList::GetRouteKey(code);
    switch (Type())
    {
    case EventType::Group:
        // Group events have end texts for A and B only, so C has to leave before the choice below,
        // which would otherwise give it B's text.
        if (route == Route::C)
            return "";
        return language->LocalizeText(route == Route::A ? Key::GroupRouteAEnd : Key::GroupRouteBEnd);
    case EventType::Versus:
    {
        const auto event = events->ScenarioEvent();
        const auto status = events->EventUserStatus();
        if (!event || !status)
            return "";
        for (const auto& chara : event->event_chara)
            if (chara.event_route_cd == status->event_route_cd && chara.select_route.route_type == code)
                return VersusEndName(chara.event_chara_cd);
        return "";
    }
    case EventType::Normal:
        return language->LocalizeText(route == Route::A   ? Key::RouteAEnd
                                      : route == Route::B ? Key::RouteBEnd
                                                          : Key::RouteCEnd);
    default: return "";
    }
}

std::string Self::VersusEndName(std::string_view eventCharaCd) const
{
    const auto event = events->ScenarioEvent();
    if (!event)
        return "";
    const auto* name =
        Api::FindBy(event->end_name_list, &Api::EventMst::ScenarioEvent::Endname::event_chara_cd, eventCharaCd);
    return name ? name->end_name : "";
}

// The dialogs

void Self::Show()
{
    // Setup begins with the title and buttons, then takes the body, then shows. This dialog has no
    // footer buttons, as the route pictures are the way forward.
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(Key::MissionRootSelectTitle),
                      {.showCloseButton = true});
    // The larger size makes room for the third button.
    frame->SetupViewContent(events->IsRouteC() ? ModalSize::Large : ModalSize::Middle, selectObj);
    frame->Show({.isFit = true});
}

// Wraps a step so that it starts from the frame's close callback. Nothing closes when this is
// called, only when the returned action runs.
Action Self::CloseThen(Action next)
{
    return Guard(this, [this, next = std::move(next)] { frame->Close(next); });
}

bool Self::IsSelectable(Route route) const
{
    switch (route)
    {
    case Route::A: return routeASelectable;
    case Route::B: return routeBSelectable;
    case Route::C: return routeCSelectable;
    }
    return false;
}

void Self::OnClickDetailButton(std::string code)
{
    // The detail uses the same frame as the selection, so it is set up from the close callback.
    frame->Close(Bind(this, &Self::ShowDetail, std::move(code)));
}

void Self::ShowDetail(std::string code)
{
    const Route route = StoryList::GetRouteKey(code);
    // Set before the body is handed to the frame below. Codes that are neither A nor B end up with
    // C's picture.
    detailImage->SetTexture(route == Route::A   ? rootADetailTexture
                            : route == Route::B ? rootBDetailTexture
                                                : rootCDetailTexture);
    const char* pointKey =
        events->eventKind == EventKind::RookieEvent ? Key::MissionRootRookiePoint : Key::MissionRootPoint;
    // Chooses between the detail label and the points label. A without enough points gets the
    // points label, as does B unless A must be cleared first; C keeps the detail label because
    // points cannot open it.
    const bool detailLabel = route == Route::C || (route == Route::A && routeASelectable) ||
                             (route == Route::B && (routeBSelectable || isRouteRequiredFlg));
    // For a selectable route the button leads to the confirmation, otherwise to the ways to get
    // points. IsSelectable ignores isRouteRequiredFlg, so B relies on the button being disabled
    // further down.
    const Action positive = IsSelectable(route) ? Action(Bind(this, &Self::OnClickRouteConfirmButton, code))
                                                : CloseThen(Bind(this, &Self::OnClickPointButton));

    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(Key::MissionRootSelectTitle),
                      {.showCloseButton = true});
    frame->SetupViewContent(ModalSize::Large, detailObj);
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(Key::MissionRootSelect),
                               CloseThen(Bind(this, &Self::Show)));
    // The confirmation opens while this frame closes; everything else waits for it.
    frame->SetupPositiveButton(ButtonPos::Right,
                               language->LocalizeText(detailLabel ? Key::MissionRootDetail : pointKey), positive);
    // C's fallback action would open the points dialog, which does not help here, so the button is
    // disabled until C is selectable.
    if (route == Route::C)
        frame->SetButtonInteractable(ButtonPos::Right, routeCSelectable);
    if (route == Route::B && isRouteRequiredFlg)
        frame->SetButtonInteractable(ButtonPos::Right, false);
    frame->Show({.isFit = true});
}

void Self::OnClickRouteConfirmButton(std::string code)
{
    // Built before the frame closes and passed on by value, so the confirmation does not depend on
    // what the frame does meanwhile.
    std::string message = language->Format(Key::SelectConfirmMessage, ConfirmEndName(code));
    // The text dialog is a frame of its own, and opens as this one has closed.
    frame->Close(Bind(this, &Self::SetupConfirmation, code, message));
}

void Self::SetupConfirmation(std::string code, std::string message)
{
    textModal->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(Key::SelectConfirmTitle),
                          {.showCloseButton = true});
    textModal->SetupViewContent(ModalSize::Small, message, {.alignment = TextAnchor::MiddleCenter});
    textModal->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(Key::Ok), Guard(this, [this, code] {
                                       // The choice is reported after the text dialog has closed,
                                       // and as the button's own code, such as "a", not as a Route
                                       // value.
                                       textModal->Close(Guard(this, [this, code] { Invoke(onEvent, code); }));
                                   }));
    textModal->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(Key::Ng), Guard(this, [this, code] {
                                       // No returns to the detail of the same route, which sets
                                       // the shared frame up again from the start.
                                       textModal->Close(Bind(this, &Self::ShowDetail, code));
                                   }));
    textModal->Show();
}

void Self::OnClickPointButton()
{
    const auto user = events->UserStatus();
    // Refreshed on each opening and before the body goes to the frame; without a user status the
    // gauge shows zero.
    staminaGauge->SetValue(user ? user->stamina_point : 0);
    // Archive events skip the dialog that offers an item and go straight to the mini-game.
    if (events->eventKind == EventKind::ArchiveEvent)
        return OnClickMinigameButton();
    frame->SetupBegin(ButtonLayout::None,
                      language->LocalizeText(events->eventKind == EventKind::RookieEvent ? Key::RookieGetPointModalTitle
                                                                                         : Key::GetPointModalTitle),
                      {.showCloseButton = true});
    frame->SetupViewContent(ModalSize::Small, pointObj);
    frame->Show({.isFit = true});
}

void Self::OnClickMinigameButton()
{
    const Api::MinigameType type = events->KindInfo().minigameType;
    // The type is read beforehand and captured by value, so the callback needs nothing from this
    // component when it changes the scene.
    frame->Close([type] { Navigation::Minigame::ChangeScene({.minigameType = type}); });
}

void Self::OnClickUseItemButton()
{
    // Reports a request to use an item through the same callback as a route choice, with a string
    // for the event kind. The kind is taken before closing, so the report matches the event in
    // which the button was tapped. Archive events report nothing.
    const EventKind kind = events->eventKind;
    frame->Close(Guard(this, [this, kind] {
        if (!onEvent)
            return;
        if (kind == EventKind::ScenarioEvent)
            onEvent(ScenarioEventLoveItem);
        else if (kind == EventKind::RookieEvent)
            onEvent(RookieEventLoveItem);
    }));
}

Node Self::Make()
{
    return Build(ScenarioEventRouteSelectMissionLayout);
}

}
