/*
 * Loads pages from a local test server into the desktop web view and checks what the app hears and
 * what text is drawn. The fixture serves a body, opens or clicks, lets transfers and frames run
 * until things are quiet, and hands back the messages heard since the last look. Lines then gives
 * the drawn text, one entry for each text object, so line breaks can be compared directly. The
 * tests cover navigation, scripts, line breaking, and pages that are broken, too large or too
 * slow.
 */
#include "Engine/Data/Strings.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Text.h"
#include "Platform/Desktop/Desktop.h"
#include "Platform/Desktop/DesktopSharing.h"
#include "Platform/WebView.h"
#include "Support/MemoryPeak.h"
#include "Support/TestServer.h"
#include "Support/UiTest.h"

#include <gmock/gmock.h>
#include <regex>

using namespace Platform;
using testing::ElementsAre;

namespace
{

struct Listener : Object, IWebViewListener
{
    void CallFromJS(const std::string& message) override { heard.push_back(message); }
    void CallOnLoaded(const std::string& url) override { heard.push_back("loaded " + url.substr(url.rfind('/'))); }
    void CallOnError(const std::string&) override { heard.emplace_back("error"); }
    void SetKeyboardVisible(const std::string&) override {}

    std::vector<std::string> heard;
};

struct DesktopWebViewTest : UiTest
{
    DesktopWebViewTest()
    {
        // The desktop services have to be installed before the web view factory can be resolved.
        Desktop::Install();
        view = Resolve<IWebViews>().Create({.userAgent = "Game"}, &listener);
        view->SetMargins({50, 100, 300, 634});
        view->SetVisibility(true);
    }

    void Serve(const std::string& path, const std::string& body, const std::string& type = "text/html")
    {
        server.Serve(path, {200, body, {{{"Content-Type", type}}}});
    }

    /// What the listener hears until everything is quiet.
    std::vector<std::string> Settle()
    {
        // One round is not enough: a page can ask for a script or style sheet, and that for
        // another, each needing a transfer and then a frame. Taking the list out leaves it empty,
        // so a call returns only what was heard since the one before.
        for (int frame = 0; frame < 8; ++frame)
        {
            FinishTransfers();
            Step();
        }
        return std::exchange(listener.heard, {});
    }

    std::vector<std::string> Open(const std::string& path)
    {
        view->LoadURL(server.Url(path));
        return Settle();
    }

    // Links are found by name, which can be their text, as with "film", or their id, as with
    // "next".
    std::vector<std::string> Click(const std::string& name)
    {
        Tap(runtime->Root().FindDescendant(name));
        return Settle();
    }

    // Texts of a hidden view are not among the lines.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& text : runtime->Root().GetComponentsInChildren<Text>(false))
            lines.push_back(text->GetText());
        return lines;
    }

    TestServer server;
    Listener listener;
    // Declared after the listener because members are destroyed in reverse order: the view, which
    // holds the listener's address, has to go first.
    std::unique_ptr<IWebView> view;
};

}

TEST_F(DesktopWebViewTest, FollowsLinksAndKeepsTheirHistory)
{
    Serve(
        "/a",
        R"(<p>See <a href="moved">the next</a></p><p><a href="file:///etc/passwd">local</a></p><a href="/film">film</a>)");
    server.Serve("/moved", {302, "", {{{"Location", "/b"}}}});
    Serve("/b", "<a href='/missing'>lost</a>");
    Serve("/film", "OggS", "video/ogg");

    EXPECT_THAT(Open("/a"), ElementsAre("loaded /a"));
    EXPECT_EQ(server.Log().back().headers.Get("User-Agent"), "Game");
    // A link to a local file does nothing: no load and no error is heard.
    EXPECT_THAT(Click("local"), ElementsAre());
    EXPECT_THAT(Click("film"), ElementsAre());
    // The film is handed to the browser and leaves no step in the view's own history.
    EXPECT_THAT(Resolve<Desktop::DesktopSharing>().openedAddresses, ElementsAre(server.Url("/film")));
    EXPECT_FALSE(view->CanGoBack());

    // The link leads to "/moved", but the address reported and kept is the one the redirect ends
    // at.
    EXPECT_THAT(Click("the next"), ElementsAre("loaded /b"));
    EXPECT_EQ(view->CurrentUrl(), server.Url("/b"));
    EXPECT_THAT(Click("lost"), ElementsAre("error"));

    // The failed page still took a place in the history: after /a, /b and /missing, one step back
    // is /b, with a page on either side.
    view->GoBack();
    EXPECT_THAT(Settle(), ElementsAre("loaded /b"));
    EXPECT_TRUE(view->CanGoBack());
    EXPECT_TRUE(view->CanGoForward());

    // Destroying the view must also take its texts off the screen; one frame is given for that.
    view.reset();
    Step();
    EXPECT_THAT(Lines(), ElementsAre());
}

TEST_F(DesktopWebViewTest, ScriptsChangeThePageAndTalkToTheApp)
{
    Serve("/site.js", "function send(text) { AppBridge.postMessage(text); }", "text/javascript");
    // The second script is not valid JavaScript, and the one after it has to run all the same.
    Serve("/page", R"html(<script src="site.js"></script><script>not a script</script><div id="content"></div>
        <script>document.addEventListener('DOMContentLoaded', function () { send('ready'); });</script>)html");
    // The order of the two messages is left open.
    EXPECT_THAT(Open("/page"), testing::UnorderedElementsAre("ready", "loaded /page"));

    // A javascript: address runs inside the page that is open. The emoji tests that storage keeps
    // characters outside the basic plane, and "return false" must keep the click from opening
    // /away.
    view->LoadURL(R"js(javascript:localStorage.setItem('who', '小晴😀');
        document.getElementById('content').innerHTML =
            '<a href="/away" onclick="send(localStorage.getItem(\'who\')); return false">1 &lt; 2</a>';)js");
    Settle();
    EXPECT_THAT(Lines(), ElementsAre("1 < 2"));
    EXPECT_THAT(Click("1 < 2"), ElementsAre("小晴😀"));

    // Storage is kept apart by site: the second address belongs to another host, so the name saved
    // above is missing there and "null" is heard.
    view->LoadHTML("<script>AppBridge.postMessage(localStorage.getItem('who'))</script>", "http://other.example/x");
    EXPECT_THAT(Settle(), testing::Contains("null"));
}

TEST_F(DesktopWebViewTest, WrapsChineseInsideItsMarginsWithoutLeadingPunctuation)
{
    Serve("/style.css", "body { margin: 0; font-size: 40px }", "text/css");
    Serve("/page", R"(<link rel="stylesheet" href="style.css">一二三四五。六七)");
    Open("/page");
    // Five letters fit a line, but then "。" would begin the next one. So "五" moves down with it
    // and the first line keeps four.
    EXPECT_THAT(Lines(), ElementsAre("一二三四", "五。六七"));

    view->SetVisibility(false);
    EXPECT_THAT(Lines(), ElementsAre());
}

TEST_F(DesktopWebViewTest, BreaksChineseBetweenItsWordsAndNeverWithinOne)
{
    // Five letters a line: letter by letter, "卡片" would be split.
    Serve("/page", "<body style='margin: 0; font-size: 40px'>可以提升卡片魅力</body>");
    Open("/page");
    EXPECT_THAT(Lines(), ElementsAre("可以提升", "卡片魅力"));

    // Nor a name in corner brackets, which is no word of the dictionary.
    Serve("/page", "<body style='margin: 0; font-size: 40px'>分頁「有期限」</body>");
    Open("/page");
    EXPECT_THAT(Lines(), ElementsAre("分頁", "「有期限」"));
}

TEST_F(DesktopWebViewTest, BreaksAWordTooLongForItsLineAndKeepsShorterOnesWhole)
{
    const std::string address = "CAHp8n2nmGN+G09aA118KN86NeX9yw_VJAQNFZebm74k195zz+Q@mail.example.org";
    Serve("/page",
          "<body style='margin: 0; font-size: 20px'>Message-ID: &lt;" + address + "&gt; Subject: licence</body>");
    Open("/page");
    // The view is some twenty letters wide: the address breaks where it must, the words around it where they may.
    const std::vector<std::string> lines = Lines();
    // The address has 68 characters, so a line may hold at most 33, and the address must be spread
    // over three lines or more.
    EXPECT_THAT(lines, testing::Each(testing::SizeIs(testing::Lt(address.size() / 2))));
    // Put together without spaces, the lines must give the whole text again: no letter lost or
    // doubled at a break.
    EXPECT_EQ(Strings::Replace(Strings::Join(lines, ""), " ", ""), "Message-ID:<" + address + ">Subject:licence");
    // The words after the address stay on the line where it ends instead of starting a new one.
    EXPECT_THAT(lines.back(), testing::EndsWith(" Subject: licence")) << Strings::Join(lines, "|");
}

TEST_F(DesktopWebViewTest, BreaksAListOfYearsAfterItsPunctuationAndNeverWithinAYear)
{
    const std::string years = "1985,1986,1987,1988,1989,1990-1992,1999,2000,2004,2009,2010";
    Serve("/page", "<body style='margin: 0; font-size: 20px'>Copyright " + years + " Oracle</body>");
    Open("/page");
    const std::vector<std::string> lines = Lines();
    // With fewer lines there would be too few breaks for the next check to mean much.
    ASSERT_GT(lines.size(), 2U);
    const std::string joined = Strings::Join(lines, "|");
    // The bar marks each line break, so a split year would read "19|85", while a break after a
    // comma reads "1985,|1986" and passes.
    EXPECT_FALSE(std::regex_search(joined, std::regex(R"(\d\|\d)"))) << joined;
    EXPECT_EQ(Strings::Replace(Strings::Join(lines, ""), " ", ""), "Copyright" + years + "Oracle");
}

TEST_F(DesktopWebViewTest, AWordOfAnotherLookFollowsTheWordsBeforeItsLineEnd)
{
    // The words of a run are measured one by one and drawn as one text.
    Serve("/page", "<body style='margin: 0; font-size: 14px'>2003, Silvia Pfeiffer <b>Ogg</b></body>");
    Open("/page");
    std::vector<Ref<Text>> texts = runtime->Root().GetComponentsInChildren<Text>(false);
    ASSERT_EQ(texts.size(), 2U);
    // The right edge of the letters themselves, not of their box, in world units. With the box at
    // 50, its local left at -40 and the letters ending at 30, this gives 50 + 70 = 120.
    const auto drawnRight = [](const Text& text) {
        const Rect box = text.Owner()->WorldBounds();
        return box.x + (text.LayOut().Bounds().Max().x - text.Owner()->LocalRect().x);
    };
    EXPECT_TRUE(texts[0]->LayOut().Fits()) << texts[0]->GetText();
    // If the run were measured narrower than it is drawn, its last letters would reach into the
    // bold word.
    EXPECT_LE(drawnRight(*texts[0]), texts[1]->Owner()->WorldBounds().x);
    EXPECT_TRUE(texts[1]->LayOut().Fits());
}

TEST_F(DesktopWebViewTest, ADragScrollsThePageAndFollowsNoLink)
{
    // The link is 900 pixels tall, so the page has room to scroll and the drag passes over the
    // link. Nothing may be heard, or the press was taken for a click.
    Serve("/page", R"(<a id="link" href="/away" style="display: block; height: 900px">long</a>)");
    Open("/page");
    const auto link = runtime->Root().FindDescendant("link");
    const float before = link->WorldPosition().y;
    Drag({250, 800}, {0, 200});
    EXPECT_THAT(Settle(), ElementsAre());
    EXPECT_GT(link->WorldPosition().y, before + 150);
}

TEST_F(DesktopWebViewTest, SurvivesHostilePages)
{
    std::string deep;
    for (int level = 0; level < 3000; ++level)
        deep += "<div>";
    // The style sheet imports itself and also stands in for a picture, inside 3000 nested
    // elements. The page must still finish loading.
    Serve("/loop.css", "@import url(loop.css);", "text/css");
    Serve("/page", deep + R"(<link rel="stylesheet" href="loop.css"><img src="loop.css">)");
    EXPECT_THAT(Open("/page"), ElementsAre("loaded /page"));

    // Odd host calls and a recursion without end must stay inside the script: the listener hears
    // neither a message nor an error.
    view->LoadURL("javascript:__host('innerHTML=', 99999, 'x'); __host('parent', -1); (function f() { f(); f(); })()");
    EXPECT_THAT(Settle(), ElementsAre());
}

TEST_F(DesktopWebViewTest, AScriptThatNeverEndsIsStoppedAndThePageStaysUsable)
{
    Serve("/next", "<script>AppBridge.postMessage('alive')</script>");
    // Three ways of holding on: catching the error that ends the loop, calling into storage on
    // every pass, and looping again in a finalizer. The stop has to get past each of them.
    for (const std::string loop :
         {"for (;;) try { for (;;); } catch (error) {}", "for (var i = 0;; ++i) localStorage.setItem('count', i)",
          "var kept = {}; Duktape.fin(kept, function () { for (;;); }); for (;;);"})
    {
        Serve("/page", "<a id='next' href='next'>下一頁</a><script>" + loop +
                           "</script><script>AppBridge.postMessage('late')</script>");
        // The script after the stopped one does not run, so "late" is never heard, yet the page
        // counts as loaded. The click below shows that links and the next page's scripts still
        // work.
        EXPECT_THAT(Open("/page"), ElementsAre("loaded /page")) << loop;
        EXPECT_THAT(Click("next"), testing::UnorderedElementsAre("alive", "loaded /next")) << loop;
    }
}

TEST_F(DesktopWebViewTest, AnAnswerThatReadsAsNoPageFailsToLoad)
{
    const std::string document =
        "<!DOCTYPE html>\n<html><head><title>條款</title></head><body><p>第一條</p></body></html>";
    // The garbage body is built with its length because it contains a zero byte, where a plain C
    // string would end. The huge one is a good page followed by 5 MiB of spaces, so only its size
    // is at fault.
    const std::pair<std::string, std::string> unreadable[] = {
        {"empty", ""},
        {"blank", " \r\n\t"},
        {"garbage", std::string("\x1f\x8b\x08\x00\xb2\xfe\xff\x13", 8)},
        {"control characters", "<p>\x01\x02</p>"},
        {"cut short", document.substr(0, document.size() / 2)},
        {"huge", document + std::string(5 << 20, ' ')},
    };
    for (const auto& [name, body] : unreadable)
    {
        Serve("/page", body);
        EXPECT_THAT(Open("/page"), ElementsAre("error")) << name;
    }
    // Sent in chunks, this body does not announce its size, so the limit must also hold while the
    // data arrives.
    server.Serve("/huge",
                 {.body = std::string(5 << 20, ' '), .headers = {{{"Content-Type", "text/html"}}}, .isChunked = true});
    EXPECT_THAT(Open("/huge"), ElementsAre("error")) << "without its length";

    // Sites put a note of how the page was made, or a script, after its end.
    for (const std::string& whole : {document + "\n", document + "\n<!-- served in 12 ms -->\n",
                                     document + "<script>count()</script>" + std::string(600, '\n')})
    {
        // The last of these bodies has a script and 600 line breaks behind its end tag, so the end
        // of the page cannot be expected in the final few bytes.
        Serve("/page", whole);
        EXPECT_THAT(Open("/page"), ElementsAre("loaded /page")) << whole;
        EXPECT_THAT(Lines(), ElementsAre("第一條")) << whole;
    }

    // An address that the app loads must be a page; only a link may lead to a file, which goes to the browser.
    const std::pair<std::string, std::string> files[] = {
        {"application/json", document},
        {"application/octet-stream", document},
        {"video/ogg", std::string(5 << 20, 'x')},
    };
    for (const auto& [type, body] : files)
    {
        // The first two files have the same readable body as above: the content type alone makes
        // them fail.
        Serve("/file", body, type);
        EXPECT_THAT(Open("/file"), ElementsAre("error")) << type;
    }
    Serve("/page", "<a href='/file'>film</a>");
    EXPECT_THAT(Open("/page"), ElementsAre("loaded /page"));
    EXPECT_THAT(Click("film"), ElementsAre());
    EXPECT_THAT(Resolve<Desktop::DesktopSharing>().openedAddresses, ElementsAre(server.Url("/file")));
}

TEST_F(DesktopWebViewTest, AFileOfAPageTooLargeIsLeftOutAsItArrives)
{
    const std::string picture = Bitmap(2, 2, Color::White()).EncodePng();
    // The bodies are small and valid, and padding makes them large. One of them comes in chunks,
    // with no length to judge it by beforehand.
    const std::pair<std::string, TestServer::Answer> huge[] = {
        {"/huge.png", {.body = picture, .headers = {{{"Content-Type", "image/png"}}}, .padding = HugePadding}},
        {"/chunked.png",
         {.body = picture, .headers = {{{"Content-Type", "image/png"}}}, .isChunked = true, .padding = HugePadding}},
        {"/huge.css",
         {.body = "p { color: red; }", .headers = {{{"Content-Type", "text/css"}}}, .padding = HugePadding}},
    };
    for (const auto& [path, answer] : huge)
    {
        server.Serve(path, answer);
        // The same path is used as style sheet and as picture, so one page serves for all three
        // files.
        Serve("/page", fmt::format(R"(<link rel="stylesheet" href="{0}"><p>港</p><img src="{0}">)", path));
        // Measuring starts after the answers are set up, so only the memory taken by loading
        // counts. A file read in full before being dropped would show up in the rise.
        const MemoryPeak peak;
        EXPECT_THAT(Open("/page"), ElementsAre("loaded /page")) << path;
        EXPECT_THAT(Lines(), ElementsAre("港")) << path;
        EXPECT_LT(peak.Rise(), LowMemoryRise) << path;
    }
}

TEST_F(DesktopWebViewTest, APageThatCrawlsFailsToLoad)
{
    const auto trickle = std::make_shared<Trickle>();
    server.Serve("/page", {.body = "<p>慢</p>", .headers = {{{"Content-Type", "text/html"}}}, .trickle = trickle});
    // Loaded directly and not through Open, since the transfer should still be under way while 31
    // seconds go by.
    view->LoadURL(server.Url("/page"));
    trickle->Let();
    StepSeconds(31);
    // Exactly one error is expected, with no load reported before or after it.
    EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("error"));
}
