/*
 * Runs the start of a choice mission and gives the derived missions their common dialog steps.
 * Inputs must be set before the start, because `StartUp` reads them once.
 */
#include "App/StoryScene/Missions/ChoiceMissionController.h"

#include "App/Common/UI/UI.h"

namespace App::StoryScene
{

void ChoiceMissionController::SetLovePoint(int a, int b, int maximum)
{
    lovePointA = a;
    lovePointB = b;
    lovePMax = maximum;
}

void ChoiceMissionController::OnStart()
{
    StartRoutine(StartUp());
}

Routine ChoiceMissionController::StartUp()
{
    // The order matters: the frame copies the contents as they are, so pictures and gauge must be
    // complete before `isReady` allows the dialog to be shown.
    co_await Prepare();
    lovePointGauge->ShowLovePoint(lovePointA, lovePointB, lovePMax);
    isReady = true;
}

void ChoiceMissionController::ShowSelection(std::string_view titleKey)
{
    // The frame adds no buttons, as the contents bring their own.
    frame->SetupBegin(ButtonLayout::None, language->LocalizeText(titleKey), {.showCloseButton = true});
    frame->SetupViewContent(ModalSize::Large, selectObj);
    frame->Show({.isFit = true});
}

Action ChoiceMissionController::CloseThen(Action next)
{
    return Guard(this, [this, next = std::move(next)] { frame->Close(next); });
}

void ChoiceMissionController::GoRaiseLovePoints(Navigation::ItemSelect::ItemType itemType)
{
    frame->Close([itemType] { Navigation::ItemSelect::ChangeScene(itemType); });
}

}
