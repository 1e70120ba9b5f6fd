#include "App/Common/Const/SceneConst.h"
#include "Engine/Data/Files.h"
#include "Engine/Render/PictureBudget.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Journey.h"
#include "Support/MemoryPeak.h"
#include "Vestra/ResourceData/DiskLayout.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "sandbox/Pictures.h"
#include "tools/playtest/Plays.h"

using namespace App;
using namespace Vestra::ResourceData;

namespace
{

namespace Name = SceneConst::Name;

/// A screen that shows pictures of one kind from the server, and the part of their addresses that a fault serves.
struct Place
{
    std::string scene;
    std::string served;
    /// Goes on from the scene opened to where the pictures show.
    std::function<void(Playtest::Player&)> reach = {};
    /// Tells two places of one scene apart.
    std::string name = "";
};

void DrawTen(Playtest::Player& player)
{
    player.Tap("TenDraw");
    player.Tap("Right/Positive");
    player.Until(Name::GachaAnimationScene);
    Playtest::UntilGachaResult(player);
    player.Settle();
}

/// Every list of thumbnails, the draw's screens and the backdrops, as far as their pictures are loose files: those of
/// archives come whole with their package, which the manifest checks.
const Place Places[] = {
    {Name::CardListScene, "/PackageTextureCard/thumbnail/"},
    {Name::DeckOrganizeEditScene, "/PackageTextureCard/thumbnail/"},
    {Name::CollectionCardScene, "/PackageTextureCard/thumbnail/"},
    {Name::CollectionStillScene, "/PackageTextureStill/thumbnail/"},
    {Name::RankingScene, "avatar/thumbnail/"},
    {Name::FriendFollowerListScene, "avatar/thumbnail/"},
    {Name::LikeListScene, "avatar/thumbnail/"},
    {Name::GachaScene, "/PackageTextureGacha/"},
    {Name::GachaScene, "/PackageTextureCard/", DrawTen, "AfterADraw"},
    {Name::MyPageScene, "/PackageTextureLoginstamp/", {}, "ItsLoginStamp"},
    {Name::GachaScene, "/PackageTextureGachaAnimation/", DrawTen, "ItsAnimation"},
};

/// What one vast picture's pixels take decoded, and again on the device: the ranking's own list takes up to 180 MB.
constexpr std::int64_t MostMemoryRise = 256 << 20;

/// The pictures that the screen's images show.
std::vector<PixelSize> ShownPictures(Playtest::Player& player)
{
    std::vector<PixelSize> sizes;
    for (const Ref<RawImage>& image : player.FindShown<RawImage>())
    {
        if (const TexturePtr& texture = image->GetTexture())
            sizes.push_back({texture->Width(), texture->Height()});
    }
    for (const Ref<Image>& image : player.FindShown<Image>())
    {
        if (const SpritePtr& sprite = image->ShownSprite(); sprite && sprite->texture)
            sizes.push_back({sprite->texture->Width(), sprite->texture->Height()});
    }
    return sizes;
}

/// The folder package whose files lie at addresses that hold `part`, as "/PackageTextureCard/"; none for another.
std::optional<Partition> FolderOf(std::string_view part)
{
    const std::size_t start = part.find("/Package");
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string code(part.substr(start + 1, part.find('/', start + 1) - start - 1));
    const ManifestPtr manifest = Resolve<ManifestManager>().GetManifest(code);
    if (!manifest || manifest->isArchiveFileSystem)
        return std::nullopt;
    return manifest->partitions.front();
}

/// Where a file of a folder package that the server was asked for lies on the device; none for another address.
std::optional<std::filesystem::path> OnDisk(const std::string& address)
{
    const std::optional<Partition> partition = FolderOf(address.substr(address.find("/packages/") + 9));
    if (!partition)
        return std::nullopt;
    const std::string folder = partition->url.substr(partition->url.find("/packages/"));
    return DirectoryCache::FilePath(*partition, address.substr(address.find(folder) + folder.size()));
}

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.scene << " " << place.served;
}

class HugePictures : public Journey, public testing::WithParamInterface<Place>
{
protected:
    void Reach()
    {
        const Place& place = GetParam();
        player.Open(place.scene);
        if (place.reach)
            place.reach(player);
        player.Screenshot();
    }

    /// The addresses of the place's pictures served since the requests were last cleared.
    std::vector<std::string> Served() const
    {
        std::vector<std::string> served;
        for (const Sandbox::LoggedRequest& request : server.Requests())
        {
            if (request.action.empty() && request.path.find(GetParam().served) != std::string::npos)
                served.push_back(request.path);
        }
        return served;
    }
};

/// A picture whose header says that it decodes far larger than its place shows is refused before it is decoded, as a
/// damaged file is: the place shows what it shows for one, the file is not kept, and the next start against a good
/// server shows the real picture.
TEST_P(HugePictures, AreRefusedFromTheirHeadersAsDamagedFilesAndShownWholeAtTheNextStart)
{
    // A start that fetches again what the device held, as the home page's backdrop.
    player.LogIn();
    if (const std::optional<Partition> folder = FolderOf(GetParam().served))
        std::filesystem::remove_all(DirectoryCache::FilePath(*folder, "/").parent_path());
    server.ClearRequests();
    server.Inject(Sandbox::Fault::Vast, GetParam().served, 1000);
    const MemoryPeak peak;
    player.Restart();
    Reach();
    EXPECT_LT(peak.Rise(), MostMemoryRise);
    const PictureBudget& budget = Service<PictureBudget>();
    EXPECT_LE(budget.Held(), budget.Budget());

    const std::vector<std::string> served = Served();
    ASSERT_THAT(served, testing::Not(testing::IsEmpty()));
    for (const PixelSize& size : ShownPictures(player))
        EXPECT_LT(size.width, Sandbox::VastSide);
    for (const std::string& address : served)
    {
        if (const auto file = OnDisk(address))
            EXPECT_FALSE(Files::Exists(*file)) << address;
    }

    // The next day, for the login stamp.
    server.ClearFaults();
    server.ClearRequests();
    server.World().AdvanceClock(24 * 60 * 60);
    player.Restart();
    Reach();
    // A draw shows other cards.
    const std::vector<std::string> servedAgain = Served();
    std::vector<std::string> again;
    for (const std::string& address : std::set(served.begin(), served.end()))
    {
        if (std::ranges::count(servedAgain, address) > 0)
            again.push_back(address);
    }
    EXPECT_THAT(again, testing::Not(testing::IsEmpty())) << "fetched again";
    for (const std::string& address : again)
    {
        if (const auto file = OnDisk(address))
            EXPECT_TRUE(Files::Exists(*file)) << address;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, HugePictures, testing::ValuesIn(Places),
                         [](const auto& place) { return place.param.scene + place.param.name; });

}
