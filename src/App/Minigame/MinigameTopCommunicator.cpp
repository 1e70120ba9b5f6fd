/*
 * Gathers the data of the mini-game top into one object and passes deck editing and start
 * animations on to others. Initialize has to finish before the data is read, which IsReady
 * signals. The animation methods forward to an AnimatorRunner on the same owner.
 */
#include "App/Minigame/MinigameTopCommunicator.h"

#include "App/Common/Animation/AnimatorRunner.h"
#include "App/Common/Api/ApiRequestManager.h"

namespace App::Minigame
{

Api::UserApi TopActionOf(Api::MinigameType type)
{
    switch (type)
    {
    case Api::MinigameType::ScenarioEvent: return Api::UserApi::EventMinigameTop;
    case Api::MinigameType::RookieEvent: return Api::UserApi::RookieMinigameTop;
    case Api::MinigameType::PartyEvent: return Api::UserApi::PartyMinigameTop;
    case Api::MinigameType::ArchiveEvent: return Api::UserApi::ArchiveMinigameTop;
    default: return Api::UserApi::MinigameTop;
    }
}

Routine MinigameTopCommunicator::Initialize(Api::MinigameType type, DeckAction deckEditorAction)
{
    IsReady = false;
    // Waits until api reports completion, so the responses below are read after it.
    co_await Until([this] { return api->IsCompleted(); });
    Cards = api->Get<Api::CardMst>();
    CardSkills = api->Get<Api::CardSkill>();
    CharaMst = api->Get<Api::CharaMst>();
    UserStatus = api->Get<Api::UserStatus>();
    UserCards = api->Get<Api::CardList>();
    // The top response is read under the action that TopActionOf gives for this type.
    MinigameTop = api->Get<Api::MinigameTop>(TopActionOf(type));
    SelectedDeckNo = 1;
    MinigameType = type;
    TimeStamp = api->Timestamp();
    deckEditor = std::move(deckEditorAction);
    // Set last, so whoever waits for it finds every field above filled.
    IsReady = true;
}

const Api::MinigameTop::Deck* MinigameTopCommunicator::FindUserDeck(int deckNo) const
{
    const auto& decks = MinigameTop.deck_list;
    const auto found = std::ranges::find(decks, deckNo, &Api::MinigameTop::Deck::deck_no);
    // Points into MinigameTop's own list, so the pointer must not be kept across another
    // Initialize. Null means no deck has that number.
    return found == decks.end() ? nullptr : &*found;
}

void MinigameTopCommunicator::InvokeTeamFormation(int deckNo) const
{
    // An empty action makes the call do nothing.
    if (deckEditor)
        deckEditor(deckNo);
}

void MinigameTopCommunicator::ScheduleStartAnimation(Ref<SceneObject> object, bool withChildren)
{
    Runner().Add(std::move(object), withChildren);
}

void MinigameTopCommunicator::RunAnimator(bool withChildren)
{
    Runner().Run(withChildren);
}

Common::Animation::AnimatorRunner& MinigameTopCommunicator::Runner() const
{
    // The owner must carry an AnimatorRunner, because the lookup's result is dereferenced
    // directly.
    return *Owner()->GetComponent<Common::Animation::AnimatorRunner>();
}

}
