/*
 * Plays a slide show of three pictures against the clock and records the index of every change,
 * covering the automatic cycle, skipping by tap, stopping, and starting again when reactivated.
 */
#include "App/CommonUI/SlideShow/ImageSlideShowView.h"

#include "Support/UiTest.h"

#include <gmock/gmock.h>

using namespace App;
using testing::ElementsAre;

using ImageSlideShowViewTest = UiTest;

TEST_F(ImageSlideShowViewTest, CyclesSkipsAndStops)
{
    const auto view = Show(ImageSlideShowView::Make().Size(200))->GetComponent<ImageSlideShowView>();
    // Times count from the creation of this lambda, not from the previous call.
    const auto runUntil = [&, start = Time::Now()](double seconds) {
        while (Time::Now() < start + seconds)
            Step();
    };
    std::vector<int> changes;
    view->onStartChangeImageCallBack = [&](const TexturePtr&, int index) { changes.push_back(index); };
    view->skipRecastTime = 2;
    view->SetTextureList({Texture::Create(), Texture::Create(), Texture::Create()});
    view->StartAnimation();
    // A second start must not run a second cycle, which would double the entries.
    view->StartAnimation();

    runUntil(6.3);
    EXPECT_THAT(changes, ElementsAre(1));
    runUntil(7.5);
    EXPECT_THAT(changes, ElementsAre(1, 2));

    Tap(view->Owner());
    runUntil(8.5);
    // One second after the first tap, this one falls within the recast time of two and is ignored.
    Tap(view->Owner());
    runUntil(9.5);
    EXPECT_THAT(changes, ElementsAre(1, 2, 0));

    view->StopAnimation();
    runUntil(20);
    EXPECT_EQ(changes.size(), 3);

    // Reactivation resumes the cycle after picture 0, so 1 comes next.
    view->SetActive(false);
    view->SetActive(true);
    runUntil(23.5);
    EXPECT_THAT(changes, ElementsAre(1, 2, 0, 1));
}
