#include "Engine/Scene/Scenes.h"
#include "Journeys/Journey.h"
#include "tools/playtest/Samples.h"

using namespace Playtest;

namespace
{

std::vector<std::string> SampleNames()
{
    std::vector<std::string> names;
    for (const auto& [name, sample] : AllSamples())
        names.push_back(name);
    return names;
}

struct Gallery : Journey, testing::WithParamInterface<std::string>
{
};

TEST_P(Gallery, ShowsWithoutErrors)
{
    AllSamples().at(GetParam()).Show(player);
    player.Screenshot();
}

INSTANTIATE_TEST_SUITE_P(Samples, Gallery, testing::ValuesIn(SampleNames()));

TEST_F(Journey, EveryRegisteredSceneIsInTheGallery)
{
    EXPECT_THAT(SampleNames(), testing::IsSupersetOf(Service<Scenes>().RegisteredNames()));
}

}
