/*
 * Tests the partner choice in two layers: the strip's page and wrap arithmetic as pure functions,
 * then whole journeys in which a simulated player taps and drags against a sandbox server. A
 * journey enters through Navigation::ChangePartner, waits for the scene or a text, acts, and
 * compares what the controllers show with what the server received or saved. The waits belong to
 * the tests, since loading, dialogs and scene changes take many frames. One fixture starts from an
 * ordinary player, the other from a new one whose tutorial step is set on the server.
 */
#include "App/ChangePartner/ChangePartnerController.h"
#include "App/ChangePartner/CharaAllViewController.h"
#include "App/ChangePartner/CharaDetailViewController.h"
#include "App/ChangePartner/CharaStrip.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/ChangePartner.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"
#include "Vestra/User/UserConfig.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/View.h"

using namespace App;
using namespace App::ChangePartner;
using namespace testing;
namespace Name = SceneConst::Name;

namespace
{

TEST(CharaStrip, AnIndexWrapsIntoTheListHoweverFarItWent)
{
    const struct
    {
        // The % of C++ keeps the sign of the dividend, so -4 % 3 is -1 and needs another 3 to
        // become 2. A list of one answers 0 for whatever index, and an empty list answers 0 too,
        // where a remainder by zero would be undefined.
        int index, count, wrapped;
    } cases[] = {{0, 3, 0}, {3, 3, 0}, {-1, 3, 2}, {-4, 3, 2}, {7, 3, 1}, {-7, 3, 2}, {5, 1, 0}, {2, 0, 0}};
    for (const auto& [index, count, wrapped] : cases)
        EXPECT_EQ(StripRules::WrapIndex(index, count), wrapped) << index << " of " << count;
}

TEST(CharaStrip, ADetailDragTurnsAPageForEachCellWidthBegun)
{
    // The arguments are the distance, the cell width and the threshold. Past the threshold the
    // distance is divided by the width and rounded up: 51 / 700 gives 1, 700 / 700 still 1, and
    // 1750 / 700 = 2.5 gives 3.
    EXPECT_EQ(StripRules::DragPages(50, 700, 50), 0) << "At the threshold it springs back.";
    EXPECT_EQ(StripRules::DragPages(51, 700, 50), 1);
    EXPECT_EQ(StripRules::DragPages(700, 700, 50), 1);
    EXPECT_EQ(StripRules::DragPages(1750, 700, 50), 3);
}

TEST(CharaStrip, ACellFarOffJumpsToTheOtherSide)
{
    // Four cells of 100: the strip spans 400, and a cell more than 200 from the middle goes round.
    EXPECT_EQ(StripRules::WrapShift(200, 0, 100, 4), 0);
    // 300 - 50 = 250 lies past the limit of 200, so the cell moves by the whole span and lands at
    // -150. The case before it sits exactly on 200 and stays.
    EXPECT_EQ(StripRules::WrapShift(300, -50, 100, 4), -400);
    // The mirror case: -100 - 150 = -250, and 400 more brings it to 150.
    EXPECT_EQ(StripRules::WrapShift(-100, -150, 100, 4), 400);
}

class Partner : public Journey
{
protected:
    // Logs in by itself, so a test that calls it needs no login before. It returns once the scene
    // has settled, which lets the next tap or drag meet a page at rest.
    void OpenDetail(const std::string& charaCd)
    {
        player.LogIn();
        Navigation::ChangePartner::ChangeScene({.charaCd = charaCd});
        player.Until(Name::ChangePartnerScene);
        player.Settle();
    }

    // Looks the controller up again at each call, so that no reference is held across a change of
    // scene. The scene must be loaded when it is called.
    Engine::Ref<CharaDetailViewController> Detail()
    {
        return player.Find<ChangePartnerController>()->CharaDetailView();
    }
    // The code of the character on the detail page, read from the view and not from the list, so a
    // test can set the two against each other.
    std::string Shown() { return Detail()->ActiveChara()->CharaCode; }

    /// Taps a button whose dialog waits for a picture of the lazy loading, leaves the page meanwhile, and taps it
    /// again on another page once the pictures have come.
    void LeaveWhileTheButtonWaits(std::string_view button, std::string dialog)
    {
        // The pictures come one at a time, so the one held back holds back those of the characters after it.
        server.Inject(Sandbox::Fault::Stall, "CharaSelection/3/outline/cleared.png");
        // The stall is in place before the login, so the picture is held back whenever the loading
        // comes to ask for it.
        player.LogIn();
        // Character 9 comes after 3, so his picture is still queued behind the stalled one when
        // the button is tapped.
        Navigation::ChangePartner::ChangeScene({.charaCd = "9"});
        player.Tap(button);
        player.Wait(1);
        // A failed ASSERT ends just this helper, not the test that called it. Both callers do
        // nothing after it, so no step runs on from a broken state.
        ASSERT_FALSE(player.CanTap("HeaderBack")) << "It waits behind the loading display.";
        // The back key still leaves the page although the header's button is covered. The stall is
        // released only afterwards, so the pictures arrive when the page that waited for them has
        // gone.
        player.Back();
        server.ReleaseStalls();
        player.Settle();
        // The late pictures must not bring the dialog up over the list, nor lead back to the page
        // that was left.
        EXPECT_EQ(player.Find<ChangePartnerController>()->Panel(),
                  ChangePartnerController::MainPanelStatus::CharaListArea);
        player.Tap("Chara");
        player.Tap("DetailRight"); // Past the partner, who is not to be chosen again.
        player.Settle();
        player.Tap(button);
        // Reaching the dialog proves that the cover of the abandoned wait is gone, as the taps
        // before it would otherwise have met nothing. The kind is compared by name, so another
        // dialog on top does not count.
        player.Until("the dialog", [&dialog] { return Playtest::View::TopDialogKind() == dialog; });
    }
};

TEST_F(Partner, TheListsArrowsStandClearOfThePortraits)
{
    Playtest::AllSamples().at("ChangePartnerMainList").Show(player);
    std::vector<Engine::Rect> arrows, portraits;
    // An image may show no sprite, so the pointer is tested before its name is read. The prefix
    // picks out the arrows among the other images on the screen.
    for (const auto& image : player.FindShown<Engine::Image>())
        if (const Engine::SpritePtr sprite = image->ShownSprite(); sprite && sprite->name.starts_with("common_arrow_"))
            arrows.push_back(image->Owner()->WorldBounds());
    // The strip clips the cells past its ends.
    const Engine::Rect strip = player.Find<CharaAllViewController>()->Owner()->WorldBounds();
    // A shown picture is not always a visible one: cells beyond the strip's ends are still found,
    // so only those whose bounds overlap the strip are counted.
    for (const auto& picture : player.FindShown<Engine::RawImage>())
        if (const Engine::Rect bounds = picture->Owner()->WorldBounds();
            picture->Owner()->Path().find("/Chara") != std::string::npos && strip.Overlaps(bounds))
            portraits.push_back(bounds);
    // The counts come first because the loops below would pass without a single comparison if
    // either list were empty.
    ASSERT_EQ(arrows.size(), 2);
    ASSERT_EQ(portraits.size(), 3);
    for (const Engine::Rect& arrow : arrows)
        for (const Engine::Rect& portrait : portraits)
            EXPECT_FALSE(arrow.Overlaps(portrait))
                << "An arrow at " << arrow.x << " lies on a portrait at " << portrait.x;
}

TEST_F(Partner, ADragOfManyPagesLandsOnACharacterInTheList)
{
    OpenDetail("1");
    EXPECT_FALSE(player.CanTap("DetailLeft")) << "A direct entry shows no arrows.";
    // The three drags cover 640, 730 and 730 to the right, with no settling in between, so a new
    // drag may begin while the strip still moves from the last one.
    player.Drag({100, 500}, {740, 500});
    player.Drag({10, 500}, {740, 500});
    player.Drag({10, 500}, {740, 500});
    player.Settle();
    // Read after the strip has come to rest. The position must have been wrapped into the ten
    // characters, 0 to 9, however many pages the drags added up to.
    const int index = Detail()->ActiveDataIndex();
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 10);
    // The index and the character shown are separate pieces of state. Looking the index up in the
    // controller's list proves that they still agree after the drags.
    EXPECT_EQ(Shown(), player.Find<ChangePartnerController>()->Charas()[static_cast<std::size_t>(index)]->CharaCode);
}

TEST_F(Partner, AShortDragSpringsBack)
{
    OpenDetail("3");
    // A move of 30 is too short to turn a page, so the strip returns to the character it started
    // from.
    player.Drag({300, 500}, {330, 500});
    player.Settle();
    EXPECT_EQ(Shown(), "3");
}

TEST_F(Partner, TheSeasonSwitchOpensTheSameCharacterFiveYearsOn)
{
    OpenDetail("2");
    player.Tap("SeasonSwitch");
    player.Settle();
    // The panel is checked besides the character, as the switch has to change both: 2 becomes 102,
    // and the detail area becomes the one for Future characters. CharaDetailView() answers for
    // this panel too.
    EXPECT_EQ(player.Find<ChangePartnerController>()->Panel(),
              ChangePartnerController::MainPanelStatus::FutureCharaDetailArea);
    EXPECT_EQ(Shown(), "102");
    EXPECT_FALSE(player.CanTap("DetailLeft")) << "One Future character has nothing to page to.";
}

// His trial is a story of its own, so that its scenes and its choice are not met again in his first chapter.
TEST_F(Partner, ATrialReadsAStoryOfItsOwnAndComesBackToHisPage)
{
    OpenDetail("2");
    player.Tap("Peeping");
    Playtest::ReadToEnd(player);
    // The button he was left by serves as the sign that his page is back, and the settling after
    // it lets the page finish before the character is read.
    player.UntilControl("Peeping");
    player.Settle();
    // The ticket's code names the trial, which shows that the story read was not a ticket of his
    // chapters.
    EXPECT_EQ(server.Last("story/ticket")["ticket_cd"], "2_trial_1");
    EXPECT_EQ(server.Count("story/answerscene"), 0) << "Its choice is no answer of his story.";
    EXPECT_EQ(Shown(), "2");
}

TEST_F(Partner, AChangeOutsideTheTutorialAsksOnceMoreAndGoesHome)
{
    OpenDetail("3");
    player.Tap("Choose");
    player.Tap("Right/Positive"); // Yes
    // Outside the tutorial the first yes leads to a second question instead of the save, so the
    // test waits for its text before it answers again.
    player.UntilText("請確認");
    player.Tap("Right/Positive"); // Yes, once more
    player.UntilText("就是妳的夥伴了");
    // The request shows what the client asked for, and the saved state below shows that the server
    // took it over. Either could go wrong without the other.
    EXPECT_EQ(server.Last("chara/save")["chara_cd"], "3");
    EXPECT_EQ(server.Last("chara/save")["reset_flg"], 0);
    EXPECT_EQ(server.Saved().partner, "3");

    // The completion has a single button in the centre, and the way home starts from it.
    player.Tap("Center/Positive");
    player.Until("the home page", [] { return Service<Scenes>().IsLoaded(Name::MyPageScene); });
}

TEST_F(Partner, NoInTheAttentionLeavesThePartnerAsItWas)
{
    OpenDetail("3");
    player.Tap("Choose");
    player.Tap("Right/Positive");
    player.UntilText("請確認");
    player.Tap("Left/Negative");
    player.Settle();
    // Declining must bring the page back to Main and send nothing. Both are checked, since a page
    // that looks right could still have saved.
    EXPECT_EQ(Detail()->CurrentStatus(), CharaDetailViewController::Status::Main);
    EXPECT_EQ(server.Count("chara/save"), 0);
    // Choosing once more shows that the refusal left the button working and that the flow starts
    // again from its first question.
    player.Tap("Choose");
    player.UntilText("確認夥伴");
}

TEST_F(Partner, AFutureCharacterIsIntroducedBeforeTheConfirmation)
{
    OpenDetail("102");
    player.Tap("Choose");
    // A Future character puts an introduction before the question, with a button of its own for
    // reading the prologue. Only the centre button leads on to the confirmation, which the status
    // at the end proves.
    player.UntilText("第二季的序章");
    player.UntilControl("ReadPrologue");
    player.Tap("Center/Positive");
    player.UntilText("確認夥伴");
    EXPECT_EQ(Detail()->CurrentStatus(), CharaDetailViewController::Status::Confirm);
}

TEST_F(Partner, LeavingAPageThatWaitsForTheRouteClearPictureLeavesNothingCovered)
{
    // The same steps as for the choice button in the next test; only the button and the dialog it
    // opens differ.
    LeaveWhileTheButtonWaits("ClearBonus", "ChangePartnerClearBonusPopupContent");
}

TEST_F(Partner, LeavingAPageThatWaitsForTheThumbnailToConfirmLeavesNothingCovered)
{
    LeaveWhileTheButtonWaits("Choose", "ChangePartnerConfirmModalContent");
}

TEST_F(Partner, AStorySuspendedTurnsAwayEvenACharacterNamedOnEntry)
{
    player.LogIn();
    using namespace Vestra::Story::Corvalis;
    // The saved progression is what marks a story as suspended, so it has to be there before the
    // scene is entered. It belongs to another character than the one named on entry.
    TicketProgression(StoryKind::Normal, "1_common", "1_common_4", "1", 4).Save();
    Navigation::ChangePartner::ChangeScene({.charaCd = "3"});
    player.UntilText("讀到一半");
    // The controller can be found although the scene stopped early. Its status and its empty list
    // show that the check comes before the characters are set up.
    const auto scene = player.Find<ChangePartnerController>();
    EXPECT_EQ(scene->CurrentStatus(), ChangePartnerController::Status::InitWait) << "Nothing of the scene is built.";
    EXPECT_TRUE(scene->Charas().empty());
}

TEST_F(Partner, AnUnreadEpilogueTurnsAwayAsAHalfReadStoryDoes)
{
    player.LogIn();
    // The record is changed after the login, so the client can learn of it only from a later
    // answer of the server.
    server.Edit([](Sandbox::Call& call) { call.player.stories[call.player.partner].reading.chapterCd = "1_ep_a"; });
    Navigation::ChangePartner::ChangeScene();
    player.UntilText("尚未閱讀的後日談");
    EXPECT_TRUE(player.Find<ChangePartnerController>()->Charas().empty());
}

TEST_F(Partner, TheStoreReviewIsOfferedOnceToTheCallerThatAsksForIt)
{
    player.LogIn();
    // Enters the scene and reports whether the offer is on the screen. It settles first, because a
    // dialog still on its way would be taken for one that never came.
    const auto enter = [&](bool isStoreReviewShow) {
        Navigation::ChangePartner::ChangeScene({.isStoreReviewShow = isStoreReviewShow});
        player.Until(Name::ChangePartnerScene);
        player.Settle();
        return player.Sees("給我們一點鼓勵");
    };
    EXPECT_FALSE(enter(false));
    // An ASSERT, as the tap below needs the dialog. The entry without the flag is tried first,
    // while no answer has been stored that could hide the offer for another reason.
    ASSERT_TRUE(enter(true));
    player.Tap("不用了");
    player.Settle();
    // The answer is kept in the user's settings, which is why the last entry shows nothing even
    // though it asks for the offer.
    EXPECT_TRUE(Vestra::User::UserConfig::GetStoreReviewModalShowedFlg());
    EXPECT_FALSE(enter(true)) << "An answer, either way, ends the offers.";
}

// Starts from a new player and sets the tutorial step on the server, so the prologue need not be
// read in each test.
class FirstPartner : public NewPlayerJourney
{
protected:
    /// The partner choice of a player who has just read the prologue, with its outline open.
    void OpenAfterThePrologue()
    {
        player.LogIn();
        // The step has to be set before the scene is entered, as it decides whether the choice
        // runs as part of the tutorial.
        server.Edit([](Sandbox::Call& call) { call.player.tutorialId = Sandbox::Tutorial::PrologueEnd; });
        Navigation::ChangePartner::ChangeScene();
        player.Until(Name::ChangePartnerScene);
        // The outline opens by itself, so its text is the sign that the scene is ready for the
        // first tap.
        player.UntilText("故事大綱");
    }

    /// Past the outline, a character chosen and confirmed, until the completion with his card.
    void ChooseUntilTheCompletion()
    {
        player.Tap("Close");
        player.Tap("知言");
        player.Tap("Choose");
        // One yes is enough here. The completion follows at once, without the second question that
        // a later change of partner asks.
        player.Tap("Right/Positive");
        player.UntilText("妳的故事開始了");
    }
};

TEST_F(FirstPartner, IsChosenAfterThePrologueWithItsCardAndTheWelcome)
{
    OpenAfterThePrologue();
    EXPECT_FALSE(player.CanTap("HeaderBack")) << "The tutorial has no way back.";
    ChooseFirstPartner(player, "知言");
    // The tutorial step is checked along with the save, since the choice has to move the player on
    // as well as store the partner. A count of 1 rules out a save sent twice.
    EXPECT_EQ(server.Saved().tutorialId, Sandbox::Tutorial::PartnerChosen);
    EXPECT_EQ(server.Count("chara/save"), 1);
    // The cards are keyed by code, and a key that begins with card_2 is enough, so the test does
    // not fix which card is given.
    EXPECT_TRUE(
        std::ranges::any_of(server.Saved().cards, [](const auto& card) { return card.first.starts_with("card_2"); }));
}

TEST_F(FirstPartner, TheConfirmationLeavesAsTheCompletionOpensOverIt)
{
    OpenAfterThePrologue();
    ChooseUntilTheCompletion();
    player.Settle();
    // ElementsAre asks for exactly this one dialog, so a confirmation left beneath the completion
    // would fail here.
    EXPECT_THAT(Playtest::View::DialogKinds(), testing::ElementsAre("ChangePartnerCompleteModalContent"));
    player.Tap("Center/Positive");
    player.UntilText("歡迎來到汐燈鎮");
    player.Settle();
    // Looser than the check above: whatever else the welcome shows is allowed, as long as the
    // confirmation has not come back.
    EXPECT_THAT(Playtest::View::DialogKinds(), testing::Not(testing::Contains("ChangePartnerConfirmModalContent")));
}

// The first run keeps every other way on locked here, so the back key on the welcome goes home as its button does.
TEST_F(FirstPartner, TheBackKeyOnTheWelcomeGoesHomeToo)
{
    OpenAfterThePrologue();
    ChooseUntilTheCompletion();
    player.Tap("Center/Positive");
    player.UntilText("歡迎來到汐燈鎮");
    player.Settle();
    player.Back();
    player.Until(Name::MyPageScene);
}

TEST_F(FirstPartner, ACharacterNamedDuringTheTutorialOpensNoPage)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) { call.player.tutorialId = Sandbox::Tutorial::PrologueEnd; });
    // The same entry opens a detail page for a player outside the tutorial. Here the name is
    // passed over and the outline comes first, as without a name.
    Navigation::ChangePartner::ChangeScene({.charaCd = "3"});
    player.Until(Name::ChangePartnerScene);
    player.UntilText("故事大綱");
    EXPECT_EQ(player.Find<ChangePartnerController>()->Panel(), ChangePartnerController::MainPanelStatus::TopArea)
        << "The scene opens on the panel its layout starts with.";
}

}
