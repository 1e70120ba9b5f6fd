/*
 * Loads player thumbnails from the scripted server and counts the requests that reach it, which
 * tells a cached picture from a download. The loader hangs below the runtime's root, and each
 * finished load adds its texture to a list. A picture that is missing or too large, or a load
 * without a code, gives the loader's dummy texture.
 */
#include "Engine/Core/SceneObject.h"
#include "Support/MemoryPeak.h"
#include "Support/NetworkTest.h"
#include "Vestra/Avatar/Util/ThumbnailLoader.h"

using Engine::TexturePtr;
using Vestra::Avatar::Util::ThumbnailLoader;

namespace
{

constexpr char Small[] = "avatar/thumbnail/{0}/{1}_s.png";

class ThumbnailLoaderTest : public NetworkTest
{
protected:
    ThumbnailLoaderTest()
    {
        Engine::Resolve<Vestra::HTTPCommunication::WWWClientConf>().userdataSiteUrl = server.Url("/data/");
        loader = Engine::Runtime::Current()
                     .Root()
                     .AddChild(Engine::SceneObject::Make("Loader"))
                     ->AddComponent<ThumbnailLoader>();
        // The folder is the last character of the code, here 4.
        server.Serve("/data/avatar/thumbnail/4/AB12CD34_s.png",
                     {.body = Engine::Bitmap(3, 2, Engine::Color::White()).EncodePng()});
    }

    /// Starts a load; what it delivers lands in `delivered`.
    void Load(const std::string& code)
    {
        loader->LoadTexture2DSimple(Small, code, [this](TexturePtr texture) { delivered.push_back(texture); });
    }

    int Downloads() const
    {
        return static_cast<int>(std::ranges::count_if(
            server.Log(), [](const TestServer::Received& received) { return received.path.starts_with("/data/"); }));
    }

    Engine::Ref<ThumbnailLoader> loader;
    std::vector<TexturePtr> delivered;
};

TEST_F(ThumbnailLoaderTest, RequestsForOnePlayerShareOneDownload)
{
    Load("AB12CD34");
    // Asked before any frame has run, so it joins the first load's download instead of starting
    // another.
    Load("AB12CD34");
    ASSERT_TRUE(StepUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered[0], delivered[1]);
    EXPECT_EQ(delivered[0]->Width(), 3);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_TRUE(server.Log().back().target.starts_with("/data/avatar/thumbnail/4/AB12CD34_s.png?_ts="));

    Load("AB12CD34");
    EXPECT_EQ(delivered.size(), 3u); // at once, from the cache
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(ThumbnailLoaderTest, AMissingPictureIsTheDummyForTheLoadersLife)
{
    Load("ZZ9");
    ASSERT_TRUE(StepUntil([&] { return delivered.size() == 1; }));
    EXPECT_EQ(delivered[0], loader->dummyTexture);
    // The failure is remembered: the dummy arrives within the call, and the server sees no second
    // request.
    Load("ZZ9");
    EXPECT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1], loader->dummyTexture);
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(ThumbnailLoaderTest, AThumbnailTooLargeIsTheDummyAndIsNeverHeldWhole)
{
    const std::string picture = Engine::Bitmap(3, 2, Engine::Color::White()).EncodePng();
    // The first answer announces its length, so its header already shows it is too large. The
    // second is chunked and shows it only as the bytes arrive.
    const std::pair<std::string, TestServer::Answer> huge[] = {
        {"HUGE1", {.body = picture, .padding = HugePadding}},
        {"HUGE2", {.body = picture, .isChunked = true, .padding = HugePadding}},
    };
    for (const auto& [code, answer] : huge)
    {
        server.Serve(fmt::format("/data/avatar/thumbnail/{}/{}_s.png", code.back(), code), answer);
        const MemoryPeak peak;
        Load(code);
        ASSERT_TRUE(StepUntil([&] { return delivered.size() == 1; })) << code;
        // Emptying the list lets the next round wait for its own delivery.
        EXPECT_EQ(std::exchange(delivered, {}).at(0), loader->dummyTexture) << code;
        EXPECT_LT(peak.Rise(), LowMemoryRise) << code;
    }
}

TEST_F(ThumbnailLoaderTest, ACodeStaysOneSegmentOfThePath)
{
    // The last character and the whole code are escaped separately: "?" becomes %3F and "../x?"
    // becomes ..%2Fx%3F, so neither a slash nor a question mark can alter the path.
    EXPECT_EQ(loader->ImageUrl(Small, "../x?"), server.Url("/data/") + "avatar/thumbnail/%3F/..%2Fx%3F_s.png");
    // An empty code has no last character to name a folder, so the dummy comes at once and nothing
    // is requested.
    Load("");
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], loader->dummyTexture);
    EXPECT_EQ(Downloads(), 0);
}

}
