/*
 * Plays the panel challenge board and follows toasts over dialogs and screens.
 * PanelChallengeJourney opens the board after a login; its tests tap panels and compare the
 * dialogs with the requests and presents that the server saved. The toast tests show a prepared
 * sample and measure it: FollowTheToast checks the toast frame by frame, while PlaceOfText and
 * DialogPieces tell where texts lie. Their rects are in the picture's pixels, y counted down from
 * the top, so that they can be compared.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Common/UI/Modal/CommonModalController.h"
#include "App/Common/UI/Modeless/ModelessContent.h"
#include "App/CommonUI/Theme/Style.h"
#include "App/Navigation/PanelChallenge.h"
#include "Engine/Render/Picking.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Text.h"
#include "Journeys/Journey.h"
#include "sandbox/Call.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

using namespace App;

namespace
{

class PanelChallengeJourney : public Journey
{
protected:
    // With an empty code the choice of board is left to the screen; "panel_2" asks for the event
    // board.
    void OpenBoard(std::string code = {})
    {
        player.LogIn();
        Navigation::PanelChallenge::ChangeScene(std::move(code));
        player.Until(SceneConst::Name::PanelChallengeScene);
    }

    /// Taps a cleared panel and closes the dialog that tells of its present.
    void Receive(const std::string& panel)
    {
        player.Tap(panel);
        player.UntilText("挑戰完成");
        player.Tap("Close");
        player.Settle();
    }

    // Counts the presents still waiting in the box; one already taken has a receivedAt other than
    // 0.
    std::size_t InBox(const std::string& code)
    {
        return std::ranges::count_if(server.Saved().presents, [&](const Sandbox::Present& present) {
            return present.code == code && present.receivedAt == 0;
        });
    }
};

}

TEST_F(PanelChallengeJourney, AClearedPanelSendsItsPresentToTheBox)
{
    OpenBoard();
    EXPECT_TRUE(player.Sees("新任郵務員的第一週"));
    EXPECT_EQ(server.Count("panelmission/get"), 2) << "one for each board";
    Receive("Panel");
    EXPECT_EQ(server.Last("panelmission/receivepresent")["panelmission_panel_cd"], "1");
    EXPECT_EQ(InBox("tickets_3"), 1u);
    const auto receipts = server.Count("panelmission/receivepresent");
    // The name "Panel" would now find the next panel, so the tap goes by position.
    player.Tap(Vec2{158, 690}); // Where the first panel lies.
    player.Settle();
    EXPECT_EQ(server.Count("panelmission/receivepresent"), receipts) << "a received panel rests";
}

TEST_F(PanelChallengeJourney, APanelStillToDoTellsItsProgressAndLeadsToWhereItIsDone)
{
    OpenBoard("panel_2");
    EXPECT_TRUE(player.Sees("汐燈祭的準備")) << "the event board that was asked for";
    player.Tap("Panel[1]");
    player.UntilText("挑戰內容");
    EXPECT_TRUE(player.Sees("0/2"));
    EXPECT_TRUE(player.Sees("獎勵：心之鑰×1"));
    player.Tap("打開道具箱");
    player.Until(SceneConst::Name::ItemBoxScene);
}

TEST_F(PanelChallengeJourney, TheLastPanelOfABoardBringsTheAllClearPresent)
{
    // A count of 2 clears the panel that otherwise stands at 0/2, so three receipts in a row
    // finish the board.
    server.Edit([](Sandbox::Call& call) { call.player.counts["panel/e2"] = 2; });
    OpenBoard("panel_2");
    // A received panel takes no taps, so the next one is first.
    Receive("Panel");
    Receive("Panel");
    const std::size_t lanterns = InBox("avatar_lantern");
    // Receive is not used here: closing this dialog brings up the all-clear one, which the test
    // has to see.
    player.Tap("Panel");
    player.UntilText("挑戰完成");
    player.Tap("Close");
    player.UntilText("面板全部完成！");
    EXPECT_TRUE(player.Sees("汐燈（★"));
    EXPECT_EQ(InBox("avatar_lantern"), lanterns + 1);
    player.Tap("AllClear");
    player.Settle();
    EXPECT_TRUE(player.CanTap("NormalTab"));
}

TEST_F(PanelChallengeJourney, ARefusedReceiptOpensNoDialogAndThePanelCanBeTappedAgain)
{
    OpenBoard();
    // The refusal is spent on the first tap, so Receive at the end gets through.
    server.World().Fail("panelmission/receivepresent", "1602");
    player.AllowError("1602");
    player.Tap("Panel");
    player.Settle();
    EXPECT_FALSE(player.Sees("挑戰完成"));
    EXPECT_TRUE(player.CanTap("Panel"));
    Receive("Panel");
}

TEST_F(PanelChallengeJourney, TheAllClearPresentsDetailCoversTheTabsAndClosesByTheBackKey)
{
    OpenBoard();
    player.Tap("Bonus");
    player.UntilText("卡片詳情");
    player.Settle();
    EXPECT_FALSE(player.CanTap("EventTab")) << "the board's tabs lie under the dialog";
    player.Back();
    player.Settle();
    EXPECT_FALSE(player.Sees("卡片詳情"));
    EXPECT_TRUE(player.CanTap("EventTab"));
}

namespace
{

/// Where the text is drawn, in the picture's pixels as controls give theirs.
std::optional<Engine::Rect> PlaceOfText(std::string_view wanted)
{
    // The first drawable whose whole plain text matches wins; a partial match does not count, and
    // a text that is not drawn gives nullopt.
    for (const Engine::Placement& placement : Engine::Picking::All())
    {
        const auto text = placement.drawable.As<Engine::Text>();
        if (!text || text->PlainText() != wanted)
            continue;
        const Engine::Rect& shown = placement.visibleRect;
        return Engine::Rect{shown.x, Playtest::View::FlipY({0, shown.Max().y}).y, shown.width, shown.height};
    }
    return std::nullopt;
}

/// Follows the toast from its coming to its going, faded or not: it never enters the header's band, where the
/// screen's title is. Returns where it rested, in the picture's pixels.
Engine::Rect FollowTheToast(Playtest::Player& player)
{
    using Toast = App::Common::UI::AbstructModelessContent;
    player.Until("the toast", [&] { return !player.FindShown<Toast>().empty(); });
    // The world's origin is mid-screen with y growing upwards: at a height of 1000, a toast whose
    // upper edge is at 400 is shown 500 - 400 = 100 from the top.
    const float middle = Engine::Service<Engine::Screen>().Size().y / 2;
    std::optional<Engine::Rect> rest;
    // At most 30 * 8 = 240 frames, so a toast that stays fails below instead of hanging the test.
    // The toast is looked up again in each frame, since it may be gone after a Step.
    for (int frame = 0; frame < 30 * 8 && !player.FindShown<Toast>().empty(); ++frame)
    {
        const Engine::Rect bounds = player.FindShown<Toast>().front()->Owner()->WorldBounds();
        const Engine::Rect shown{bounds.x + middle, middle - bounds.Max().y, bounds.width, bounds.height};
        EXPECT_GE(shown.y, App::Metrics::Header) << "in frame " << frame;
        // The sixteenth frame stands for the resting place; a toast gone sooner leaves rest unset,
        // and an empty rect is returned.
        if (frame == 15)
            rest = shown;
        player.Step();
    }
    EXPECT_TRUE(player.FindShown<Toast>().empty()) << "the toast never ended";
    return rest.value_or(Engine::Rect{});
}

/// The texts and controls of the open dialog, in the picture's pixels.
std::vector<Engine::Rect> DialogPieces()
{
    // Texts are picked by path: one whose path begins with the dialog's belongs to it, which
    // leaves out texts drawn elsewhere.
    const std::string frame = Resolve<App::Common::UI::CommonModalController>().Owner()->Path();
    std::vector<Engine::Rect> pieces;
    for (const Engine::Placement& placement : Engine::Picking::All())
        if (placement.drawable.As<Engine::Text>() && placement.drawable->Owner()->Path().starts_with(frame))
        {
            const Engine::Rect& shown = placement.visibleRect;
            pieces.push_back({shown.x, Playtest::View::FlipY({0, shown.Max().y}).y, shown.width, shown.height});
        }
    return pieces;
}

TEST_F(Journey, AToastLeavesTheTitleAndTheCloseButtonOfATallDialogClear)
{
    Playtest::AllSamples().at("ToastOverADialog").Show(player);
    player.UntilControl("Toast");
    player.Wait(0.5);
    const auto toast = Playtest::View::FindControl("Toast");
    const auto close = Playtest::View::FindControl("Close");
    const auto title = PlaceOfText("海邊的邀請");
    // The three are dereferenced below, so a missing one must stop the test here.
    ASSERT_TRUE(toast && close && title);
    EXPECT_FALSE(toast->rect.Overlaps(close->rect));
    EXPECT_FALSE(toast->rect.Overlaps(*title))
        << "the toast at " << toast->rect.y << " covers the title at " << title->y;
    FollowTheToast(player);
}

TEST_F(Journey, AToastRestsAboveADialogThatLeavesItRoom)
{
    Playtest::AllSamples().at("ToastOverASmallDialog").Show(player);
    // FollowTheToast returns once the toast has gone, so the dialog is measured afterwards and has
    // to be still open, in the place it had under the toast.
    const Engine::Rect rest = FollowTheToast(player);
    for (const Engine::Rect& piece : DialogPieces())
        EXPECT_FALSE(rest.Overlaps(piece)) << "the toast at " << rest.y << " covers the dialog's text at " << piece.y;
}

}

namespace
{

struct ToastOverAScreen : Journey, testing::WithParamInterface<const char*>
{
};

TEST_P(ToastOverAScreen, NeverCrossesTheHeadersTitle)
{
    Playtest::AllSamples().at(GetParam()).Show(player);
    FollowTheToast(player);
}

// Each name is a key of AllSamples; a further toast sample is followed once its name is added
// here.
INSTANTIATE_TEST_SUITE_P(Toasts, ToastOverAScreen,
                         testing::Values("ToastPlain", "ToastCollectEvent", "ToastPanelProgress", "ToastTitle"));

}
