/*
 * Asks whether a first-visit explanation is due, shows it if so, and records it once the player
 * confirms. The routine ends when the dialog opens, not when it is closed.
 */
#include "App/Avatar/AvatarFirstTutorial.h"

#include "App/Common/UI/UI.h"

namespace App::Avatar
{

// The texts are taken by value because they are used after the wait.
Routine ShowFirstExplanation(Ref<Component> owner, Common::Tutorial::FirstTutorialType type, std::string titleKey,
                             std::string messageKey, Action onChecked)
{
    auto& manager = Resolve<Common::Tutorial::TutorialFirstInfoManager>();
    auto& ui = Resolve<ICommonUIManager>();
    co_await manager.ShowCheck(type);
    // Read before onChecked runs, so the branch below follows the server's answer whatever the
    // callback does.
    const bool isWillShow = manager.IsWillShow();
    if (onChecked)
        onChecked();
    if (!isWillShow)
    {
        ui.InputOK();
        co_return;
    }
    auto& language = Resolve<LanguageManager>();
    auto& textModal = Resolve<TextModalController>();
    textModal.SetupBegin(ButtonLayout::OneP1, language.LocalizeText(titleKey));
    textModal.SetupViewContent(ModalSize::Middle, language.LocalizeText(messageKey));
    textModal.SetupPositiveButton(ButtonPos::Center, language.LocalizeText("YES"), Guard(owner, [type, &textModal] {
                                      // Saving starts once the dialog has closed, with input
                                      // blocked until the record is made.
                                      textModal.Close([type] {
                                          Resolve<ICommonUIManager>().InputNG();
                                          Resolve<Common::Tutorial::TutorialFirstInfoManager>().Save(
                                              type, [] { Resolve<ICommonUIManager>().InputOK(); });
                                      });
                                  }));
    textModal.Show();
}

}
