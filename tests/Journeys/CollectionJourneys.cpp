/*
 * Plays through the collection's menu, stills, titles, cards and stories, checking both what the
 * screen offers and which requests the server received. A test usually prepares the account with
 * server.Edit, opens a scene, waits with Until, UntilText or UntilControl, and then taps controls
 * by name. Request counts add up over a whole test, even across a restart, so an unchanged count
 * after a second visit shows that nothing was sent again. KeepRoomStory prepares an account and
 * FramesShown reads the title list, while saved state is checked through server.Saved.
 */
#include "App/Collection/CollectionCardSceneController.h"
#include "App/Collection/CollectionStillSceneController.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/CommonUI/TitleSelection/SelectTitleModalController.h"
#include "App/Navigation/Collection.h"
#include "Engine/UI/Node.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "Vestra/Story/Corvalis/Models/TicketProgression.h"
#include "Vestra/User/UserConfig.h"
#include "sandbox/Economy.h"
#include "tools/playtest/Reading.h"

using namespace App;
using namespace Vestra::User;
using namespace Playtest;

// Both entries open the same selection scene, so only the offered controls tell them apart: Chara1
// has Strategy and Card but no Title, while Chara1001 has Title and Still but neither Card nor
// Letter. Returning to the top scene between them is what lets the second entry be chosen.
TEST_F(Journey, TheCollectionLeadsToACharactersMenuAndTheCommonOne)
{
    player.Open(SceneConst::Name::CollectionTopScene);
    EXPECT_GE(server.Count("user/collectionbadge"), 1);

    player.Tap("Chara1");
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
    EXPECT_TRUE(player.CanTap("Strategy")) << "the partner's story list";
    EXPECT_TRUE(player.CanTap("Card"));
    EXPECT_FALSE(player.CanTap("Title")) << "titles belong to the common entry";

    player.Back();
    player.Until(SceneConst::Name::CollectionTopScene);
    player.Settle();
    player.Tap("Chara1001");
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
    EXPECT_TRUE(player.CanTap("Title"));
    EXPECT_TRUE(player.CanTap("Still"));
    EXPECT_FALSE(player.CanTap("Card"));
    EXPECT_FALSE(player.CanTap("Letter"));
}

TEST_F(Journey, StillsAreReportedSeenOnceAndOpenFullScreen)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) { Keep(call, call.player.stills, "still_5_1"); });
    player.Open(SceneConst::Name::CollectionStillScene);
    player.Settle();
    EXPECT_EQ(server.Count("still/read"), 0) << "the sample opens a character without unseen stills";

    // Sets the flag outright, so the single report expected after the visit to Chara5 belongs to
    // this still. The count was 0 after the first visit, and it must be exactly 1 after this one.
    server.Edit([](Sandbox::Call& call) { call.player.stills["still_5_1"].read = false; });
    player.Tap("FooterCollection");
    player.Until(SceneConst::Name::CollectionTopScene);
    player.Settle();
    player.Tap("Chara5");
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
    player.Tap("Still");
    player.Until(SceneConst::Name::CollectionStillScene);
    player.Settle();
    EXPECT_EQ(server.Count("still/read"), 1);
    EXPECT_TRUE(player.Sees("1/1"));

    player.Tap("Still_still_5_1");
    player.UntilText("蠟筆處方");
    // Two taps on the open picture leave it open. Back then has to close only the picture: the
    // list's Acquired control is tappable again, and the scene is left later through HeaderBack.
    player.Tap("StillDetail");
    player.Settle();
    player.Tap("StillDetail");
    player.Settle();
    player.Back();
    player.Settle();
    EXPECT_TRUE(player.CanTap("Acquired"));

    player.Tap("HeaderBack");
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
    // The flag is read from the server's saved player, which shows that the report was stored
    // there and not only counted.
    EXPECT_EQ(server.Saved().stills.at("still_5_1").read, true);
}

// Covers a still that has a picture but no description. The description object has to stay
// inactive when the still opens and also after the header has been hidden and shown again, because
// bringing back the header must not bring back an empty box.
TEST_F(Journey, AStillWithoutWordsShowsItsCardFullScreenAndTogglesOnlyTheHeader)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) {
        Keep(call, call.player.stills, "still_9_2");
        call.player.stills["still_9_2"].read = true;
    });
    Navigation::CollectionStill::ChangeScene("9");
    player.Until(SceneConst::Name::CollectionStillScene);
    player.Settle();
    player.Tap("Still_still_9_2");
    player.UntilText("打烊前的拉花");
    // The controller is found once, after the still's text has appeared, and is used again after
    // both taps. The test therefore stays in this scene until its last check.
    const auto scene = player.Find<Collection::CollectionStillSceneController>();
    EXPECT_TRUE(scene->stillDetailImage->GetTexture()) << "the card's picture";
    EXPECT_FALSE(scene->stillDetailDescriptionObject->IsActive());
    player.Tap("StillDetail");
    player.Settle();
    EXPECT_FALSE(player.Sees("打烊前的拉花")) << "the header hides";
    player.Tap("StillDetail");
    player.Settle();
    EXPECT_TRUE(player.Sees("打烊前的拉花"));
    EXPECT_FALSE(scene->stillDetailDescriptionObject->IsActive()) << "no words, no box";
}

TEST_F(Journey, AStillThatIsNotOwnedTellsHowToGetIt)
{
    player.LogIn();
    player.Open(SceneConst::Name::CollectionStillScene);
    player.Tap("Still_still_1_a");
    player.UntilText("取得方式");
    // Looking at the hint of a still that is not owned must not report it as seen.
    EXPECT_EQ(server.Count("still/read"), 0);
}

namespace
{

/// The baker's room story, whose reward was taken.
void KeepRoomStory(Sandbox::Call& call)
{
    // The two records have to agree: the story is among the player's special stories, and room 3
    // lists commu_3_4, the bonus that gives it, as received. The assignment replaces the room's
    // list of bonuses instead of adding to it.
    Keep(call, call.player.specialStories, "3_commu");
    call.player.commu["3"].receivedBonuses = {"commu_3_4"};
}

// Takes the node names in the order of the list's displayed titles, so a caller can check with
// ElementsAre both which titles pass the filter and how they are sorted. The title list must be on
// screen when this is called.
std::vector<std::string> FramesShown(Playtest::Player& player)
{
    std::vector<std::string> names;
    for (const auto& frame : player.Find<CommonUI::TitleSelection::TitlePageList>()->cellDisplayTitleList)
        names.push_back(frame->Owner()->Name());
    return names;
}

}

TEST_F(Journey, TheTitlesKeepTheirFilterAndSortAcrossARestartOnlyWhenChanged)
{
    player.Open(SceneConst::Name::CollectionTitleScene);
    EXPECT_EQ(server.Count("title/read"), 1);
    EXPECT_TRUE(player.Sees("3/14"));
    EXPECT_THAT(FramesShown(player), testing::Not(testing::Contains("Title_title_festival"))) << "not begun";

    player.Tap("FilterAndSort");
    player.UntilControl("SortGet");
    player.Tap("Owned");
    player.Tap("SortGet");
    player.Tap("Close");
    player.Settle();
    // The owned filter leaves three frames, matching the 3 in the 3/14 seen before. AscDesc then
    // has to reverse these same three without changing which are shown.
    EXPECT_THAT(FramesShown(player), testing::ElementsAre("Title_title_3", "Title_title_1001", "Title_title_1"));
    player.Tap("AscDesc");
    player.Settle();
    EXPECT_THAT(FramesShown(player), testing::ElementsAre("Title_title_1", "Title_title_1001", "Title_title_3"));

    player.Tap("FooterCollection");
    player.Until(SceneConst::Name::CollectionTopScene);
    // Read only after the title scene has been left. The text holds the choices made above: index
    // 1 for owned, for the sort and for the direction, and the untouched character list [0]. The
    // comparison is exact, so key order and the lack of spaces count too.
    const std::string stored = UserConfig::GetFilterAndSortTitleInfo();
    EXPECT_EQ(stored, R"({"owned_filter_select_index":1,"chara_select_list":[0],"sort_select_index":1,)"
                      R"("asc_desc_select_index":1})");

    // The restart shows that the choices come back from the stored settings and not from a scene
    // that stayed in memory. The server keeps its counts, so title/read is still 1 afterwards.
    player.Restart();
    player.Open(SceneConst::Name::CollectionTitleScene);
    EXPECT_TRUE(player.Sees("取得順"));
    EXPECT_THAT(FramesShown(player), testing::ElementsAre("Title_title_1", "Title_title_1001", "Title_title_3"));
    EXPECT_EQ(server.Count("title/read"), 1) << "every title has been seen";
    // These are the values already in force, but written with a space after each colon, which the
    // scene's own writing does not have. If leaving the scene stored them again, the text would
    // become compact and the search for ": 1" would fail.
    UserConfig::SetFilterAndSortTitleInfo(R"({"owned_filter_select_index": 1, "chara_select_list": [0], )"
                                          R"("sort_select_index": 1, "asc_desc_select_index": 1})");
    player.Tap("FooterCollection");
    player.Until(SceneConst::Name::CollectionTopScene);
    EXPECT_THAT(UserConfig::GetFilterAndSortTitleInfo(), testing::HasSubstr(": 1")) << "a visit without a change";
}

TEST_F(Journey, ATitleTellsHowItIsEarned)
{
    player.Open(SceneConst::Name::CollectionTitleScene);
    // This title is earned by reaching level 3 with each of three characters, and tapping its
    // frame shows that condition. SetOne, which the selection dialog in the next test offers, must
    // not be tappable here.
    player.Tap("Title_title_harbour");
    player.UntilText("與予澄、韓嶼、程野的親密等級都達到 3");
    EXPECT_FALSE(player.CanTap("SetOne")) << "the collection only shows the title";
}

TEST_F(Journey, TitleSelectionSendsTheNewPairOnlyWhenItChanged)
{
    player.Open(SceneConst::Name::CollectionTitleScene);
    const auto dialog = player.Place<SelectTitleModalController>(SelectTitleModalController::Make());
    player.Settle();
    const auto& api = Resolve<ApiRequestManager>();
    // Both openings append to this one list. That it holds a single pair at the end also proves
    // that the first closing, without a change, did not call the callback. The callback refers to
    // the list, so the list has to outlive the dialog's use of it.
    std::vector<std::pair<std::string, std::string>> finished;
    const auto open = [&] {
        // The current pair is fetched anew at each opening, since the dialog compares the player's
        // choice with the pair it was given to decide whether anything has to be sent.
        dialog->OpenSelectTitle(
            api.Get<Api::CharaMst>(), api.Get<Api::TitleMst>(), api.Get<Api::TitleHolder>(),
            api.Get<Api::UserStatus>().set_title_info, api.Timestamp(),
            [&](const std::string& one, const std::string& two) { finished.emplace_back(one, two); });
        player.Settle();
    };

    open();
    player.Tap("Close");
    player.Settle();
    EXPECT_EQ(server.Count("title/set"), 0) << "nothing changed";

    open();
    player.Tap("Title_title_3");
    player.UntilControl("SetTwo");
    // The same title is put in both places in two steps. SetOne returns to the list, a second tap
    // on the title offers RemoveOne because it now stands at the first place, and SetTwo adds it
    // to the second. Nothing is checked until Close, and the request then carries title_3 twice.
    player.Tap("SetOne");
    player.UntilControl("Title_title_3");
    player.Tap("Title_title_3");
    player.UntilControl("RemoveOne");
    player.Tap("SetTwo");
    player.UntilControl("Title_title_3");
    player.Tap("Close");
    player.Settle();
    EXPECT_EQ(server.Last("title/set")["p1_title_cd"], "title_3");
    EXPECT_EQ(server.Last("title/set")["p2_title_cd"], "title_3") << "one title may stand at both";
    EXPECT_THAT(finished, testing::ElementsAre(std::pair<std::string, std::string>("title_3", "title_3")));
    EXPECT_EQ(server.Saved().setTitles, (Sandbox::Codes{"title_3", "title_3"}));
}

TEST_F(Journey, TheCardGalleryReportsTheOwnedCardsSeenAndOpensOne)
{
    player.LogIn();
    player.Open(SceneConst::Name::CollectionCardScene);
    EXPECT_EQ(server.Count("card/read"), 1);
    // One request reports both owned cards together, the same two that the 2/4 counter shows. The
    // next visit finds no unseen card, so the count stays at 1.
    EXPECT_THAT(server.Last("card/read").at("card_list").as_array(), testing::SizeIs(2));
    EXPECT_TRUE(player.Sees("2/4"));

    player.Tap("Card_card_1_5");
    player.UntilControl("UseSpar");
    player.Tap("Close");
    player.Settle();

    player.Open(SceneConst::Name::CollectionCardScene);
    EXPECT_EQ(server.Count("card/read"), 1) << "nothing is left unseen";
}

// A catalogue of years costs the gallery little more than its records: only the rows in view have cells, each
// with its own card's picture, bound anew as the grid scrolls.
TEST_F(Journey, TheCardGalleryMakesOnlyTheRowsThatShow)
{
    ASSERT_TRUE(server.World().GrowMasterList("card", "card_mst_list", "card_cd", 600));
    player.LogIn();
    Navigation::CollectionCard::ChangeScene("1");
    player.Until(SceneConst::Name::CollectionCardScene);
    player.Settle();
    const auto grid = player.Find<Collection::CollectionCardSceneController>()->cardGrid;
    const std::vector<Collection::CollectionCardEntry>& cards = grid->Data();
    // The limit of 30 cells only means something when the list is much longer than that. ASSERT
    // also ends the test here, before front() and back() are used on a list that might be too
    // short.
    ASSERT_GT(cards.size(), 60U);
    EXPECT_LT(grid->cells.size(), 30U);
    const auto first = grid->FindCell(cards.front().cardCd);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->item->thumbnailImage->IsEnabled());
    EXPECT_TRUE(first->item->thumbnailImage->GetTexture());

    // A copy of the code, used in the loop and after it, while cards itself refers to the grid's
    // own data.
    const std::string last = cards.back().cardCd;
    // Each drag moves the finger up by 400, from 1000 to 600, and the loop stops as soon as the
    // last card has a cell. After 30 drags, or 12000 in all, it gives up, and the ASSERT below
    // reports that the end was not reached.
    for (int fling = 0; fling < 30 && !grid->FindCell(last); ++fling)
        player.Drag({375, 1000}, {375, 600});
    player.Settle();
    ASSERT_TRUE(grid->FindCell(last));
    // The first card must have lost its cell by now. Together with the limit below, this shows
    // that cells are given up on the way and do not pile up while scrolling.
    EXPECT_FALSE(grid->FindCell(cards.front().cardCd));
    EXPECT_LT(grid->cells.size(), 30U);
    // A cell bound anew opens the card that it shows.
    player.Tap("Card_" + last);
    player.UntilControl("CardDetail/Close");
}

TEST_F(Journey, ASavedStoryIsReadAgainAndReportedWithItsCompletion)
{
    player.Open(SceneConst::Name::CollectionSavedStoryScene);
    EXPECT_TRUE(player.Sees("10/10")) << "the common entry's ten prologues";
    player.Tap("Story_prologue_1/Read");
    ReadToEnd(player);
    player.UntilControl("Next");
    // The request names the ticket, prologue_1_1, while the saved player records the reading under
    // the story, prologue_1. Both are checked because the server has to get from one to the other.
    EXPECT_EQ(server.Last("story/readspecial")["ticket_cd"], "prologue_1_1");
    EXPECT_TRUE(player.Sees("序章"));
    EXPECT_TRUE(server.Saved().specialStories.at("prologue_1").read);

    // The panel challenge's toasts pass first.
    player.Until("the toasts", [&] { return Resolve<PanelChallengeModelessController>().IsComplete(); });
    player.Tap("Next");
    player.UntilControl("Story_prologue_1/Read");
    player.Tap("Story_prologue_2/Read");
    // The second story is left before its end, yet it raises the count from 1 to 2. Special talks
    // differ: leaving one of those sends nothing.
    LeaveStory(player);
    player.UntilControl("Next");
    EXPECT_EQ(server.Count("story/readspecial"), 2) << "leaving early counts as read";
}

TEST_F(Journey, AStoryToldInPartsListsThemInItsOwnDialogAndReadsOne)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) {
        Keep(call, call.player.specialStories, "1_fest_1");
        Keep(call, call.player.specialStories, "1_fest_2");
    });
    // Names the Other tab outright, so the test does not depend on which tab the scene would
    // choose by itself.
    Navigation::CollectionSavedStory::ChangeScene("1",
                                                  static_cast<int>(Navigation::CollectionSavedStory::TabType::Other));
    player.Until(SceneConst::Name::CollectionSavedStoryScene);
    player.Settle();
    EXPECT_FALSE(player.CanTap("Story_1_fest_1/Read")) << "a part is listed only in its story's dialog";
    player.Tap("Story_1_fest/Detail");
    player.UntilText("汐燈祭之夜");
    EXPECT_TRUE(player.Sees("前夜"));
    player.Tap("SubStory_1_fest_2/Read");
    ReadToEnd(player);
    player.UntilControl("Next");
    EXPECT_EQ(server.Last("story/readspecial")["ticket_cd"], "1_fest_2_1");
    // Only the part that was read may change. Its sibling is listed in the same dialog and has to
    // stay unread.
    EXPECT_TRUE(server.Saved().specialStories.at("1_fest_2").read);
    EXPECT_FALSE(server.Saved().specialStories.at("1_fest_1").read);
}

TEST_F(Journey, SavedStoriesOpenOnTheTabWithSomethingNewAndTellHowToGetTheRest)
{
    player.LogIn();
    server.Edit([](Sandbox::Call& call) {
        Keep(call, call.player.specialStories, "1_pov");
        Keep(call, call.player.specialStories, "1_card");
        // With 1_pov read, 1_card is the only new story of the two given here. The scene is opened
        // without a tab, so it has to pick the one that holds the new story.
        call.player.specialStories["1_pov"].read = true;
    });
    Navigation::CollectionSavedStory::ChangeScene("1");
    player.Until(SceneConst::Name::CollectionSavedStoryScene);
    player.Settle();
    EXPECT_TRUE(player.CanTap("Story_1_card/Read")) << "the card story is new, and the Other tab opens";
    EXPECT_FALSE(player.CanTap("Future")) << "no pair";

    player.Tap("Main");
    player.Settle();
    EXPECT_TRUE(player.CanTap("Story_1_pov/Read"));
    player.Tap("Acquired");
    player.Settle();
    // The Acquired filter hides stories that are not owned, together with their hints. All has to
    // bring the locked story back before its hint can be tapped below.
    EXPECT_FALSE(player.CanTap("Story_1_premium/HowToGet"));
    player.Tap("All");
    player.Settle();
    player.Tap("Story_1_premium/HowToGet");
    player.UntilText("以特別服飾完成任務");
    player.Tap("Center/Positive");
    player.Until(SceneConst::Name::StoryScene);
}

TEST_F(Journey, AnotherCharactersLockedStoryLeadsToPartnerSelectionOnceNothingIsHalfRead)
{
    using namespace Vestra::Story::Corvalis;
    player.LogIn();
    // Leaves a main story half read, which is what makes the first attempt end in a caution. The
    // second attempt takes the same steps after Remove, so the saved progress is the only
    // difference between them.
    TicketProgression(StoryKind::Normal, "1_common", "1_common_4", "1", 4).Save();
    Navigation::CollectionSavedStory::ChangeScene("2",
                                                  static_cast<int>(Navigation::CollectionSavedStory::TabType::Main));
    player.Until(SceneConst::Name::CollectionSavedStoryScene);
    player.Settle();
    const auto howToGet = [&] {
        player.Tap("Story_2_premium/HowToGet");
        player.UntilText("更換夥伴");
        player.Tap("Center/Positive");
    };
    howToGet();
    player.UntilText("讀到一半");
    player.Tap("Center/Positive");
    player.Settle();
    EXPECT_TRUE(player.CanTap("Story_2_premium/HowToGet")) << "the caution leaves the list as it was";

    TicketProgression::Remove();
    howToGet();
    player.Until(SceneConst::Name::ChangePartnerScene);
}

// Goes through three states of a room story: character 3's is owned and is read again, character
// 1's is waiting in the room and its hint leads there, and character 2's is not yet available, so
// its hint is just closed.
TEST_F(Journey, ARoomStoryIsReadAgainAndALockedOneLeadsToWhatIsMissing)
{
    player.LogIn();
    server.Edit(KeepRoomStory);
    player.Open(SceneConst::Name::CollectionCommuStoryScene);
    EXPECT_TRUE(player.Sees("1/1"));
    player.Tap("Story_3_commu/Read");
    ReadToEnd(player);
    // Reading a room story returns straight to its list, without the Next control that follows a
    // saved story.
    player.UntilControl("Story_3_commu/Read");
    EXPECT_EQ(server.Last("story/readspecial")["ticket_cd"], "3_commu_1");
    EXPECT_TRUE(server.Saved().specialStories.at("3_commu").read);

    Navigation::CollectionCommuStory::ChangeScene("1");
    player.Until(SceneConst::Name::CollectionCommuStoryScene);
    player.Tap("Story_1_commu/HowToGet");
    player.UntilText("還在房間裡等著妳");
    player.Tap("Right/Positive");
    player.Until(SceneConst::Name::CommuRoomScene);

    Navigation::CollectionCommuStory::ChangeScene("2");
    player.Until(SceneConst::Name::CollectionCommuStoryScene);
    player.Tap("Story_2_commu/HowToGet");
    player.UntilText("就能收到這段故事");
    player.Tap("Left/Negative");
    player.Settle();
    EXPECT_TRUE(player.CanTap("Story_2_commu/HowToGet")) << "closing stays on the list";
}

TEST_F(Journey, ASpecialTalkIsHeardAgainAndLeavingItGoesHome)
{
    player.Open(SceneConst::Name::CollectionSpecialTalkScene);
    EXPECT_FALSE(player.CanTap("Talk_1_talks/Talk3")) << "not owned";
    player.Tap("Talk_1_talks/Talk2");
    ReadToEnd(player);
    player.UntilControl("Talk_1_talks/Talk2");
    EXPECT_EQ(server.Last("story/readspecial")["ticket_cd"], "1_talk_2_1");
    EXPECT_TRUE(server.Saved().specialStories.at("1_talk_2").read);

    player.Tap("Talk_1_talks/Talk1");
    LeaveStory(player);
    player.Until(SceneConst::Name::MyPageScene);
    // The count of 1 comes from Talk2, which was read to its end. Leaving Talk1 adds nothing and
    // leads to the home scene instead of back to the list.
    EXPECT_EQ(server.Count("story/readspecial"), 1) << "a talk that was left is not read";
}
