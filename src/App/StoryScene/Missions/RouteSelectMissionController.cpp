/*
 * Runs the choice between route A and route B. Prepare loads both detail pictures and works out
 * how many love points each route lacks; that shortage then decides the message, the buttons, the
 * label in the detail dialog and what onEvent reports. The selection and the detail share one
 * frame, so one is closed before the other is set up, and cancelling the detail leads back to
 * Show.
 */
#include "App/StoryScene/Missions/RouteSelectMissionController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"

namespace App::StoryScene
{
namespace
{

using Self = RouteSelectMissionController;
using Navigation::ItemSelect::ItemType;

struct RouteTexts
{
    const char *selectable, *notSelectable, *assistance, *up;
};

constexpr RouteTexts TextsA{"STORY_LIST_ROUTE_A_SELECTABLE", "STORY_LIST_ROUTE_A_NOT_SELECTABLE",
                            "STORY_LIST_ROUTE_A_NOT_SELECTABLE_ASSISTANCE", "STORY_LIST_ROUTE_A_UP"};
constexpr RouteTexts TextsB{"STORY_LIST_ROUTE_B_SELECTABLE", "STORY_LIST_ROUTE_B_NOT_SELECTABLE",
                            "STORY_LIST_ROUTE_B_NOT_SELECTABLE_ASSISTANCE", "STORY_LIST_ROUTE_B_UP"};

// Needs the other route as well: the assistance text is added when this route is short of points
// while the other one can be chosen.
std::string RouteLine(const RouteTexts& texts, const Self::RouteOption& route, const Self::RouteOption& other)
{
    LanguageManager& language = LanguageManager::Instance();
    if (route.IsSelectable())
        return language.LocalizeText(texts.selectable) + "\n";
    return language.Format(texts.notSelectable, route.lackOfPoint) +
           (other.IsSelectable() ? language.LocalizeText(texts.assistance) : "") + "\n";
}

}

Routine RouteSelectMissionController::Prepare()
{
    const std::vector usePackageList{Package::TextureMission};
    co_await packages->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true});
    if (const auto pictures = packages->FindPackage<Common::ResourceDataRequest::PackageTextureMission>())
    {
        co_await pictures->LoadRouteSelect([this](TexturePtr texture) { routeA.detailTexture = texture; },
                                           mission.mission_cd, RouteType::A);
        co_await pictures->LoadRouteSelect([this](TexturePtr texture) { routeB.detailTexture = texture; },
                                           mission.mission_cd, RouteType::B);
    }
    packages->UnloadPackage(usePackageList, /*isQueue=*/true);

    // With 500 points required and 320 owned the lack is 180. With 600 owned it is -100, which
    // still counts as selectable because IsSelectable asks for less than 1.
    routeA.lackOfPoint = mission.conditions.a_parameter - lovePointA;
    routeB.lackOfPoint = mission.conditions.b_parameter - lovePointB;
    messageText->SetText(Message());
    for (const RouteOption* route : {&routeA, &routeB})
    {
        // The toggle holds its off look at 0 and its on look at 1. The button for raising love
        // points appears in the opposite case.
        route->peepingButtonToggle->SetIndex(route->IsSelectable() ? 1 : 0);
        route->lovePointUpButton->SetActive(!route->IsSelectable());
    }
}

std::string RouteSelectMissionController::Message() const
{
    // The arguments swap places in the second call, since each line is written from the view of
    // its own route.
    std::string message = RouteLine(TextsA, routeA, routeB) + RouteLine(TextsB, routeB, routeA);
    // When both routes are short, neither line has received its assistance text, so this shared
    // one is added once.
    if (!routeA.IsSelectable() && !routeB.IsSelectable())
        message += language->LocalizeText("STORY_LIST_ROUTE_BOTH_NOT_SELECTABLE_ASSISTANCE") + "\n";
    return message + language->LocalizeText("STORY_LIST_ROUTE_SELECT_MESSAGE_COMMON");
}

void RouteSelectMissionController::OnClickDetailButton(std::string route)
{
    // The detail is set up from the close callback because it reuses this frame. The route code
    // moves into the callback, which runs after this method has returned.
    frame->Close(Bind(this, &Self::ShowDetail, std::move(route)));
}

void RouteSelectMissionController::ShowDetail(std::string route)
{
    const bool isA = RouteType::IsRouteA(route);
    // Stays null for a code that is neither route's; the label and the action then stay empty too.
    const RouteOption* option = isA ? &routeA : RouteType::IsRouteB(route) ? &routeB : nullptr;
    std::string label;
    Action onPositive;
    if (option)
    {
        detailImage->SetTexture(option->detailTexture);
        label = language->LocalizeText(option->IsSelectable() ? "STORY_LIST_MISSION_ROOT_DETAIL"
                                                              : (isA ? TextsA : TextsB).up);
        // A selectable route reports its own code. One that is short reports RaiseRouteA or
        // RaiseRouteB instead, so a listener can tell choosing a route from wanting more points
        // for it. The lambda keeps its own copy of the text.
        const std::string result = option->IsSelectable() ? route : (isA ? RaiseRouteA : RaiseRouteB);
        onPositive = Guard(this, [this, result] { onEvent.Raise(result); });
    }

    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(TitleKey));
    frame->SetupViewContent(ModalSize::Large, detailObj);
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("STORY_LIST_ROUTE_CANCEL"),
                               CloseThen(Bind(this, &Self::Show)));
    frame->SetupPositiveButton(ButtonPos::Right, label, CloseThen(std::move(onPositive)));
    frame->Show({.isFit = true});
}

void RouteSelectMissionController::OnLovePointUpButton(std::string route)
{
    // Any code other than those of route A and route B ends up at LovePointAll.
    const ItemType raiseB = RouteType::IsRouteB(route) ? ItemType::LovePointB : ItemType::LovePointAll;
    GoRaiseLovePoints(RouteType::IsRouteA(route) ? ItemType::LovePointA : raiseB);
}

}
