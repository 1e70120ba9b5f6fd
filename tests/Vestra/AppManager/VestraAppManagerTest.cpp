#include "Vestra/AppManager/VestraAppManager.h"

#include "Engine/Data/Preferences.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/Desktop/DesktopActivity.h"
#include "Platform/Desktop/Recorder.h"
#include "Support/FakeCommonUI.h"
#include "Support/PlatformTest.h"
#include "Vestra/HTTPCommunication/HookHttpRequest.h"
#include "Vestra/HTTPCommunication/Response.h"

namespace Vestra::AppManager
{

using Platform::Desktop::Recorder;
using testing::ElementsAre;

class VestraAppManagerTest : public PlatformTest
{
protected:
    VestraAppManager& Start(const std::string& version = "1.3.0")
    {
        // The version and the UI are both in place before the first frame runs.
        Platform::Desktop::Install({.package = {.versionName = version}});
        auto& app = VestraAppManager::InstallBindings();
        app.SetCommonUIManager(&ui);
        Step();
        return app;
    }

    void PressBackAndWait(float seconds)
    {
        Service<Input>().Push(Key::Back);
        StepSeconds(seconds);
    }

    void Enter(const char* scene)
    {
        Service<Scenes>().Register(scene, [] { return SceneObject::Make(); });
        Service<Scenes>().LoadReplacing(scene);
        Step();
    }

    FakeCommonUI ui;
};

TEST_F(VestraAppManagerTest, VersionsAreComparedPartByPart)
{
    // Each case holds the installed version, the offered one and whether the offer counts as
    // newer. Parts compare as numbers, so 1_10_0 beats 1.9.9 by 10 against 9, and an underscore
    // separates like a dot. A fourth part does not count. An empty, short or non-numeric offer is
    // never newer, nor is any offer to an installed version with a suffix such as 1.3.0_qa.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.3.0", "1.2.10", false}, {"1.2.10", "1.3.0", true}, {"1.9.9", "1_10_0", true}, {"1.3.0", "1.3.0.9", false},
        {"1.3.0", "", false},       {"1.3.0", "2.0", false},   {"1.3.0", "2.x.0", false}, {"1.3.0_qa", "9.0.0", false}};
    for (const auto& [installed, offered, isNewer] : cases)
    {
        Restart();
        EXPECT_EQ(Start(installed).CheckLatestVersion(offered), isNewer) << installed << " and " << offered;
    }
}

TEST_F(VestraAppManagerTest, MaintenanceWinsOverAnUpdate)
{
    auto& app = Start();
    HttpHeaders headers{{{"Binary-Version", "2.0.0"}, {"Binary-Url", "https://store"}, {"Mainte-Message", "a+b%21"}}};
    // The first two calls give one update notice between them. With the maintenance mode added,
    // the update is no longer mentioned. Without a title the message is left out too, although its
    // header is there; with one, both are URL-decoded, so "a+b%21" becomes "a b!".
    app.OnHttpHeaderRecieve(headers, false);
    app.OnHttpHeaderRecieve(headers, true);
    headers.fields.emplace_back("Mainte-Mode", "true");
    app.OnHttpHeaderRecieve(headers, true);
    headers.fields.emplace_back("Mainte-Title", "%E6%B8%AF");
    app.OnHttpHeaderRecieve(headers, true);
    EXPECT_THAT(ui.calls, ElementsAre("update https://store|", "maintenance |", "maintenance 港|a b!"));
}

TEST_F(VestraAppManagerTest, ChangedResourcesInterruptOnlyOrdinaryScreens)
{
    auto& app = Start();
    const auto receive = [&](const std::string& hash) {
        // Asked before the hash is handed over, since the answer depends on the hashes received
        // earlier.
        const bool interrupts = app.IsCheckResourceHashData(hash);
        app.OnResourceHashDataRecieve(hash);
        return interrupts;
    };
    // The first hash has nothing to differ from. The second arrives on the title screen and is
    // known from then on, so it is no change on the next screen. Only the third is new on an
    // ordinary screen, hence the single call.
    Enter("MyPageScene");
    EXPECT_FALSE(receive("first"));
    Enter("TitleScene");
    EXPECT_FALSE(receive("second"));
    Enter("MyPageScene");
    EXPECT_FALSE(receive("second"));
    EXPECT_TRUE(receive("third"));
    EXPECT_THAT(ui.calls, ElementsAre("resources"));
}

TEST_F(VestraAppManagerTest, BackKeyIsThrottledAndFallsBackToTheFinishDialog)
{
    auto& app = Start();
    int presses = 0;
    app.SetBackKeyEvent([&] { ++presses; });
    // Two of these four presses reach the handler. The third follows the second by 0.6 seconds,
    // the fourth follows it by 1.1.
    PressBackAndWait(1.1f);
    app.AvailableBackKey();
    PressBackAndWait(0.6f);
    PressBackAndWait(0.5f);
    PressBackAndWait(1.1f);
    EXPECT_EQ(presses, 2);

    app.SetBackKeyEvent({});
    PressBackAndWait(1.1f);
    PressBackAndWait(1.1f);
    EXPECT_FALSE(Sheets().Current()) << "the second press declines";
    EXPECT_FALSE(Service<Application>().wantsToQuit);
    // Queued before the press, so that the dialog is answered when it opens.
    Sheets().AnswerNext("Finish");
    PressBackAndWait(0.2f);
    EXPECT_TRUE(Service<Application>().wantsToQuit);
}

TEST_F(VestraAppManagerTest, PausesMemoryWarningsAndErrorsArePassedOn)
{
    Start();
    double now = 100;
    // The function refers to a local variable, so it is cleared again before the test ends. The
    // 61.9 seconds away are passed on as 61, cut and not rounded.
    runtime->clock.wallClock = [&] { return now; };
    Service<Application>().paused.Raise(true);
    now += 61.9;
    Service<Application>().paused.Raise(false);
    runtime->clock.wallClock = {};
    EXPECT_THAT(ui.calls, ElementsAre("away 61"));

    // The warnings come 0.4, 0.5 and 0.9 seconds in and leave two log lines, as one follows
    // another by only 0.1.
    for (const float gap : {0.4f, 0.1f, 0.4f})
    {
        StepSeconds(gap);
        Resolve<Platform::Desktop::DesktopActivity>().WarnOfLowMemory();
    }
    Step();
    EXPECT_EQ(std::ranges::count(logLines, "メモリワーニング！"), 2);

    ExpectError("broken");
    Log::Error("broken");
    EXPECT_THAT(Resolve<Recorder>().crashExceptions, ElementsAre("broken"));
}

TEST_F(VestraAppManagerTest, StaminaNoticeFollowsUserAnswers)
{
    using namespace HTTPCommunication;
    Start();
    const auto dueAfter = [](JsonObject header, bool isMaster = false) {
        // Does not replace a status the header already has, so the case with "500" stays a
        // failure.
        header.emplace("status", "200");
        Service<HookHttpRequest>().responded.Raise(Response({header}, isMaster));
        const auto& pending = Resolve<Recorder>().notifications;
        return pending.contains(1) ? pending.at(1).delaySeconds : 0;
    };
    // The cases build on each other. The first schedules the notice, and a schedule of -1, a
    // tutorial answer, a failure and a master answer leave it pending. Only an ordinary success
    // without a schedule cancels it.
    EXPECT_EQ(dueAfter({{"stamina_max_schedule", 3600}}), 3600);
    EXPECT_EQ(dueAfter({{"stamina_max_schedule", -1}}), 3600);
    EXPECT_EQ(dueAfter({{"in_tutorial", 1}}), 3600);
    EXPECT_EQ(dueAfter({{"status", "500"}}), 3600);
    EXPECT_EQ(dueAfter({}, true), 3600);
    EXPECT_EQ(dueAfter({}), 0);
}

TEST_F(VestraAppManagerTest, UnreadableIdentityStopsTheStartWithANotice)
{
    constexpr char Key[] = "yUBrVh00ggp2K8fAnKdW4eajF22XAqzD";
    // Stored before Start, which has to meet the damaged value.
    Resolve<Preferences>().SetString(Key, "damaged");
    ExpectError("does not decrypt");
    Start();
    EXPECT_FALSE(VestraAppManager::Isinitialized());
    ASSERT_TRUE(Sheets().Choose("Finish"));
    Step(4);
    EXPECT_TRUE(Service<Application>().wantsToQuit);
    // The unreadable value is kept, not overwritten with a new one.
    EXPECT_EQ(Resolve<Preferences>().GetString(Key), "damaged");
}

}
