#include "App/Common/UI/UI.h"
#include "App/ScenarioEventStory/ScenarioEventChapterCells.h"
#include "Engine/UI/Node.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace App::ScenarioEventStory;
using namespace Playtest;
using EventType = Api::EventMst::ScenarioEvent::EventType;

namespace
{

/// The records that the rows are drawn from, kept while the picture is taken.
struct Story
{
    Api::EventMst::ScenarioEvent master;
    std::vector<ScenarioEventUserChapterStatus::Chapter> chapters;
    Api::EventUserStatus status;
    Api::EventStoryList list;
    std::vector<ScenarioEventUserChapterStatus> states;
};

/// Keeps the records for as long as the rows that point into them.
class StoryHolder : public Component
{
public:
    std::shared_ptr<Story> story;
};

std::shared_ptr<Story> MakeStory(const char* type)
{
    auto story = std::make_shared<Story>();
    story->master.event_type = type;
    story->status.story_status = "2";
    story->status.route_type = "0";
    story->status.partner_event_p = 120;
    story->list.ticket_no = 3;
    story->list.mission_cd = "event_mission_2";
    for (int number = 1; number <= 4; ++number)
    {
        ScenarioEventUserChapterStatus::Chapter chapter;
        chapter.story_num = number;
        chapter.title = "燈籠祭的前夜 " + std::to_string(number);
        chapter.get_situation = "和他一起準備燈籠。";
        chapter.require_point = number * 100;
        if (number == 2)
            chapter.mission = {{"119", "event_mission_2", 3}};
        story->chapters.push_back(chapter);
    }
    for (const auto& chapter : story->chapters)
        story->states.emplace_back(story->master, chapter, story->status, story->list, false);
    return story;
}

const SampleList samples{
    Shot(
        "EventChapterCells",
        [](Player& player) {
            player.LogIn();
            const auto story = MakeStory("normal");
            const Node column =
                Column({.spacing = Theme::Space::S, .padding = Theme::Space::M, .align = Align::Stretch});
            player.Place(Theme::Screen(Backdrop::Festival, column));
            const Ref<SceneObject> parent = column.Get<SceneObject>();
            for (const auto& state : story->states)
            {
                const auto cell = parent->AddChild(Build(ScenarioEventChapterCellLayout))
                                      ->GetComponent<ScenarioEventChapterViewCell>();
                ScenarioEventChapterCellItem item(state, false);
                item.IsPromptVisible = state.IsCurrent();
                cell->UpdateContent(item, true);
            }
            const auto epilogue =
                parent->AddChild(Build(ScenarioEventEpilogueCellLayout))->GetComponent<ScenarioEventEpilogueViewCell>();
            epilogue->SetUp("港邊的約定", false, {});
            parent->AddComponent<StoryHolder>()->story = story;
            player.Settle();
        }),
    Shot("EventPartnerChapterCells",
         [](Player& player) {
             player.LogIn();
             const auto story = MakeStory("partner");
             const Node column =
                 Column({.spacing = Theme::Space::S, .padding = Theme::Space::M, .align = Align::Stretch});
             player.Place(Theme::Screen(Backdrop::Festival, column));
             const Ref<SceneObject> parent = column.Get<SceneObject>();
             for (const auto& state : story->states)
             {
                 const auto cell = parent->AddChild(Build(ScenarioEventPartnerChapterCellLayout))
                                       ->GetComponent<ScenarioEventPartnerChapterViewCell>();
                 cell->UpdateContent(ScenarioEventChapterCellItem(state, false));
             }
             parent->AddComponent<StoryHolder>()->story = story;
             player.Settle();
         }),
};

}
