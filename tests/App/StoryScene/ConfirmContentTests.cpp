/*
 * Opens the story confirmation modal with hand-made data and reads its widgets back to check
 * message, cost row, gauge, route warning and holdings. Expected texts go through the same
 * language manager and keys as the fixture's helpers, so the checks hold whatever the wording is.
 * Each case fills a ConfirmModalData, passes it through Open and looks at the modal that comes
 * back.
 */
#include "App/Common/UI/UI.h"
#include "App/StoryScene/Dialogs/ConfirmModals.h"
#include "Support/ThemeTest.h"

using namespace App;
using namespace App::StoryScene;

namespace
{

class ConfirmContent : public ThemeTest
{
protected:
    // Makes and shows a new modal on every call, so that no text or visibility left by one case
    // can satisfy the next. The modal is on show before it is filled.
    Ref<StoryListPlayModal> Open(const ConfirmModalData& data)
    {
        const auto modal = Show(StoryListPlayModal::Make())->GetComponent<StoryListPlayModal>();
        modal->Open(data);
        return modal;
    }

    std::string Text(std::string_view key) { return LanguageManager::Instance().LocalizeText(key); }
    template <class... Args>
    std::string Format(std::string_view key, Args... args)
    {
        return LanguageManager::Instance().Format(key, args...);
    }
};

}

TEST_F(ConfirmContent, EachWayOfPayingNamesItselfAndShowsWhatItCosts)
{
    using enum CostResult;
    // Leaves verifyResult out, since the loop sets it on a copy for each case; all else stays
    // equal, so any difference on screen comes from the result alone.
    const ConfirmModalData base{.chapterNo = 2, .sceneNo = 3, .ticket = 4, .key = 1, .point = 50, .currentAmount = 2};
    const std::string story = Format("STORY_READ_CHAPTER_SCENE", 2, 3);
    const struct
    {
        CostResult result;
        std::string message;
        // Expected only for FreeTicket, the one result whose message is the bare story name.
        bool hasCostRow;
        bool hasGauge;
    } cases[]{
        {NotEnough, Text("STORY_LIST_SHORTAGE_ITEM"), false, true},
        {FreeTicket, story, true, true},
        {Ticket, Format("STORY_LIST_USE_STORY_TICKET", story), false, true},
        {LimitedTicket, Format("STORY_LIST_USE_STORY_LIMITED_TICKET", story), false, true},
        {Point, Text("STORY_LIST_USE_GEM"), false, true},
        {Premium, Text("STORY_LIST_READ_PREMIUM_STORY"), false, false},
    };
    for (const auto& [result, message, hasCostRow, hasGauge] : cases)
    {
        ConfirmModalData data = base;
        data.verifyResult = result;
        const auto modal = Open(data);
        // The number streamed after each check is the CostResult, which tells the cases apart when
        // one fails.
        EXPECT_EQ(modal->messageText->GetText(), message) << static_cast<int>(result);
        EXPECT_EQ(modal->costRow->IsActive(), hasCostRow) << static_cast<int>(result);
        EXPECT_EQ(modal->chapterGaugeObject->IsActive(), hasGauge) << static_cast<int>(result);
        EXPECT_FALSE(modal->povBanner->Owner()->IsActive());
    }
}

TEST_F(ConfirmContent, ARouteNamesTheStoryAndComesFirstInTheWarning)
{
    // Any route but "a" is route B.
    for (const char* route : {"b", "c"})
    {
        // Here the route's name takes the place of the chapter: "c" must give the same texts as
        // "b", with ROUTE_B first in the warning and ROUTE_A second.
        const auto modal =
            Open({.sceneNo = 1, .routeType = route, .decidingRoute = route, .verifyResult = CostResult::FreeTicket});
        EXPECT_EQ(modal->messageText->GetText(), Format("STORY_LIST_ROUTE_NAME", Text("ROUTE_B"), 1));
        EXPECT_EQ(modal->routeWarningText->GetText(),
                  Format("STORY_LIST_ROUTE_SELECT_WARNING", Text("ROUTE_B"), Text("ROUTE_A")));
    }
    // A routeType without a decidingRoute is not enough to bring up the warning.
    const auto undecided = Open({.routeType = "a", .verifyResult = CostResult::FreeTicket});
    EXPECT_FALSE(undecided->routeWarningText->Owner()->IsActive());
}

TEST_F(ConfirmContent, HoldingsShowUnlessAllThreeAreUnknown)
{
    EXPECT_FALSE(Open({})->storyUserItems->IsActive());
    // A point of 0 is a known amount, so it alone brings up the panel; the unknown key is then
    // printed as it stands, "-1".
    const auto modal = Open({.ticket = -1, .key = -1, .point = 0});
    EXPECT_TRUE(modal->storyUserItems->IsActive());
    EXPECT_EQ(modal->keyQtText->GetText(), "-1");
}
