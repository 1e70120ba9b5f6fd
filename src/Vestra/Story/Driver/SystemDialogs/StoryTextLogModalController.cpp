/*
 * Fills the backlog popup with one cell for each logged row, and handles its two ways out.
 */
#include "Vestra/Story/Driver/SystemDialogs/StoryTextLogModalController.h"

#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/CommonUI/ICommonPopupController.h"
#include "Vestra/Story/Driver/Contexts/NovelContext.h"
#include "Vestra/Story/Driver/SystemDialogs/StoryTextLogCell.h"

namespace Vestra::Story::Driver
{

void StoryTextLogModalController::Init(const NovelContext& context, Action backCallback)
{
    backButtonCallback = std::move(backCallback);
    // Speaker and text are resolved against the blackboard as it is now, not as it was when the
    // line was logged. Rows are added without clearing, so a second call would repeat them.
    for (const TextLogRow& row : context.textLog.Rows())
    {
        const std::string speaker = NovelString::Create(row.speakerName, context.blackBoard).ToString();
        const NovelString message = NovelString::Create(row.text, context.blackBoard);
        const auto cell = Instantiate(listViewCell, listViewParent);
        cell->SetActive(true);
        cell->Setup(row.index, speaker, message.ToString(), row.voiceName, message);
    }
    // The template cell is hidden last; its clones have been activated one by one, whatever its
    // own state was.
    listViewCell->SetActive(false);
}

Routine StoryTextLogModalController::ScrollToNewest()
{
    // The new cells need their layout first, and the position is set a frame's end later, when the
    // content has its full height. 0 is the bottom, where the newest row lies.
    Layout::Rebuild(listViewParent);
    co_await EndOfFrame();
    scrollRect->SetVerticalNormalizedPosition(0);
}

void StoryTextLogModalController::OnBackButton()
{
    commonPopupController->Close(backButtonCallback);
}

void StoryTextLogModalController::OnCloseButton()
{
    // Unlike the back button, this passes no callback, so the settings don't reopen.
    commonPopupController->Close();
}

}
