/*
 * Pictures the player's own profile and the dialogs for nickname, birthday and account binding,
 * each reached by one tap from the page that OpenProfile opens.
 */
#include "App/Navigation/Profile.h"
#include "App/Common/Const/SceneConst.h"
#include "sandbox/Call.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

void OpenProfile(Player& player)
{
    player.Open(SceneConst::Name::MyProfileScene);
}

const SampleList samples{
    SceneSample(SceneConst::Name::MyProfileScene, [] { Navigation::MyProfile::ChangeScene(); }),
    Shot("MyProfileNickname",
         [](Player& player) {
             OpenProfile(player);
             player.Tap("EditName");
             player.Settle();
         }),
    Shot("MyProfileBirthday",
         [](Player& player) {
             // With a birthday on record there would be nothing to set, so it is emptied before
             // the page loads.
             player.server.Edit([](Sandbox::Call& call) { call.player.birthday.clear(); });
             OpenProfile(player);
             player.Tap("SetBirthday");
             player.Settle();
         }),
    Shot("MyProfileAccountBinding",
         [](Player& player) {
             OpenProfile(player);
             player.Tap("BindAccount");
             player.Settle();
         }),
};

}
