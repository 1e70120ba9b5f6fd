/*
 * Captures the character announcement scene as entered for announce_1, and again after a tap on
 * each of three of its controls.
 */
#include "App/Navigation/CharaAnnounce.h"
#include "App/Common/Const/SceneConst.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

// Settling after the tap lets whatever the control opened come to rest before the shot.
void Press(Player& player, const std::string& control)
{
    player.Open(SceneConst::Name::CharaAnnounceScene);
    player.Tap(control);
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::CharaAnnounceScene, [] { Navigation::CharaAnnounce::ChangeScene("announce_1"); }),
    Shot("CharaAnnouncePanel", [](Player& player) { Press(player, "Panel"); }),
    Shot("CharaAnnounceCharaDetail", [](Player& player) { Press(player, "Panel[1]"); }),
    Shot("CharaAnnouncePrologue", [](Player& player) { Press(player, "Prologue"); }),
};

}
