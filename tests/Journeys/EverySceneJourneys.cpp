/*
 * Proves that scenes and dialogs of the game can be reached from the home page by tapping alone.
 * Each scene has a road, a list of steps run in order on the player, and EveryScene walks one road
 * per case. EveryDialog shows a dialog's sample with WalkTheRoad set as the player's way to open
 * scenes, so both suites share the same roads. The remaining tests walk the tutorial for the
 * dialogs of a new player, and compare the tables with the registered scenes and the dialog list,
 * so that an entry with neither a road nor a reason fails.
 */
#include "App/Common/Const/SceneConst.h"
#include "Engine/Scene/Scenes.h"
#include "Journeys/Dialogs.h"
#include "Journeys/FooterTabs.h"
#include "Journeys/Journey.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/EventGuides.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Plays.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Road.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
namespace Name = SceneConst::Name;

namespace
{

/// One step of a road.
using Step = std::function<void(Player&)>;

/// The taps from the settled home page that show a scene, and a text or control of its content that proves it came
/// with data (none for the mini-game's animation, which has no text).
struct SceneRoad
{
    // Compared as a whole string with View::Scene and with the registered names, and used as the
    // name of the test case.
    std::string scene;
    // The first step expects the home page, and each later one the page that the step before it
    // left, so the order matters and a step should end with the page at rest.
    std::vector<Step> steps;
    // May be a visible text or the name of a control, since the test accepts either; left empty,
    // the check of the content is skipped.
    std::string sees;
};

// Makes a step from a control's name or label. The name is captured by copy because the step is
// stored in the table and run much later. The Settle belongs to the step, so that the next tap
// finds the page it expects instead of one still changing. An index counts from zero: Chara[1] is
// the second character.
Step Tap(std::string control)
{
    return [control](Player& player) {
        player.Tap(control);
        player.Settle();
    };
}

/// Drags a list up by most of a screen, to what is below its fold.
void ScrollDown(Player& player)
{
    // The finger moves 600 units, from y 1000 to y 400, with y counted down the screen. Both ends
    // share x 375, so the drag is purely vertical. Roads repeat the step for banners further down:
    // the archive event's takes three.
    player.Drag({375, 1000}, {375, 400});
    player.Settle();
}

// Keeps the order of the names: Taps({"HeaderMenu", "Card"}) gives two steps, the menu first, each
// with its own Settle.
std::vector<Step> Taps(std::initializer_list<const char*> controls)
{
    std::vector<Step> steps;
    for (const char* control : controls)
        steps.push_back(Tap(control));
    return steps;
}

/// Those taps, then more steps.
std::vector<Step> Then(std::vector<Step> first, std::initializer_list<Step> more)
{
    // The list came in by value, so adding to it changes no other road: the mission road extended
    // by Item for one scene stays as it was for the other.
    first.insert(first.end(), more);
    return first;
}

/// The second character's story waits at its mission: chosen as partner, the mini-game's mission button leads to it.
std::vector<Step> ToTheMission()
{
    // The order is fixed. The three Positive taps answer the dialogs that follow Choose, and only
    // then can the home page's mini-game button be tapped. The road changes the player's partner,
    // so whatever follows Mission runs with the second character.
    return Taps({"HeaderMenu", "ChangePartner", "MainSeason", "Chara[1]", "Choose", "Right/Positive", "Right/Positive",
                 "Center/Positive", "MYPAGE_BUTTON_MINIGAME", "Mission"});
}

// The table is built on the first call, and each later call returns the same vector. WalkTheRoad
// relies on this when it compares an iterator from one call with the end from another, and the
// test cases are made from the same rows.
const std::vector<SceneRoad>& Roads()
{
    // A row reads scene, steps, proof. For the item selection that means the ten taps of
    // ToTheMission, one on Item, and then the text 提升好評點數. Where a tap is not enough, such as
    // playing a game through, reading a story or closing bonuses, Then adds a function that does
    // it.
    static const std::vector<SceneRoad> roads{
        {Name::PresentBoxScene, Taps({"MYPAGE_BUTTON_PRESENT"}), "寶石×50"},
        {Name::PresentBoxHistoryScene, Taps({"MYPAGE_BUTTON_PRESENT", "History"}), "金幣×500"},
        {Name::PanelChallengeScene, Taps({"MYPAGE_BUTTON_PANEL_CHALLENGE"}), "新任郵務員的第一週"},
        {Name::ExchangeShopScene, Taps({"MYPAGE_BUTTON_EXCHANGE_SHOP"}), "請選擇兌換所"},
        {Name::CombinedSaleShopScene, Taps({"MYPAGE_BUTTON_SPECIAL_SALE"}), "點燈套組"},
        {Name::AdListScene, Taps({"MYPAGE_BUTTON_AD_LIST"}), "今天還能看 3 次"},
        {Name::GemShopScene, Taps({"MYPAGE_BUTTON_GEM_SHOP"}), "港灣寶石箱"},
        {Name::StoryScene, Taps({"MYPAGE_BUTTON_STORY"}), "守燈的人"},
        {Name::MissionScene, ToTheMission(), "再讓我多看見一點妳的努力，好嗎？"},
        {Name::ItemSelectScene, Then(ToTheMission(), {Tap("Item")}), "提升好評點數"},
        {Name::MinigameTopScene, Taps({"MYPAGE_BUTTON_MINIGAME"}), "借來的卡"},
        {Name::MinigameHistoryScene, Taps({"MYPAGE_BUTTON_MINIGAME", "History"}), "還沒有送信的紀錄"},
        {Name::MinigameCardRentalScene, Taps({"MYPAGE_BUTTON_MINIGAME", "SupportCard"}), "阿海"},
        {Name::MinigameAnimationScene, Taps({"MYPAGE_BUTTON_MINIGAME", "OnePlay"}), ""},
        {Name::AvatarTopScene, Taps({"MYPAGE_BUTTON_AVATAR"}), "小晴的房間"},
        {Name::CommuListScene, Taps({"MYPAGE_BUTTON_COMMU"}), "升級！"},
        {Name::ScenarioEventMyPageScene, Taps({"EventEntrance"}), "程野路線"},
        {Name::CollectEventMyPageScene, Taps({"EventEntrance[1]"}), "守燈人之路"},
        {Name::PartyEventMypageScene, Taps({"EventEntrance[2]"}), "派對等級"},
        {Name::ShopScene, Taps({"FooterShop"}), "為妳的分身挑選新衣"},
        {Name::CollectionTopScene, Taps({"FooterCollection"}), "選一個人"},
        {Name::GachaScene, Taps({"FooterGacha"}), "必定獲得★5的累計次數"},
        {Name::CardTopScene, Taps({"HeaderMenu", "Card"}), "卡片升級"},
        {Name::ItemBoxScene, Taps({"HeaderMenu", "ItemBox"}), "★4確定券"},
        {Name::MyProfileScene, Taps({"HeaderMenu", "MyProfile"}), "100200301"},
        {Name::FriendTopScene, Taps({"HeaderMenu", "Friend"}), "封鎖名單"},
        {Name::RankingScene, Taps({"HeaderMenu", "Ranking"}), "李若帆"},
        {Name::WorldViewTopScene, Taps({"HeaderMenu", "WorldView"}), "小鎮辭典"},
        {Name::MovieListScene, Taps({"HeaderMenu", "Movie"}), "片頭影片"},
        {Name::ConfigHelpScene, Taps({"HeaderMenu", "ConfigHelp"}), "音量設定"},
        {Name::ChangePartnerScene, Taps({"HeaderMenu", "ChangePartner"}), "汐燈之夏"},
        {Name::MyAvatarClothesScene, Taps({"MYPAGE_BUTTON_AVATAR", "我的換裝"}), "初始服飾"},
        {Name::PartnerAvatarClothesScene, Taps({"MYPAGE_BUTTON_AVATAR", "對方的換裝"}), "專屬服飾"},
        {Name::RoomAvatarClothesScene, Taps({"MYPAGE_BUTTON_AVATAR", "佈置房間"}), "2/50"},
        {Name::AvatarFavoriteScene, Taps({"MYPAGE_BUTTON_AVATAR", "我的搭配"}), "海邊的午後"},
        {Name::AvatarClosetScene, Taps({"MYPAGE_BUTTON_AVATAR", "衣櫥"}), "10/20"},
        {Name::AvatarSellScene, Taps({"MYPAGE_BUTTON_AVATAR", "出售"}), "出售服飾"},
        {Name::LikeListScene, Taps({"MYPAGE_BUTTON_AVATAR", "按讚"}), "芷晴"},
        {Name::CommuRoomScene, Taps({"MYPAGE_BUTTON_COMMU", "Room1"}), "予澄的來信"},
        {Name::MinigameResultScene, Then(Taps({"MYPAGE_BUTTON_MINIGAME", "OnePlay"}), {[](Player& player) {
                                             // A Step takes only the player, so the lambda
                                             // supplies the second argument. UntilGachaResult,
                                             // further down, already has the right shape and goes
                                             // in without one.
                                             PlayMinigameThrough(player, "BoxLeft");
                                         }}),
         "送信完成"},
        {Name::GachaItemListScene, Taps({"FooterGacha", "Lineup"}), "［只為妳亮的光］予澄"},
        {Name::GachaAnimationScene, Taps({"FooterGacha", "TenDraw", "Right/Positive"}), "輕觸畫面"},
        {Name::GachaResultScene, Then(Taps({"FooterGacha", "TenDraw", "Right/Positive"}), {UntilGachaResult}),
         "新獲得"},
        {Name::CardListScene, Taps({"HeaderMenu", "Card", "卡片一覽"}), "首頁展示的卡片"},
        {Name::DeckOrganizeEditScene, Taps({"HeaderMenu", "Card", "編組牌組"}), "牌組 1"},
        {Name::CardLevelUpScene, Taps({"HeaderMenu", "Card", "卡片升級"}), "持有的星砂結晶"},
        {Name::MyAvatarShopScene, Taps({"FooterShop", "AvatarShop"}), "擴充衣櫥"},
        {Name::ItemShopScene, Taps({"FooterShop", "ItemShop"}), "心之鑰"},
        {Name::StoryShopScene, Taps({"FooterShop", "StoryShop"}), "篩選角色"},
        {Name::CollectionSelectScene, Taps({"FooterCollection", "Chara1"}), "交流故事"},
        {Name::FriendFollowListScene, Taps({"HeaderMenu", "Friend", "追蹤中"}), "還沒有追蹤任何人"},
        {Name::FriendFollowerListScene, Taps({"HeaderMenu", "Friend", "追蹤者"}), "3/50"},
        {Name::FriendSearchScene, Taps({"HeaderMenu", "Friend", "尋找玩家"}), "推薦玩家"},
        {Name::FriendHistoryScene, Taps({"HeaderMenu", "Friend", "留言"}), "今天的燈塔好漂亮。"},
        {Name::FriendBlackListScene, Taps({"HeaderMenu", "Friend", "封鎖名單"}), "老周"},
        {Name::ScenarioEventStoryListScene, Taps({"EventEntrance", "Story"}), "初次相遇"},
        {Name::ScenarioEventRankingScene, Taps({"EventEntrance", "Ranking"}), "88,848"},
        {Name::ScenarioEventBonusListScene, Taps({"EventEntrance", "BonusList"}), "活動限定的服飾"},
        {Name::ScenarioEventChangePartnerScene, Taps({"EventEntrance", "SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON"}),
         "以陽路線"},
        {Name::ScenarioEventMissionScene,
         Then(Taps({"EventEntrance", "SCENARIO_EVENT_MYPAGE_PARTNER_CHANGE_BUTTON", "PreviousPartner", "Select",
                    "Right/Positive"}),
              {EventBonuses::CloseAll, Tap("Story"), Tap("好")}),
         "150"},
        {Name::CollectEventChangePartnerScene, Taps({"EventEntrance[1]", "ChangePartner"}), "選擇路線"},
        {Name::CollectEventBonusListScene, Taps({"EventEntrance[1]", "BonusList"}), "早起拾貝"},
        {Name::CollectEventRankingScene, Taps({"EventEntrance[1]", "Ranking"}), "6,084"},
        {Name::CollectEventCollectItemHistoryScene, Taps({"EventEntrance[1]", "GetItem", "History"}),
         "0 → 120（+120）"},
        {Name::PartyEventBonusListScene, Taps({"EventEntrance[2]", "Center/Positive", "Bonuses"}),
         "三天內到達派對等級 3"},
        {Name::PartyEventRankingScene, Taps({"EventEntrance[2]", "Center/Positive", "Ranking"}), "119,179"},
        {Name::ScenarioEventStoryCompleteScene,
         Then(Taps({"EventEntrance", "Story", "Chapter"}), {[](Player& player) { ReadToEnd(player); }}),
         "讀完第1章 第1話"},
        {Name::CardAwardScene, Taps({"FooterCollection", "Chara1", "卡片", "Card_card_1_5", "Award"}), "透鏡上的指紋"},
        {Name::ScenarioEventEpilogueShopScene,
         Then(Taps({"EventEntrance", "Story"}), {ScrollDown, Tap("後日談"), Tap("Right/Positive")}), "程野的後日談"},
        // The events of the event list's banners.
        {Name::CollectEventTouchGameScene,
         Then(Taps({"FooterEvent"}), {ScrollDown, Tap("靠近一點說話"), Tap("UseItem")}), "互動一次用"},
        {Name::CollectEventVoteLpScene, Then(Taps({"FooterEvent"}), {ScrollDown, Tap("為喜歡的人點一盞燈")}),
         "參加票選"},
        {Name::CollectEventVoteLpTotalScene,
         Then(Taps({"FooterEvent"}), {ScrollDown, Tap("為喜歡的人點一盞燈"), Tap("InterimAnnounce")}), "票選公告"},
        {Name::ArchiveEventTopScene,
         Then(Taps({"FooterEvent"}), {ScrollDown, ScrollDown, ScrollDown, Tap("再看一次那些夏天")}),
         "重溫那一夜的渡輪"},
        {Name::ScenarioEventRankingCharaDetailScene,
         Then(Taps({"FooterEvent", "和搭檔一起送出每一封信", "下一步", "關閉", "Partner", "Select", "Right/Positive"}),
              {EventBonuses::CloseAll, Tap("Ranking"), Tap("TabChara"), Tap("CharaLarge")}),
         "韓嶼"},
        {Name::CollectEventRankingCharaDetailScene,
         Then(Taps({"FooterEvent"}),
              {ScrollDown, Tap("為喜歡的人點一盞燈"), Tap("Entry"), PastTheGuide, Tap("Partner"), Tap("Choose"),
               Tap("Positive"), Tap("收下"), Tap("Ranking"), Tap("TabChara"), Tap("Chara")}),
         "予澄"},
        {Name::CollectEventVoteRankingScene, Taps({"MYPAGE_BUTTON_NOTICE", "汐燈祭即將開始", "燈籠票選的名次"}),
         "各位角色與各個街區的得票"},
        // The server-driven actions of a notice and of the help pages.
        {Name::SubscriptionShopScene, Taps({"MYPAGE_BUTTON_NOTICE", "歡迎來到汐燈鎮", "30 天通行證"}),
         "每天都有小禮物的會員"},
        {Name::MyBirthdayCombinedsaleTopScene, Taps({"MYPAGE_BUTTON_NOTICE", "歡迎來到汐燈鎮", "壽星的生日禮包"}),
         "生日快樂！"},
        {Name::CharaAnnounceScene, Taps({"MYPAGE_BUTTON_NOTICE", "汐燈祭即將開始", "預告：五年之後的知言"}),
         "五年之後的他"},
        {Name::ScenarioSaleScene, Taps({"MYPAGE_BUTTON_NOTICE", "汐燈祭即將開始", "限時故事：夜間書店"}), "販售期間"},
        {Name::TakeOverSettingScene, Taps({"HeaderMenu", "ConfigHelp", "遊戲說明", "更換裝置", "設定繼承密碼"}),
         "尚未設定密碼"},
        {Name::AccountBindScene, Taps({"HeaderMenu", "ConfigHelp", "遊戲說明", "更換裝置", "綁定帳號"}),
         "綁定帳號之後"},
        {Name::TakeOverScene, Taps({"HeaderMenu", "ConfigHelp", "遊戲說明", "更換裝置", "輸入繼承資料"}), "繼承"},
        {Name::SimpleStoryPlayerScene, Taps({"FooterEvent", "EventTop/Banner[1]"}), "排在櫃檯上"},
        {Name::CollectionStillScene, Taps({"FooterCollection", "Chara1", "插圖"}), "0/3"},
        {Name::CollectionCardScene, Taps({"FooterCollection", "Chara1", "卡片"}), "2/4"},
        {Name::CollectionLetterScene, Taps({"FooterCollection", "Chara1", "信件"}), "這裡還沒有信"},
        {Name::CollectionSavedStoryScene, Taps({"FooterCollection", "Chara1", "故事回顧"}), "日誌沒寫的事"},
        {Name::CollectionCommuStoryScene, Taps({"FooterCollection", "Chara1", "交流故事"}), "兩個杯子"},
        {Name::CollectionTitleScene, Taps({"FooterCollection", "Chara1001", "Title"}), "3/14"},
        {Name::MonthlySpecialShopScene, Taps({"MYPAGE_BUTTON_GEM_SHOP", "Buy"}), "每天登入都有寶石"},
        {Name::FriendProfileScene, Taps({"HeaderMenu", "Friend", "追蹤者", "Avatar"}), "H0000101"},
        {Name::BasicWebviewScene, Taps({"HeaderMenu", "ConfigHelp", "遊戲說明"}), "好感度"},

    };
    return roads;
}

// Found by gtest through the argument's type when it prints a parameter. Without it a case would
// be described by the raw bytes of the struct, which holds functions that cannot be printed
// anyway.
void PrintTo(const SceneRoad& road, std::ostream* out)
{
    *out << road.scene;
}

// gtest constructs a new fixture for each row, and each case starts again with UntilHome, so no
// road builds on the page where another ended.
struct EveryScene : Journey, testing::WithParamInterface<SceneRoad>
{
};

// Walks one road, waits for the scene and its content, and then looks at the page at rest. The
// waits come first because the later checks look only once.
TEST_P(EveryScene, IsReachedFromTheHomePageByTapping)
{
    const SceneRoad& road = GetParam();
    UntilHome(player);
    for (const Step& step : road.steps)
        step(player);
    // The steps only settle the page; this wait is what proves that they led to the right scene,
    // and it comes before the content because a text such as 150 could also stand on a page along
    // the way.
    player.Until(road.scene);
    // The content may arrive after the scene itself, so it is waited for. CanTap covers a proof
    // that is a control and not a text. The string is also the description of the wait.
    if (!road.sees.empty())
        player.Until(road.sees, [&] { return player.Sees(road.sees) || player.CanTap(road.sees); });
    // Asked again after the wait for the content: reaching the scene at some moment does not prove
    // that the player is still on it.
    EXPECT_EQ(View::Scene(), road.scene);
    // A road counts as tapping only if the player has needed no shortcut by its end.
    EXPECT_EQ(player.Shortcuts(), 0);
    // The two layout checks below take the page as it stands, so anything still moving has to come
    // to rest first.
    player.Settle();
    // The result is compared as text and not as a yes or no, so that a failure shows what came
    // back; empty means that no other tab is lit.
    EXPECT_EQ(Journeys::AnotherTabLit(), "");
    // What stands out of a page lies on the page beside it.
    for (const Control& control : View::OffTheirPages())
        ADD_FAILURE() << control.path << " stands out of its page, at x " << control.rect.x;
}

/// The scenes that no road from the home page leads to, and why.
const std::map<std::string, std::string_view> Elsewhere{
    {Name::BootScene, "the composition root, never shown"},
    {Name::CommonScene, "the header, footer and dialogs under every scene"},
    {Name::TitleScene, "the first start's road; after a take-over or a refused start"},
    {Name::DownloadingScene, "the first start's road; every start"},
    {Name::NameEntryScene, "the first start's road"},
    {Name::PrologueStoryScene, "the first start's road"},
    {Name::OpeningMovietScene, "the first start's road; the title's movie button"},
    {"DebugModeScene", "development builds: the playtest tools open it"},
    {"DebugAdTestScene", "development builds: the playtest tools open it"},
    {"DebugCrashTestScene", "development builds: the playtest tools open it"},
    {Name::MyPageScene, "where every road starts"},
    {Name::AccountBindingScene, "the title's account button, and the home page's first-day reminder"},
    {Name::CollectionSpecialTalkScene,
     "no screen opens it, and the action that names a scene cannot give its character"},
};

// Takes the scenes that have a road or an entry in Elsewhere away from the registered ones and
// expects nothing to be left. A newly registered scene therefore fails here until it gets one of
// the two. The check runs in this direction only: a road to a scene that is gone fails in its own
// case of EveryScene.
TEST(EverySceneRoad, EveryRegisteredSceneHasARoadOrAReason)
{
    // A plain TEST has no Journey fixture, so the server and the player are made by hand. The
    // server is declared first because the player is built on it, and locals are destroyed in
    // reverse order.
    Playtest::LocalServer server;
    Player player(server, {});
    // A set, so a scene named in both tables does no harm.
    std::set<std::string> known;
    for (const SceneRoad& road : Roads())
        known.insert(road.scene);
    for (const auto& [scene, reason] : Elsewhere)
        known.insert(scene);
    // Collected in full before the check, so that one failure names every scene without a road and
    // not just the first.
    std::vector<std::string> missing;
    for (const std::string& scene : Service<Scenes>().RegisteredNames())
        if (!known.contains(scene))
            missing.push_back(scene);
    EXPECT_THAT(missing, testing::IsEmpty());
}

// gtest needs case names that are unique and made of letters, digits and underscores. The scene's
// name is used as it is, so two rows for one scene, or a name with other characters, would be
// refused.
INSTANTIATE_TEST_SUITE_P(Roads, EveryScene, testing::ValuesIn(Roads()),
                         [](const auto& info) { return info.param.scene; });

/// Leads the player from the home page along the scene's road; false for a scene that has none.
bool WalkTheRoad(Player& player, const std::string& scene)
{
    // The search compares the scene member of each row and stops at the first match.
    const auto road = std::ranges::find(Roads(), scene, &SceneRoad::scene);
    // The home page has no row but is a valid goal: asked for it, the function goes home if
    // needed, skips the steps and returns true. Any other scene without a row returns false here,
    // before the player has moved.
    if (road == Roads().end() && scene != Name::MyPageScene)
        return false;
    // The steps are written from the home page, so a player who is elsewhere, perhaps after an
    // earlier road of the same sample, goes back first. One who is already there stays.
    if (View::Scene() != Name::MyPageScene)
        GoHome(player);
    if (road != Roads().end())
    {
        for (const Step& step : road->steps)
            step(player);
        // Only the scene is waited for; the row's proof text is left to EveryScene.
        player.Until(scene);
    }
    return true;
}

/// A dialog whose gallery picture a player reaches by tapping from the home page, when each scene that the picture
/// opens is reached by its road, and the scene that it shows over. The others' pictures log in past the title, place
/// the dialog or call its screen.
struct TappedDialog
{
    // The key into Dialogs, where the picture and its sample are found, and the name of the test
    // case, so a kind may have only one row.
    std::string_view kind;
    // The scene on which the sample ends, not the only one that can show the dialog:
    // BasicWebViewModalContent is checked over CommuRoomScene.
    std::string_view over;
};

// The rows stand in order of kind for the reader; the searches go through them one by one and do
// not depend on it. A new row needs an entry of the same kind in Dialogs, and a sample whose
// scenes all have roads.
constexpr TappedDialog TappedDialogs[] = {
    {"AccountBindingModalContentItem", Name::MyProfileScene},
    {"AdListRouletteRewardPopupContentItem", Name::AdListScene},
    {"AdlistMinigameConfirmModalContentItem", Name::AdListScene},
    {"AdlistStoryConfirmModalContentItem", Name::AdListScene},
    {"AgeConfModalContent", Name::SubscriptionShopScene},
    {"AgeRegistModalContent", Name::SubscriptionShopScene},
    {"ArchiveEventSelectModalContent", Name::ArchiveEventTopScene},
    {"ArchiveEventUseModalContent", Name::ArchiveEventTopScene},
    {"AvatarDeleteModalContent", Name::PresentBoxScene},
    {"AvatarDetailModalContentItem", Name::AvatarClosetScene},
    {"AvatarFavoriteMenuConfirmModalContentItem", Name::AvatarFavoriteScene},
    {"AvatarFavoriteMenuModalContentItem", Name::AvatarFavoriteScene},
    {"AvatarFavoriteNameEditModalContentItem", Name::AvatarFavoriteScene},
    {"AvatarListSortModalContent", Name::MyAvatarShopScene},
    {"AvatarSellModalContentItem", Name::AvatarSellScene},
    {"BasicWebViewModalContent", Name::CommuRoomScene},
    {"BirthdaySetModalContentItem", Name::MyProfileScene},
    {"BuyResultModalController", Name::MyAvatarShopScene},
    {"CardDetailPopupContentItem", Name::CommuRoomScene},
    {"CardLevelUpPopupContentItem", Name::CollectionCardScene},
    {"CardSimpleDetailModalContentItem", Name::MyProfileScene},
    {"ChangePartnerAttentionModalContent", Name::ChangePartnerScene},
    {"ChangePartnerClearBonusPopupContent", Name::ChangePartnerScene},
    {"ChangePartnerCompleteModalContent", Name::ChangePartnerScene},
    {"ChangePartnerConfirmModalContent", Name::ChangePartnerScene},
    {"CharaAnnounceCharaDetailModalContent", Name::CharaAnnounceScene},
    {"CharaAnnouncePanelModalController", Name::CharaAnnounceScene},
    {"CharaAnnouncePrologueModalContent", Name::CharaAnnounceScene},
    {"CharaPickerModalContentItem", Name::CardListScene},
    {"ClearPanelChallengeModalContent", Name::PanelChallengeScene},
    {"CollectEventCollectItemTransitionPopupContent", Name::CollectEventMyPageScene},
    {"CollectEventConfirmItemConsumeModalContent", Name::CollectEventMyPageScene},
    {"CollectEventFeverScheduleModalContent", Name::CollectEventMyPageScene},
    {"CollectEventFirstPresentModalContent", Name::CollectEventMyPageScene},
    {"CollectEventNotEntryModalContent", Name::MinigameResultScene},
    {"CollectEventSelectCharaCompleteItemModalContent", Name::CollectEventMyPageScene},
    {"CollectEventSelectCharaConfirmItemModalContent", Name::CollectEventMyPageScene},
    {"CollectEventSelectCharaModalContent", Name::CollectEventMyPageScene},
    {"CollectEventTouchGameBlukModal", Name::CollectEventTouchGameScene},
    {"CollectEventTouchGameQuitConfirmModal", Name::CollectEventTouchGameScene},
    {"CollectEventTouchGameResultModal", Name::CollectEventTouchGameScene},
    {"CollectTouchSelectCompleteModalContent", Name::CollectEventChangePartnerScene},
    {"CombinedsaleFinishModalContent", Name::MyPageScene},
    {"CombinedsalePurchaseModalContent", Name::CombinedSaleShopScene},
    {"CombinedsaleSpecialPurchaseModalContent", Name::MyPageScene},
    {"CommonModalController", Name::MyAvatarShopScene},
    {"CommuBonusGetPopupContent", Name::CommuRoomScene},
    {"CommuCompleteLimitbreakPopupContent", Name::CommuRoomScene},
    {"CommuConfirmLimitbreakModalContent", Name::CommuRoomScene},
    {"CompleteBonusConfirmModal", Name::StoryScene},
    {"CompleteExchangeExecModalContent", Name::ExchangeShopScene},
    {"CompleteItemConsumeModalContent", Name::ItemBoxScene},
    {"CompleteShopBuyItemModalContent", Name::ItemShopScene},
    {"ConditionPanelChallengeModalContent", Name::PanelChallengeScene},
    {"ConfirmBuyStaminaItemModalContent", Name::MinigameTopScene},
    {"ConfirmExchangeCardAvatarModalContent", Name::ExchangeShopScene},
    {"ConfirmExchangeItemModalContent", Name::ExchangeShopScene},
    {"ConfirmItemConsumeModalContent", Name::ItemBoxScene},
    {"ConfirmReceiptAllModalContent", Name::PresentBoxScene},
    {"ConfirmReceiptModalContent", Name::PresentBoxScene},
    {"ConfirmScenarioEventUseSelectModalContent", Name::ScenarioEventMyPageScene},
    {"ConfirmShopBuyItemModalContent", Name::ItemShopScene},
    {"ConfirmTitleModalContent", Name::CollectionTitleScene},
    {"ConfirmUseSelectModalContent", Name::MinigameTopScene},
    {"DailySubscriptionHistoryModalContent", Name::MyPageScene},
    {"DailySubscriptionLoginBonusContent", Name::MyPageScene},
    {"DeckNameEditModalContentItem", Name::DeckOrganizeEditScene},
    {"EventBonusDetailModal", Name::MinigameResultScene},
    {"EventBonusPopupContentItem", Name::CardAwardScene},
    {"EventTopPopupContent", Name::MyPageScene},
    {"ExchangeFilterModalContentItem", Name::ExchangeShopScene},
    {"FeverScheduleModalContent", Name::ScenarioEventMyPageScene},
    {"FilterAndSortTitleModalContent", Name::CollectionTitleScene},
    {"FirstUseBonusModalContent", Name::StoryScene},
    {"ForceNoticeModalController", Name::PresentBoxScene},
    {"FreeTicketCoolDownModalContentItem", Name::StoryScene},
    {"FriendFollowConfirmModalContentItem", Name::MinigameResultScene},
    {"FriendMessageModalContentItem", Name::FriendProfileScene},
    {"GachaCautionModalContent", Name::GachaScene},
    {"GachaRateDetailModalController", Name::GachaItemListScene},
    {"GachaSelectCautionModalContent", Name::GachaScene},
    {"GachaSelectModalContent", Name::GachaScene},
    {"GachaSelectTicketModalContent", Name::GachaScene},
    {"GachaSynthesisResultModalContent", Name::GachaResultScene},
    {"GachaUseTicketModalContent", Name::GachaScene},
    {"GemPresentListModalContent", Name::GemShopScene},
    {"GemValueChangeViewerContent", Name::GemShopScene},
    {"ItemDetailModalContent", Name::CommuRoomScene},
    {"LackOfPropertyModalController", Name::MyAvatarShopScene},
    {"LetterDetailPopupContentItem", Name::CommuRoomScene},
    {"ListPickerModalController", Name::ItemBoxScene},
    {"LoginBonusPopupContentItem", Name::MyPageScene},
    {"MinigameBonusPopupContentItem", Name::MinigameResultScene},
    {"MonthlySpecialSaleModalContentItem", Name::MyPageScene},
    {"MonthlySubscriptionLoginBonusContent", Name::MyPageScene},
    {"NewsModalContent", Name::MyPageScene},
    {"NewsPopupContent", Name::MyPageScene},
    {"PanelChallengeCompletePopupContentItem", Name::PanelChallengeScene},
    {"PartyEventFirstPresentModalContent", Name::PartyEventMypageScene},
    {"PictureModalContent", Name::ChangePartnerScene},
    {"PointShortageModalContent", Name::MinigameTopScene},
    {"PresentCardSynthesisResultModalContent", Name::PresentBoxScene},
    {"PrivateNewsModalContent", Name::MyPageScene},
    {"PrivateNewsPopupContent", Name::MyPageScene},
    {"PromoteFeverModalContentItem", Name::MyPageScene},
    {"RankingBorderModalContent", Name::CollectEventRankingScene},
    {"RecommendDeckModalContentItem", Name::DeckOrganizeEditScene},
    {"RereadConfirmModal", Name::StoryScene},
    {"RookieEventPromoteModalContentItem", Name::MyPageScene},
    {"ScenarioEventChangePartnerConfirmModalContent", Name::ScenarioEventChangePartnerScene},
    {"ScenarioEventCompleteBuyEpilogueModalContent", Name::ScenarioEventEpilogueShopScene},
    {"ScenarioEventConfirmBuyEpilogueModalContent", Name::ScenarioEventEpilogueShopScene},
    {"ScenarioEventEpilogueBonusDetailModalContent", Name::ScenarioEventEpilogueShopScene},
    {"ScenarioEventGuideModalParentContent", Name::MinigameTopScene},
    {"ScenarioEventStoryProgressModalContent", Name::ScenarioEventMyPageScene},
    {"SelectTitleModalContent", Name::MyProfileScene},
    {"SettingSoundModalContentItem", Name::ConfigHelpScene},
    {"SpecialSaleModalContentItem", Name::MyPageScene},
    {"StoryDialogs", Name::StoryScene},
    {"StoryListPlayModal", Name::StoryScene},
    {"StoryListResumeModal", Name::StoryScene},
    {"StorySettingModalController", Name::StoryScene},
    {"StoryStatusModalController", Name::MyProfileScene},
    {"StoryTextLogModalController", Name::StoryScene},
    {"SubStoryModalContentItem", Name::CollectionSavedStoryScene},
    {"TakeOverSettingBonusModalContentItem", Name::TakeOverSettingScene},
    {"TextEditModalContentItem", Name::MyProfileScene},
    {"TextModalContentItem", Name::MyPageScene},
    {"TokushohoPopupContentItem", Name::GachaScene},
    {"TutorialInfoModalContent", Name::CommuListScene},
    {"TutorialPrologueInductionModalContent", Name::ChangePartnerScene},
    {"UnAcquiredStillModalContentItem", Name::CollectionStillScene},
    {"UseSparPopupContentItem", Name::CollectionCardScene},
};

// The kind alone identifies a case, so the scene is left out of the printed parameter.
void PrintTo(const TappedDialog& dialog, std::ostream* out)
{
    *out << dialog.kind;
}

struct EveryDialog : Journey, testing::WithParamInterface<TappedDialog>
{
};

// Shows the dialog through its gallery sample instead of a road of its own. The row gives only the
// kind and the scene beneath; how the dialog is opened stays with the sample, which keeps this
// table short.
TEST_P(EveryDialog, IsReachedFromTheHomePageByTapping)
{
    const auto dialog = std::ranges::find(Dialogs, GetParam().kind, &DialogPicture::kind);
    // An ASSERT, because the lines below dereference the iterator; going on with the end of the
    // array would read past it.
    ASSERT_NE(dialog, std::end(Dialogs));
    UntilHome(player);
    // Set before Show, as that is when the sample opens its scenes. From here on, a scene that it
    // asks for is walked to by the taps of its road.
    player.opensByRoad = WalkTheRoad;
    AllSamples().at(std::string(dialog->sample)).Show(player);
    // This is what tells a tapped dialog from one whose sample went another way: a scene without a
    // road makes WalkTheRoad return false, and a shortcut taken anywhere shows up in the count.
    EXPECT_EQ(player.Shortcuts(), 0);
    // Drawn over the others, and over its own scene: a road that went astray may still show the kind somewhere.
    EXPECT_EQ(View::TopDialogKind(), dialog->kind)
        << "open: " << fmt::format("{}", fmt::join(View::DialogKinds(), ", "));
    // An open dialog does not change the current scene, so View::Scene still names the page
    // beneath it.
    EXPECT_EQ(View::Scene(), GetParam().over);
}

// The kind is a string_view, but gtest expects the naming function to return a std::string, hence
// the conversion. The instance may also be called Roads because the name only has to be unique
// within its own suite.
INSTANTIATE_TEST_SUITE_P(Roads, EveryDialog, testing::ValuesIn(TappedDialogs),
                         [](const auto& info) { return std::string(info.param.kind); });

/// The dialogs that only a new player meets, on the road from the first start to the end of the tutorial, and where.
const std::map<std::string_view, std::string_view> OnTheFirstRoad{
    {"TermsOfServiceModalContent", "the title of the first start"},
    {"NameEntryModalContent", "the name entry"},
    {"TutorialOutlineModalContent", "the first choice of a partner"},
};

using FirstRoad = NewPlayerJourney;

// Walks the whole tutorial once and checks all the kinds of OnTheFirstRoad against what appeared
// on the way, so their order does not matter.
TEST_F(FirstRoad, ShowsTheDialogsThatOnlyItLeadsTo)
{
    std::set<std::string> shown;
    // The walk closes the dialogs as it goes, so they are noted frame by frame; at the end none
    // might be left to look at. Only the topmost counts: a dialog covered in every frame would not
    // be noted. The set absorbs the repeats from frame to frame.
    player.afterFrame = [&] { shown.insert(View::TopDialogKind()); };
    WalkTheTutorial(player);
    // EXPECT lets the loop go on after a miss, so one run names each dialog that did not appear,
    // with the place where it was due.
    for (const auto& [kind, where] : OnTheFirstRoad)
        EXPECT_TRUE(shown.contains(std::string(kind))) << kind << ", on " << where;
    EXPECT_EQ(player.Shortcuts(), 0);
}

/// The dialogs that no flow of the game opens as they are, and why.
const std::map<std::string_view, std::string_view> Unopened{
    {"AvatarFavoriteSelectModalContentItem", "the dress-up screens have it ready, but none of them opens it"},
    {"CommonPopupController", "the popup frame: every popup of the game fills it with a content of its own kind"},
    {"NewCharaSelectedPopupContent", "the partner choice has it ready, but no flow of the game opens it"},
    {"OrdinancesModalContent", "the subscription shop has it ready, but shows its ordinances as a web page"},
    {"RoundModalContentItem", "the home page has it ready, but no flow of the home page opens it"},
    {"TutorialChangePartnerCompleteModalContent", "the partner choice has it ready, but no flow of the game opens it"},
};

// Checks the dialog list and the tables against each other in both directions: first that each
// listed dialog is accounted for, then that the two maps name only listed dialogs.
TEST(EveryDialogRoad, EveryListedDialogIsReachedOrSaysWhyNot)
{
    std::vector<std::string_view> unproven;
    for (const DialogPicture& dialog : Dialogs)
    {
        // One of three places is enough: a row in TappedDialogs, the first start's road, or a
        // reason in Unopened. RoundModalContentItem, for example, is in neither of the first two
        // and passes by its reason.
        const bool isProven =
            std::ranges::find(TappedDialogs, dialog.kind, &TappedDialog::kind) != std::end(TappedDialogs) ||
            OnTheFirstRoad.contains(dialog.kind) || Unopened.contains(dialog.kind);
        // The list can also carry its own reason: a dialog with a whyNone text is excused without
        // standing in any table here.
        if (!isProven && dialog.whyNone.empty())
            unproven.push_back(dialog.kind);
    }
    EXPECT_TRUE(unproven.empty()) << "reached by no road: " << fmt::format("{}", fmt::join(unproven, ", "));
    // Catches a kind that is misspelled here or has left the list, which would otherwise sit in
    // its map unnoticed. The loop takes pointers so that the maps are not copied. TappedDialogs is
    // not among them, because each of its rows asserts the same in its EveryDialog case.
    for (const auto* elsewhere : {&OnTheFirstRoad, &Unopened})
    {
        for (const auto& [kind, where] : *elsewhere)
            EXPECT_NE(std::ranges::find(Dialogs, kind, &DialogPicture::kind), std::end(Dialogs)) << kind;
    }
}

}
