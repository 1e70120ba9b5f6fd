/*
 * Runs the choice at the end of a route: read the epilogue, raise the love points, or give up.
 * `Prepare` loads the pictures and then sets texts and buttons by whether the points suffice.
 * Giving up takes two dialogs in turn, then a request, and on success a message that leads to
 * changing the partner. The dialogs share one frame, so each step closes the current dialog and
 * opens the next from the close callback. Texts are set before the frame receives the contents,
 * because it copies them as they are.
 */
#include "App/StoryScene/Missions/EpilogueSelectMissionController.h"

#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Common/User/UserConfig.h"
#include "App/Navigation/ChangePartner.h"
#include "App/StoryScene/StorySceneController.h"

namespace App::StoryScene
{
namespace
{

using namespace Common::ResourceDataRequest;
using Self = EpilogueSelectMissionController;
using Look = Self::ButtonToggleRouteIndex;

/// Who talks the player out of giving up.
constexpr char ThumnailCharaCd[] = "10";

// The texts and button states that differ between the routes. The two tables below fill it by
// position, so a new or moved field must be changed in both. Five text keys that can be swapped
// without a compile error come first.
struct RouteLook
{
    const char *name, *clear, *notClear, *giveUp, *giveUpConfirm;
    Look off, on;
};

constexpr RouteLook LookA{"ROUTE_A",
                          "STORY_LIST_EPILOGUE_SELECT_A_CLEAR",
                          "STORY_LIST_EPILOGUE_SELECT_A_NOT_CLEAR",
                          "STORY_LIST_EPILOGUE_SELECT_GIVE_UP_MESSAGE_A",
                          "STORY_LIST_EPILOGUE_SELECT_GIVE_UP_CONFIRM_MESSAGE_A",
                          Look::AOff,
                          Look::AOn};
constexpr RouteLook LookB{"ROUTE_B",
                          "STORY_LIST_EPILOGUE_SELECT_B_CLEAR",
                          "STORY_LIST_EPILOGUE_SELECT_B_NOT_CLEAR",
                          "STORY_LIST_EPILOGUE_SELECT_GIVE_UP_MESSAGE_B",
                          "STORY_LIST_EPILOGUE_SELECT_GIVE_UP_CONFIRM_MESSAGE_B",
                          Look::BOff,
                          Look::BOn};

/// Null for a player on neither route.
const RouteLook* LookOf(RouteType::Route route)
{
    // Callers must check for null and then leave the route's texts and button as they were.
    return route == RouteType::Route::RouteA ? &LookA : route == RouteType::Route::RouteB ? &LookB : nullptr;
}

}

Routine EpilogueSelectMissionController::Prepare()
{
    // A local of the coroutine, so it lasts across the waits and names the same packages for
    // loading and unloading.
    const std::vector usePackageList{Package::TextureMission, Package::TextureChara};
    co_await packages->LoadPackageCoroutine(usePackageList, {.isAutoUnload = true});
    // If the package is not found, its picture is skipped and the preparation goes on, so the
    // choice can still be shown.
    if (const auto pictures = packages->FindPackage<PackageTextureMission>())
        co_await pictures->LoadEpilogue(detailImage, mission.mission_cd);
    if (const auto faces = packages->FindPackage<PackageTextureChara>())
        co_await faces->LoadCommonThumbnail(thumbnailImage, ThumnailCharaCd);
    // Comes after both waits, as the pictures are loaded from these packages.
    packages->UnloadPackage(usePackageList, /*isQueue=*/true);
    ShowOutlook();
}

void EpilogueSelectMissionController::ShowOutlook()
{
    // The two requirements and the two points are each added up, so a surplus in one makes up for
    // a shortage in the other. With requirements 60 and 40 and points 30 and 50, the lack is 20.
    // With points 80 and 20 it is 0, and the epilogue opens although the second is short.
    const std::int64_t lack = mission.conditions.a_parameter + mission.conditions.b_parameter - lovePointA - lovePointB;
    const bool epilogueSelectable = lack < 1;
    if (const RouteLook* look = LookOf(route))
    {
        // The lack is given to the text only when it is at least 1, so the player never reads a
        // zero or negative shortage.
        messageText2->SetText(epilogueSelectable ? language->LocalizeText(look->clear)
                                                 : language->Format(look->notClear, lovePMax, lack));
        epilogueButtonToggle->SetIndex(static_cast<int>(epilogueSelectable ? look->on : look->off));
    }
    messageText1->SetActive(epilogueSelectable);
    // The opposite of the epilogue button: giving up and raising points are offered while the
    // epilogue is closed, and both disappear once it opens.
    giveUpButtonToggle->SetIndex(static_cast<int>(epilogueSelectable ? ButtonToggleIndex::Off : ButtonToggleIndex::On));
    lovePointUpButton->SetActive(!epilogueSelectable);
}

void EpilogueSelectMissionController::OnClickEpilogueButton()
{
    // A closing dialog has had its answer: this one would lock input and wait for a close that is dropped.
    if (frame->GetStatus() == Common::UI::FrameController::Status::FadeOut)
        return;
    ui->InputNG();
    // The event is raised after the dialog has closed, with input still locked from the line
    // above.
    frame->Close(Guard(this, [this] { onEvent.Raise(); }));
}

void EpilogueSelectMissionController::OnLovePointUpButton()
{
    ui->InputOK();
    GoRaiseLovePoints(Navigation::ItemSelect::ItemType::LovePointAll);
}

void EpilogueSelectMissionController::OnClickGiveUpButton()
{
    frame->Close(Bind(this, &Self::ShowGiveUp));
}

void EpilogueSelectMissionController::ShowGiveUp()
{
    // Needed on each pass: a player who cancelled the second step and starts again would otherwise
    // see its warning in the first.
    giveUpAlert->SetActive(false);
    if (const RouteLook* look = LookOf(route))
    {
        giveUpMessageText->SetText(language->Format(look->giveUp, charaName));
        giveUpCharaMessageText->SetText(
            language->Format("STORY_LIST_EPILOGUE_SELECT_GIVE_UP_CHARA_MESSAGE", language->LocalizeText(look->name)));
    }
    // Agreeing here does not give up yet. It closes this dialog and opens the confirmation.
    ShowGiveUpDialog("STORY_LIST_EPILOGUE_SELECT_GIVE_UP_TITLE", "NO", CloseThen(Bind(this, &Self::ShowGiveUpConfirm)));
}

void EpilogueSelectMissionController::ShowGiveUpConfirm()
{
    giveUpAlert->SetActive(true);
    if (const RouteLook* look = LookOf(route))
        giveUpMessageText->SetText(language->Format(look->giveUpConfirm, charaName));
    giveUpCharaMessageText->SetText(language->LocalizeText("STORY_LIST_EPILOGUE_SELECT_GIVE_UP_CONFIRM_CHARA_MESSAGE"));
    giveUpAlertText->SetText(language->LocalizeText("STORY_LIST_EPILOGUE_SELECT_GIVE_UP_CONFIRM_ALERT"));
    // Passed without `CloseThen`, because `OnGiveUpConfirmed` closes the frame itself after it has
    // locked input.
    ShowGiveUpDialog("STORY_LIST_EPILOGUE_SELECT_GIVE_UP_CONFIRM_TITLE", "CANCEL",
                     Bind(this, &Self::OnGiveUpConfirmed));
}

void EpilogueSelectMissionController::ShowGiveUpDialog(std::string_view titleKey, std::string_view negativeKey,
                                                       Action onGiveUp)
{
    // Both steps use this, so refusing in either one closes the dialog and returns to the
    // selection through `Show`.
    frame->SetupBegin(ButtonLayout::TwoN1P1, language->LocalizeText(titleKey));
    frame->SetupViewContent(ModalSize::Middle, giveUpObj);
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(negativeKey),
                               CloseThen(Bind(this, &Self::Show)));
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("STORY_LIST_EPILOGUE_SELECT_GIVE_UP_BUTTON"),
                               std::move(onGiveUp));
    frame->Show();
}

void EpilogueSelectMissionController::OnGiveUpConfirmed()
{
    // The home page then offers its special sale again.
    Common::User::UserConfig::SetSpecialCombinedSaleModalLastShowTimestamp(0);
    // Locked before closing, so that nothing can be pressed while the dialog fades and the request
    // runs.
    ui->InputNG();
    frame->Close(Bind(this, &Self::MissionRequestGiveUp));
}

Routine EpilogueSelectMissionController::MissionRequestGiveUp()
{
    Api::StoryCompleteMissionRequest request;
    co_await request.RequestEpilogueSelectMission(mission.mission_cd, /*selectEpilogue=*/0);
    // On failure the lock is released and the routine ends, without the message about changing the
    // partner.
    if (!request.IsSucceeded())
        co_return ui->InputOK();
    textModal->ShowMessageOneButton(
        ModalSize::Middle, language->LocalizeText("STORY_LIST_EPILOGUE_SELECT_CHANGE_PARTNER_TITLE"),
        language->LocalizeText("STORY_LIST_EPILOGUE_SELECT_CHANGE_PARTNER_MESSAGE"),
        language->LocalizeText("STORY_LIST_EPILOGUE_SELECT_CHANGE_PARTNER_BUTTON"), Guard(this, [this] {
            // The scene controller is asked first whether the scene may be left, and if it says no
            // the player stays. Its result is used without a check, so this component must sit
            // below a `StorySceneController`.
            if (Owner()->GetComponentInParent<StorySceneController>()->CheckExit(SceneConst::Name::ChangePartnerScene))
                Navigation::ChangePartner::ChangeScene({.isStoreReviewShow = true});
        }));
}

}
