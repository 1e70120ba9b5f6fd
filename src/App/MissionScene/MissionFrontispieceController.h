#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Vestra/Missions/MissionInfo.h"

#include <vector>

namespace Engine
{
class Animator;
}

namespace App::MissionScene
{

/// One title card of a mission group, with the animation that brings it in.
class MissionFrontispieceController : public Component
{
public:
    /// While the animation exists and plays.
    bool IsPlaying() const;

    Ref<Animator> animator;
};

struct MissionFrontispieceInfo
{
    Vestra::Missions::MissionGroupCd Type = Vestra::Missions::MissionGroupCd::None;
    Ref<MissionFrontispieceController> ScreenObject;
};

/// Shows only the card of that group, and returns it; none when no card is of that group.
Ref<MissionFrontispieceController> ShowFrontispieceOf(const std::vector<MissionFrontispieceInfo>& list,
                                                      Vestra::Missions::MissionGroupCd group);
void HideFrontispieces(const std::vector<MissionFrontispieceInfo>& list);

}
