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
#include "App/Navigation/Navigation.h"
#include "App/Navigation/Story.h"
#include "Vestra/User/UserConfig.h"

namespace App::Downloading
{

namespace
{

namespace Name = SceneConst::Name;

struct Destination
{
    std::string_view sceneName;
    Action open;
};

Destination DestinationOf(int tutorialId, const std::shared_ptr<Common::Models::Gacha>& holdGachaData)
{
    if (tutorialId == Const::TutorialStartId && Vestra::User::UserConfig::GetPlayerName().empty())
        return {Name::NameEntryScene, Navigation::NameEntry::ChangeScene};
    if (tutorialId < Const::TutorialStoryEndId)
        return {Name::PrologueStoryScene, Navigation::PrologueStory::ChangeScene};
    if (tutorialId <= Const::TutorialSkipId)
        return {Name::ChangePartnerScene, [] { Navigation::ChangePartner::ChangeScene(); }};
    if (tutorialId == Const::TutorialCharaSelectEndId && holdGachaData)
        return {Name::GachaResultScene, [=] { Navigation::GachaResult::ChangeScene(holdGachaData); }};
    if (tutorialId == Const::TutorialCharaSelectEndId)
        return {Name::GachaScene, [] { Navigation::Gacha::ChangeScene(); }};
    if (tutorialId == Const::TutorialGachaEndId)
        return {Name::DeckOrganizeEditScene, [] { Navigation::DeckEdit::ChangeScene(); }};
    if (tutorialId == Const::TutorialDeckEditEndId)
        return {Name::MinigameTopScene, [] { Navigation::Minigame::ChangeScene(); }};

    return {Name::MyPageScene, [=] {
                Navigation::MyPage::ChangeScene({}, {.holdGachaData = holdGachaData, .isTitle = true});
                Common::Utility::TimeLog::Resume();
            }};
}

}

bool OpenFirstScene(int tutorialId, const std::shared_ptr<Common::Models::Gacha>& holdGachaData)
{
    const Destination destination = DestinationOf(tutorialId, holdGachaData);
    // The caller offers the way back itself, so a notice would only say it twice.
    if (!Navigation::IsRegistered(destination.sceneName))
        return false;
    destination.open();
    return true;
}

}
