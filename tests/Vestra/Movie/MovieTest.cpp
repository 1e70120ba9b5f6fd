/*
 * Plays sample movies through the controller from a mounted binder, and through MovieControl from
 * the resources folder, while the clock is stepped by hand. Each end callback adds a letter to one
 * string, which shows both their number and their order.
 */
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/Paths.h"
#include "Engine/Video/MoviePlayer.h"
#include "Support/MountedBinder.h"
#include "Support/SampleMedia.h"
#include "Vestra/Movie/MiddlewareMovieController.h"
#include "Vestra/Movie/MovieControl.h"

using namespace Engine;
using namespace Vestra::Movie;

namespace
{

struct MovieTest : EngineTest
{
    std::shared_ptr<MountedBinder> binder = std::make_shared<MountedBinder>(
        MountedBinder::Contents{{"/good.usm", SampleMedia::Movie()}, {"/bad.usm", "OggS"}});
    Ref<MiddlewareMovieController> controller =
        Instantiate(MiddlewareMovieController::MakeTemplate())->GetComponent<MiddlewareMovieController>();
    std::string ends;
};

TEST_F(MovieTest, ShowsAtOnceAndCallsEachCallbackOnceAtTheEnd)
{
    EXPECT_FALSE(controller->Owner()->IsActive());
    controller->Play(binder, "/good.usm", [&] { ends += "a"; });
    EXPECT_TRUE(controller->Owner()->IsActive() && controller->IsPlaying());
    EXPECT_EQ(controller->canvasGroup->Alpha(), 1);

    StepSeconds(0.7f);
    controller->Play(binder, "/good.usm", [&] { ends += "b"; });
    StepSeconds(0.7f);
    // The second Play neither runs the first callback nor drops it. Both wait for the end of play
    // and then run once, in the order they were given.
    EXPECT_EQ(ends, "");
    StepSeconds(1);
    EXPECT_EQ(ends, "ab");
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(MovieTest, AnErrorIsTheEndOfPlay)
{
    ExpectError("The movie");
    // Three ways to fail: content that is no movie, a path the binder does not hold, and no binder
    // at all. Each still has to run its callback, or a caller waiting for the end would hang.
    for (const auto& [source, path] : {std::pair{binder, "/bad.usm"}, {binder, "/absent.usm"}, {nullptr, "/good.usm"}})
    {
        controller->Play(source, path, [&] { ends += "x"; });
        Step(3);
        EXPECT_FALSE(controller->IsPlaying());
    }
    EXPECT_EQ(ends, "xxx");
}

TEST_F(MovieTest, TheControlFollowsItsName)
{
    Service<Paths>().resources = folder.Path();
    Files::Write(folder.Path() / "Movie/opening.usm", SampleMedia::Movie());
    const auto control = SceneObject::Create("Control")->AddComponent<MovieControl>();
    control->controller = control->Owner()->AddComponent<MoviePlayer>();
    control->isPlayOnStart = true;
    Step(2);
    // Play on start does nothing while there is no name; setting one later starts the movie, found
    // as Movie/opening.usm under the resources.
    EXPECT_EQ(control->controller->GetStatus(), MoviePlayer::Status::Stop);
    control->SetMovieName("opening");
    Step(2);
    EXPECT_EQ(control->controller->GetStatus(), MoviePlayer::Status::Playing);
}

}
