/*
 * Registers the advert list scene and the dialogs behind its offers. The pictures start from
 * TapOffer; the reward ones go on to accept the offer, finish the advert and wait for the reward's
 * text. Indexes in control names count from zero, so "Advert[1]" is the second offer.
 */
#include "App/Navigation/AdList.h"
#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

/// Taps the offer of that place in the list.
void TapOffer(Player& player, const std::string& path)
{
    player.Open(SceneConst::Name::AdListScene);
    player.Tap(path);
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::AdListScene, [] { Navigation::AdList::ChangeScene(); }),
    Shot("AdListStoryConfirm", [](Player& player) { TapOffer(player, "Advert"); }),
    Shot("AdListMinigameConfirm", [](Player& player) { TapOffer(player, "Advert[1]"); }),
    Shot("AdListStaminaReward",
         [](Player& player) {
             // Opens the same dialog as AdListMinigameConfirm, then goes on from it.
             TapOffer(player, "Advert[1]");
             player.Tap("Right/Positive");
             player.Tap("FinishAdvert");
             player.UntilText("體力恢復了");
             player.Settle();
         }),
    Shot("AdListRoulette",
         [](Player& player) {
             TapOffer(player, "Advert[3]");
             player.Tap("Right/Positive");
             player.Tap("FinishAdvert");
             // Waits for the text of the result first, since settling alone could end before the
             // reward appears.
             player.UntilText("輪盤的獎品");
             player.Settle();
         }),
};

}
