/*
 * Runs the actions that pages, links and the app itself can ask for, and checks where they leave
 * the player. Run hands an action to ActionRunner directly; Script has the open page post it
 * through act or AppBridge, so the way from page to app is tested too. OpenResidentPage opens a
 * page of the local server, whose storage Stored reads. Expected errors go through ExpectLogged,
 * and Outside shows what was copied or opened beyond the app.
 */
#include "App/BasicWebview/BasicWebviewController.h"
#include "App/Common/Actions/PageScripts.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/WebDialog/BasicWebViewModalController.h"
#include "App/Navigation/BasicWebview.h"
#include "Engine/Data/Url.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Node.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopSharing.h"
#include "Platform/Desktop/Web/LocalStorage.h"
#include "Support/TestServer.h"
#include "Vestra/QVWebView/QVWebViewObject.h"
#include "Vestra/SceneManager/DeepLinkManager.h"
#include "Vestra/Sounds/MiddlewareManager.h"

using namespace App;
using namespace Playtest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace
{

struct ActionJourney : Journey
{
    ActionJourney() { player.Open("MovieListScene"); }

    void Run(const std::string& name, const JsonObject& params = {})
    {
        const auto action =
            ReadRecord<Api::ActionParameter>(JsonObject{{"scene_name", name}, {"scene_params", params}});
        // The callback only counts. The tests that read runEnds expect 0, after refused actions as
        // well as after sounds.
        ActionRunner::Run(action, &Resolve<Vestra::SceneManager::DeepLinkManager>(), [this] { ++runEnds; });
        player.Settle();
    }

    void OpenPage(const std::string& url)
    {
        Run("webview", {{"url", url}, {"title", "page"}});
        player.Until("BasicWebviewScene");
    }

    void OpenResidentPage() { OpenPage(server.Url() + "/web/resident/index.html"); }
    // Looked up on each call, as the web view belongs to the screen that is open. It dereferences
    // what Find gives, so call it only on a web view screen.
    QVWebViewObject& Page() { return *player.Find<BasicWebview::BasicWebviewController>()->WebView(); }

    void Script(const std::string& script)
    {
        Page().EvaluateJS(script);
        // Gives what the script posts two frames to reach the app before settling.
        player.Step(2);
        player.Settle();
    }

    std::optional<std::string> Stored(const std::string& key)
    {
        // Storage is kept per origin, so the key is looked up under the origin of the local
        // server's pages.
        return Service<Platform::Desktop::Web::LocalStorage>().Get(Url::OriginOf(server.Url()), key);
    }

    void ExpectLogged(const std::string& fragment)
    {
        EXPECT_THAT(player.Errors(), Contains(HasSubstr(fragment)));
        player.AllowError(fragment);
    }

    static Platform::Desktop::DesktopSharing& Outside() { return Resolve<Platform::Desktop::DesktopSharing>(); }

    int runEnds = 0;
};

}

TEST_F(ActionJourney, APageUsesTheApiAndIsCalledBack)
{
    OpenResidentPage();
    EXPECT_EQ(Stored("_platform"), "gl");
    player.Tap("查詢");
    player.UntilText("小晴，汐燈鎮的居民。");
    player.Tap("複製慢郵局的地址");
    player.UntilText("已複製地址");
    EXPECT_EQ(Outside().GetText(), "汐燈鎮老街七號");

    // Each entry gets its own result, whatever the values hold, and the log holds none of them.
    Script(R"js(var got = []; function keep(json) { got.push(JSON.parse(json).nickname || '-'); say(got.join('|')); }
        act('api', { user_api_list: [
            { api_name: 'user/savename', param_list: [{ param_name: 'name', param_value: "O'B\\ob" }] },
            { api_name: 'privatenews/list', callback: 'keep' },
            { api_name: 'user/status', callback: 'keep' }] });)js");
    // The rename has no callback and adds nothing. The news answer has no nickname and gives the
    // dash; user/status comes last and already has the new name. The raw literal passes two
    // backslashes to JavaScript, which reads them as one.
    player.UntilText("-|O'B\\ob");
    EXPECT_THAT(player.LogLines(), Not(Contains(HasSubstr("O'B"))));

    player.Tap("HeaderBack");
    player.Until("MovieListScene");
    EXPECT_FALSE(player.Sees("查詢"));
}

TEST_F(ActionJourney, APageThatLeavesTakesNoMoreTapsAndTheNextScreenGetsItsOwnAnswer)
{
    OpenResidentPage();
    player.Tap("HeaderBack");
    EXPECT_FALSE(player.CanTap("查詢"));
    player.Until("MovieListScene");

    // The page's call is still in flight when the next screen loads, and that screen waits for it.
    OpenResidentPage();
    const int accesses = server.Count("user/access");
    server.Inject(Sandbox::Fault::Stall, "user/status");
    Page().EvaluateJS("act('api', { user_api_list: [{ api_name: 'user/status' }] });"
                      "act('any', { name: 'MovieListScene' });");
    player.Until("the next screen", [] { return View::Scene() == "MovieListScene"; });
    // MovieListScene is current by now, yet its own user/access must wait for the stalled answer;
    // after the release exactly one more is counted.
    player.Wait(1);
    EXPECT_EQ(server.Count("user/access"), accesses);
    server.ReleaseStalls();
    player.UntilControl("HeaderBack");
    EXPECT_EQ(server.Count("user/access"), accesses + 1);
}

TEST_F(ActionJourney, NeitherALinkNorAForeignPageMayUseTheApi)
{
    const std::string params = R"({"user_api_list":[{"api_name":"privatenews/list"}]})";
    Resolve<Vestra::SceneManager::DeepLinkManager>().EnableDeepLink();
    Resolve<Vestra::SceneManager::DeepLinkManager>().OnDeepLinkActivated("app://open?scene_name=api&scene_params=" +
                                                                         params);
    player.Settle();

    TestServer foreign;
    foreign.Serve("/", {200, "<script>AppBridge.postMessage('" + (R"({"scene_name":"api","scene_params":)" + params) +
                                 "}')</script>"});
    OpenPage(foreign.Url("/"));
    // One failure comes from the link and one from the foreign page. They are counted before
    // AllowError is called.
    EXPECT_EQ(std::ranges::count(player.Errors(), "[api]のアクションの実行に失敗しました"), 2);
    player.AllowError("[api]");
    ExpectLogged("own sites");
    EXPECT_EQ(server.Count("privatenews/list"), 0);

    // The same batch run by the app itself goes through, so it was the sender that was refused and
    // not the request.
    Run("api", ParseJson(params)->as_object());
    EXPECT_EQ(server.Count("privatenews/list"), 1);
}

TEST_F(ActionJourney, ACallbackMustBeAFunctionsName)
{
    OpenResidentPage();
    // Pasted in front of a bracket, this callback would call say twice, first with the word
    // injected. Both actions have to refuse it, hence two errors.
    Script(R"js(act('clipboard_copy', { code: 'x', callback: "say('injected');say" });
        act('api', { user_api_list: [{ api_name: 'user/status', callback: "say('injected');say" }] });)js");
    EXPECT_FALSE(player.Sees("injected"));
    EXPECT_EQ(player.Errors().size(), 2);
    ExpectLogged("not the name of a function");
}

TEST_F(ActionJourney, ARefusedBatchReleasesInputAndAnswersNothing)
{
    OpenResidentPage();
    // The first entry is valid, but the unknown second one refuses the whole batch, so
    // resident.show must not run.
    Script("act('api', { user_api_list: [{ api_name: 'user/status', callback: 'resident.show' }, { api_name: 'no/such' "
           "}] })");
    ExpectLogged("no/such");
    EXPECT_FALSE(Page().GetVisibility());
    // Text on a hidden page could be missed by Sees whatever the page held, so it is shown again
    // before the check.
    Page().SetVisibility(true);
    EXPECT_FALSE(player.Sees("小晴"));
}

TEST_F(ActionJourney, AMessageIsReadWithEitherQuotesAndHidesItsPageUnlessToldNotTo)
{
    OpenResidentPage();
    Script("AppBridge.postMessage('not a record')");
    ExpectLogged("no action record");
    EXPECT_TRUE(Page().GetVisibility());

    // Single quotes are taken for double ones, and the values are URL-decoded: it%27s+here becomes
    // it's here. Nothing asks for the page to stay visible, so it is hidden.
    Script(R"js(AppBridge.postMessage("{'scene_name':'clipboard_copy','scene_params':{'code':'it%27s+here'}}"))js");
    EXPECT_EQ(Outside().GetText(), "it's here");
    EXPECT_FALSE(Page().GetVisibility());
}

TEST_F(ActionJourney, WhatCannotBeOpenedLeavesThePlayerWhereTheyWere)
{
    for (const char* url : {"file:///etc/passwd", "; rm -rf ~", "https://example.com/a"})
        Run("browser", {{"url", url}});
    EXPECT_THAT(Outside().openedAddresses, ElementsAre("https://example.com/a"));

    Run("teleport");
    Run("any", {{"name", "CommonScene"}});
    // Each of the two refused actions logs its reason and a line with its name, which makes four.
    for (const char* line : {"no such action", "[teleport]のアクション", "not a screen", "[any]のアクション"})
        ExpectLogged(line);
    Run("news", {{"gl_id", 99}});
    EXPECT_EQ(runEnds, 0);

    Run("any", {{"name", "NoSuchScene"}});
    EXPECT_EQ(View::Scene(), "MovieListScene");
    EXPECT_THAT(View::Dialogs(), IsEmpty());
    EXPECT_TRUE(player.CanTap("HeaderBack"));

    // Even without its parameter, a screen can be left again.
    Run("any", {{"name", "BasicWebviewScene"}});
    player.Until("BasicWebviewScene");
    player.Tap("HeaderBack");
    player.Until("MovieListScene");
}

TEST_F(ActionJourney, AScreenThatIsMissingShowsTheNoticeAndLeavesAWayBack)
{
    namespace Name = App::Common::Const::SceneConst::Name;
    const std::pair<const char*, const char*> missing[] = {
        {"combinedsale", Name::CombinedSaleShopScene},
        {"exchangeshop", Name::ExchangeShopScene},
        {"scenarioevent_mypage", Name::ScenarioEventMyPageScene},
        {"collectevent_mypage", Name::CollectEventMyPageScene},
    };
    // Taken out before the page is opened, so each action below is known but its screen is not
    // registered.
    for (const auto& [action, scene] : missing)
        Service<Scenes>().Unregister(scene);

    OpenResidentPage();
    for (const auto& [action, scene] : missing)
    {
        SCOPED_TRACE(action);
        // Without "visible", as pages send what leads away from them.
        Script(std::string("AppBridge.postMessage(\"{'scene_name':'") + action + "','scene_params':{'code':'1'}}\")");
        player.UntilText("尚未開放");
        // The notice goes away by itself; the page has to be back in use before the next action is
        // sent.
        player.Until("the notice to go", [&] { return !player.Sees("尚未開放"); });
        EXPECT_EQ(View::Scene(), "BasicWebviewScene");
        EXPECT_TRUE(player.CanTap("HeaderBack"));
    }
    player.Tap("HeaderBack");
    player.Until("MovieListScene");
}

TEST_F(ActionJourney, ACrossPromotionPageLeadsBackWhereItWasTold)
{
    // The page was opened from MovieListScene, but back_id decides where back leads: 3 is the
    // title, 2 in the next test the home page.
    Run("round", {{"code", "sample"}, {"back_id", 3}});
    player.Until("BasicWebviewScene");
    player.Tap("HeaderBack");
    player.Until("TitleScene");
    EXPECT_FALSE(player.Sees("郵票的散步"));
}

TEST_F(ActionJourney, ACrossPromotionPageLeadsBackToTheHomePage)
{
    Run("round", {{"code", "sample"}, {"back_id", 2}});
    player.Until("BasicWebviewScene");
    player.Tap("HeaderBack");
    player.Until("MyPageScene");
}

TEST_F(ActionJourney, MusicAndEffectsLoopOnlyWhenToldTo)
{
    using namespace Vestra::Sounds;
    const auto& sound = MiddlewareManager::Instance().Sound();
    Run("bgm", {{"code", "1004"}, {"loop", 1}});
    EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Bgm, "BUILDIN_BGM/1004"));

    // A loop of 2 plays once and 1 repeats. The repeating one comes last, as it could still be
    // playing when the single one is checked for silence.
    for (const int loop : {2, 1})
    {
        Run("se", {{"code", "2558"}, {"loop", loop}});
        EXPECT_TRUE(sound.IsPlaying(SoundChannelKind::Se, "BUILDIN_SE/2558")) << loop;
        player.Wait(6);
        EXPECT_EQ(sound.IsPlaying(SoundChannelKind::Se, "BUILDIN_SE/2558"), loop == 1) << loop;
    }
    EXPECT_EQ(runEnds, 0);
}

TEST_F(ActionJourney, PagesAreHandedTheirValuesIntact)
{
    // The quote, the backslash and the line break would each end or alter a JavaScript string if
    // the value were pasted in as it is.
    const std::string value = "se'cret\\\n');alert(1)";
    Run("webview",
        {{"url", server.Url() + "/web/index.html"}, {"storage", JsonObject{{"_key", "k"}, {"_value", value}}}});
    player.Until("BasicWebviewScene");
    EXPECT_EQ(Stored("k"), value);
    EXPECT_THAT(player.LogLines(), Not(Contains(HasSubstr("cret"))));

    Run("round", {{"code", "sample"}});
    player.UntilText("郵票的散步");
    player.Settle();
    EXPECT_EQ(Stored("_api_url"), server.Url() + "/api/");

    Navigation::BasicWebview::ChangeSceneToContactUS({}, {"a b&c"});
    player.UntilText("沒有客服信箱");
    // Unescaped, the & would cut the id short at "a b" and begin another parameter.
    EXPECT_EQ(Url::Parse(Page().CurrentUrl())->QueryValue("id"), "a b&c");
}

TEST_F(ActionJourney, AVoiceLoadsItsPackageFirst)
{
    using namespace Vestra::Sounds;
    const auto& sound = MiddlewareManager::Instance().Sound();
    Run("voice", {{"sheet", "VOICE_COMMON"}, {"code", "10_common_1277"}, {"name", "unknown"}});
    // Awaited rather than checked at once, since the package has to be loaded before anything
    // plays. The name it plays under is made of sheet and code.
    player.Until(
        "the voice", [&] { return sound.IsPlaying(SoundChannelKind::Voice, "VOICE_COMMON/10_common_1277"); }, 2);
    EXPECT_EQ(runEnds, 0);
}

TEST_F(ActionJourney, TheWebDialogClosesAfterAFailedLoad)
{
    const auto dialog = player.Place<BasicWebViewModalController>(BasicWebViewModalController::Make());
    bool hasClosed = false;
    dialog->Initialize(server.Url() + "/web/missing.html", "title", [&] { hasClosed = true; });
    dialog->Show();
    player.Until("the error", [&] { return dialog->IsNetworkError(); });
    ExpectLogged("CallOnError");
    EXPECT_FALSE(player.Sees("無法開啟網頁"));
    // The failed load must not keep Close from working or its callback from being called.
    player.Tap("Close");
    player.Until("the close", [&] { return hasClosed; });
}
