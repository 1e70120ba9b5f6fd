/*
 * Captures the interface parts that sit around or over the scenes, such as the loading cover,
 * footer, point displays, tutorial dialog, purchase notice and login bonus. Some samples reach
 * them by taps, as a player would, while others place a controller on the screen or call a
 * resolved service directly. The helpers bring the player in, set up the state and then wait, so
 * that the part is showing when they return.
 */
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Request/MyPageRequests.h"
#include "App/Common/Api/Response/LoadingTips.h"
#include "App/Common/Chrome/FooterController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/PointDisplayController.h"
#include "App/LoginBonus/LoginBonusController.h"
#include "Engine/Core/Tween.h"
#include "sandbox/Call.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

// The tips are set before FadeOut brings the cover up. They may be empty: ChromeLoadingClock
// passes {}, ChromeLoadingTip a single tip.
void ShowCover(Player& player, Api::LoadingTipsMst tips)
{
    player.LogIn();
    Resolve<ICommonUIManager>().SetLoadingDisplayTipsInfo(std::move(tips));
    Resolve<ICommonUIManager>().FadeOut();
    player.Wait(1.2);
}

// The show callback picks the dialog's buttons and is handed a ready page, which it may ignore, as
// TutorialInfoVoice does in favour of its own.
void ShowTutorial(Player& player, const std::function<void(TutorialInfoModalController&, const TutorialPage&)>& show)
{
    player.LogIn();
    const auto dialog = player.Place<TutorialInfoModalController>(TutorialInfoModalController::Make());
    const TutorialPage page{"關於交流", "每讀完一段故事，我們之間就會更親近一些。\n有空的時候，記得來找我說說話。", "1",
                            "1_select_1"};
    // The callback copies dialog, page and show, so it does not depend on this function's locals
    // if Init calls it later.
    dialog->StartRoutine(dialog->Init([=] { show(*dialog, page); }));
    player.Settle();
}

/// The rooms' list explains itself on a player's first visit, which the server has not yet been told of.
void FirstVisitToTheRooms(Player& player)
{
    player.server.Edit([](Sandbox::Call& call) { std::erase(call.player.firstUses, "commuFlg"); });
    player.Open(SceneConst::Name::CommuListScene);
    player.UntilText("常常碰面，親密度就會慢慢提升。");
    player.Settle();
}

/// The legal notice on buying, from the question before ten draws for gems.
void ReadThePurchaseNotice(Player& player)
{
    player.Open(SceneConst::Name::GachaScene);
    player.Tap("TenDraw");
    player.Tap("Line0Center/Positive");
    player.UntilControl("CloseNotice");
    player.Settle();
}

// Both parameters are taken by value, so the coroutine's frame keeps them across the awaits,
// whatever becomes of the caller's own copies.
Routine StampToday(Ref<LoginBonus::LoginBonusController> screen, int loginCount)
{
    auto& api = Resolve<ApiRequestManager>();
    Api::LoginstampGetRequest cards;
    co_await cards.Request();
    // This is a copy, so the count set below changes this card alone and not the answer the
    // request manager holds.
    auto card = api.Get<Api::LoginStampGet>().loginstamp_mst_list.at(0);
    card.login_count = loginCount;
    Api::LoginBonusMasterRequest masters;
    co_await masters.Request();
    co_await screen->InitAndShow(LoginBonus::LoginBonusMasters::Read(api), card, {}, false);
}

// The given loginCount replaces the server's count, so a chosen day shows without that many
// logins: 2 for an ordinary stamp, 5 for the letter, 13 for the last day.
void ShowLoginBonus(Player& player, int loginCount)
{
    player.LogIn();
    const auto screen = player.Place<LoginBonus::LoginBonusController>(LoginBonus::LoginBonusController::Make());
    // Starting the routine does not wait for its two requests; the UntilControl below does, by
    // holding on until the screen shows.
    Resolve<ApiRequestManager>().StartRoutine(StampToday(screen, loginCount));
    player.UntilControl("LoginBonus");
}

const SampleList samples{
    Shot("ChromeLoadingClock", [](Player& player) { ShowCover(player, {}); }),
    Shot("ChromeLoadingTip",
         [](Player& player) {
             ShowCover(player,
                       {{{.tips_detail_list = {{"icon_partner", "選項會改變對方的心意，\n也會改變故事的去向。"}}}}});
         }),
    Shot("ChromeConnecting",
         [](Player& player) {
             player.Open(SceneConst::Name::MovieListScene);
             Resolve<ICommonUIManager>().ShowConnectingDisplay(true);
             // As an answer would, so that play can go on from here.
             Tweens::DelayedCall(nullptr, 3, [] { Resolve<ICommonUIManager>().HideConnectingDisplay(); });
             // This wait of 1 is shorter than the delay of 3 above, so the connecting display is
             // still up when the sample's function returns.
             player.Wait(1);
         }),
    Shot("ChromeFooterTutorial",
         [](Player& player) {
             player.Open(SceneConst::Name::MovieListScene);
             auto& footer = Resolve<FooterController>();
             footer.SetUp(FooterTab::MyPage);
             footer.SetInteractable({FooterTab::Gacha});
             footer.footerGachaTutorialArrow->SetActive(true);
             player.Wait(0.5);
         }),
    Shot("ChromeMenu",
         [](Player& player) {
             player.Open(SceneConst::Name::MovieListScene);
             player.Tap("HeaderMenu");
             player.Settle();
         }),
    Shot("ChromePointDisplay",
         [](Player& player) {
             player.LogIn();
             using Type = PointDisplayController::PointType;
             std::vector<Ref<PointDisplayController>> displays;
             // Each call makes one more display and has its reference put into displays, which is
             // what lets the Init calls below reach indexes 0 to 2.
             const auto display = [&] { return PointDisplay().Into(displays); };
             player.Place(
                 Theme::Screen(Backdrop::Boutique, Column(Theme::Panel().Add(display(), display(), display()))));
             displays[0]->Init(1250, Type::Free);
             displays[1]->Init(300, Type::Paid, [] {});
             displays[2]->Init(1234567, Type::Gold);
             player.Settle();
         }),
    Shot("TutorialInfo", FirstVisitToTheRooms),
    Shot("TutorialInfoTwoButtons",
         [](Player& player) {
             ShowTutorial(player, [](auto& dialog, auto& page) {
                 dialog.SetUpToShowTwoButton(page, {}, "查看說明", {}, "關閉");
             });
         }),
    Shot("TutorialInfoVoice",
         [](Player& player) {
             ShowTutorial(player, [](auto& dialog, auto&) {
                 dialog.SetUpToShowCloseButton({"語音", "只要燈還亮著，妳就不會迷路。", "1", "1_home_1"},
                                               "VOICE_MYPAGE_1", {});
             });
         }),
    Shot("PurchaseNotice", ReadThePurchaseNotice),
    Shot("LoginBonus", [](Player& player) { ShowLoginBonus(player, 2); }),
    Shot("LoginBonusLastDay", [](Player& player) { ShowLoginBonus(player, 13); }),
    Shot("LoginBonusLetter", [](Player& player) { ShowLoginBonus(player, 5); }),
};

}
