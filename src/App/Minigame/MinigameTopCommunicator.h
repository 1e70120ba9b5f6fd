#pragma once

#include "App/Common/Api/ApiCatalogue.h"
#include "App/Common/Api/Response/Card.h"
#include "App/Common/Api/Response/Chara.h"
#include "App/Common/Api/Response/Minigame.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::Common::Animation
{
class AnimatorRunner;
}

namespace App::Minigame
{

/// What one visit of the mini-game's top knows: the kind, the player, the decks and the master tables.
class MinigameTopCommunicator : public Component
{
public:
    using DeckAction = std::function<void(int deckNo)>;

    static constexpr float UserAvatarPointBonusRate = 1.0f;

    Routine Initialize(Api::MinigameType type, DeckAction deckEditor);
    const Api::MinigameTop::Deck* FindUserDeck(int deckNo) const [[clang::lifetimebound]];
    void SetDeckNo(int deckNo) { SelectedDeckNo = deckNo; }
    void UpdateUserStatus(Api::UserStatus status) { UserStatus = std::move(status); }
    void InvokeTeamFormation(int deckNo) const;
    /// The object's animators (and with `withChildren` those below it) stand still until `RunAnimator`.
    void ScheduleStartAnimation(Ref<SceneObject> object, bool withChildren);
    /// Starts every scheduled animation together.
    void RunAnimator(bool withChildren);
    int UserAvatarPoint() const
    {
        return static_cast<int>(static_cast<float>(MinigameTop.avatar_p) * UserAvatarPointBonusRate);
    }

    Api::MinigameType MinigameType = Api::MinigameType::Normal;
    Api::UserStatus UserStatus;
    Api::CardList UserCards;
    Api::MinigameTop MinigameTop;
    Api::CardMst Cards;
    Api::CardSkill CardSkills;
    Api::CharaMst CharaMst;
    bool IsReady = false;
    int SelectedDeckNo = 1;
    std::int64_t TimeStamp = 0;

private:
    /// The runner beside the communicator on its object.
    Common::Animation::AnimatorRunner& Runner() const;

    Inject<ApiRequestManager> api;
    DeckAction deckEditor;
};

/// The top action of a kind.
Api::UserApi TopActionOf(Api::MinigameType type);

}
