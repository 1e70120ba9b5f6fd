/*
 * Turns a reader's progression into the state of a chapter label, a row of ticket stops and the
 * bar behind them. The chapter passes its values to the gauge, which works out one state for each
 * stop and leaves the drawing to the stop itself. An epilogue title replaces the gauge altogether.
 * States and routes reach the toggles as plain numbers, so their enums must match the order in
 * which the looks were added.
 */
#include "App/CommonUI/StoryWidgets/StoryProgress.h"

#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Render/CanvasGroup.h"

namespace App::CommonUI
{

using PointerState = StoryProgressPointer::ActiveToggle;

void ChapterToggle::SetText(std::string text)
{
    // With no look chosen, or one without a text, the call does nothing.
    if (const int index = chapterToggle->Index(); index >= 0 && index < std::ssize(listText))
        listText[index]->SetText(std::move(text));
}

void StoryProgressPointer::OnCreated()
{
    for (const auto& group : currentPointerList)
        group->SetAlpha(PointerFromAlpha);
}

void StoryProgressPointer::SetPointer(ActiveToggle state)
{
    pointerToggle->SetIndex(static_cast<int>(state));
    // Current stops count as reached too, so their number is white like that of the passed ones.
    const bool isReached = state != ActiveToggle::Inactive && state != ActiveToggle::InactiveLoveMission;
    pointerText->SetColor(isReached ? Color::White() : Palette::Muted);
}

void StoryProgressPointer::SetPointerText(std::string text)
{
    pointerText->SetText(std::move(text));
}

void StoryProgressGauge::SetCurrentPosition(int progression, bool isSelectingRoute,
                                            const std::vector<int>& missionProgressionList)
{
    const int pointers = static_cast<int>(pointerImageList.size());
    const int count = std::clamp(progression, 0, pointers);
    // There is no current stop before the first ticket, after the last, or while a route is being
    // chosen. With five stops, progression 3 makes stops 1 and 2 active and 3 current; progression
    // 6 is clamped to 5 and makes all five active.
    const bool hasCurrent = progression >= 1 && progression <= TicketsInChapter && !isSelectingRoute;
    for (int number = 1; number <= pointers; ++number)
    {
        const bool hasMission = std::ranges::count(missionProgressionList, number) > 0;
        PointerState state = hasMission ? PointerState::InactiveLoveMission : PointerState::Inactive;
        if (hasCurrent && number == count)
            state = hasMission ? PointerState::CurrentLoveMission : PointerState::Current;
        else if (number <= count)
            state = hasMission ? PointerState::ActiveLoveMission : PointerState::Active;
        pointerImageList[number - 1]->SetPointer(state);
        pointerImageList[number - 1]->SetPointerText(std::to_string(number));
    }
    // The bar spans the gaps between stops, not the stops: the third of five fills 2/4, or half.
    // The lower bound of 1 avoids a division by zero for a single stop.
    progressGaugeImage->SetFillAmount(static_cast<float>(count - 1) / static_cast<float>(std::max(pointers - 1, 1)));
}

void StoryProgressChapter::Setup(std::string chapterToggleText, RouteType::Route route, int progression,
                                 bool isSelectingRoute, const std::vector<int>& missionOrderNoList,
                                 const std::string& epilogueTitle)
{
    progressGauge->SetActive(epilogueTitle.empty());
    textTitle->SetActive(!epilogueTitle.empty());
    if (epilogueTitle.empty())
        progressGauge->SetCurrentPosition(progression, isSelectingRoute, missionOrderNoList);
    else
        textTitle->SetText(epilogueTitle);
    // The look is chosen first because `SetText` writes to the text of the current one.
    chapterToggle->SetToggle(route);
    chapterToggle->SetText(std::move(chapterToggleText));
}

}
