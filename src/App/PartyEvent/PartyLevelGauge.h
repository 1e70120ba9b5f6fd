#pragma once

#include "App/Common/Api/Response/Party.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Tween.h"

namespace App::PartyEvent
{

/// Where a point total stands among a party event's levels.
struct PartyLevelState
{
    int level = 1;
    bool isTopLevel = false;
    /// Still needed for the next level; 0 at the top.
    int required = 0;
    /// Of the way from this level's points to the next's.
    float fill = 0;

    static PartyLevelState Of(const Api::PartyMst::PartyEvent& event, int points);
};

/// The party level, the points still needed for the next, and a bar of the progress within the level.
class PartyLevelGauge : public Component
{
public:
    static constexpr float AnimationSeconds = 3.0f;

    static Node Make();

    void SetLevelGauge(const Api::PartyMst::PartyEvent& event, int points) { SetGauge(event, points, false); }
    /// With `levelUpFlag`, a level other than the one drawn last lights the level-up mark.
    void SetGauge(const Api::PartyMst::PartyEvent& event, int points, bool levelUpFlag);
    /// From `total - added` to `total`.
    void SetLevelGaugeAnimation(Api::PartyMst::PartyEvent event, int total, int added, Action endAction = {});

    Ref<CommonText> levelText;
    Ref<CommonText> requiredText;
    Ref<Image> pointBarImage;
    Ref<SceneObject> pointBarMax;
    Ref<SceneObject> levelUp;
    std::string LevelMaxRequiredText = "0";

private:
    int oldLevel = 0;
    Transient<Tween> animation;
};

}
