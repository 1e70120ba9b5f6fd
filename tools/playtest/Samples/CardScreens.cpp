/*
 * Registers the card list, card award, level-up and deck editing scenes, with their states after
 * certain taps. Tapping builds the pictures that need more than opening a scene: it can first
 * change the player's data on the sandbox server, then opens the scene and taps the controls in
 * order. The small functions that take a Sandbox::Call are those changes.
 */
#include "App/Common/Const/SceneConst.h"
#include "App/Navigation/Card.h"
#include "App/Navigation/DeckEdit.h"
#include "sandbox/Player.h"
#include "tools/playtest/Samples.h"

using namespace App;
using namespace Playtest;
using namespace SceneConst::Name;

namespace
{

/// Opens the scene, then taps each control in turn.
Sample Tapping(std::string name, std::string scene, std::vector<std::string> controls,
               std::function<void(Sandbox::Call&)> prepare = {})
{
    return Shot(std::move(name), [=](Player& player) {
        // An empty function means the player's data stays as it is. The edit comes before Open, so
        // that the scene loads the changed data.
        if (prepare)
            player.server.Edit(prepare);
        player.Open(scene);
        for (const std::string& control : controls)
        {
            player.Tap(control);
            player.Settle();
        }
        // Also runs when there are no taps, which gives the scenes opened only for their first
        // view a second before settling.
        player.Wait(1);
        player.Settle();
    });
}

void FirstVisit(Sandbox::Call& call)
{
    // Forgets all first uses, not just the card list's, so any scene opened afterwards treats the
    // player as new to it.
    call.player.firstUses.clear();
}

void AtTheDeckStep(Sandbox::Call& call)
{
    call.player.tutorialId = Sandbox::Tutorial::GachaEnd;
    // Replaces all decks with a single one that has a card in its first position and three empty
    // ones, which leaves "Position2" free for the card chosen in DeckTutorialEnd.
    call.player.decks = {{.cards = {"card_1_5", "", "", ""}}};
}

void AtTopLevel(Sandbox::Call& call)
{
    // Changes the level alone and keeps the card's other fields; a player without the card would
    // gain an entry for it.
    call.player.cards["card_1_5"].level = 4;
}

// A repeated control is tapped again on purpose: CardListRefused taps Home1 twice, and the second
// tap meets the state left by the first.
const SampleList samples{
    SceneSample(CardListScene, [] { Navigation::Card::ChangeToListScene(); }),
    Tapping("CardListTutorial", CardListScene, {}, FirstVisit),
    Tapping("CardListSelected", CardListScene, {"Home2"}),
    Tapping("CardListRefused", CardListScene, {"Home1", "Home1"}),
    SceneSample(CardAwardScene, [] { Navigation::CardAward::ChangeScene("card_1_5"); }),
    Tapping("CardAwardsReceivable", CardAwardScene, {}, AtTopLevel),
    Tapping("CardAwardReceived", CardAwardScene, {"Award2"}, AtTopLevel),
    Tapping("CardAwardVoice", CardAwardScene, {"Award1"}),
    SceneSample(CardLevelUpScene, [] { Navigation::Card::ChangeToLevelUpScene(); }),
    SceneSample(DeckOrganizeEditScene, [] { Navigation::DeckEdit::ChangeScene(); }),
    Tapping("DeckEmptyPositionSelected", DeckOrganizeEditScene, {"Position2", "Position2", "Position2"}),
    Tapping("DeckLeaderRefused", DeckOrganizeEditScene, {"Position1", "Position1"}),
    Tapping("DeckRecommend", DeckOrganizeEditScene, {"Recommend"}),
    Tapping("DeckRename", DeckOrganizeEditScene, {"Rename"}),
    Tapping("DeckTutorialInfo", DeckOrganizeEditScene, {}, AtTheDeckStep),
    Tapping("DeckTutorialStart", DeckOrganizeEditScene, {"Center/Positive"}, AtTheDeckStep),
    Tapping("DeckTutorialEnd", DeckOrganizeEditScene, {"Center/Positive", "Center/Positive", "card_2_5", "Position2"},
            AtTheDeckStep),
};

}
