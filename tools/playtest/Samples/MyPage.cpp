#include "App/Navigation/MyPage.h"
#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/PromoteFever/PromoteFeverModal.h"
#include "App/MyPage/RoundModalController.h"
#include "Engine/Data/DateTime.h"
#include "Engine/Data/Record.h"
#include "Engine/UI/Node.h"
#include "sandbox/Call.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Home.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using namespace App::CommonUI::PromoteFever;

namespace
{

/// The veteran's first visit of the day, up to the popup that shows `text`.
void HomeUntil(Player& player, std::string_view text)
{
    player.Open(SceneConst::Name::MyPageScene);
    player.UntilControl("LoginBonus");
    player.Tap("LoginBonus");
    player.UntilText("累積登入 1 天");
    if (text == "累積登入 1 天")
        return player.Wait(1);
    player.Tap("Continue");
    ReadToEnd(player);
    player.UntilText("今天不再顯示");
    if (player.CanTap("NewsArticle/Dialog/Close"))
        player.Tap("NewsArticle/Dialog/Close");
    player.Tap("CloseNews");
    player.UntilText(text);
    player.Settle();
}

/// A dialog of the home page that no visit of the sample players opens, over an empty screen.
template <class Dialog>
Ref<Dialog> PlaceDialog(Player& player)
{
    player.LogIn();
    return player.Place<Dialog>(Dialog::Make());
}

template <class Record>
Record Read(std::string_view json)
{
    return *Engine::ParseRecord<Record>(json);
}

const SampleList samples{
    // The page itself, once the day's popups are closed.
    SceneSample(
        SceneConst::Name::MyPageScene, [] { Navigation::MyPage::ChangeScene(); },
        [](Player& player) {
            player.Open(SceneConst::Name::MyPageScene);
            PassTheHomeQueue(player);
            player.Settle();
        }),
    Shot("MyPageTotalLoginBonus", [](Player& player) { HomeUntil(player, "累積登入 1 天"); }),
    Shot("MyPageScenarioFever", [](Player& player) { HomeUntil(player, "活動加成中"); }),
    Shot("MyPageSpecialSale", [](Player& player) { HomeDaysLater(player, 1, "限時特賣"); }),
    Shot("MyPageGachaTutorial",
         [](Player& player) {
             player.server.Edit([](Sandbox::Call& call) { call.player.tutorialId = 1101; });
             player.Open(SceneConst::Name::MyPageScene);
             player.UntilText("第一張卡片");
             player.Tap("Center/Positive");
             player.Settle();
         }),
    Shot("MyPageFreeTicket",
         [](Player& player) {
             player.Open(SceneConst::Name::MyPageScene);
             PassTheHomeQueue(player);
             player.Tap("FreeTicket");
             player.UntilText("下一張免費故事券");
             player.Settle();
         }),
    Shot("MyPageHiddenInterface",
         [](Player& player) {
             player.Open(SceneConst::Name::MyPageScene);
             PassTheHomeQueue(player);
             player.Tap(Vec2{375, 420});
             player.Settle();
         }),
    // The home page asks for a birthday's present by the status that it had before it loaded: the visit after the
    // server's change brings the birthday, and the next one its present.
    Shot("MyPageBirthdayBonus",
         [](Player& player) {
             TapFromHome(player, {});
             player.server.Edit([](Sandbox::Call& call) {
                 const DateTime today = DateTime::FromUnixSeconds(call.now + Sandbox::TimeZoneOffset);
                 call.player.birthday = fmt::format("{:02}{:02}", today.Month(), today.Day());
             });
             GoHome(player);
             player.Tap("FooterMyPage");
             PassTheHomeQueueUntil(player, "生日禮物");
         }),
    Shot("MyPageRookieFever",
         [](Player& player) {
             const auto dialog = PlaceDialog<ScenarioEventPromoteFeverModalController>(player);
             ScenarioEventPromoteFeverModalController::Fever fever;
             fever.event_fever_cd = "fever_item";
             fever.fever_type = "item";
             fever.fever_text = "點數加倍";
             fever.eventCd = EventBonuses::RookieEventCd;
             dialog->Show(fever,
                          Read<Api::EventUserStatus>(R"({"fever_cd": "fever_item", "fever_end_time": 1775030400})"), {},
                          EventKind::RookieEvent);
             player.UntilText("新手活動加成中");
             player.Settle();
         }),
    // The party's evening fever runs all the next day.
    Shot("MyPagePartyFever", [](Player& player) { HomeDaysLater(player, 1, "派對加成中"); }),
    Shot("MyPageCollectFever",
         [](Player& player) {
             const auto dialog = PlaceDialog<CollectEventPromoteFeverModalController>(player);
             CollectEventPromoteFeverModalController::Fever fever;
             fever.fever_cd = "fever_story";
             fever.type = "story";
             fever.fever_text = "故事貝殼加倍";
             fever.eventCd = "event_1";
             dialog->Show(fever,
                          Read<Api::CollectUserStatus>(
                              R"({"fever_info": {"fever_cd": "fever_story", "fever_end_time": 1775030400}})"),
                          {});
             player.UntilText("故事加成中");
             player.Settle();
         }),
    // The 30-day pass ran out yesterday.
    // A player without a running pass is offered one once a month: the visit that brings this picture's home page
    // has had the offer already, and the next comes thirty days on.
    Shot("MyPageMonthlySale", [](Player& player) { HomeDaysLater(player, 30, "每天都能收到寶石的 30 天通行證"); }),
    // A player who has not joined the rookie event is invited three days after starting.
    Shot("MyPageRookiePromotion",
         [](Player& player) {
             HomeDaysLater(player, 3, "新手活動",
                           [](Sandbox::Call& call) { call.player.events.erase("rookie/event_5"); });
         }),
    Shot("MyPageRoundBanner",
         [](Player& player) {
             const auto dialog = PlaceDialog<MyPage::RoundModalController>(player);
             dialog->Show({.code = "sample", .imageURLModalMypage = player.server.Url() + "/web/harbour.jpg"}, {});
             player.UntilText("推薦遊戲");
             player.Settle();
         }),
};

}
