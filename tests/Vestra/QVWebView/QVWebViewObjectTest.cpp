/*
 * Replaces the platform's web view with one that writes its calls down as text, then compares the
 * whole list from Init to destruction. A call that is missing, added or out of order fails the
 * test.
 */
#include "Vestra/QVWebView/QVWebViewObject.h"

#include "Engine/Render/Canvas.h"
#include "Engine/Scene/Screen.h"
#include "Support/EngineTest.h"

namespace Vestra::QVWebView
{

namespace
{

using Calls = std::vector<std::string>;

struct RecordedView : Platform::IWebView
{
    explicit RecordedView(Calls& calls) : calls(calls) {}
    ~RecordedView() override { calls.emplace_back("destroyed"); }

    void SetMargins(const Platform::WebViewMargins& m) override
    {
        calls.push_back(fmt::format("{} {} {} {}", m.left, m.top, m.right, m.bottom));
    }
    void LoadURL(const std::string& url) override { calls.push_back(url); }
    void LoadHTML(const std::string& html, const std::string&) override { calls.push_back(html); }
    void SetVisibility(bool) override {}
    // Says true so that a false before Init can only mean that there is no view yet.
    bool CanGoBack() const override { return true; }
    bool CanGoForward() const override { return true; }
    void GoBack() override {}
    void GoForward() override {}
    void ClearCache() override {}
    std::string CurrentUrl() const override { return {}; }

    // Held by the factory and not by the view, because the destructor still writes to it.
    Calls& calls;
};

struct RecordedViews : Platform::IWebViews
{
    std::unique_ptr<Platform::IWebView> Create(const Platform::WebViewOptions&,
                                               Ref<Platform::IWebViewListener>) override
    {
        return std::make_unique<RecordedView>(calls);
    }

    Calls calls;
};

}

using QVWebViewObjectTest = EngineTest;

TEST_F(QVWebViewObjectTest, DrivesItsViewFromInitUntilItIsDestroyed)
{
    auto& views = runtime->container.Emplace<Platform::IWebViews, RecordedViews>();
    Service<Screen>().SetSize({1500, 2668});
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const auto area = SceneObject::Create("Area", canvas);
    area->SetAnchors({0, 0}, {1, 1});
    area->SetOffsets({10, 40}, {-30, -20});

    const auto web = area->AddComponent<QVWebViewObject>();
    // Without a view the address is dropped, not kept for later: it is absent from the list below.
    web->LoadURL("http://too/early");
    EXPECT_FALSE(web->CanGoBack());

    web->Init({});
    web->FitSceneObject(area);
    web->LoadURL("");
    web->LoadHTML("");
    web->EvaluateJS("go()");
    DestroyImmediate(canvas);
    // The offsets leave 10 at the left, 20 at the top, 30 at the right and 40 at the bottom in
    // canvas units. The canvas is scaled by 2 on this screen, so the view gets 20 40 60 80. Script
    // goes out as a javascript: address, and destroying the canvas takes the view with it.
    EXPECT_THAT(views.calls, testing::ElementsAre("20 40 60 80", "javascript:go()", "destroyed"));
}

}
