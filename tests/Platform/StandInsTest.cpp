#include "Engine/UI/EventSystem.h"
#include "Platform/Desktop/DesktopRewardedAds.h"
#include "Platform/Desktop/DesktopSharing.h"
#include "Platform/Desktop/Recorder.h"
#include "Support/PlatformTest.h"

namespace Platform::Desktop
{

using testing::ElementsAre;

class StandInsTest : public PlatformTest
{
protected:
    // Steps once so that what was just shown is listed, then presses and lifts at the control's
    // own point. A name that is not listed fails the test but does not end it.
    void Tap(const std::string& name)
    {
        Step();
        for (const EventSystem::Control& control : Service<EventSystem>().Controls())
        {
            if (control.object->Name() != name)
                continue;
            Service<Input>().Push(PointerInput{PointerInput::Kind::Down, control.point});
            Service<Input>().Push(PointerInput{PointerInput::Kind::Up, control.point});
            return Step(2);
        }
        ADD_FAILURE() << name << " cannot be tapped";
    }
};

TEST_F(StandInsTest, SheetsQueueAndWorkWhileTheGameIsLocked)
{
    Service<EventSystem>().SetEnabled(false);
    std::vector<std::string> answers;
    const auto note = [&](const std::string& choice) { answers.push_back(choice); };
    Sheets().Show({.name = "First", .choices = {{"Yes", "是"}}}, note);
    // Queued before the first is answered, so the answers must come in the order shown.
    Sheets().Show({.name = "Second", .choices = {{"Go", "好"}, {"No", "否", SheetChoice::Style::Cancel}}}, note);

    Tap("Yes");
    // Back answers the second sheet with its Cancel choice, "No".
    Service<Input>().Push(Key::Back);
    Step();

    EXPECT_FALSE(Service<Input>().WasPressed(Key::Back)) << "the game must not hear the sheet's key";
    EXPECT_THAT(answers, ElementsAre("Yes", "No"));
    EXPECT_FALSE(Service<EventSystem>().IsListening());
    EXPECT_TRUE(Service<EventSystem>().Controls().empty());
}

TEST_F(StandInsTest, BrowserOpensWebAddressesOnly)
{
    for (const char* refused :
         {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "intent://x", "http://a/\nb"})
        EXPECT_FALSE(Resolve<IBrowser>().OpenURL(refused)) << refused;
    EXPECT_TRUE(Resolve<IBrowser>().OpenURL("https://example.com/a b"));
    EXPECT_THAT(Resolve<DesktopSharing>().openedAddresses, ElementsAre("https://example.com/a%20b"));
}

TEST_F(StandInsTest, AdvertRewardsOnlyWhenWatched)
{
    auto& ads = Resolve<DesktopRewardedAds>();
    std::vector<std::string> events;
    ads.rewarded.Add([&](auto&&...) { events.emplace_back("reward"); });
    ads.closed.Add([&](auto&&...) { events.emplace_back("closed"); });
    ads.showFailed.Add([&](const AdInfo&, int code) { events.push_back(std::to_string(code)); });

    for (const char* choice : {"FinishAdvert", "SkipAdvert"})
    {
        ads.Load();
        Step();
        ads.Show();
        Tap(choice);
    }
    // Nothing was loaded since the last advert, so this one fails with 509 and neither rewards nor
    // closes.
    ads.Show();
    Step();
    EXPECT_THAT(events, ElementsAre("reward", "closed", "closed", "509"));
}

TEST_F(StandInsTest, RecorderMasksTheAccountId)
{
    Resolve<IAttribution>().TrackEvent({"token", {{AttributionEvent::UserIdParameter, "SECRET"}, {"level", "3"}}});
    // The wildcard leaves the parameter's key open; only its value must be masked.
    EXPECT_THAT(Resolve<Recorder>().attributionEvents.back().callbackParameters,
                ElementsAre(testing::Pair(testing::_, "***"), testing::Pair("level", "3")));
}

}
