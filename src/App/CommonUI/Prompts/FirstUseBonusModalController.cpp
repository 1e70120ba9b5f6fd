/*
 * Fills a one-button dialog that reports how an item's count has changed. Init prepares the title,
 * content and button without showing them, so Show has to follow it. The button hands the action
 * given to Init on to Close.
 */
#include "App/CommonUI/Prompts/FirstUseBonusModalController.h"

#include "App/Common/UI/UI.h"

namespace App::CommonUI::Prompts
{

void FirstUseBonusModalController::Init(const Bonus& bonus, Action closeAction)
{
    frame->SetupBegin(ButtonLayout::OneP1, bonus.title);
    const auto content = frame->SetupViewContent(ModalSize::Large, firstUseBonusModalContentObject);
    content->descriptionText->SetText(language->Format("STORY_MISSION_AVATAR_TUTORIAL_POINT_MODAL_MESSAGE",
                                                       bonus.itemName, bonus.after - bonus.before));
    content->thumbnailImage->SetTexture(bonus.picture);
    // Both counts are narrowed to 32 bits and must fit that range; the message above takes the
    // 64-bit difference, so 10 and 15 give 5.
    content->changeData->Init(bonus.itemName, static_cast<std::int32_t>(bonus.before),
                              static_cast<std::int32_t>(bonus.after));
    content->guideText->SetText(bonus.guideText);
    frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText("YES"),
                               Bind(this, &FirstUseBonusModalController::Close, std::move(closeAction)));
}

void FirstUseBonusModalController::Show()
{
    frame->Show();
}

void FirstUseBonusModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

}
