#include "App/CommonUI/CollectEvent/CollectEventFeverScheduleModalController.h"
#include "App/CommonUI/CollectEvent/CollectEventNotEntryModalController.h"
#include "Engine/Data/Preferences.h"
#include "Support/EngineTest.h"
#include "Vestra/Utilities/UnixTime.h"

using namespace App;
using namespace App::CommonUI::CollectEvent;

namespace
{

TEST(CollectEventFevers, AFeverShowsTheIconOfItsKindAndWholeCoefficient)
{
    using enum Fever::FeverType;
    const auto icon = [](Fever::FeverType type, int story, int minigame) {
        return CollectEventFeverScheduleCell::IconSpriteName(type, story, minigame).value_or("none");
    };
    EXPECT_EQ(icon(Story, 2, 3), "collect_icon_fever2_story");
    EXPECT_EQ(icon(Minigame, 2, 3), "collect_icon_fever3_minigame");
    EXPECT_EQ(icon(MinigameAndStory, 2, 3), "collect_icon_fever2_double");
    EXPECT_EQ(icon(Item, 2, 3), "none");
    EXPECT_EQ(icon(None, 2, 3), "none");
}

using NotEntryDays = EngineTest;

TEST_F(NotEntryDays, PutOffTheInvitationUntilTheNextDayOfTheServer)
{
    Vestra::Utilities::UnixTime::SetTimeZoneOffset(28800);
    // 23:59 and the following midnight, server time.
    const std::int64_t lateEvening = 1700063940;
    const std::int64_t midnight = lateEvening + 60;
    EXPECT_TRUE(CollectEventNotEntryModalController::IsToBeShown(lateEvening));
    Resolve<Preferences>().SetString(CollectEventNotEntryModalController::TimeKey, std::to_string(lateEvening));
    EXPECT_FALSE(CollectEventNotEntryModalController::IsToBeShown(lateEvening + 30));
    EXPECT_TRUE(CollectEventNotEntryModalController::IsToBeShown(midnight));
}

}
