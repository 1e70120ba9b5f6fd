/*
 * Checks the period that decides whether a movie is listed, and that tapping a movie hands its
 * address to the browser.
 */
#include "App/Movie/MovieListSceneController.h"
#include "Journeys/Journey.h"
#include "Platform/Desktop/DesktopSharing.h"

using namespace Engine;

namespace
{

TEST(MovieList, BothBoundsOfThePeriodCount)
{
    // The time is 100 in each case. A start of 101 is still to come and an end of 99 is past; an
    // end of zero or less means no end.
    const struct
    {
        std::int64_t start, end;
        bool isListed;
    } cases[] = {{100, 100, true}, {101, 0, false}, {0, 99, false}, {0, 0, true}, {0, -1, true}};
    for (const auto& [start, end, isListed] : cases)
        EXPECT_EQ(App::Movie::IsListed({.start = start, .end = end}, 100), isListed) << start << ' ' << end;
}

TEST_F(Journey, AMovieOpensInTheBrowser)
{
    player.Open("MovieListScene");
    player.Tap("片頭影片");

    const auto& browser = dynamic_cast<Platform::Desktop::DesktopSharing&>(Resolve<Platform::IBrowser>());
    EXPECT_THAT(browser.openedAddresses, testing::ElementsAre(server.Url() + "/web/movie/index.html"));
}

}
