#include "App/ArchiveEvent/ArchiveEventEntrySelectModalController.h"
#include "App/Collection/SubStoryModalController.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Minigame/MinigameResultViews.h"
#include "App/ScenarioEvent/ScenarioEventItemUseController.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/RawImage.h"
#include "Journeys/Dialogs.h"
#include "Journeys/Journey.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/Story/Driver/Texts/NovelTextArea.h"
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

const DialogPicture* FindDialog(std::string_view kind)
{
    const auto found = std::ranges::find(Dialogs, kind, &DialogPicture::kind);
    return found == std::end(Dialogs) ? nullptr : &*found;
}

/// Every dialog that a picture shows is in the table, and each picture that the table names shows its dialog. Its
/// texts read on their panels and on whatever else is drawn under them, wrap between words, keep to their places,
/// and none shows a format unfilled.
TEST_P(Gallery, ShowsWithoutErrors)
{
    AllSamples().at(GetParam()).Show(player);
    player.Screenshot();
    EXPECT_THAT(View::FaintTexts(), testing::IsEmpty()) << "too near the colour of their panels";
    EXPECT_THAT(View::DimTexts(), testing::IsEmpty()) << "too little contrast to what lies under them";
    EXPECT_THAT(View::CoveredContent(), testing::IsEmpty()) << "hidden by a panel of their own control";
    EXPECT_THAT(View::UnfilledFormats(), testing::IsEmpty()) << "formats shown as they are";
    EXPECT_THAT(View::UnseparatedNumbers(), testing::IsEmpty()) << "figures without their thousands' separator";
    EXPECT_THAT(View::OverflowingTexts(), testing::IsEmpty()) << "running past their places";
    EXPECT_THAT(View::WordsBrokenAcrossLines(), testing::IsEmpty()) << "wrapped inside a word";
    const std::vector<std::string> shown = View::DialogKinds();
    for (const std::string& kind : shown)
        EXPECT_TRUE(FindDialog(kind)) << kind << " is missing from the table of dialogs";
    for (const DialogPicture& dialog : Dialogs)
    {
        if (dialog.sample == GetParam())
            EXPECT_THAT(shown, testing::Contains(dialog.kind));
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, Gallery, testing::ValuesIn(SampleNames()));

/// The monkey enters these scenes after a relaunch, when a fault may refuse the event that their entry makes current
/// first: the event's notice must stay, and the scene, which would ask for no event at all, must not open.
struct EventSceneEntry : Journey, testing::WithParamInterface<std::string>
{
};

TEST_P(EventSceneEntry, RefusedLeavesTheNotice)
{
    for (const char* line : {"API Call Error", "not error recovery", "想定外のエラー"})
        player.AllowError(line);
    player.LogIn();
    server.World().Fail("user/status", "9999");
    EntryOf(GetParam())();
    player.UntilText("9999");
    player.Wait(2);
    EXPECT_NE(View::Scene(), GetParam());
    EXPECT_THAT(player.LogLines(), testing::Not(testing::Contains(testing::HasSubstr("3101"))));
}

namespace Name = App::SceneConst::Name;
INSTANTIATE_TEST_SUITE_P(Samples, EventSceneEntry,
                         testing::Values(Name::CollectEventCollectItemHistoryScene, Name::CollectEventRankingScene,
                                         Name::CollectEventVoteRankingScene, Name::ScenarioEventRankingScene));

/// A dialog that lists a few rows starts them at its top, rather than floating them in its middle.
struct ListDialog
{
    std::string sample;
    std::function<std::pair<Rect, Rect>(Player&)> columnAndList;
};

template <class Content, class Slot>
std::function<std::pair<Rect, Rect>(Player&)> ColumnAndList(Ref<Slot> Content::* list)
{
    return [list](Player& player) {
        const auto shown = player.FindShown<Content>();
        if (shown.size() != 1)
            throw std::runtime_error("the list dialog does not show once");
        const Ref<Slot>& first = *shown.front().*list;
        if constexpr (std::is_same_v<Slot, SceneObject>)
            return std::pair{shown.front()->Owner()->WorldBounds(), first->WorldBounds()};
        else
            return std::pair{shown.front()->Owner()->WorldBounds(), first->Owner()->WorldBounds()};
    };
}

void PrintTo(const ListDialog& dialog, std::ostream* out)
{
    *out << dialog.sample;
}

struct ListDialogs : Journey, testing::WithParamInterface<ListDialog>
{
};

TEST_P(ListDialogs, StartTheirRowsAtTheTop)
{
    AllSamples().at(GetParam().sample).Show(player);
    player.Settle();
    const auto [column, list] = GetParam().columnAndList(player);
    EXPECT_LT(column.Max().y - list.Max().y, column.height / 8);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, ListDialogs,
    testing::Values(
        // Its ways to pay follow the line that names what they enter.
        ListDialog{"ArchiveEventPayChoice",
                   ColumnAndList(&App::ArchiveEvent::ArchiveEventSelectModalContent::LeadText)},
        ListDialog{"EventItemUse",
                   ColumnAndList(&App::ScenarioEvent::ConfirmScenarioEventUseSelectModalContent::_infoContainer)},
        ListDialog{"CollectionSubStories", ColumnAndList(&App::Collection::SubStoryModalContentItem::cellItemParent)}),
    [](const testing::TestParamInfo<ListDialog>& info) { return info.param.sample; });

TEST_F(Journey, TheEventItemBreakdownReadsFromTheTopOfItsDialogUnderTheItemThatItCounts)
{
    // One play's breakdown has two lines, far fewer than the dialog has room for.
    AllSamples().at("MinigameCollectItemDetail").Show(player);
    player.Settle();
    const auto shown = player.FindShown<App::Minigame::EventBonusDetailModal>();
    ASSERT_EQ(shown.size(), 1U);
    const Rect column = shown.front()->Owner()->WorldBounds();
    const Rect item = shown.front()->itemIcon->Owner()->WorldBounds();
    EXPECT_LT(column.Max().y - item.Max().y, column.height / 8);
    EXPECT_EQ(shown.front()->itemNameText->PlainText(), "星紋貝殼");
    EXPECT_EQ(shown.front()->eventTitleText->PlainText(), "退潮拾貝");
    EXPECT_TRUE(shown.front()->itemIcon->GetTexture());
}

TEST_F(Journey, TheResultsRowOfTheEventItemIsLabelled)
{
    AllSamples().at("MinigameCollectItemDetail").Show(player);
    const auto shown = player.FindShown<App::Minigame::UserStatusView>();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.front()->eventItemView->labelText->PlainText(), "活動道具");
}

/// A story line may let the one letter at its end that may not begin a line hang past its area, and nothing else.
TEST_F(Journey, AStoryLineRunsPastItsPlaceOnlyByAStopThatHangs)
{
    AllSamples().at("ReaderHangingStop").Show(player);
    const auto shown = player.FindShown<Vestra::Story::Driver::NovelTextArea>();
    ASSERT_EQ(shown.size(), 1U);
    const Ref<Text> message = shown.front()->text;
    const std::string line = message->GetText();
    ASSERT_THAT(line, testing::EndsWith("了。"));
    EXPECT_THAT(View::OverflowingTexts(), testing::IsEmpty());

    const std::string unhung = line.substr(0, line.size() - std::string("。").size());
    for (const std::string& over : {unhung + "塔", line + line})
    {
        message->SetText(over);
        EXPECT_THAT(View::OverflowingTexts(), testing::ElementsAre(testing::EndsWith(over))) << over;
    }
}

TEST_F(Journey, EveryRegisteredSceneIsInTheGallery)
{
    EXPECT_THAT(SampleNames(), testing::IsSupersetOf(Service<Scenes>().RegisteredNames()));
}

TEST(Dialogs, EachListedDialogIsInTheGalleryOrSaysWhyNot)
{
    std::set<std::string_view> kinds;
    for (const DialogPicture& dialog : Dialogs)
    {
        EXPECT_TRUE(kinds.insert(dialog.kind).second) << dialog.kind << " is listed twice";
        if (dialog.whyNone.empty())
            EXPECT_TRUE(AllSamples().contains(std::string(dialog.sample))) << dialog.kind << ": " << dialog.sample;
        else
            EXPECT_TRUE(dialog.sample.empty()) << dialog.kind;
    }
}

}
