/*
 * Pictures the present box, its history, the item box and the panel challenge. The present box's
 * walks differ only in their taps, so InBox builds them from a list, while the panel challenge's
 * are written out because they wait for texts or prepare the server first. A walk that changes the
 * player's record does so before opening the scene.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/ItemBox.h"
#include "App/Navigation/PanelChallenge.h"
#include "App/Navigation/PresentBox.h"
#include "sandbox/Call.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

/// Opens the box from the home page, then taps those controls one after another: first a tab ("ItemTab", "CardTab"
/// or "AvatarTab").
Sample InBox(std::string name, std::vector<std::string> taps)
{
    // The lambda owns the list, since it is run after InBox has returned and its parameter is
    // gone.
    return Shot(std::move(name), [taps = std::move(taps)](Player& player) {
        player.Open(SceneConst::Name::PresentBoxScene);
        for (const std::string& control : taps)
        {
            player.Tap(control);
            // Settling after each tap lets the next control appear: in "PresentReceived" the
            // dialog's "Right/Positive" exists only once "Present" has opened it.
            player.Settle();
        }
    });
}

const SampleList samples{
    SceneSample(SceneConst::Name::PresentBoxScene, [] { Navigation::PresentBox::ChangeScene(); }),
    SceneSample(SceneConst::Name::PresentBoxHistoryScene, [] { Navigation::PresentBoxHistory::ChangeScene(0); }),
    InBox("PresentCards", {"CardTab"}),
    InBox("PresentAvatarsLimited", {"AvatarTab", "FilterLimited"}),
    InBox("PresentReceiptDialog", {"CardTab", "Present"}),
    InBox("PresentReceiptAllDialog", {"ItemTab", "ReceiveAll"}),
    InBox("PresentReceived", {"ItemTab", "Present", "Right/Positive"}),
    InBox("PresentCardSynthesis", {"CardTab", "ReceiveAll", "Right/Positive"}),
    InBox("PresentDeclutter", {"AvatarTab", "Declutter", "Check"}),
    InBox("PresentDeclutterSell", {"AvatarTab", "Declutter", "SelectAll", "Sell"}),
    SceneSample(SceneConst::Name::ItemBoxScene, [] { Navigation::ItemBox::ChangeScene(); }),
    SceneSample(SceneConst::Name::PanelChallengeScene, [] { Navigation::PanelChallenge::ChangeScene(); }),
    Shot("PanelChallengeEvent",
         [](Player& player) {
             player.Open(SceneConst::Name::PanelChallengeScene);
             player.Tap("EventTab");
             player.Settle();
         }),
    Shot("PanelChallengeCondition",
         [](Player& player) {
             player.Open(SceneConst::Name::PanelChallengeScene);
             player.Tap("Panel[1]");
             player.Settle();
         }),
    Shot("PanelChallengeClear",
         [](Player& player) {
             player.Open(SceneConst::Name::PanelChallengeScene);
             // The bare name takes the first panel that can be tapped, which the loop of the next
             // sample relies on as well.
             player.Tap("Panel");
             player.Settle();
         }),
    Shot("PanelChallengeAllClear",
         [](Player& player) {
             // The count must be in the record before the scene is opened, for the page to show
             // it.
             player.server.Edit([](Sandbox::Call& call) { call.player.counts["panel/e2"] = 2; });
             player.Open(SceneConst::Name::PanelChallengeScene);
             player.Tap("EventTab");
             player.Settle();
             // A received panel takes no taps, so the next one is first each time.
             for (int panel = 0; panel < 3; ++panel)
             {
                 player.Tap("Panel");
                 // The dialog's text is awaited on every round, so that "Close" is not tapped
                 // before the panel's answer has come.
                 player.UntilText("挑戰完成");
                 player.Tap("Close");
                 player.Settle();
             }
             // This message follows the third panel, so the loop must have closed all three
             // dialogs first.
             player.UntilText("面板全部完成！");
             player.Wait(1);
         }),
    Shot("ItemBoxFilters",
         [](Player& player) {
             player.Open(SceneConst::Name::ItemBoxScene);
             player.Tap("Filter");
             player.Settle();
         }),
};

}
