/*
 * Opens the card menu and lets the player leave it once. `Initialize` unloads scenes and fades in,
 * and the fade's callback lets input through and plays the buttons' clips. Each click handler
 * changes the scene only if `Leave` allows it.
 */
#include "App/Card/CardTopSceneController.h"

#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Card.h"
#include "App/Navigation/DeckEdit.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/SceneManager/AppSceneManager.h"

namespace App::Card
{

Routine CardTopSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    ui->InputNG();
    co_await sceneManager->UnloadScenes();

    sound->PlayBgm(BgmSoundCd::CardTop);
    header->SetUpHeaderUI(language->LocalizeText(TitleKey));
    ui->FadeIn(Guard(this, [this] {
        ui->InputOK();
        PlayButtonAnimations();
    }));
    footer->SetUp(FooterTab::None);
    ui->ShowHeaderFooter();
    currentStatus = Status::Select;
}

void CardTopSceneController::PlayButtonAnimations()
{
    // All three start together; the stagger comes from the delays built into the clips.
    for (const Ref<Animator>& animation : {deckButtonAnimation, cardListButtonAnimation, cardUpgradeAnimation})
        animation->Play(ButtonAnimationFade);
}

bool CardTopSceneController::Leave()
{
    if (currentStatus != Status::Select)
        return false;
    // Set before the scene change starts, so a second tap on any of the buttons is refused.
    currentStatus = Status::End;
    return true;
}

void CardTopSceneController::OnClickDeckButton()
{
    if (Leave())
        Navigation::DeckEdit::ChangeScene(true);
}

void CardTopSceneController::OnClickCardListButton()
{
    if (Leave())
        Navigation::Card::ChangeToListScene();
}

void CardTopSceneController::OnClickCardUpgrade()
{
    if (Leave())
        Navigation::Card::ChangeToLevelUpScene(true);
}

}
