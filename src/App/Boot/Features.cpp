/*
 * Connects the features and the game's managers to the program in two phases. RegisterFeatures
 * runs from Start, before the boot scene is loaded, so a feature's Register must not resolve a
 * manager. InstallManagers runs later, from BootScene::Boot, when VestraAppManager is initialized
 * and the common and title scenes are not yet loaded. A new feature needs both its include and its
 * call here.
 */
#include "App/Boot/Features.h"

#include "App/AccountBinding/Register.h"
#include "App/AdList/Register.h"
#include "App/ArchiveEvent/Register.h"
#include "App/Avatar/Register.h"
#include "App/BasicWebview/Register.h"
#include "App/Card/Register.h"
#include "App/ChangePartner/Register.h"
#include "App/CharaAnnouncePage/Register.h"
#include "App/CollectEvent/Register.h"
#include "App/CollectEventChangePartner/Register.h"
#include "App/CollectEventTouch/Register.h"
#include "App/CollectItemHistory/Register.h"
#include "App/Collection/Register.h"
#include "App/Common/Actions/ActionRunner.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Events/CollectEventManager.h"
#include "App/Common/Events/CommonEventManager.h"
#include "App/Common/Events/PartyEventManager.h"
#include "App/Common/Manager/LocalNotificationManager.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/RemoteConfigManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/Manager/UserBadgeManager.h"
#include "App/Common/Tutorial/TutorialBuiltInArchiveInfo.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Common/UI/Frames.h"
#include "App/CommonScene/CommonScene.h"
#include "App/Commu/Register.h"
#include "App/ConfigHelp/Register.h"
#include "App/Debug/Register.h"
#include "App/DeckEdit/Register.h"
#include "App/Downloading/Register.h"
#include "App/EpilogueShop/Register.h"
#include "App/EventBonusList/Register.h"
#include "App/ExchangeShop/Register.h"
#include "App/Friend/Register.h"
#include "App/FriendProfile/Register.h"
#include "App/GachaAnimation/Register.h"
#include "App/GachaItemList/Register.h"
#include "App/GachaResult/Register.h"
#include "App/GachaTop/Register.h"
#include "App/ItemBox/Register.h"
#include "App/LikeList/Register.h"
#include "App/Minigame/Register.h"
#include "App/Mission/ItemSelect/Register.h"
#include "App/MissionScene/Register.h"
#include "App/Movie/Register.h"
#include "App/MyPage/Register.h"
#include "App/NameEntry/Register.h"
#include "App/OpeningMovie/Register.h"
#include "App/PanelChallenge/Register.h"
#include "App/PartyEvent/Register.h"
#include "App/PresentBox/Register.h"
#include "App/Profile/Register.h"
#include "App/PrologueStory/Register.h"
#include "App/Ranking/Register.h"
#include "App/ScenarioEvent/Register.h"
#include "App/ScenarioEventMission/Register.h"
#include "App/ScenarioEventStory/Register.h"
#include "App/Shop/ShopScene/Register.h"
#include "App/StoryScene/Register.h"
#include "App/TakeOver/Register.h"
#include "App/ThirdPartyLogin/Register.h"
#include "App/Title/Register.h"
#include "App/WorldView/Register.h"
#include "Vestra/SceneManager/DeepLinkManager.h"

namespace App::Boot
{

// Must finish before a scene is loaded by name. Start loads the boot scene right after it, and
// Boot goes on to the common and title scenes.
void RegisterFeatures()
{
    Common::UI::RegisterTemplates();
    CommonScene::Register();
    Title::Register();
    Downloading::Register();
    OpeningMovie::Register();
    NameEntry::Register();
    TakeOver::Register();
    AccountBinding::Register();
    AdList::Register();
    ThirdPartyLogin::Register();
    // Shows what such a call does: it pairs SceneConst::Name::BasicWebviewScene with a function
    // that builds the layout. No web view exists until that function is run.
    BasicWebview::Register();
    Card::Register();
    ChangePartner::Register();
    CharaAnnouncePage::Register();
    CollectEvent::Register();
    Collection::Register();
    CollectEventChangePartner::Register();
    CollectEventTouch::Register();
    CollectItemHistory::Register();
    Commu::Register();
    ConfigHelp::Register();
    Debug::Register();
    DeckEdit::Register();
    EventBonusList::Register();
    ExchangeShop::Register();
    EpilogueShop::Register();
    Friend::Register();
    FriendProfile::Register();
    GachaAnimation::Register();
    GachaItemList::Register();
    GachaResult::Register();
    GachaTop::Register();
    ItemBox::Register();
    LikeList::Register();
    Minigame::Register();
    // A feature apart from MissionScene, which has its own call below.
    Mission::ItemSelect::Register();
    MissionScene::Register();
    Movie::Register();
    ArchiveEvent::Register();
    Avatar::Register();
    MyPage::Register();
    PanelChallenge::Register();
    PartyEvent::Register();
    PresentBox::Register();
    Profile::Register();
    PrologueStory::Register();
    Ranking::Register();
    ScenarioEvent::Register();
    ScenarioEventMission::Register();
    ScenarioEventStory::Register();
    StoryScene::Register();
    // Declared in App/Shop/ShopScene/Register.h, although the namespace is plain Shop.
    Shop::Register();
    WorldView::Register();
}

// Boot calls this once, guarded by the flag in BootScene::OnFrame. If it ran after the scenes were
// loaded, screens could start without their managers: the card award screen, for one, uses
// ApiRequestManager and PackageDataManager in Initialize without checking them.
void InstallManagers()
{
    // A manager is injected with those above it, so the order matters.
    Common::Api::ApiRequestManager::InstallBindings();
    // To add a manager, place it below those that it is injected with and above those that are
    // injected with it. ApiRequestManager, at the top, can therefore take none of the others in
    // this list.
    Common::Manager::SystemSoundManager::InstallBindings();
    Common::Tutorial::TutorialBuiltInArchiveInfo::InstallBindings();
    Common::Manager::PackageDataManager::InstallBindings();
    Common::Manager::LocalNotificationManager::InstallBindings();
    Common::Tutorial::TutorialFirstInfoManager::InstallBindings();
    Common::Events::CollectEventManager::InstallBindings();
    Common::Manager::UserBadgeManager::InstallBindings();
    Common::Events::CommonEventManager::InstallBindings();
    Common::Events::PartyEventManager::InstallBindings();
    Common::Manager::RemoteConfigManager::InstallBindings();
    ActionRunner::InstallBindings();
    // Lives in the framework's namespace but is installed here, with the game's managers. As the
    // last entry it may be injected with any of those above.
    Vestra::SceneManager::DeepLinkManager::InstallBindings();
}

}
