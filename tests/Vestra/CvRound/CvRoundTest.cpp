/*
 * Runs the banner request and the round identity against a local test server and checks the
 * outcome that a request reports. Fetch serves an answer for the round document, runs the request
 * to its end and gathers both callbacks in one list, so a request that reports twice fails its
 * test. The fixture finishes transfers at the start of each frame, and a test that needs a stalled
 * transfer has to switch that off first.
 */
#include "Engine/UI/RawImage.h"
#include "Support/MemoryPeak.h"
#include "Support/PlatformTest.h"
#include "Support/TestServer.h"
#include "Vestra/CvRound/CvRoundBannerRequest.h"
#include "Vestra/CvRound/CvRoundManager.h"
#include "Vestra/Settings/ClientSettings.h"
#include "Vestra/Utilities/Crypt.h"

#include <future>

namespace Vestra::CvRound
{

using Status = CvRoundBannerRequest::Status;

class CvRoundTest : public PlatformTest
{
protected:
    CvRoundTest() { banners->Initialize(true, server.Url("/")); }

    Status Fetch(TestServer::Answer answer)
    {
        server.Serve("/round/get/shuffle.json", std::move(answer));
        std::vector<Status> outcomes;
        RunToEnd(banners->RequestRoundBanner([&](auto&) { outcomes.push_back(Status::Success); },
                                             [&](Status status) { outcomes.push_back(status); }));
        EXPECT_EQ(outcomes.size(), 1u);
        // Throws when neither callback ran, so a silent request ends the test instead of passing
        // for some status.
        return outcomes.at(0);
    }

    TestServer server;
    Ref<CvRoundBannerRequest> banners = SceneObject::Create("Banners")->AddComponent<CvRoundBannerRequest>();
    Subscription frameWaits = runtime->On(Phase::Begin).Add(FinishTransfers);
};

TEST_F(CvRoundTest, IdentityHasAFreshVectorEachTime)
{
    auto& manager = CvRoundManager::InstallBindings();
    EXPECT_EQ(manager.GetCvRoundData().cvSocialId, "error");
    RunToEnd(manager.StartRequestCvRoundIds());
    const CvRoundData first = manager.GetCvRoundData();
    RunToEnd(manager.StartRequestCvRoundIds());
    EXPECT_NE(manager.GetCvRoundData().cvSocialId, first.cvSocialId);
    // A vector only decrypts the identity made with it, so the copy taken before the second
    // request has to supply both.
    EXPECT_EQ(Utilities::Crypt::DecryptUTF8Base64(first.cvSocialId, Settings::Current().keys.text, first.cvIv),
              "ilcrv_ulwt");

    for (const char* message : {"104", "1234"})
        manager.Owner()->SendMessage("onEndGenerateIdentify", message);
    EXPECT_EQ(manager.GetStatusCode(), CvRoundManager::TIME_OUT_FAILED);
}

TEST_F(CvRoundTest, BannerOutcomes)
{
    EXPECT_EQ(Fetch({200, R"({"content": {"code": "c", "round_img_url2": "i", "round_text": "t"}})"}), Status::Success);
    EXPECT_THAT(server.Log().back().target, testing::HasSubstr("?content=qeb&platform=gl&t=true&_rnd="));
    EXPECT_EQ(Fetch({200, R"({"content": {"code": "c", "round_img_url2": "i"}})"}), Status::DataFormatError);
    EXPECT_EQ(Fetch({200, "[]"}), Status::DataFormatError);
    EXPECT_EQ(Fetch({404}), Status::OtherError);
    banners->Initialize(false, server.Url("/"));
    EXPECT_EQ(Fetch({200}), Status::RoundDisable);
    // The four fetches before reached the server; the fifth, made while disabled, ends without
    // adding to the log.
    EXPECT_EQ(server.Log().size(), 4u);
}

TEST_F(CvRoundTest, ADocumentOrImageTooLargeFailsAsItArrives)
{
    const std::string document = R"({"content": {"code": "c", "round_img_url2": "i", "round_text": "t"}})";
    const auto image = SceneObject::Create("Image")->AddComponent<RawImage>();
    for (const bool isChunked : {false, true})
    {
        const MemoryPeak peak;
        // BannerOutcomes accepts the same document, so the padding alone makes it fail. A chunked
        // answer declares no length, so its size shows only while it arrives.
        EXPECT_EQ(Fetch({.body = document, .isChunked = isChunked, .padding = HugePadding}), Status::OtherError)
            << isChunked;
        server.Serve("/huge.png", {.body = Bitmap(4, 2).EncodePng(), .isChunked = isChunked, .padding = HugePadding});
        RunToEnd(banners->DownloadRoundBannerImage(server.Url("/huge.png"), image));
        EXPECT_FALSE(image->Owner()->IsActive()) << isChunked;
        EXPECT_LT(peak.Rise(), LowMemoryRise) << isChunked;
    }
}

TEST_F(CvRoundTest, SilentServerIsATimeOut)
{
    // The handler holds its answer until after the stepping, so a frame that finishes transfers
    // first would wait on it.
    frameWaits.Dispose();
    std::promise<void> release;
    server.Handle("/event/get/now.json", [released = release.get_future().share()](auto&) {
        released.wait();
        return TestServer::Answer();
    });
    // Starts as the wrong status, so a callback that never runs fails the test.
    Status outcome = Status::Success;
    banners->StartRoutine(banners->RequestWebBrowserBanner({}, [&](Status status) { outcome = status; }));
    StepSeconds(10.1f);
    release.set_value();
    EXPECT_EQ(outcome, Status::TimeoutError);
}

TEST_F(CvRoundTest, ImageShowsOnlyWithAPicture)
{
    server.Serve("/good.png", {200, Bitmap(4, 2).EncodePng()});
    server.Serve("/bad.png", {200, "junk"});
    const auto image = SceneObject::Create("Image")->AddComponent<RawImage>();
    // The bad picture comes first, so the good one also has to bring a hidden image back.
    RunToEnd(banners->DownloadRoundBannerImage(server.Url("/bad.png"), image));
    EXPECT_FALSE(image->Owner()->IsActive());
    RunToEnd(banners->DownloadRoundBannerImage(server.Url("/good.png"), image));
    EXPECT_TRUE(image->Owner()->IsActive());
    EXPECT_EQ(image->GetTexture()->Width(), 4);
}

}
