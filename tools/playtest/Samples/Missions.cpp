/*
 * Pictures missions in two ways. The start and clear cards are built on their own and handed a
 * context made here, which carries just the mission group. The mission scene is instead reached by
 * navigation, after the server has been given a mission of the wanted kind, and the avatar samples
 * go on from there with taps. The item selection scenes need no mission set up.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/MissionScene/MissionClearController.h"
#include "App/MissionScene/MissionStartController.h"
#include "App/Navigation/ItemSelect.h"
#include "App/Navigation/Mission.h"
#include "Engine/UI/Node.h"
#include "sandbox/Handlers/Story.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace App::MissionScene;
using namespace Playtest;
using Vestra::Missions::MissionGroupCd;

namespace
{

Ref<MissionSceneContext> MakeContext(MissionGroupCd group)
{
    // The context is a component, so it gets a scene object of its own to live on.
    const auto context = SceneObject::Create("MissionContext")->AddComponent<MissionSceneContext>();
    context->MissionGroupCd = group;
    return context;
}

Sample StartCard(std::string name, MissionGroupCd group)
{
    return Shot(std::move(name), [group](Player& player) {
        player.LogIn();
        const Node node = Build(MissionStartLayout);
        // The controller gets its context before the card is placed, so the card never goes on
        // screen without a group.
        node->GetComponent<MissionStartController>()->SetContext(MakeContext(group));
        player.Place(node);
        // Next waits for the card's entrance.
        player.Wait(1.5);
        player.Settle();
    });
}

Sample ClearCard(std::string name, MissionGroupCd group)
{
    return Shot(std::move(name), [group](Player& player) {
        player.LogIn();
        const auto screen = player.Place<MissionClearController>(Build(MissionClearLayout));
        // Show is a routine, so the placed screen has to run it; the wait below then gives it time
        // to play.
        screen->StartRoutine(screen->Show(MakeContext(group)));
        // Its lines fade in after the card.
        player.Wait(1.5);
        player.Settle();
    });
}

/// The partner's story held up by a mission of that kind.
std::function<void(Player&)> Holding(std::string kind, bool isStartScreen)
{
    return [kind, isStartScreen](Player& player) {
        player.LogIn();
        // The mission is opened before the scene change, so that the server already holds it when
        // the scene is entered.
        player.server.Edit([kind](Sandbox::Call& call) { Sandbox::OpenMission(call, kind); });
        Navigation::Mission::ChangeScene(Navigation::Mission::SceneParam{.isStartScreen = isStartScreen});
        player.Until(SceneConst::Name::MissionScene);
        player.Wait(1.5);
        player.Settle();
    };
}

/// The avatar mission, then those controls tapped one after another.
std::function<void(Player&)> AvatarMissionTapping(bool isStartScreen, std::vector<std::string> taps)
{
    return [isStartScreen, taps = std::move(taps)](Player& player) {
        // Holding only builds a function; the second pair of brackets runs it, so the taps begin
        // on a settled mission scene.
        Holding("avatar", isStartScreen)(player);
        for (const std::string& control : taps)
        {
            // With NormalTab, NormalApply, NormalApply, Next, the third tap repeats the second,
            // and the pause at the end of each round keeps the two apart.
            player.Tap(control);
            player.Settle();
            // The next press of the same button would be ignored within a second.
            player.Wait(1);
        }
    };
}

const SampleList samples{
    SceneSample(
        SceneConst::Name::MissionScene, [] { Navigation::Mission::ChangeScene(); }, Holding("parameter", false)),
    Shot("MissionParameterFromStory", Holding("parameter", true)),
    Shot("MissionAvatar", Holding("avatar", false)),
    Shot("MissionAvatarAppeal", AvatarMissionTapping(true, {"MissionStart/Next"})),
    Shot("MissionAvatarBuy", AvatarMissionTapping(false, {"PremiumApply", "Buy"})),
    Shot("MissionAvatarChallengeConfirm",
         AvatarMissionTapping(false, {"NormalTab", "NormalApply", "NormalApply", "Next"})),
    SceneSample(SceneConst::Name::ItemSelectScene,
                [] { Navigation::ItemSelect::ChangeScene(Navigation::ItemSelect::ItemType::FriendShip); }),
    Shot("ItemSelectLovePoints",
         [](Player& player) {
             player.LogIn();
             Navigation::ItemSelect::ChangeScene(Navigation::ItemSelect::ItemType::LovePointA);
             player.Until(SceneConst::Name::ItemSelectScene);
             player.Settle();
         }),
    StartCard("MissionStartParameter", MissionGroupCd::Parameter),
    StartCard("MissionStartAvatar", MissionGroupCd::Avatar),
    ClearCard("MissionClearParameter", MissionGroupCd::Parameter),
    ClearCard("MissionClearEvent", MissionGroupCd::ParameterInScenarioEvent),
};

}
