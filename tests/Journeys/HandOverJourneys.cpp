#include "App/Common/Const/SceneConst.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/Navigation/CollectEvent.h"
#include "Journeys/HandOverGaps.h"
#include "Journeys/Journey.h"
#include "sandbox/Call.h"
#include "tools/playtest/FirstRun.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Samples.h"
#include "tools/playtest/StoryStates.h"

using namespace App;
using namespace Playtest;
namespace Name = SceneConst::Name;

namespace
{

/// A step of a veteran's day that closes with the next opening only after a load or a request: how to reach the step,
/// the tap that closes it, what the next step shows, and controls of the page beneath.
struct VeteranHandOver
{
    const char* name;
    std::function<void(Player&)> reach;
    const char* handOver;
    const char* next;
    std::vector<std::string_view> beneath;
    /// Where the next step stands, when it is not the screen that the hand-over was on.
    const char* scene = nullptr;
};

/// The gallery's picture of that name.
std::function<void(Player&)> Sample(const char* name)
{
    return [name](Player& player) { AllSamples().at(name).Show(player); };
}

/// Opens the scene, then taps those controls one after another.
std::function<void(Player&)> Tapping(const char* scene, std::vector<std::string> taps)
{
    return [scene, taps = std::move(taps)](Player& player) {
        player.Open(scene);
        for (const std::string& control : taps)
        {
            player.Tap(control);
            player.Settle();
            // The next press of the same button would be ignored within a second.
            player.Wait(1);
        }
    };
}

/// The home of that collect event, put first among the running ones.
void OpenTheCollectEventHome(Player& player, const std::string& eventCd)
{
    player.server.World().PutCollectEventFirst(eventCd);
    player.LogIn();
    Navigation::CollectEventMypage::ChangeScene(eventCd);
    player.Until(Name::CollectEventMyPageScene);
}

/// A round of the mini-game from the collect event's home, until its bonus: its result shows a button for the breakdown
/// of the event's items.
void UntilTheCollectMinigameBonus(Player& player)
{
    OpenTheCollectEventHome(player, "event_2");
    player.Tap("GetItem");
    player.Tap("SourceMinigame");
    player.Until(Name::MinigameTopScene);
    player.Tap("OnePlay");
    PlayMinigameUntilBonus(player, "BoxLeft");
}

/// The first start of the app, through the download, until the home's popup of the days of logging in.
void UntilTheTotalLoginBonus(Player& player)
{
    UntilTitle(player);
    player.Tap("Start");
    player.Tap("Right/Positive");
    player.Tap("Next");
    player.Until(Name::MyPageScene);
    PassTheHomeQueueUntil(player, "累積登入");
}

/// The gallery's picture of that name, its dialog closed again by that control: the dialog opens again by a tap.
std::function<void(Player&)> Reopening(const char* name, const char* close)
{
    return [name, close](Player& player) {
        Sample(name)(player);
        player.Tap(close);
        player.Settle();
        player.Wait(1);
    };
}

/// The draw's line-up, moved down to its cards.
void UntilTheLineupsCards(Player& player)
{
    Sample(Name::GachaItemListScene)(player);
    player.Drag({375, 1100}, {375, 300});
    player.Settle();
    player.Wait(1);
}

/// A contribute event's first visit, to the last page of its guide.
void UntilTheCollectGuidesLastPage(Player& player)
{
    OpenTheCollectEventHome(player, "event_5");
    player.UntilText("花束心意的玩法");
    player.Tap("下一步");
    player.Settle();
}

/// A completion's picture, paged on to its last page, whose button leads on to the next ticket or the chapters.
std::function<void(Player&)> UntilTheCompletionsLastPage(const char* name)
{
    return [name](Player& player) {
        Sample(name)(player);
        while (player.UntilControl("Next").text == "繼續")
        {
            player.Tap("Next");
            player.Settle();
        }
        player.Wait(1);
    };
}

/// The result of the first cards received that meet their doubles, before their explanation.
void UntilTheFirstSynthesis(Player& player)
{
    ForgetFirstUse(player, TutorialFirstInfoManager::KeyName(FirstTutorialType::CardSynthesis));
    Sample("PresentCardSynthesis")(player);
}

/// The avatars of the box, with a full closet, then those controls tapped.
std::function<void(Player&)> InAFullCloset(std::vector<std::string> taps)
{
    taps.insert(taps.begin(), "AvatarTab");
    return [reach = Tapping(Name::PresentBoxScene, std::move(taps))](Player& player) {
        player.server.Edit(
            [](Sandbox::Call& call) { call.player.closetSize = static_cast<int>(call.player.avatars.size()); });
        reach(player);
    };
}

/// The event's board of panels, all but its last panel received.
void UntilTheBoardsLastPanel(Player& player)
{
    player.server.Edit([](Sandbox::Call& call) { call.player.counts["panel/e2"] = 2; });
    Tapping(Name::PanelChallengeScene, {"EventTab"})(player);
    for (int panel = 0; panel < 2; ++panel)
    {
        player.Tap("Panel");
        player.UntilText("挑戰完成");
        player.Tap("Close");
        player.Settle();
    }
    player.Tap("Panel");
    player.UntilText("挑戰完成");
    player.Settle();
}

/// The awards of a card at level 4, then those controls tapped: the fourth award is a letter.
std::function<void(Player&)> CardAwards(std::vector<std::string> taps)
{
    return [taps = std::move(taps)](Player& player) {
        player.server.Edit([](Sandbox::Call& call) { call.player.cards["card_1_5"].level = 4; });
        Tapping(Name::CardAwardScene, taps)(player);
    };
}

const std::vector<std::string_view> HomeBeneath = {"MYPAGE_BUTTON_PRESENT", "FooterGacha"};

const VeteranHandOver HandOvers[] = {
    // The day's stamp, then the stamps asked for again, then the rookie event's fever.
    {"StampsRefreshed", [](Player& player) { HomeDaysLater(player, 1, "今日獎勵"); }, "LoginBonus", "新手活動加成中",
     HomeBeneath},
    // The days of logging in, then the day's story, once it has been marked read.
    {"EntryFlashPlayed", UntilTheTotalLoginBonus, "Continue", "Skip", HomeBeneath},
    // The special sale, then the set offer, whose picture loads first.
    {"SetOffered", [](Player& player) { HomeDaysLater(player, 1, "限時特賣"); }, "Dialog/Close", "燈塔守夜禮包",
     HomeBeneath},
    // The mini-game's bonus, then the guest supporter's follow offer, after the supporter's status and pictures.
    {"FollowOffered",
     UntilTheCollectMinigameBonus,
     "BonusOk",
     "要追蹤這位玩家嗎？",
     {"EventItemDetail", "TouchScreen"}},
    // A present received, then what it was.
    {"PresentReceived",
     Tapping(Name::PresentBoxScene, {"ItemTab", "Present"}),
     "Right/Positive",
     "領取完成",
     {"ReceiveAll", "CardTab"}},
    {"CardsReceived",
     Tapping(Name::PresentBoxScene, {"CardTab", "ReceiveAll"}),
     "Right/Positive",
     "PresentCardSynthesisResultModalContent",
     {"ItemTab"}},
    // An avatar that the closet has no room for, then the set that makes room, then what it held.
    // The first cards that meet their doubles, then the explanation of what became of them.
    {"SynthesisExplained", UntilTheFirstSynthesis, "Left/Negative", "TutorialInfoModalContent", {"ItemTab"}},
    {"ClosetOffered", InAFullCloset({"Present", "領取"}), "購買", "衣櫥擴充小禮包", {"Present", "ItemTab"}},
    {"ClosetSetBought", InAFullCloset({"Present", "領取", "購買"}), "Right/Positive", "購買完成", {"Present"}},
    // An item used or bought, an outfit bought, then what came of it.
    {"ItemUsed", Sample("ItemUse"), "Right/Positive", "CompleteItemConsumeModalContent", {"Filter"}},
    {"ItemBought", Sample("ItemBuyGold"), "Right/Positive", "CompleteShopBuyItemModalContent", {"Tabs/1"}},
    {"OutfitBought", Sample("ItemAvatarClosetFull"), "PayInGold", "BuyResultModalController", {"mav_03"}},
    // An exchange, then its receipt.
    {"Exchanged", Sample("ExchangeConfirm"), "Right/Positive", "CompleteExchangeExecModalContent", {"Filter"}},
    // A set bought, then what it held.
    {"SetBought", Sample("SetPurchase"), "Right/Positive", "CombinedsaleFinishModalContent", {"Tabs/1"}},
    // A reward of the commu room, then the letter that it is.
    {"CommuRewardTaken", Tapping(Name::CommuListScene, {"Room1"}), "Reward2", "CommuBonusGetPopupContent", {"Reward3"}},
    {"CommuLetterOpened",
     Tapping(Name::CommuListScene, {"Room1", "Reward3", "Continue"}),
     "Reward3",
     "LetterDetailPopupContentItem",
     {"Reward2"}},
    {"LimitbreakAsked",
     Tapping(Name::CommuListScene, {"Room3"}),
     "Limitbreak",
     "CommuConfirmLimitbreakModalContent",
     {"Reward2"}},
    // The follow offer after a round of the mini-game, then its answer.
    {"Followed", Sample("FollowConfirm"), "Follow", "FriendFollowConfirmModalContentItem", {"TouchScreen"}},
    // A card's award received, then the award; a letter received, then the letter.
    {"CardAwardTaken", CardAwards({}), "Award2", "NextBonus", {"Award3"}},
    {"CardAwardLetterOpened",
     CardAwards({"Award4", "NextBonus"}),
     "Award4",
     "LetterDetailPopupContentItem",
     {"Award2"}},
    // A completion's letter and card, each in its popup.
    {"CompletionLetterOpened", Sample("CompleteLetter"), "Other", "LetterDetailPopupContentItem", {"Next"}},
    {"CompletionCardShown", Sample("CompleteCard"), "CardDetail", "CardDetailPopupContentItem", {"Next"}},
    // A detail opened from a list or a page, whose pictures load first.
    {"LineupItemShown", UntilTheLineupsCards, "LineupItem", "ItemDetailModalContent", {"Rates"}},
    {"RatesShown", Reopening("GachaRates", "Dialog/Close"), "Rates", "GachaRateDetailModalController", {"LineupItem"}},
    {"AnnouncedPanelShown",
     Reopening("CharaAnnouncePanel", "Dialog/Close"),
     "Panel",
     "CharaAnnouncePanelModalController",
     {"Panel[1]"}},
    {"ClearBonusShown",
     Reopening("ChangePartnerClearBonus", "CloseRecord"),
     "ClearBonus",
     "ChangePartnerClearBonusPopupContent",
     {"Peeping"}},
    {"ChapterBonusShown",
     Reopening("StoryChapterBonus", "Dialog/Close"),
     "1_common/Bonus",
     "CompleteBonusConfirmModal",
     {"Chapter"}},
    {"EventPartnerChosen",
     Reopening("EventPartnerChangeConfirm", "Left/Negative"),
     "Select",
     "ScenarioEventChangePartnerConfirmModalContent",
     {"PreviousPartner"}},
    {"EventStoriesShown",
     Sample(Name::ScenarioEventMyPageScene),
     "SCENARIO_EVENT_MYPAGE_STORY_PROGRESS_BUTTON",
     "ScenarioEventStoryProgressModalContent",
     {"SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON"}},
    // An event's guide, then its present for joining.
    {"CollectJoined", UntilTheCollectGuidesLastPage, "關閉", "CollectEventFirstPresentModalContent", {"GetItem"}},
    {"PartyJoined", Sample("PartyEventEntry"), "Entry", "ScenarioEventGuideModalParentContent", {"Ranking"}},
    // An advert watched for the roulette, then its prize.
    {"RouletteSpun",
     Tapping(Name::AdListScene, {"Advert[3]", "Right/Positive"}),
     "FinishAdvert",
     "AdListRouletteRewardPopupContentItem",
     {"Advert"}},
    // A panel of the challenge, then what it asks or gives; the last of a board, then the board's own reward.
    {"PanelConditionShown",
     Sample(Name::PanelChallengeScene),
     "Panel[1]",
     "ConditionPanelChallengeModalContent",
     {"EventTab"}},
    {"PanelCleared", Sample(Name::PanelChallengeScene), "Panel", "ClearPanelChallengeModalContent", {"EventTab"}},
    {"BoardCleared", UntilTheBoardsLastPanel, "Close", "PanelChallengeCompletePopupContentItem", {"Panel[1]"}},
    // A completion's last page, then the way on.
    {"NextTicketOffered", UntilTheCompletionsLastPage("CompleteProgress"), "Next", "本章結束前", {"Face"}},
    {"ChaptersAfterCompletion", UntilTheCompletionsLastPage("CompleteOutline"), "Next", "Chapter", {"Face"}},
    // A player followed from the profile.
    {"ProfileFollowed", Sample(Name::FriendProfileScene), "Follow", "Unfollow", {"StoryStatus"}},
    // Ten draws, then their animation.
    {"Drawn", Sample("GachaConfirmTen"), "Right/Positive", "Skip", {"TenDraw"}, Name::GachaAnimationScene},
};

void PrintTo(const VeteranHandOver& handOver, std::ostream* out)
{
    *out << handOver.name;
}

class VeteranHandOvers : public Journey, public testing::WithParamInterface<VeteranHandOver>
{
};

}

// A veteran who taps about between one step of the day and the next still meets the next, alone on the screen that
// the step was on: no tap on the page beneath nor the back key got through the gap.
TEST_P(VeteranHandOvers, HoldInputUntilTheNextStep)
{
    const VeteranHandOver& handOver = GetParam();
    handOver.reach(player);
    const std::string scene = View::Scene();
    const std::string closing = View::TopDialogKind();
    // A dialog that a tap opens in the gap may be replaced by the next step in the same frame: each frame tells.
    std::set<std::string> shown;
    player.afterFrame = [&shown] { shown.insert(View::TopDialogKind()); };
    player.Tap(handOver.handOver);
    Journeys::TapThroughTheGap(player, handOver.next, handOver.beneath, handOver.name);
    player.Settle();
    player.afterFrame = {};
    EXPECT_EQ(View::Scene(), handOver.scene ? handOver.scene : scene);
    EXPECT_TRUE(Journeys::Shows(player, handOver.next)) << player.Describe();
    EXPECT_TRUE(View::TakesInput()) << player.Describe();
    for (const std::string& kind : {std::string(), closing, View::TopDialogKind()})
        shown.erase(kind);
    EXPECT_THAT(shown, testing::IsEmpty()) << "opened in the gap";
}

INSTANTIATE_TEST_SUITE_P(Days, VeteranHandOvers, testing::ValuesIn(HandOvers),
                         [](const testing::TestParamInfo<VeteranHandOver>& info) { return info.param.name; });
