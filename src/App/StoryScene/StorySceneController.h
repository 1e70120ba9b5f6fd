#pragma once

#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Commu.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Letter.h"
#include "App/Common/Api/Response/Mission.h"
#include "App/Common/Api/Response/StoryList.h"
#include "App/Common/Api/Response/StorySpecial.h"
#include "App/Common/Api/Response/Voice.h"
#include "App/StoryScene/StoryModes.h"
#include "Engine/Core/Component.h"

namespace App::Common::Chrome
{
class HeaderController;
}

namespace App::Common::StoryPlayer
{
class CommonStoryPlayerController;
}

namespace App::StoryScene
{

/// A row of the mode table.
struct StoryScenePrefabInfo
{
    StorySceneId scene;
    /// A whole screen with an `IStorySceneController` on its root. It is built each time the mode is entered.
    std::function<Node()> prefab;
    bool isUI = true;
};

/// The shell of the story scene: it loads one character's masters, and shows one mode screen at a time.
class StorySceneController : public Component
{
public:
    void ChangeMode(StorySceneId sceneId, SceneArgument parameter);
    /// Plays a route's ending first. The mode follows whether that is watched or left.
    void ChangeModeInterruptStory(std::string ticketCd, bool isFirstPlay, StorySceneId sceneId,
                                  SceneArgument parameter);
    /// For a mode that has ended and cannot be stayed on. When no feature has registered that scene, it shows the
    /// notice, opens the chapter list in its place and answers false.
    bool CheckExit(std::string_view sceneName);

    // Read once, when the scene opens.
    Api::StoryListMst storyListMst;
    Api::CharaMst charaMst;
    Api::MissionMst missionMst;
    Api::VoiceMst voiceMst;
    Api::LetterMst letterMst;
    Api::StorySpecialMst storySpecialMst;
    Api::CommuMst commuMst;
    Api::ItemMst itemMst;

    Ref<SceneObject> parentTransform;
    Ref<Common::StoryPlayer::CommonStoryPlayerController> commonStoryPlayer;
    std::vector<StoryScenePrefabInfo> prefabs;

protected:
    void OnStart() override;

private:
    Routine Initialize();
    void SetupApiResponse();
    void EnterFirstMode(const SceneArgument& argument);
    void FixHistoryAndBackKey();
    Routine SwitchScreen(StoryScenePrefabInfo row, SceneArgument parameter);
    void RemoveScreen();

    Inject<AppSceneManager> appSceneManager;
    Inject<ICommonUIManager> commonUIManager;
    Inject<ApiRequestManager> apiRequestManager;
    Inject<VestraAppManager> vestraAppManager;
    Inject<Common::Chrome::HeaderController> headerController;
    Ref<SceneObject> screenObject;
};

}
