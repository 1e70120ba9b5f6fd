/*
 * Shows a list of bonus pages one after another in a popup and then runs a callback. ShowPage
 * opens the page at an index and ties both the tap and the popup's close action to ClosePage,
 * which closes the popup and hands on to ShowPage with the next index. The pages and the callback
 * live in one shared Sequence, which the pending actions keep alive.
 */
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"

#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "Engine/Animation/Animator.h"

namespace App::CommonUI::EventBonus
{

void EventBonusPopupContentItem::Setup(const EventBonusPopupData& page, Action onTap)
{
    getBonusTitle->SetText(page.getBonusTitle);
    getBonusTitle->SetActive(!page.getBonusTitle.empty());
    itemImage->SetTexture(page.thumbnailTexture);
    itemImage->SetActive(page.thumbnailTexture != nullptr);
    itemName->SetText(page.itemName);
    descriptionText->SetText(page.descriptionText);
    collectBonusMessageObject->SetActive(page.collectBonusMessage.has_value());
    // An absent message clears the text, so that no words from an earlier use of the view remain.
    collectBonusMessage->SetText(page.collectBonusMessage.value_or(""));
    if (storyIconObject)
        storyIconObject->SetActive(page.isStoryIcon);
    tapButton->onClick.Add(this, std::move(onTap));
}

void EventBonusPopupContentItem::Play()
{
    simpleAnimation->Play(AnimationName);
    alphaAnimation->Play();
}

void EventBonusPopupContentItem::SetFadeActiveObject(bool isActive)
{
    for (const auto& object : fadeHideObjectList)
        object->SetActive(isActive);
}

void EventBonusPopupController::Show(std::vector<EventBonusPopupData> pages, Action finishCallback)
{
    if (!pages.empty())
        commonUIManager->InputNG();
    ShowPage(std::make_shared<const Sequence>(std::move(pages), std::move(finishCallback)), 0);
}

void EventBonusPopupController::ShowPage(std::shared_ptr<const Sequence> sequence, std::size_t index)
{
    // With two pages the index runs 0, 1, 2, and the 2 ends the sequence. An empty list ends at 0,
    // before a popup is set up.
    if (index == sequence->pages.size())
        return Invoke(sequence->finishCallback);

    const auto view = commonPopupController->SetupViewContent(baseContentObject);
    const Action next = Bind(this, &EventBonusPopupController::ShowPage, sequence, index + 1);
    const Action turnPage = Bind(this, &EventBonusPopupController::ClosePage, view, next);
    commonPopupController->SetupBegin(
        {.closeAction = turnPage, .openEndAction = Bind(this, &EventBonusPopupController::OnPageOpened, view)});
    // Filled before Show, so that the popup does not open on empty or old texts.
    view->Setup(sequence->pages[index], turnPage);
    commonPopupController->Show();
    view->Play();
}

// Runs as the popup's open-end action, so the sound and the extra objects wait until the opening
// is over.
void EventBonusPopupController::OnPageOpened(Ref<EventBonusPopupContentItem> view)
{
    view->SetFadeActiveObject(true);
    systemSoundManager->PlaySe(GetSE);
}

void EventBonusPopupController::ClosePage(Ref<EventBonusPopupContentItem> view, Action next)
{
    // The extra objects go before the closing starts, so they are not seen on a page that is
    // shrinking or fading away.
    view->SetFadeActiveObject(false);
    commonPopupController->Close(std::move(next));
}

}
