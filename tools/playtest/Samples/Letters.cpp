/*
 * Pictures the letter collection for a player who holds four letters, one of them already read,
 * and then a letter opened from it. Both pictures go through the same preparation, which changes
 * the server's data before the scene opens.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Collection.h"
#include "sandbox/Economy.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

void OpenLetters(Player& player)
{
    player.LogIn();
    player.server.Edit([](Sandbox::Call& call) {
        Keep(call, call.player.letters, "letter_1_1");
        Keep(call, call.player.letters, "letter_1_2");
        Keep(call, call.player.letters, "letter_1_3");
        Keep(call, call.player.letters, "letter_1_4");
        // Comes after the Keep calls, so that it marks a letter already held.
        call.player.letters["letter_1_1"].read = true;
    });
    player.Open(SceneConst::Name::CollectionLetterScene);
}

const SampleList samples{
    SceneSample(
        SceneConst::Name::CollectionLetterScene, [] { Navigation::CollectionLetter::ChangeScene("1"); }, OpenLetters),
    Shot("LetterPopup",
         [](Player& player) {
             OpenLetters(player);
             player.Tap("Letter");
             player.UntilControl("CloseLetter");
             player.Settle();
         }),
};

}
