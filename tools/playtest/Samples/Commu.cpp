/*
 * Captures the list of rooms, a room in several states, and the dialogs that its rewards and limit
 * break open. InRoom builds most of the samples from a character's code, a list of taps and an
 * optional change to the server's player, which is made before the room is entered. Longer samples
 * run such a sample through Show for its steps alone and then carry on from there.
 */
#include "App/Navigation/Commu.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Commu/CommuRoomSceneController.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

using SceneConst::Name::CommuListScene;
using SceneConst::Name::CommuRoomScene;

/// The room that `open CommuRoomScene` enters.
constexpr char SampleRoom[] = "1";

using Change = std::function<void(Sandbox::Call&)>;

/// Enters that room once the player has been changed, and taps those controls.
Sample InRoom(std::string name, std::string charaCd, std::vector<std::string> taps, Change change = {})
{
    // The lambda copies what it uses, because it runs when the sample is shown, after InRoom has
    // returned.
    return Shot(std::move(name), [=](Player& player) {
        // Without a change the function is empty, and calling an empty std::function would throw.
        if (change)
            player.server.Edit(change);
        // Only room 1 can be entered by Open; another goes through the list, where "3" taps
        // "Room3".
        if (charaCd == SampleRoom)
            player.Open(CommuRoomScene);
        else
        {
            player.Open(CommuListScene);
            player.Tap("Room" + charaCd);
            player.Until(CommuRoomScene);
        }
        // Order matters and a control may come twice: in "Reward2", "Continue", "Reward2" the
        // first tap receives the reward, the second leaves that dialog, and the third opens the
        // item's detail.
        for (const std::string& control : taps)
            player.Tap(control);
        player.Wait(1);
        player.Settle();
    });
}

/// Level 10, with the rewards marked as received but never delivered.
void ReceiveAll(Sandbox::Call& call)
{
    call.player.commu["3"].receivedBonuses = {"commu_3_2", "commu_3_3", "commu_3_4",
                                              "commu_3_6", "commu_3_8", "commu_3_10"};
}

void OpenListFirstTime(Player& player)
{
    // Clears every first use, not just the one for the rooms.
    player.server.Edit([](Sandbox::Call& call) { call.player.firstUses.clear(); });
    player.Open(CommuListScene);
}

const SampleList samples{
    SceneSample(CommuListScene, [] { Navigation::Commu::ChangeScene(); }),
    Shot("CommuListTutorial", OpenListFirstTime),
    Shot("CommuListTutorialOffer",
         [](Player& player) {
             OpenListFirstTime(player);
             player.Tap("Center/Positive");
             player.UntilControl("Right/Positive");
             player.Settle();
         }),
    SceneSample(CommuRoomScene, [] { Navigation::Commu::ChangeToRoomScene(SampleRoom); }),
    InRoom("CommuRoomAtCap", "3", {}, ReceiveAll),
    InRoom("CommuRoomHelp", "1", {"HeaderHelp"}),
    InRoom("CommuBonusGet", "1", {"Reward2"}),
    InRoom("CommuCannotReceive", "1", {"Reward6"}),
    InRoom("CommuCannotReceiveAboveCap", "1", {"Reward15"}),
    InRoom("CommuItemDetail", "1", {"Reward2", "Continue", "Reward2"}),
    InRoom("CommuLetter", "1", {"Reward3", "Continue", "Reward3"}),
    InRoom("CommuCardDetail", "3", {"Reward6", "Continue", "Reward6"}),
    InRoom("CommuHowToGet", "3", {"Reward4"}, ReceiveAll),
    Shot("CommuNotReleased",
         [](Player& player) {
             player.Open(CommuRoomScene);
             // Calls the controller directly, so no control has to lead to this dialog.
             player.Find<Commu::CommuRoomSceneController>()->ShowNotReleased();
             player.Settle();
         }),
    InRoom("CommuLimitbreakConfirm", "3", {"Limitbreak"}),
    InRoom("CommuLimitbreakShort", "3", {"Limitbreak"}, [](Sandbox::Call& call) { call.player.items.clear(); }),
    Shot("CommuLimitbreakComplete",
         [](Player& player) {
             InRoom({}, "3", {"Limitbreak", "Right/Positive"}).Show(player);
             // The limit break leads into a story, which has to be read to its end before Continue
             // appears.
             ReadToEnd(player);
             player.UntilControl("Continue");
             player.Wait(0.4);
         }),
    Shot("CommuRoomAfterLevelUp",
         [](Player& player) {
             InRoom({}, "2", {}).Show(player);
             ReadToEnd(player);
             player.UntilControl("Message");
             player.Settle();
         }),
};

}
