/*
 * Gives the player a single letter, reads it twice and steps through the filters, checking both
 * the screen and the server's requests.
 */
#include "App/Common/Const/SceneConst.h"
#include "Journeys/Journey.h"
#include "sandbox/Economy.h"

using namespace App;

TEST_F(Journey, ALetterIsReportedReadOnceAndLeavesTheUnreadList)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) { Keep(call, call.player.letters, "letter_1_1"); });
    player.Open(SceneConst::Name::CollectionLetterScene);
    EXPECT_FALSE(player.Sees("處方箋")) << "another character's letter";

    for (int reading = 0; reading < 2; ++reading)
    {
        player.Tap("Letter");
        player.UntilText("給 小晴");
        EXPECT_TRUE(player.Sees("燈塔日誌"));
        player.Tap("CloseLetter");
        player.Settle();
    }
    // The second reading opens a letter already read, so two readings make one request.
    EXPECT_EQ(server.Count("letter/read"), 1);

    const auto isEmptyAfter = [&](const char* control) {
        player.Tap(control);
        player.Settle();
        return player.Sees("還沒有信");
    };
    // The letter is read by now and is the main character's, so both Unread and Other have nothing
    // to show.
    EXPECT_TRUE(isEmptyAfter("Unread"));
    EXPECT_FALSE(isEmptyAfter("All"));
    EXPECT_TRUE(isEmptyAfter("Other"));
    EXPECT_FALSE(isEmptyAfter("Main"));
}
