/*
 * Implements what the event managers share: recording a request's outcome, telling the player that
 * an event is over, and filling the item detail dialog. A subclass passes its finished request to
 * `TakeOutcome`, and `ShowEndedMessageFor` can later fall back on the error stored there. The
 * subclass supplies the ended texts and the screen to go to through `GetEndedMessage` and
 * `EventEndAction`, so the message box code here is the same for each kind of event. The dialog is
 * filled by a coroutine, which for a card waits until the pictures are loaded.
 */
#include "App/Common/Events/EventManager.h"

#include "App/Common/Api/AbstractApiRequestBase.h"
#include "App/Common/Events/IItemDetailModal.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/EventTexturePackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "Engine/Core/Log.h"
#include "Vestra/CommonUI/ICommonUIManager.h"
#include "Vestra/CommonUI/ITextModalController.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Common::Events
{

using ItemType = Api::EventReward::ItemType;

// Both fields are overwritten each time, so a success also clears the error of an earlier failure.
// A failure that is not recoverable leaves `recoverableError` empty.
bool EventManager::TakeOutcome(const Api::AbstractApiRequestBase& request)
{
    isSucceeded = request.IsSucceeded();
    // The explicit `OptionalError` gives both branches a common type that `nullopt` converts to.
    recoverableError =
        !isSucceeded && request.IsRecoverable() ? OptionalError(request.RecoverableError()) : std::nullopt;
    return isSucceeded;
}

bool EventManager::CheckEventCd() const
{
    if (eventCd.empty())
        Log::Error("イベントコードが空");
    return !eventCd.empty();
}

void EventManager::OnEventEndedError()
{
    if (!IsEventActive())
        ShowEndedMessage();
}

void EventManager::ShowEndedMessageFor(const OptionalError& error, std::string_view notInPeriodStatus)
{
    // The argument wins over the stored error. If it is set but has another status, the stored one
    // is not consulted and nothing is shown.
    if (const OptionalError& actual = error ? error : recoverableError; actual && actual->status == notInPeriodStatus)
        ShowEndedMessage();
}

void EventManager::ShowEndedMessage()
{
    // The subclass answers with string keys, which are localized here because the modal takes
    // finished texts.
    const auto [title, message] = GetEndedMessage();
    ShowEventEndedErrorModal(languageManager->LocalizeText(title), languageManager->LocalizeText(message));
}

void EventManager::ShowEventEndedErrorModal(const std::string& title, const std::string& message)
{
    // `EventEndAction` is handed to `Close` rather than called here, so leaving the screen is tied
    // to closing the message. It is virtual, so the subclass's version decides where to go.
    const Action close = Guard(this, [this] { textModalController->Close(Bind(this, &EventManager::EventEndAction)); });
    textModalController->SetupBegin(ButtonLayout::None, title, {.showCloseButton = true, .closeAction = close});
    textModalController->SetupViewContent(ModalSize::Small, message);
    textModalController->Show();
}

// A record brings its own restart flag. Without one the default sound is played with the flag
// fixed at true.
void EventManager::PlayBgm(const Api::EventBgm* bgm, const std::string& defaultBgmSoundCd) const
{
    if (bgm)
        systemSoundManager->PlayBgm(bgm->sound_cd, bgm->RestartFlg());
    else
        systemSoundManager->PlayBgm(defaultBgmSoundCd, true);
}

// With ranking 3 and `isRankedIn` set, "3" goes into `numberFormat`, and `isTallied` is not looked
// at. With ranking 0, or without `isRankedIn`, the text is `outsideRange` once tallied and
// `uncounted` before that.
std::string EventManager::RankText(int ranking, bool isRankedIn, bool isTallied, const RankKeys& keys) const
{
    if (ranking >= 1 && isRankedIn)
        return languageManager->Format(keys.numberFormat, std::to_string(ranking));
    return languageManager->LocalizeText(isTallied ? keys.outsideRange : keys.uncounted);
}

std::vector<std::string> EventManager::GetSkillActiveCharaCd(Api::CardMst::SkillEventType skillEventType,
                                                             const std::string& skillEventCd, std::int64_t timestamp,
                                                             const Api::DeckGet::Deck& deck,
                                                             const Api::CardMst& cardMst)
{
    // Follows the order of the deck: matching cards of characters A, B and A give A, B, A.
    std::vector<std::string> charaCds;
    for (const auto& slot : deck.card_list)
    {
        // An empty slot and a card code that the master does not know both end as null and are
        // skipped.
        const auto* card = slot.IsEmpty() ? nullptr : cardMst.GetByCardCd(slot.card_cd);
        if (!card)
            continue;
        const auto skills = card->FindAllAvailableSkills(skillEventType, skillEventCd, timestamp);
        // The emptiness test has to come first, since `front` on an empty vector is undefined.
        if (!skills.empty() && skills.front().event_cd == skillEventCd)
            charaCds.push_back(card->chara_cd);
    }
    return charaCds;
}

Routine EventManager::LoadItemImage(PictureTarget callback, Api::EventReward item, std::string itemImageFilename)
{
    return LoadRewardImage(std::move(callback), std::move(item), std::move(itemImageFilename));
}

// `masters` must not be null. The parameters are taken by value because the coroutine may suspend
// and outlive the caller's own variables. The given thumbnail serves items and avatars, while a
// card gets its own long picture in `InitCardDetail`.
Routine EventManager::OpenItemDetailModal(Ref<IItemDetailModal> itemDetailModalController, Api::EventReward itemInfo,
                                          TexturePtr thumbnailTexture, BonusMastersPtr masters,
                                          std::optional<Api::CardSkill> cardSkill)
{
    // Refers to the parameter kept in the coroutine's frame, so it stays valid across the
    // `co_await` below.
    const auto& dialog = itemDetailModalController;
    // Without its record the dialog would show whatever it showed last. The caller has blocked input for it.
    if (itemInfo.Type() == ItemType::Item)
    {
        const auto* item = masters->itemMst.GetByItemCd(itemInfo.item_cd);
        // Gives input back before leaving, since `Show` is not reached on this path.
        if (!item)
            co_return Resolve<ICommonUIManager>().InputOK();
        dialog->Init(thumbnailTexture, *item, 0);
    }
    else if (itemInfo.Type() == ItemType::Avatar)
    {
        const auto* avatar = masters->avatarMst.GetByAvatarItemCd(itemInfo.avatar_item_cd);
        if (!avatar)
            co_return Resolve<ICommonUIManager>().InputOK();
        dialog->Init(thumbnailTexture, *avatar, 0);
    }
    else if (itemInfo.Type() == ItemType::Card)
    {
        const auto* card = masters->cardMst.GetByCardCd(itemInfo.card_cd);
        if (!card)
            co_return Resolve<ICommonUIManager>().InputOK();
        co_await InitCardDetail(dialog, *card, std::move(cardSkill));
    }
    // The card branch may have suspended while pictures loaded, so the dialog is tested before it
    // is used.
    if (dialog)
        dialog->Show();
}

// Takes the card by value, so that the record stays valid while the pictures load, whatever
// happens to the masters.
Routine EventManager::InitCardDetail(Ref<IItemDetailModal> dialog, Api::CardMst::Card card,
                                     std::optional<Api::CardSkill> cardSkill)
{
    struct Pictures
    {
        TexturePtr card;
        TexturePtr skillIcon;
    };
    // Both callbacks share ownership of the pictures, so each has a valid place to write to even
    // if this coroutine's frame is already gone.
    const auto pictures = std::make_shared<Pictures>();

    // Without the package the picture stays null, and the dialog is still filled.
    if (const auto cards = packageDataManager->FindPackage<ResourceDataRequest::PackageTextureCard>())
        co_await cards->LoadLongThumbnail([pictures](TexturePtr loaded) { pictures->card = loaded; }, card.card_cd);

    // Only some screens load the collect event's pictures; the others show the card without its skill icon.
    const auto icons = packageDataManager->FindPackage<ResourceDataRequest::PackageTextureCollectevent>();
    // The icon is that of the first skill available now. With no such skill, or no package, it
    // stays null.
    if (const auto skills = card.FindAllAvailableSkills(Now()); icons && !skills.empty())
        co_await icons->LoadItemIconImage([pictures](TexturePtr loaded) { pictures->skillIcon = loaded; },
                                          skills.front().event_cd);

    // The skill pointer leads into this coroutine's frame and is valid only until the coroutine
    // ends.
    if (dialog)
        dialog->Init(pictures->card, card, pictures->skillIcon, cardSkill ? &*cardSkill : nullptr, 0);
}

}
