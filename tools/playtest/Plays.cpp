/*
 * Leads the player through a draw's animation and a mini-game round by tapping named controls and
 * waiting for scenes. A step that does not come ends in the Failure thrown by the player's waits.
 */
#include "tools/playtest/Plays.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Minigame/MinigameAnimationSceneController.h"
#include "App/Minigame/MinigameResultSceneController.h"

namespace Playtest
{

namespace Name = App::SceneConst::Name;
using App::Minigame::MinigameAnimationSceneController;

void UntilGachaResult(Player& player)
{
    while (View::Scene() != Name::GachaResultScene)
    {
        player.Settle();
        // Settling runs frames, and the result may have opened during them; its scene is not to be
        // tapped.
        if (View::Scene() == Name::GachaResultScene)
            break;
        player.Tap(player.CanTap("Skip") ? "Skip" : "TapArea");
    }
}

void PlayMinigameUntilBonus(Player& player, std::string_view box)
{
    player.Until(Name::MinigameAnimationScene);
    player.Tap("Skip");
    player.UntilControl("TapArea");
    player.Tap("TapArea");
    // The scene's own status tells when a box can be chosen. While the controller is not found,
    // the wait goes on.
    player.Until("the boxes", [&] {
        const auto scene = player.Find<MinigameAnimationSceneController>();
        return scene && scene->Status() == MinigameAnimationSceneController::PlayStatus::PresentSelectWait;
    });
    player.Tap(box);
    player.Tap("Skip");
    player.Tap("TapArea");
    player.Until(Name::MinigameResultScene);
    player.UntilControl("BonusOk");
}

void PlayMinigameThrough(Player& player, std::string_view box)
{
    PlayMinigameUntilBonus(player, box);
    player.Tap("BonusOk");
}

void UntilMinigameResultEnds(Player& player)
{
    player.Until("the end of the result", [&] {
        const auto result = player.Find<App::Minigame::MinigameResultSceneController>();
        return result && result->IsSequenceFinished();
    });
}

}
