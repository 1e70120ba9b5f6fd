/*
 * Opens the story scene on a completion screen built from given data, with no story played, and
 * pages through it. The kind of story picks the scene's mode, and the scene is opened before its
 * controller is looked up and switched.
 */
#include "tools/playtest/Completions.h"

#include "App/Common/Const/SceneConst.h"
#include "App/Common/Tutorial/TutorialFirstInfoManager.h"
#include "App/StoryScene/StorySceneController.h"
#include "tools/playtest/StoryStates.h"

namespace Playtest
{

using namespace App;
using namespace App::StoryScene;

namespace
{

StorySceneId ModeOf(StoryKind kind)
{
    switch (kind)
    {
    case StoryKind::Pov: return StorySceneId::PovCompleteTicket;
    case StoryKind::Premium: return StorySceneId::PremiumStoryComplete;
    case StoryKind::CompEpilogue: return StorySceneId::CompEpilogueStoryComplete;
    // Any kind not listed above gets the common screen.
    default: return StorySceneId::CompleteTicket;
    }
}

}

TicketCompleteSceneParam PlainCompletion()
{
    return {.charaCode = "1",
            .ticketCode = "1_common_3",
            .result = Api::StoryCompleteTicket{.chapter_order_no = 1,
                                               .ticket_order_no = 3,
                                               .last_ticket_order_no = 5,
                                               .use_ticket_item_count = -1,
                                               .use_gem_count = -1}};
}

void ShowCompletion(Player& player, const TicketCompleteSceneParam& completion)
{
    player.Open(SceneConst::Name::StoryScene);
    player.Find<StorySceneController>()->ChangeMode(ModeOf(completion.kind), completion);
    player.Settle();
}

void PageTo(Player& player, std::string_view text)
{
    constexpr int MostPages = 20;
    player.UntilControl("Next");
    // Nothing is pressed when the text shows already. After 20 presses the loop ends, and the wait
    // below has to deal with a text that has not come.
    for (int page = 0; page < MostPages && !player.Sees(text); ++page)
    {
        player.Tap("Next");
        player.Settle();
    }
    player.UntilText(text);
}

void ForgetCompletionTutorials(Player& player)
{
    using enum FirstTutorialType;
    // An explanation is remembered under a key made from its type, so the keys are forgotten one
    // by one.
    for (const FirstTutorialType type : {CompleteTicketParameter, CompleteTicketChapter, Review})
        ForgetFirstUse(player, TutorialFirstInfoManager::KeyName(type));
}

}
