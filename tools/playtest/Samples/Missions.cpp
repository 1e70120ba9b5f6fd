#include "App/MissionScene/MissionClearController.h"
#include "App/MissionScene/MissionStartController.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace App::MissionScene;
using namespace Playtest;
using Vestra::Missions::MissionGroupCd;

namespace
{

Ref<MissionSceneContext> MakeContext(MissionGroupCd group)
{
    const auto context = SceneObject::Create("MissionContext")->AddComponent<MissionSceneContext>();
    context->MissionGroupCd = group;
    return context;
}

Sample StartCard(std::string name, MissionGroupCd group)
{
    return Shot(std::move(name), [group](Player& player) {
        player.LogIn();
        const Node node = Build(MissionStartLayout);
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
        screen->StartRoutine(screen->Show(MakeContext(group)));
        player.Settle();
    });
}

const SampleList samples{
    StartCard("MissionStartParameter", MissionGroupCd::Parameter),
    StartCard("MissionStartAvatar", MissionGroupCd::Avatar),
    ClearCard("MissionClearParameter", MissionGroupCd::Parameter),
    ClearCard("MissionClearEvent", MissionGroupCd::ParameterInScenarioEvent),
};

}
