/*
 * Switches a list of title cards so that those of one mission group are active and the rest are
 * not.
 */
#include "App/MissionScene/MissionFrontispieceController.h"

#include "Engine/Animation/Animator.h"

namespace App::MissionScene
{

bool MissionFrontispieceController::IsPlaying() const
{
    // A card without an animator counts as not playing.
    return animator && animator->IsPlaying();
}

Ref<MissionFrontispieceController> ShowFrontispieceOf(const std::vector<MissionFrontispieceInfo>& list,
                                                      Vestra::Missions::MissionGroupCd group)
{
    Ref<MissionFrontispieceController> chosen;
    // The loop runs to the end to switch off the others; if two entries share the group, both show
    // and the last is returned.
    for (const MissionFrontispieceInfo& info : list)
    {
        const bool isChosen = info.Type == group;
        if (isChosen)
            chosen = info.ScreenObject;
        info.ScreenObject->SetActive(isChosen);
    }
    return chosen;
}

void HideFrontispieces(const std::vector<MissionFrontispieceInfo>& list)
{
    for (const MissionFrontispieceInfo& info : list)
        info.ScreenObject->SetActive(false);
}

}
