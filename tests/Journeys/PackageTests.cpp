#include "App/Common/Manager/PackageDataManager.h"
#include "Journeys/Journey.h"
#include "Vestra/ResourceData/ManifestManager.h"
#include "tools/playtest/EventBonuses.h"

using namespace App;
using Common::Manager::PackageDataManager;
using Playtest::EventBonuses::Await;

namespace
{

TEST_F(Journey, EveryPackageKindIsInTheManifestAndBinds)
{
    constexpr int Kinds = 50;
    player.LogIn();
    auto& packages = Resolve<PackageDataManager>();
    for (int index = 0; index < Kinds; ++index)
    {
        const auto kind = static_cast<Package>(index);
        Await(player, packages.LoadPackageCoroutine({kind}));
        const auto package = packages.FindPackage(kind);
        ASSERT_TRUE(package) << index;
        EXPECT_TRUE(Resolve<Vestra::ResourceData::ManifestManager>().GetManifest(package->Code())) << package->Code();
        EXPECT_TRUE(package->binder) << package->Code();
    }
    Await(player, packages.UnloadAllPackageCoroutine());
    EXPECT_FALSE(packages.IsLoadPackage(Package::TextureCard));
}

}
