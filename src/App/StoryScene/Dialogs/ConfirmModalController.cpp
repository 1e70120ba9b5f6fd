/*
 * Builds the dialogs that stand before a story and turns each button press into a reply for the
 * caller. A cost dialog passes an optional letter or card tutorial, then an advert check if its
 * table row has an advert layout, and is then assembled from that row. Resume and mission dialogs
 * skip these steps and share another panel. Each one sets up the frame's buttons and content,
 * opens the content with its data, and shows the frame last. Answers run through Close, so the
 * caller's callback is handed to the frame rather than called directly.
 */
#include "App/StoryScene/Dialogs/ConfirmModalController.h"

#include "App/Common/Api/Request/AdvertRequests.h"
#include "App/Common/Const/UrlConst.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/FreeTicket/FreeTicketCoolDownModalController.h"
#include "App/StoryScene/StoryConst.h"
#include "App/StoryScene/StoryDialogs.h"

namespace App::StoryScene
{
namespace
{

using Self = ConfirmModalController;
using SpriteIcon = CommonModalController::SpriteIcon;
using Reply = ConfirmModalResult;

// How one cost result looks and what its positive button replies. The defaults describe a
// middle-sized dialog that plays the story, shows no price and makes no advert request.
struct CostDialog
{
    CostResult result;
    Reply reply = Reply::Play;
    const char* label = "STORY_READ_BUTTON";
    /// With the price beside it.
    SpriteIcon icon = SpriteIcon::None;
    ModalSize size = ModalSize::Middle;
    bool isFit = true;
    /// The button layout while an advert is offered; a dialog without one does not ask.
    std::optional<ButtonLayout> advertLayout;
};

// PremiumResume, Mission, EventRouteMission and Epilogue have no row, so OpenAutoType refuses
// them; the resume and mission dialogs are opened by their own methods. Giving a row an advert
// layout also makes its dialog wait for the advert request.
constexpr CostDialog CostDialogs[]{
    {.result = CostResult::NotEnough,
     .reply = Reply::Purchase,
     .label = "STORY_LIST_GOTO_SHOP",
     .advertLayout = ButtonLayout::TwoP2OneN1},
    {.result = CostResult::FreeTicket, .icon = SpriteIcon::FreeTicketPoint},
    {.result = CostResult::Ticket, .icon = SpriteIcon::Ticket, .advertLayout = ButtonLayout::TwoP2OneN1},
    {.result = CostResult::LimitedTicket, .icon = SpriteIcon::Ticket, .advertLayout = ButtonLayout::TwoN1P1TextOneP2},
    {.result = CostResult::Point,
     .reply = Reply::PlayByPoint,
     .icon = SpriteIcon::Dia,
     .advertLayout = ButtonLayout::OneP1TwoN1P1TextOneP2},
    {.result = CostResult::Key, .reply = Reply::PlayByKey, .icon = SpriteIcon::Key, .isFit = false},
    {.result = CostResult::ReplayPov, .label = "STORY_LIST_CONFIRM_REPLAY_POV_BUTTON", .isFit = false},
    {.result = CostResult::NotEnoughPointForPov,
     .reply = Reply::Purchase,
     .label = "STORY_LIST_CONFIRM_PURCHASE_POINT_BUTTON",
     .size = ModalSize::Large,
     .isFit = false},
    {.result = CostResult::PointSubstitutionForKey,
     .reply = Reply::PlayByPoint,
     .icon = SpriteIcon::Dia,
     .size = ModalSize::Large},
    {.result = CostResult::Premium, .size = ModalSize::Small, .isFit = false},
};

constexpr StoryConst::Introduction AdvertIntroduction{
    "ADVERTISEMENT_TUTORIAL_MODAL_TITLE", "ADVERTISEMENT_TUTORIAL_INFO_MODAL_MESSAGE", "10", "10_tutorial_264"};
constexpr StoryConst::GuidePage AdvertPage{UrlConst::Name::TutorialAdvertisementUrl, AdvertIntroduction.title};

// The pointer leads into the constant table and so never dangles. It is null for a result without
// a row.
const CostDialog* FindCostDialog(CostResult result)
{
    const auto found = std::ranges::find(CostDialogs, result, &CostDialog::result);
    return found == std::end(CostDialogs) ? nullptr : found;
}

// The two gem results have different prices: Point takes the ticket's gem price,
// PointSubstitutionForKey the key's. The default serves both the ordinary and the limited ticket.
std::string PriceText(CostResult result, const Chapter::Need& cost)
{
    switch (result)
    {
    case CostResult::FreeTicket:
        return std::to_string(cost.ticket.count) +
               LanguageManager::Instance().LocalizeText("STORY_READ_COST_FREE_COUNT");
    case CostResult::Point: return std::to_string(cost.ticket.point);
    case CostResult::Key: return std::to_string(cost.key.count);
    case CostResult::PointSubstitutionForKey: return std::to_string(cost.key.RequiredPoint());
    default: return std::to_string(cost.ticket.count);
    }
}

// Ordinary and limited tickets are shown as one sum, so 2 and 1 appear as 3, although the cost
// check tries them separately. Free tickets travel apart in currentAmount.
ConfirmModalData DataOf(const IUserChapterStatus& status, const StoryHoldings& holdings, CostResult result)
{
    return {.chapterNo = status.StoryNum(),
            .sceneNo = status.Progression(),
            .routeType = status.ChapterRouteType(),
            .cost = status.Cost(),
            .ticket = holdings.ticket + holdings.limitedTicket,
            .key = holdings.key,
            .point = holdings.point,
            .currentAmount = holdings.freeTicket,
            .verifyResult = result,
            .chapterToggleText = StoryListUtility::GetChapterToggleText(status.StoryNum())};
}

ConfirmModalData DataOf(const UserChapterStatus& status, const StoryHoldings& holdings, CostResult result)
{
    // The cast picks the overload for the interface; without it this function would call itself
    // without end.
    ConfirmModalData data = DataOf(static_cast<const IUserChapterStatus&>(status), holdings, result);
    data.chapterToggleText = StoryListUtility::GetChapterToggleText(status);
    data.routeTypeRoute = status.ChapterRoute();
    data.lovePMax = status.lovePMax;
    return data;
}

}

// Results without a row must be stopped here, because the later steps dereference what
// FindCostDialog returns without testing it. The request is taken by value so that it can be moved
// into routines that outlive this call.
void ConfirmModalController::OpenAutoType(ReadConfirmation request)
{
    if (!FindCostDialog(request.result))
        Log::Error("定義されていないFunctionをCallしようとしました");
    else if (request.letter || request.card)
        StartRoutine(OpenAfterTutorial(std::move(request)));
    else
        OpenModal(std::move(request));
}

Routine ConfirmModalController::OpenAfterTutorial(ReadConfirmation request)
{
    ui->InputNG();
    co_await firstInfo->ShowCheck(request.letter ? FirstTutorialType::StoryListLetter
                                                 : FirstTutorialType::StoryListCard);
    // The request is not moved into the action, since its letter is read again below to choose the
    // tutorial.
    const Action open = Bind(this, &Self::OpenModal, request);
    if (!firstInfo->IsWillShow())
        open();
    else if (request.letter)
        StoryConst::ShowTutorialLetterModal(this, open);
    else
        StoryConst::ShowTutorialCardModal(this, open);
}

void ConfirmModalController::OpenModal(ReadConfirmation request)
{
    // Stored before the request is moved away and before ShowCostDialog copies it into the panel's
    // data. Reopening therefore starts here: the tutorial is skipped, but a row with an advert
    // layout asks for the advert again.
    openModalDelegate = Bind(this, &Self::OpenModal, request);
    if (request.result == CostResult::Premium)
        OpenPremium(request.chapterStatus, request.holdings, request.callback);
    else if (FindCostDialog(request.result)->advertLayout)
        StartRoutine(OpenAfterAdvertCheck(std::move(request)));
    else
        ShowCostDialog(request, false);
}

void ConfirmModalController::OpenPremium(const UserChapterStatus& status, StoryHoldings holdings,
                                         ConfirmCallback callback)
{
    // Letter, card and deciding route stay empty in this new request, so the dialog takes the
    // small size of its row.
    ShowCostDialog(
        {.chapterStatus = status, .holdings = holdings, .result = CostResult::Premium, .callback = std::move(callback)},
        false);
}

// Reached only for rows with an advert layout, which lets the button setup dereference that layout
// when an advert is offered.
Routine ConfirmModalController::OpenAfterAdvertCheck(ReadConfirmation request)
{
    ui->InputNG();
    Api::AdNetworkGetRequest advert;
    co_await advert.Request(Api::AdNetworkAppLovinMst::Type::Story);
    // A failed request opens no cost dialog here. A successful one with an empty network code
    // opens it without the speed-up button.
    if (advert.IsSucceeded())
        ShowCostDialog(request, !api->Get<Api::AdNetworkGet>().adnetwork_cd.empty());
}

void ConfirmModalController::ShowCostDialog(const ReadConfirmation& request, bool isAdvertOffered)
{
    const CostDialog& dialog = *FindCostDialog(request.result);
    ConfirmModalData data = DataOf(request.chapterStatus, request.holdings, request.result);
    data.letter = request.letter;
    data.card = request.card;
    data.decidingRoute = request.decidingRoute;
    data.reOpenCallback = openModalDelegate;
    // The play panel builds the banner's name from this code, and reads it for the same group of
    // results.
    if (IsPovResult(request.result))
        data.povStoryTicketCd = request.chapterStatus.master.sub.ticket_cd;

    const bool hasReward = request.letter || request.card;
    // A letter or card overrides the size in the row: a Ticket dialog grows from Middle to Large,
    // or to LargePlus with an advert.
    const ModalSize rewardSize = isAdvertOffered ? ModalSize::LargePlus : ModalSize::Large;
    SetupCostButtons(request, isAdvertOffered);
    frame->SetupViewContent(hasReward ? rewardSize : dialog.size, storyListPlayModal)->Open(data);
    // Above the legal notice and the speed-up button together, the full size would not fit the display.
    const bool isCrowded = isAdvertOffered && dialog.reply == Reply::PlayByPoint;
    // A Point dialog with a letter is fitted when an advert is offered and not otherwise. A Key
    // dialog is not fitted in either case, as its row says no and has no advert layout.
    frame->Show({.isFit = isCrowded || (dialog.isFit && !hasReward)});
}

void ConfirmModalController::SetupCostButtons(const ReadConfirmation& request, bool isAdvertOffered)
{
    const CostDialog& dialog = *FindCostDialog(request.result);
    // Paying with gems needs the legal notice, and so a layout with a row for it.
    const bool paysGems = dialog.reply == Reply::PlayByPoint;
    const ButtonLayout plainLayout = paysGems ? ButtonLayout::OneP1TwoN1P1 : ButtonLayout::TwoN1P1;
    // SetupBegin comes before the buttons, as it chooses the layout whose positions they fill. The
    // advert layout is present whenever isAdvertOffered is true, since OpenModal starts the advert
    // check only for rows that have one.
    frame->SetupBegin(isAdvertOffered ? *dialog.advertLayout : plainLayout, "");
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("CANCEL"));

    const std::string label = language->LocalizeText(dialog.label);
    const Action answer = Answer(request.callback, dialog.reply);
    // Without an icon the button carries no price, as for NotEnough, whose button leads to the
    // shop.
    if (dialog.icon == SpriteIcon::None)
        frame->SetupPositiveButton(ButtonPos::Right, label, answer);
    else
        frame->SetupPositiveIconButton(ButtonPos::Right, dialog.icon, label,
                                       PriceText(request.result, request.chapterStatus.Cost()), answer);
    if (paysGems)
        frame->SetupPositiveButton(ButtonPos::Line0Center, language->LocalizeText("TOKUSHOHO_BUTTON"),
                                   Bind(this, &Self::OnClickTokushohoPopup));
    if (isAdvertOffered)
    {
        frame->SetupTextInButtonArea(language->LocalizeText("STORY_LIST_SPEED_UP_HINT"));
        // Passing SpeedUp through Close takes the cost dialog away before the cool-down dialog
        // comes, and the caller's callback is not run.
        frame->SetupSpeedUpButton(ButtonPos::Center, language->LocalizeText("FREETICKET_MODAL_TITLE"),
                                  Bind(this, &Self::Close, Action(Bind(this, &Self::SpeedUp))));
    }
}

void ConfirmModalController::OpenResume(const UserChapterStatus& status, StoryHoldings holdings, CostResult result,
                                        ConfirmCallback callback)
{
    ConfirmModalData data = DataOf(status, holdings, result);
    // The resume panel uses the title only when the result is Epilogue.
    data.epilogueTitle = status.master.title;
    // Both buttons are positive answers, so the close button is the way to leave without one.
    frame->SetupBegin(ButtonLayout::TwoP2, "", {.showCloseButton = true});
    frame->SetupViewContent(ModalSize::Middle, storyListResumeModal)->Open(data);
    frame->SetupPositiveButton(ButtonPos::Left, language->LocalizeText("RESUME_READ_BUTTON"),
                               Answer(callback, Reply::Resume));
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("RESUME_READ_FROM_TOP_BUTTON"),
                               Answer(callback, Reply::ResumeFromTop));
    frame->Show();
}

void ConfirmModalController::OpenMission(const UserChapterStatus& status, StoryHoldings holdings,
                                         const IMissionInfo& mission, ConfirmCallback callback)
{
    ConfirmModalData data = DataOf(status, holdings, CostResult::Mission);
    // Replaces the chapter's own route that DataOf has just filled in, so the progress display is
    // set up as Common.
    data.routeTypeRoute = RouteType::Route::Common;
    // The name is set after Open, because the panel writes no message of its own for a mission
    // result.
    SetupMissionDialog(ModalSize::Middle, data, std::move(callback))->SetMissionName(mission);
    frame->Show();
}

void ConfirmModalController::OpenEventMission(const IUserChapterStatus& status, StoryHoldings holdings,
                                              MissionGroupCd missionGroupCd, bool isScenarioEvent,
                                              ConfirmCallback callback, std::vector<int> missionOrderNoList)
{
    // The status is known only by its interface here, so the shorter DataOf is chosen, and the
    // route enum and the maximum of love points keep their defaults.
    ConfirmModalData data = DataOf(status, holdings, CostResult::EventRouteMission);
    data.missionOrderNoList = std::move(missionOrderNoList);
    SetupMissionDialog(ModalSize::Small, data, std::move(callback))->SetMissionName(missionGroupCd, isScenarioEvent);
    frame->Show();
}

// Returns the opened content without showing the frame, so that each caller can still write the
// mission's name before Show.
Ref<StoryListResumeModal> ConfirmModalController::SetupMissionDialog(ModalSize size, const ConfirmModalData& data,
                                                                     ConfirmCallback callback)
{
    frame->SetupBegin(ButtonLayout::TwoN1P1, "");
    const Ref<StoryListResumeModal> content = frame->SetupViewContent(size, storyListResumeModal);
    content->Open(data);
    frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText("NO"));
    frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText("YES"),
                               Answer(std::move(callback), Reply::ConfirmMission));
    return content;
}

// The callback and the reply are kept by value inside the action, which may run long after the
// opening method has returned.
Action ConfirmModalController::Answer(ConfirmCallback callback, ConfirmModalResult result)
{
    return Bind(this, &Self::Close, Action([callback = std::move(callback), result] { Invoke(callback, result); }));
}

void ConfirmModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

void ConfirmModalController::OnClickTokushohoPopup()
{
    StoryDialogs::Of(*this).tokushohoPopup->SetupToShow();
}

// The first time, the way goes through the introduction, EndAdvertTutorial and the guide page to
// OpenCoolDown; afterwards it goes there directly.
Routine ConfirmModalController::SpeedUp()
{
    ui->InputNG();
    co_await firstInfo->ShowCheck(FirstTutorialType::Advertisement);
    if (firstInfo->IsWillShow())
        StoryConst::ShowIntroduction(this, AdvertIntroduction, Bind(this, &Self::EndAdvertTutorial));
    else
        OpenCoolDown();
}

Routine ConfirmModalController::EndAdvertTutorial()
{
    ui->InputNG();
    // The save is awaited before the guide page opens, so the tutorial is recorded without waiting
    // for that page to be finished.
    co_await firstInfo->Save(FirstTutorialType::Advertisement);
    StoryConst::ShowGuidePage(this, AdvertPage, Bind(this, &Self::OpenCoolDown));
}

void ConfirmModalController::OpenCoolDown()
{
    ui->InputNG();
    // The routine is started on the cool-down modal itself, so it belongs to that component and
    // not to this controller.
    freeTicketCoolDownModal->StartRoutine(
        freeTicketCoolDownModal->Show(ui->CurrentCoolTime(), FreeTicketCoolDownModalController::ModalType::Story));
}

}
