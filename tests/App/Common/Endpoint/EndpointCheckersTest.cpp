/*
 * Runs the access point check and then the server list check against a local test server, and
 * looks at the addresses and notices they leave behind. The second check starts in the callback of
 * the first, so a failure in the first ends the chain. Conf() resolves the set of addresses in
 * force at that moment, so a test must set its check addresses before it runs the checks.
 */
#include "App/Common/Endpoint/EndpointCheckers.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Preferences.h"
#include "Support/NetworkTest.h"

using namespace App;
using namespace App::Common::Endpoint;
using Vestra::HTTPCommunication::WWWClientConf;

namespace
{

struct EndpointCheckersTest : NetworkTest
{
    EndpointCheckersTest() { Conf().serverListCheckUrl = server.Url("/list"); }

    static WWWClientConf& Conf() { return Resolve<WWWClientConf>(); }

    /// Runs both checks as the title does; false when they never reach the end.
    bool CheckBoth()
    {
        bool ended = false;
        Component& host = *SceneObject::Create("Title")->AddComponent<Component>();
        AccessPointChecker::Check(host, [&] { ServerListChecker::Check(host, [&] { ended = true; }); });
        // Four steps are all that both checks get; one that has not called back by then counts as
        // not ended.
        Step(4);
        return ended;
    }
};

}

TEST_F(EndpointCheckersTest, TheAccessPointReplacesTheSetAndSkipsTheServerList)
{
    server.Serve("/point", {.body = R"({"body":{"api":"a","usr":"u","mst":"m","web":"w","res":"r"}})"});
    Conf().accessPointCheckUrl = server.Url("/point");
    // Held from before the check, this must still read the old user address afterwards while
    // Conf() gives the new one. The check puts another set in place and leaves those who hold the
    // earlier one undisturbed.
    const Inject<WWWClientConf> earlier;

    ASSERT_TRUE(CheckBoth());
    // A single entry shows that "/list" was not asked, although its address is set.
    ASSERT_EQ(server.Log().size(), 1u);
    EXPECT_THAT(server.Log()[0].target, testing::StartsWith("/point?pf=gl&ver=1.0.0&time="));
    // Each address is one letter, so "aumwr" checks five fields at once and two swapped ones would
    // show.
    EXPECT_EQ(Conf().apiUrl + Conf().userApiUrl + Conf().masterApiUrl + Conf().webviewSiteUrl + Conf().userdataSiteUrl,
              "aumwr");
    EXPECT_EQ(Conf().secret, earlier->secret);
    EXPECT_EQ(earlier->userApiUrl, server.Url("/user"));
}

TEST_F(EndpointCheckersTest, TheLastEntryOfExactlyThisVersionDecides)
{
    // The first two entries match and the later one wins. The third has a space after its version,
    // so it does not count. "second" has no slash at its end and none is added, which gives
    // "seconduser/api/".
    server.Serve("/list",
                 {.body = R"({"google":[{"version":"1.0.0","apiUrl":"first/"},{"version":"1.0.0","apiUrl":"second"},
                                                 {"version":"1.0.0 ","apiUrl":"other/"}]})"});
    ASSERT_TRUE(CheckBoth());
    EXPECT_EQ(Conf().userApiUrl, "seconduser/api/");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Resolve<Preferences>().GetInt("is3dedur", -1), 0);
}

TEST_F(EndpointCheckersTest, AFailedCheckShowsItsNoticeAndKeepsTheAddresses)
{
    EXPECT_FALSE(CheckBoth());
    Conf().accessPointCheckUrl = server.Url("/point");
    // The JSON is complete and only spaces follow it, so nothing but its size can make it fail.
    const std::string huge = R"({"body":{"api":"a","usr":"u","mst":"m"}})" +
                             std::string(Vestra::HTTPCommunication::WWWClient::MostAnswerBytes, ' ');
    for (const std::string& body : {std::string("<html>"), std::string("{}"), huge})
    {
        server.Serve("/point", {.body = body});
        EXPECT_FALSE(CheckBoth()) << body.size();
    }
    EXPECT_THAT(notices->shown, testing::ElementsAre("server list", "limit", "limit", "limit"));
    EXPECT_EQ(Conf().userApiUrl, server.Url("/user"));
}

TEST_F(EndpointCheckersTest, AnAnswerThatTricklesFailsTheCheckAfterAMinute)
{
    const auto trickle = std::make_shared<Trickle>();
    const std::string answer = R"({"body":{"api":"a","usr":"u","mst":"m"}})" + std::string(200, ' ');
    server.Serve("/point", {.body = answer, .trickle = trickle});
    Conf().accessPointCheckUrl = server.Url("/point");
    frameWaits.Dispose();
    bool ended = false;
    AccessPointChecker::Check(*SceneObject::Create("Title")->AddComponent<Component>(), [&] { ended = true; });
    // Goes through 61 steps of a second, just past the minute. Let() comes before each, so the
    // answer keeps moving and the total time ends the check, not a silence.
    for (int second = 0; second <= 60; ++second)
    {
        trickle->Let();
        StepSeconds(1);
    }
    EXPECT_FALSE(ended);
    EXPECT_THAT(notices->shown, testing::ElementsAre("limit"));
}
