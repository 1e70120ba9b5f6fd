/*
 * Drives the dialogs for using items, buying them and refilling stamina, from the first tap to
 * what the sandbox server has saved. A test sets up the server's state or a refusal, opens a
 * dialog through ItemDialogs, presses its buttons, and compares three views of the outcome: the
 * before-and-after rows on screen, the server's saved player, and the calls that the dialog's
 * owner received. Those calls add up over a whole test, so an expected list also holds the calls
 * of dialogs opened earlier in it. A refusal has to be set before the press that sends its
 * request.
 */
#include "App/Common/Const/BgmSoundCd.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/CommonUI/UseItemModal/UseItemModalController.h"
#include "Engine/Core/Runtime.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopRewardedAds.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/UIChangeDataController.h"
#include "tools/playtest/ItemDialogs.h"

using namespace App;
using Playtest::ItemDialogs;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ItemDialogs::Stamina;

namespace
{

constexpr char Yes[] = "Right/Positive";
constexpr char No[] = "Left/Negative";
constexpr char Ok[] = "Center/Positive";

// GoogleTest builds a fixture for each test, so the recorded calls and the sandbox edits start
// afresh. The amounts expected below rest on the sandbox's starting player, such as 60 stamina,
// 1500 gems and 5 lattes.
class ItemJourney : public Journey
{
protected:
    /// Taps, and waits for whatever dialog follows.
    void Press(std::string_view control)
    {
        player.Tap(control);
        // Changes reads the screen at once without waiting, so the dialog that follows has to be
        // in place before a test goes on.
        player.Settle();
    }

    /// The before-and-after rows on screen, as "60>160".
    static std::vector<std::string> Changes()
    {
        std::vector<std::string> rows;
        // The search runs from the root over every open dialog, and the order of the rows found is
        // the order that ElementsAre expects: what is gained first, then what is paid.
        for (const auto& row : Runtime::Current().Root().GetComponentsInChildren<UIChangeDataController>())
        {
            if (row->IsActiveAndEnabled())
                rows.push_back(fmt::format("{}>{}", row->BeforeCount(), row->AfterCount()));
        }
        return rows;
    }

    // Allows the error without causing it, for a refusal that the sandbox makes by its own rules,
    // as with stamina over the limit.
    void ExpectRefusal(const std::string& status) { player.AllowError("API Call Error: " + status); }

    void Refuse(const std::string& action, const std::string& status)
    {
        // One refusal is used up by one call: the tests that press again after it count on the
        // second request succeeding.
        server.World().Fail(action, status);
        ExpectRefusal(status);
    }

    void SetGems(std::int64_t gems)
    {
        server.Edit([&](Sandbox::Call& call) {
            call.player.freeGems = gems;
            // Saved gems are compared as one total, so the paid ones are emptied to make that
            // total exactly the number given.
            call.player.paidGems = 0;
        });
    }

    static auto& Adverts()
    {
        // The cast to a reference throws std::bad_cast if another implementation is registered, so
        // a wrong setup fails here and not at a null pointer later.
        return dynamic_cast<Platform::Desktop::DesktopRewardedAds&>(Resolve<Platform::IRewardedAds>());
    }
    const std::vector<std::string>& Calls() const { return dialogs.outcome->calls; }

    // Built from the base class's player, which exists by then because bases are constructed
    // before members.
    ItemDialogs dialogs{player};
};

// Using

TEST_F(ItemJourney, OnlyAUsableRowOfTheListAnswers)
{
    server.Edit([](Sandbox::Call& call) {
        call.player.items = {{ItemDialogs::Bread, 1}, {"upgrade_card_001", 2}};
        // At 100 the list calls stamina full and the bread's row cannot be used, so the tap on
        // "Use" has to reach the second row, whose code is the one reported.
        call.player.stamina.value = 100;
    });
    dialogs.ListItems();
    EXPECT_TRUE(player.Sees("體力已滿"));
    player.Tap("Use");
    EXPECT_THAT(Calls(), ElementsAre("upgrade_card_001"));
}

TEST_F(ItemJourney, UsesTheChosenCount)
{
    dialogs.Use(ItemDialogs::Latte);
    EXPECT_THAT(Changes(), ElementsAre("60>90"));
    dialogs.PickCount(3);
    // One latte gives 30, so three take 60 to 150, and the five owned at the start drop to two.
    EXPECT_THAT(Changes(), ElementsAre("60>150"));
    Press(Yes);
    EXPECT_TRUE(player.Sees("使用了 3 個"));
    EXPECT_THAT(Changes(), ElementsAre("60>150"));
    EXPECT_EQ(server.Saved().stamina.value, 150);
    EXPECT_EQ(server.Saved().items[ItemDialogs::Latte], 2);
    Press(Ok);
    EXPECT_THAT(Calls(), ElementsAre("finish"));
    EXPECT_FALSE(dialogs.outcome->useResult);
}

TEST_F(ItemJourney, AnEventItemHandsItsBonusesBack)
{
    using Bonuses = CommonUI::UseItemModal::ScenarioEventUseItemModalCallbackParam;

    // The item's code is its category with "_001" added, as "nml_party_point_001_001", while the
    // result handed back names the category alone.
    for (const auto& [category, bonus] : {std::pair<std::string, std::string>{"nml_event_minigame_p_001", "bonus_1"},
                                          {"nml_party_point_001", "party_1"}})
    {
        dialogs.Use(category + "_001");
        Press(Yes);
        EXPECT_THAT(Changes(), ElementsAre("0>100"));
        Press(Ok);
        // The cast gives null for a result of another type as well as for none, and the assertion
        // then ends the test before the pointer is read.
        const auto bonuses = std::dynamic_pointer_cast<const Bonuses>(dialogs.outcome->useResult);
        ASSERT_TRUE(bonuses) << category;
        EXPECT_THAT(bonuses->eventBonusCdList, ElementsAre(bonus));
        EXPECT_EQ(bonuses->useItemCategoryCd, category);
    }
}

TEST_F(ItemJourney, ARefusedEventItemIsNotWokenByALaterSuccess)
{
    Refuse("item/use", "3001");
    dialogs.Use("nml_event_minigame_p_002_001");
    Press(Yes);
    Press(Ok);
    EXPECT_THAT(Calls(), ElementsAre("error"));

    // Calls the handler directly, since the refused use has already ended its dialog. A callback
    // left over from the refused use would wake too and ask for the bonus twice; the count of 1
    // rules that out.
    player.Find<UseItemModalController>()->OnConsumeButton();
    player.UntilText("使用完成");
    EXPECT_EQ(server.Count("rookie/bonus/receive"), 1);
}

// The item is spent before its bonus is asked for, so a refusal of the bonus alone still ends in
// "finish", only without a result to hand back.
TEST_F(ItemJourney, ARefusedBonusStillCompletesTheUse)
{
    Refuse("party/bonus/receive", "3914");
    dialogs.Use("nml_party_point_001_001");
    Press(Yes);
    Press(Ok);
    EXPECT_THAT(Calls(), ElementsAre("finish"));
    EXPECT_FALSE(dialogs.outcome->useResult);
}

TEST_F(ItemJourney, AnHourglassBringsAStoryPointUnlessTheWaitEndsFirst)
{
    ICommonUIManager& ui = Resolve<ICommonUIManager>();
    server.Edit([](Sandbox::Call& call) {
        call.player.freeTickets.value = 3;
        // Places the last point so that the next one is due in 1300 seconds, the same wait that
        // the UI's timer is given below.
        call.player.freeTickets.since = call.now - call.player.freeTickets.secondsPerPoint + 1300;
    });
    ui.SetGlobalCoolDownTimer(1300);
    dialogs.Use(ItemDialogs::Hourglass);
    Press(Yes);
    EXPECT_TRUE(player.Sees("故事點數增加1點"));
    EXPECT_EQ(server.Saved().freeTickets.value, 4);
    // The hourglass takes 3600 seconds off a wait of 1300: the point arrives and the 2300 left
    // over shorten the next wait of 14400 to 12100. The tolerance of 10 covers the time that
    // passes during the taps.
    EXPECT_NEAR(ui.CurrentCoolTime(), 1300 - 3600 + 4 * 3600, 10);
    Press(Ok);

    ui.SetGlobalCoolDownTimer(4);
    dialogs.Use(ItemDialogs::Hourglass);
    // Outlasts the 4 seconds on the timer while the dialog is open, so its rows fall to no change
    // and the press sends nothing: the count of uses stays at the 1 from before.
    player.Wait(6);
    EXPECT_THAT(Changes(), ElementsAre("0>0", "5>5"));
    Press(Yes);
    EXPECT_TRUE(player.Sees("目前沒有需要加速的時間"));
    Press(Ok);
    EXPECT_EQ(server.Count("item/use"), 1);
    EXPECT_THAT(Calls(), ElementsAre("finish", "finish"));
}

TEST_F(ItemJourney, AKeyLeadsToTheStory)
{
    dialogs.Use("nml_heart_key_001_001");
    player.Tap(Yes);
    player.Until("StoryScene");
}

// Buying

TEST_F(ItemJourney, BuysAsManyAsTheGemsAllow)
{
    SetGems(70);
    dialogs.Buy("SIC_KEY");
    Press("Line0Center/Positive");
    EXPECT_TRUE(player.Sees("售價與內容"));
    player.Back();
    Press("Count");
    // At 30 gems each, 70 gems pay for two. The picker counts from zero, so "Picker/1" is two keys
    // and "Picker/2" would be a third.
    EXPECT_FALSE(player.CanTap("Picker/2"));
    player.Tap("Picker/1");
    Press("ListPicker/Close");
    EXPECT_THAT(Changes(), ElementsAre("2>4"));
    Press(Yes);
    EXPECT_THAT(Changes(), ElementsAre("2>4", "70>10"));
    EXPECT_EQ(server.Saved().Gems(), 10);
    EXPECT_EQ(server.Saved().items["nml_heart_key_001_001"], 4);
    Press("Close");
    EXPECT_THAT(Calls(), ElementsAre("finish"));
}

TEST_F(ItemJourney, TheCompletionAgreesWithThePreview)
{
    const struct
    {
        const char *shopItemCd, *gain, *payment;
    } cases[] = {
        {"SIC_CLOSET", "20>25", "1500>1480"},
        {"SIC_SHELLS", "120>125", "1480>1470"},
        {"SIC_LATTE", "5>6", "25000>24200"},
    };
    // The purchases share one player, so the gems left by one case are the start of the next: 1500
    // to 1480, then 1480 to 1470.
    for (const auto& [shopItemCd, gain, payment] : cases)
    {
        dialogs.Buy(shopItemCd);
        EXPECT_THAT(Changes(), ElementsAre(gain));
        Press(Yes);
        EXPECT_THAT(Changes(), ElementsAre(gain, payment));
        Press("Close");
    }
}

TEST_F(ItemJourney, AShortageSendsNothing)
{
    SetGems(6);
    dialogs.Buy("SIC_KEY");
    EXPECT_FALSE(player.CanTap("Count"));
    Press(Yes);
    EXPECT_TRUE(player.Sees("單價 30 顆寶石，目前持有 6 顆"));
    Press(No);
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(ItemJourney, OnlyASaleThatIsOverIsReportedToTheOwner)
{
    // Both refusals run in one test, so the single "error" at the end shows that 1403 left the
    // owner uncalled and 1402 did not.
    for (const std::string status : {"1403", "1402"})
    {
        Refuse("shop/buyitem", status);
        dialogs.Buy("SIC_KEY");
        Press(Yes);
        EXPECT_EQ(player.Sees("停止販售"), status == "1402");
        Press(Ok);
    }
    EXPECT_THAT(Calls(), ElementsAre("error"));
    EXPECT_EQ(server.Saved().Gems(), 1500);
}

// Avatars

TEST_F(ItemJourney, AFullClosetIsExpandedWithThePurchase)
{
    dialogs.FillCloset();
    dialogs.BuyAvatar("avatar_ribbon");
    Press("PayInGold");
    // Two payments in one purchase: the closet's five places cost 20 gems and the avatar 2000
    // gold. The closet was full at 10, so the new avatar is the eleventh.
    EXPECT_THAT(Changes(), ElementsAre("395>415", "10>15", "1500>1480", "25000>23000"));
    EXPECT_EQ(server.Saved().avatars.size(), 11u);
    EXPECT_EQ(server.Saved().closetSize, 15);
    Press(Yes);
    EXPECT_THAT(Calls(), ElementsAre("bought", "dress"));
}

TEST_F(ItemJourney, GoldDoesNotPayForTheCloset)
{
    SetGems(6);
    dialogs.FillCloset();
    dialogs.BuyAvatar("avatar_ribbon");
    Press("PayInGold");
    // The expansion costs 20 gems even when the avatar is paid in gold, so 6 gems leave 14 missing
    // and no purchase is sent.
    EXPECT_TRUE(player.Sees("還差 14 顆寶石"));
    EXPECT_EQ(server.Count("shop/buyitem"), 0);
}

TEST_F(ItemJourney, ARefusedAvatarCanBeTriedAgainAndItsResultWaitsForTheOwner)
{
    Refuse("shop/buyitem", "1412");
    const auto dialog = dialogs.BuyAvatar("avatar_dress", /*waitAfterBuying=*/true);
    Press(Yes);
    Press(Ok);
    player.Tap(Yes);
    player.Wait(3);
    // The owner hears of the purchase at once, but the completion stays hidden until ClearWait,
    // however long that takes.
    EXPECT_THAT(Calls(), ElementsAre("bought"));
    EXPECT_FALSE(player.Sees("購買完成"));
    dialog->ClearWait();
    player.UntilText("購買完成");
    EXPECT_THAT(Changes(), ElementsAre("395>475", "1500>1440"));
}

// Stamina

TEST_F(ItemJourney, RecoversWithAnItemFromTheList)
{
    dialogs.Recover(Normal, {ItemDialogs::Bread, ItemDialogs::Latte});
    Press(std::string(ItemDialogs::Bread) + "/Use");
    // Goes back from the bread's dialog to the list, not out of it, so the latte can be chosen
    // next and no "cancel" is recorded.
    player.Back();
    Press(std::string(ItemDialogs::Latte) + "/Use");
    dialogs.PickCount(2);
    Press(Yes);
    EXPECT_THAT(Changes(), ElementsAre("60>120"));
    EXPECT_EQ(server.Saved().stamina.value, 120);
    Press("Close");
    EXPECT_THAT(Calls(), ElementsAre("finish"));

    dialogs.Recover(Normal, {ItemDialogs::Bread, ItemDialogs::Latte});
    player.Back();
    player.Settle();
    EXPECT_THAT(Calls(), ElementsAre("finish", "cancel"));
}

TEST_F(ItemJourney, RecoversEitherStaminaWithGemsAndAdverts)
{
    const struct
    {
        ItemDialogs::Stamina stamina;
        const char *advertButton, *byGems, *byAdvert;
    } cases[] = {
        {Normal, "Center/WatchAds", "60>260", "260>290"},
        {Party, "Center/Positive", "40>240", "240>270"},
    };
    for (const auto& [stamina, advertButton, byGems, byAdvert] : cases)
    {
        dialogs.Recover(stamina);
        EXPECT_EQ(player.CanTap("Line0Center/Positive"), stamina == Party);
        dialogs.PickCount(2);
        EXPECT_THAT(Changes(), ElementsAre(byGems));
        Press(Yes);
        EXPECT_THAT(Changes(), ElementsAre(byGems));
        Press("Close");

        dialogs.Recover(stamina);
        player.Tap(advertButton);
        player.Tap("FinishAdvert");
        player.UntilText("恢復了 30 點");
        EXPECT_THAT(Changes(), ElementsAre(byAdvert));
        Press("Close");
    }
    const Sandbox::Player saved = server.Saved();
    // Two recoveries of 100 and an advert's 30 take 60 to 290 and 40 to 270. Four gem recoveries
    // at 10 each leave 1460 of 1500 gems, as adverts cost none.
    EXPECT_EQ(std::tuple(saved.stamina.value, saved.partyStamina.value, saved.Gems()), std::tuple(290, 270, 1460));
    EXPECT_THAT(Calls(), ElementsAre("finish", "finish", "finish", "finish"));
}

TEST_F(ItemJourney, AFullStaminaIsTheServersToRefuse)
{
    server.Edit([](Sandbox::Call& call) { call.player.stamina.value = 995; });
    // Nothing is injected here: 995 and a latte's 30 would make 1025, and the sandbox itself
    // answers 1208. The dialog sends the request without checking the limit.
    ExpectRefusal("1208");
    dialogs.Recover(Normal, {ItemDialogs::Latte});
    EXPECT_FALSE(player.CanTap("Count"));
    Press(Yes);
    EXPECT_TRUE(player.Sees("體力會超過上限"));
    Press(Ok);
    EXPECT_THAT(Calls(), ElementsAre("finish"));
}

TEST_F(ItemJourney, AFailingAdvertEndsOnlyTheEverydayDialog)
{
    Adverts().showError = 42;
    dialogs.Recover(Normal);
    player.Tap("Center/WatchAds");
    player.UntilText("（42）");
    Press(Ok);
    EXPECT_THAT(Calls(), ElementsAre("cancel"));

    dialogs.Recover(Party);
    // Set once the dialog is open, so the failure meets the press. The second press has to start
    // another load, and the owner's calls stay as the first dialog left them.
    Adverts().loadError = 509;
    Press("Center/Positive");
    const int loads = Adverts().loadCount;
    Press("Center/Positive");
    EXPECT_GT(Adverts().loadCount, loads);
    EXPECT_TRUE(player.CanTap(Yes));
    EXPECT_THAT(Calls(), ElementsAre("cancel"));
}

TEST_F(ItemJourney, ASkippedAdvertBringsTheMusicBackAndARefusedOneClosesTheDialog)
{
    SystemSoundManager& sound = SystemSoundManager::Instance();
    const auto isMusicOn = [&] { return sound.IsPlaying(Vestra::Sounds::SoundChannelKind::Bgm); };
    sound.PlayBgm(BgmSoundCd::Movie);
    dialogs.Recover(Normal);
    player.Tap("Center/WatchAds");
    player.UntilControl("SkipAdvert");
    EXPECT_FALSE(isMusicOn());
    player.Tap("SkipAdvert");
    player.Until("the music", isMusicOn, 5);

    Refuse("adnetwork/save", "3203");
    // The dialog is still open after the skipped advert, so the second one starts from it without
    // another Recover.
    player.Tap("Center/WatchAds");
    player.Tap("FinishAdvert");
    Press(Ok);
    EXPECT_THAT(Playtest::View::Dialogs(), IsEmpty());
    EXPECT_THAT(Calls(), ElementsAre("finish"));
}

}
