/*
 * Captures the collection: its top, a character's menu, the stills, cards, stories and titles, and
 * the dialogs these open. Scene samples enter a scene directly by navigation, while several shots
 * go the player's way, with OpenCharacter building on OpenSelect to pass from the top through the
 * menu. Where a picture needs stories or bonuses of a certain state, the sample edits the server's
 * player before entering the scene that shows them. The card story cell is instead placed on a
 * screen of its own and fed with data made here.
 */
#include "App/Navigation/Collection.h"
#include "App/Collection/CardStoryCellItem.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/SceneConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/TitleSelection/SelectTitleModalController.h"
#include "Engine/UI/Node.h"
#include "sandbox/Economy.h"
#include "tools/playtest/EventBonuses.h"
#include "tools/playtest/Reading.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;

namespace
{

/// The character's menu, from the collection's top.
void OpenSelect(Player& player, const std::string& charaCd)
{
    player.Open(SceneConst::Name::CollectionTopScene);
    // The control's name carries the character's code, so "1001" taps "Chara1001".
    player.Tap("Chara" + charaCd);
    player.Until(SceneConst::Name::CollectionSelectScene);
    player.Settle();
}

/// Through the character's menu, as a player goes.
void OpenCharacter(Player& player, const char* sceneName, const char* charaCd)
{
    // The scene has to be one of the four keys below: entries.at throws std::out_of_range for
    // another name, and by then OpenSelect has already moved the player to the menu.
    OpenSelect(player, charaCd);
    // The keys are string views, so the lookup compares the characters of the name and not the
    // pointer passed in. CollectionCardScene, for example, gives "Card", the control tapped next.
    const std::map<std::string_view, const char*> entries{{SceneConst::Name::CollectionStillScene, "Still"},
                                                          {SceneConst::Name::CollectionCardScene, "Card"},
                                                          {SceneConst::Name::CollectionSavedStoryScene, "SavedStory"},
                                                          {SceneConst::Name::CollectionCommuStoryScene, "CommuStory"}};
    player.Tap(entries.at(sceneName));
    player.Until(sceneName);
    player.Settle();
}

/// No screen lists it: the stories of a card the veteran holds, the first open and the others locked.
void ShowCardStoryCell(Player& player)
{
    OpenCharacter(player, SceneConst::Name::CollectionCardScene, "1");
    auto& api = Service<Common::Api::ApiRequestManager>();
    // A copy, so the story list put in below does not reach the master that the request manager
    // holds. The dereference relies on card_1_5 being in that master.
    Api::CardMst::Card card = *api.Get<Api::CardMst>().GetByCardCd("card_1_5");
    card.card_story_list = {{.unlock_experience_point = 0, .special_story_cd = "1_card"},
                            {.unlock_experience_point = 5000, .special_story_cd = "1_pov"}};
    // The 300 points decide which stories are open: they meet the first threshold of 0 but fall
    // short of the second of 5000, so 1_card is open and 1_pov locked.
    Api::CardList::UserCard held{.card_cd = card.card_cd, .opened_at = 1, .experience_point = 300};
    // Indexes the special stories by code, the same code by which card_story_list names them.
    Collection::CardStoryCellItem::SpecialStoryMasters masters;
    for (const auto& story : api.Get<Api::StorySpecialMst>().story_special_list)
        masters.emplace(story.special_story_cd, story);
    TexturePtr thumbnail;
    const std::string path = Common::ResourceDataRequest::PackageTextureCard::GetThumbnailPath(card.card_cd);
    // LoadTexture fills thumbnail, so the load has to be awaited here, before Setup is given the
    // texture.
    EventBonuses::Await(player,
                        Resolve<PackageDataManager>().FindPackage(Package::TextureCard)->LoadTexture(thumbnail, path));
    // Into hands back the cell that Place puts on the screen; Setup can only be called through it
    // afterwards.
    Ref<Collection::CardStoryCellItem> cell;
    player.Place(
        Theme::Screen(Backdrop::Garden, Collection::CardStoryCellItem::Make().Into(cell).Anchor(Corner::Center)));
    // The player's own entry covers 1_card alone, as opened but not yet read; 1_pov has none,
    // which agrees with its being locked.
    cell->Setup(thumbnail, &held, card, masters, {{.special_story_cd = "1_card", .read_flg = 0, .opened_at = 1}}, {});
    player.Settle();
    // Taps the locked story, so the shot shows the cell's answer to that and not just its resting
    // state.
    player.Tap("CardStoryLocked");
    player.Settle();
}

const SampleList samples{
    SceneSample(SceneConst::Name::CollectionTopScene, [] { Navigation::Collection::ChangeScene(); }),
    SceneSample(SceneConst::Name::CollectionSelectScene, [] { Navigation::CollectionSelect::ChangeScene("1"); }),
    Shot("CollectionSelectCommon", [](Player& player) { OpenSelect(player, "1001"); }),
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
             // Open goes by the scene's own sample, which enters it for 1001 and not for a
             // character, so no walk through the menu is needed to reach this prologue.
             player.Open(SceneConst::Name::CollectionSavedStoryScene);
             player.Tap("Story_prologue_1/Read");
             ReadToEnd(player);
             player.UntilControl("Next");
             player.Settle();
         }),
    Shot("CollectionSavedStoryPremiumComplete",
         [](Player& player) {
             player.LogIn();
             // The story is put in the player's keeping before the list is opened, since its Read
             // button is tapped further down.
             player.server.Edit([](Sandbox::Call& call) { Keep(call, call.player.specialStories, "1_premium"); });
             OpenCharacter(player, SceneConst::Name::CollectionSavedStoryScene, "1");
             player.Tap("Main");
             player.Settle();
             player.Tap("Story_1_premium/Read");
             ReadToEnd(player);
             player.UntilControl("Next");
             player.Settle();
         }),
    Shot("CollectionSubStories",
         [](Player& player) {
             player.server.Edit([](Sandbox::Call& call) {
                 Keep(call, call.player.specialStories, "1_fest_1");
                 Keep(call, call.player.specialStories, "1_fest_2");
                 // Only the first of the two is marked here; the second stays as Keep leaves it.
                 call.player.specialStories["1_fest_1"].read = true;
             });
             OpenCharacter(player, SceneConst::Name::CollectionSavedStoryScene, "1");
             player.Tap("Other");
             player.Settle();
             // The tap goes to 1_fest, the common stem of 1_fest_1 and 1_fest_2, and not to either
             // story's own code.
             player.Tap("Story_1_fest/Detail");
             player.UntilText("前夜");
             player.Settle();
         }),
    Shot("CollectionCardStoryCell", ShowCardStoryCell),
    SceneSample(
        SceneConst::Name::CollectionCommuStoryScene, [] { Navigation::CollectionCommuStory::ChangeScene("3"); },
        [](Player& player) {
            player.LogIn();
            player.server.Edit([](Sandbox::Call& call) {
                Keep(call, call.player.specialStories, "3_commu");
                // The assignment replaces the whole set, so commu_3_4 is the one bonus of
                // character 3 that counts as received.
                call.player.commu["3"].receivedBonuses = {"commu_3_4"};
            });
            // The same entrance as the plain one above, but taken after the edit, so that the
            // scene opens on the changed player.
            Navigation::CollectionCommuStory::ChangeScene("3");
            player.Until(SceneConst::Name::CollectionCommuStoryScene);
            player.Settle();
        }),
    Shot("CollectionCommuStoryNotReceived",
         [](Player& player) {
             // Character 1 is left unedited, unlike character 3 above, so the story is still to be
             // earned and offers HowToGet.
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
             player.Open(SceneConst::Name::MyProfileScene);
             player.Tap("EditTitles");
             player.Settle();
         }),
    Shot("CollectionStillDetail",
         [](Player& player) {
             // The scene's own sample enters for character 1, so a still of character 5 has to be
             // reached through the menu.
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
