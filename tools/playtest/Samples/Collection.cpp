#include "App/Navigation/Collection.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/SceneConst.h"
#include "App/CommonUI/TitleSelection/SelectTitleModalController.h"
#include "Engine/UI/Node.h"
#include "sandbox/Economy.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

/// Through the character's menu, as a player goes.
void OpenCharacter(Player& player, const char* sceneName, const char* charaCd)
{
    player.LogIn();
    Navigation::CollectionSelect::ChangeScene(charaCd);
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
    const std::map<std::string_view, const char*> entries{{SceneConst::Name::CollectionStillScene, "Still"},
                                                          {SceneConst::Name::CollectionCardScene, "Card"},
                                                          {SceneConst::Name::CollectionSavedStoryScene, "SavedStory"},
                                                          {SceneConst::Name::CollectionCommuStoryScene, "CommuStory"}};
    player.Tap(entries.at(sceneName));
    player.Until(sceneName);
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::CollectionTopScene, [] { Navigation::Collection::ChangeScene(); }),
    SceneSample(SceneConst::Name::CollectionSelectScene, [] { Navigation::CollectionSelect::ChangeScene("1"); }),
    Shot("CollectionSelectCommon",
         [](Player& player) {
             player.LogIn();
             Navigation::CollectionSelect::ChangeScene("1001");
             player.Until(SceneConst::Name::CollectionSelectScene);
             player.Settle();
         }),
    SceneSample(SceneConst::Name::CollectionStillScene, [] { Navigation::CollectionStill::ChangeScene("1"); }),
    SceneSample(SceneConst::Name::CollectionCardScene, [] { Navigation::CollectionCard::ChangeScene("1"); }),
    SceneSample(SceneConst::Name::CollectionSavedStoryScene,
                [] { Navigation::CollectionSavedStory::ChangeScene("1001"); }),
    Shot("CollectionSavedStoryCharacter",
         [](Player& player) {
             player.LogIn();
             player.server.Edit([](Sandbox::Call& call) {
                 Keep(call, call.player.specialStories, "1_pov");
                 Keep(call, call.player.specialStories, "1_card");
             });
             OpenCharacter(player, SceneConst::Name::CollectionSavedStoryScene, "1");
             player.Tap("Main");
             player.Settle();
         }),
    Shot("CollectionSavedStoryComplete",
         [](Player& player) {
             player.Open(SceneConst::Name::CollectionSavedStoryScene);
             player.Tap("Story_prologue_1/Read");
             ReadToEnd(player);
             player.UntilControl("Next");
             player.Settle();
         }),
    SceneSample(
        SceneConst::Name::CollectionCommuStoryScene, [] { Navigation::CollectionCommuStory::ChangeScene("3"); },
        [](Player& player) {
            player.LogIn();
            player.server.Edit([](Sandbox::Call& call) {
                Keep(call, call.player.specialStories, "3_commu");
                call.player.commu["3"].receivedBonuses = {"commu_3_4"};
            });
            Navigation::CollectionCommuStory::ChangeScene("3");
            player.Until(SceneConst::Name::CollectionCommuStoryScene);
            player.Settle();
        }),
    Shot("CollectionCommuStoryNotReceived",
         [](Player& player) {
             OpenCharacter(player, SceneConst::Name::CollectionCommuStoryScene, "1");
             player.Tap("Story_1_commu/HowToGet");
             player.Settle();
         }),
    SceneSample(SceneConst::Name::CollectionSpecialTalkScene,
                [] { Navigation::CollectionSpecialTalk::ChangeScene("1"); }),
    SceneSample(SceneConst::Name::CollectionTitleScene, [] { Navigation::CollectionTitle::ChangeScene(); }),
    Shot("CollectionTitleFilter",
         [](Player& player) {
             player.Open(SceneConst::Name::CollectionTitleScene);
             player.Tap("FilterAndSort");
             player.Settle();
         }),
    Shot("CollectionTitleConfirm",
         [](Player& player) {
             player.Open(SceneConst::Name::CollectionTitleScene);
             player.Tap("Title_title_1");
             player.Settle();
         }),
    Shot("SelectTitle",
         [](Player& player) {
             // The titles list has the masters and the holder in the cache.
             player.Open(SceneConst::Name::CollectionTitleScene);
             const auto dialog = player.Place<SelectTitleModalController>(SelectTitleModalController::Make());
             player.Settle();
             const auto& api = Resolve<ApiRequestManager>();
             dialog->OpenSelectTitle(api.Get<Api::CharaMst>(), api.Get<Api::TitleMst>(), api.Get<Api::TitleHolder>(),
                                     {{.position = 1, .title_cd = "title_3"}, {.position = 2, .title_cd = ""}},
                                     api.Timestamp(), {});
             player.Settle();
         }),
    Shot("CollectionStillDetail",
         [](Player& player) {
             OpenCharacter(player, SceneConst::Name::CollectionStillScene, "5");
             player.Tap("Still_still_5_1");
             player.Settle();
         }),
    Shot("CollectionStillUnacquired",
         [](Player& player) {
             player.Open(SceneConst::Name::CollectionStillScene);
             player.Tap("Still_still_1_a");
             player.Settle();
         }),
};

}
