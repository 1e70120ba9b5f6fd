/*
 * Turns the tutorial id into one navigation call. The checks run from top to bottom and the first
 * match returns, so their order decides wherever a range and a single id meet; an id that matches
 * none of them opens the home page.
 */
#include "App/Downloading/FirstScene.h"

#include "App/Common/Const/Const.h"
#include "App/Common/Utility/TimeLog.h"
#include "App/Navigation/ChangePartner.h"
#include "App/Navigation/DeckEdit.h"
#include "App/Navigation/Gacha.h"
#include "App/Navigation/GachaResult.h"
#include "App/Navigation/Minigame.h"
#include "App/Navigation/MyPage.h"
#include "App/Navigation/NameEntry.h"
#include "App/Navigation/Story.h"
#include "Vestra/User/UserConfig.h"

namespace App::Downloading
{

void OpenFirstScene(int tutorialId, const std::shared_ptr<Common::Models::Gacha>& holdGachaData)
{
    // A start id with a name already set falls through to the checks below.
    if (tutorialId == Const::TutorialStartId && Vestra::User::UserConfig::GetPlayerName().empty())
        return Navigation::NameEntry::ChangeScene();
    if (tutorialId < Const::TutorialStoryEndId)
        return Navigation::PrologueStory::ChangeScene();
    if (tutorialId <= Const::TutorialSkipId)
        return Navigation::ChangePartner::ChangeScene();
    if (tutorialId == Const::TutorialCharaSelectEndId && holdGachaData)
        return Navigation::GachaResult::ChangeScene(holdGachaData);
    // Reached only when no gacha result is held.
    if (tutorialId == Const::TutorialCharaSelectEndId)
        return Navigation::Gacha::ChangeScene();
    if (tutorialId == Const::TutorialGachaEndId)
        return Navigation::DeckEdit::ChangeScene();
    if (tutorialId == Const::TutorialDeckEditEndId)
        return Navigation::Minigame::ChangeScene();

    Navigation::MyPage::ChangeScene({}, {.holdGachaData = holdGachaData, .isTitle = true});
    // Runs only on the way to the home page, as each branch above returns.
    Common::Utility::TimeLog::Resume();
}

}
