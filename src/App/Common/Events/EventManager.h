#pragma once

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/Deck.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Events/EventBonus.h"
#include "Engine/Core/Component.h"

namespace App::Common::Api
{
class AbstractApiRequestBase;
}

namespace App::Common::Events
{

class IItemDetailModal;

/// A record that a manager holds; null when absent. One that lies inside a master keeps that master alive, so a screen
/// may hold on to it across the manager's next request.
template <class T>
using Held = std::shared_ptr<const T>;

using OptionalError = std::optional<Api::WWWRecoverableError>;

/// What the managers of story, collect and party events share. Each lives for the whole run, and shows its messages
/// in the common scene's message box, so no screen needs to set it up.
class EventManager : public Component
{
public:
    /// Whether the current event can be played at the server's time.
    virtual bool IsEventActive() const = 0;
    /// Unless the event is active, says that it is over; closing the message leaves the screen.
    void OnEventEndedError();
    /// Says that the event is over whatever `IsEventActive` answers, for a screen that tested another period (an
    /// ended master while the player's own window is open, or the server's refusal), since it stops either way.
    void ShowEventEndedError() { ShowEndedMessage(); }
    /// Takes finished texts.
    void ShowEventEndedErrorModal(const std::string& title, const std::string& message);
    /// Goes to the screen that the message names.
    virtual void EventEndAction() = 0;

    /// The characters of the deck's cards that have a skill for that event, repeats kept.
    static std::vector<std::string> GetSkillActiveCharaCd(Api::CardMst::SkillEventType skillEventType,
                                                          const std::string& skillEventCd, std::int64_t timestamp,
                                                          const Api::DeckGet::Deck& deck, const Api::CardMst& cardMst);

    /// The file name is read for an item only.
    static Routine LoadItemImage(PictureTarget callback, Api::EventReward item, std::string itemImageFilename);
    Routine OpenItemDetailModal(Ref<IItemDetailModal> itemDetailModalController, Api::EventReward itemInfo,
                                TexturePtr thumbnailTexture, BonusMastersPtr masters,
                                std::optional<Api::CardSkill> cardSkill = {});

    /// Of the last request that succeeded.
    std::string eventCd;
    Held<Api::UserStatus> userStatus;
    /// The last request's outcome. After a failure everything else is as it was before.
    bool isSucceeded = false;
    OptionalError recoverableError;

protected:
    /// String keys.
    struct EndedMessage
    {
        const char* title;
        const char* message;
    };

    struct RankKeys
    {
        const char* numberFormat;
        const char* outsideRange;
        const char* uncounted;
    };

    virtual EndedMessage GetEndedMessage() const = 0;
    void ShowEndedMessage();
    /// Shows the message if the error, or else the stored one, has that status.
    void ShowEndedMessageFor(const OptionalError& error, std::string_view notInPeriodStatus);

    /// Stores the request's outcome, and answers whether it succeeded.
    bool TakeOutcome(const Api::AbstractApiRequestBase& request);
    /// Logs an error when no event has been requested yet.
    bool CheckEventCd() const;
    std::int64_t Now() const { return apiRequestManager->Timestamp(); }
    void PlayBgm(const Api::EventBgm* bgm, const std::string& defaultBgmSoundCd) const;
    std::string RankText(int ranking, bool isRankedIn, bool isTallied, const RankKeys& keys) const;

    template <class T>
    Held<T> ReadMaster() const
    {
        return Hold(apiRequestManager->GetMasterClassData<T>());
    }

    template <class T>
    Held<T> ReadUser() const
    {
        return Hold(apiRequestManager->GetUserClassData<T>());
    }

    /// A record inside `owner`.
    template <class Owner, class T>
    static Held<T> Within(const Held<Owner>& owner, const T* record)
    {
        return record ? Held<T>(owner, record) : nullptr;
    }

    Inject<ApiRequestManager> apiRequestManager;
    Inject<PackageDataManager> packageDataManager;
    Inject<LanguageManager> languageManager;

private:
    template <class T>
    static Held<T> Hold(std::optional<T> record)
    {
        return record ? std::make_shared<const T>(std::move(*record)) : nullptr;
    }

    Routine InitCardDetail(Ref<IItemDetailModal> dialog, Api::CardMst::Card card,
                           std::optional<Api::CardSkill> cardSkill);

    Inject<SystemSoundManager> systemSoundManager;
    Inject<ITextModalController> textModalController;
};

}
