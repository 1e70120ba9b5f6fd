/*
 * Shows what a card's synthesis levels give and lets the player collect it. Initialize loads
 * packages and data, sets the background and makes the cells. A request from a cell passes through
 * ReceiveAwardRequest to Receive, and after a successful one Reload fetches the data again and
 * rebuilds the cells. Letters and voices open in popups over the screen; a story fades out to a
 * player and comes back through FinishReading and ShowComplete. currentStatus gates the receiving:
 * requests pass only in Select, and End marks a failed load or a failed report of a reading.
 */
#include "App/Card/CardAwardSceneController.h"

#include "App/Common/Api/Request/CardRequests.h"
#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/Modal/TutorialInfoModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/EventBonus/EventBonusPopupController.h"
#include "App/CommonUI/Letter/LetterDetailPopupController.h"
#include "Vestra/SceneManager/AppSceneManager.h"
#include "Vestra/User/UserConfig.h"

namespace App::Card
{

namespace
{

using namespace Common::ResourceDataRequest;
using BonusType = Api::CardMst::CardSynthesisBonus::BonusTypeEnum;
using Data = CardAwardSelectItem::CardAwardData;
using AwardType = Data::CardAwardTypeEnum;
using ReceiveStatus = Api::CardSynthesisbonusReceive::ReceiveStatus;
using PresentType = Api::PresentMst::Present::TypeCode;

// Loading, the queued unload and its cancellation all use this list, so a package added here is
// covered by all three.
const std::vector<Package> UsePackageList{Package::TextureAvatar, Package::TextureCard, Package::TextureItem,
                                          Package::TextureChara};

// Picks the text of the popup shown after receiving. Avatars, cards and items share the default.
const char* ReceiveDescriptionKey(AwardType type)
{
    switch (type)
    {
    case AwardType::SpecialStoryType: return "SPECIAL_STORY_RECEIVE_DESCRIPTION";
    case AwardType::LetterType: return "LETTER_RECEIVE_DESCRIPTION";
    case AwardType::VoiceType: return "CHARACTER_VOICE_RECEIVE_DESCRIPTION";
    default: return "MINIGAME_RESULT_BONUS_POPUP_DESCRIPTION";
    }
}

}

// Entering

Routine CardAwardSceneController::Initialize()
{
    currentStatus = Status::Initalize;
    commonUIManager->InputNG();
    headerController->SetUpHeaderUI(languageManager->LocalizeText("CARD_DETAIL_POPUP_AWARD_BUTTON_ENABLE"));
    co_await appSceneManager->UnloadScenes();
    co_await packageDataManager->LoadPackageCoroutine(UsePackageList, {.isAutoUnload = true});

    // Without an argument sceneParam keeps what it held.
    if (const auto param = appSceneManager->GetArgument<SceneParam>())
        sceneParam = *param;
    // The routine hands back no value, so LoadApiData reports through this flag; sharing it keeps
    // it alive for as long as either routine holds it.
    auto succeeded = std::make_shared<bool>(false);
    co_await LoadApiData(succeeded);
    if (!*succeeded)
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    // Needs the load above, which fills mstCard and with it the character's code.
    co_await SetBg(sceneParam.cardCd, mstCard.chara_cd);
    AddAwardCells();

    commonUIManager->ShowHeaderFooter();
    footerController->SetUp(FooterTab::None);
    // Select is set only when the fade is over, so requests made before that are ignored.
    commonUIManager->FadeIn(Guard(this, [this] {
        commonUIManager->InputOK();
        currentStatus = Status::Select;
    }));
}

// Serves both Initialize and Reload. A failed request leaves at once, with the flag still false
// and the members as they were.
Routine CardAwardSceneController::LoadApiData(std::shared_ptr<bool> succeeded)
{
    commonUIManager->InputNG();
    Api::CardAwardPageRequest request;
    co_await request.Request(sceneParam.cardCd);
    if (!request.IsSucceeded())
        co_return;

    cardMst = apiRequestManager->Get<Api::CardMst>();
    letterMst = apiRequestManager->Get<Api::LetterMst>();
    voiceMst = apiRequestManager->Get<Api::VoiceMst>();
    presentMst = apiRequestManager->Get<Api::PresentMst>();
    avatarMst = apiRequestManager->Get<Api::AvatarMst>();
    itemMst = apiRequestManager->Get<Api::ItemMst>();
    storySpecialMst = apiRequestManager->Get<Api::StorySpecialMst>();
    letterList = apiRequestManager->Get<Api::LetterList>();
    userStatus = apiRequestManager->Get<Api::UserStatus>();
    cardStatus = apiRequestManager->Get<Api::CardStatus>();
    const auto cards = apiRequestManager->Get<Api::CardList>();
    // If the player's list lacks the card, userCard stays as it was.
    if (const auto* owned = cards.GetByCardCd(sceneParam.cardCd))
        userCard = *owned;
    // A card missing from the master is only logged: the load still counts as a success, and
    // mstCard is left unchanged.
    if (const auto* master = cardMst.GetByCardCd(sceneParam.cardCd))
        mstCard = *master;
    else
        Log::Warning("The card master lacks {}", sceneParam.cardCd);
    *succeeded = true;
    commonUIManager->InputOK();
}

// Takes the codes by value, because a coroutine's reference parameters could dangle or change
// across its co_awaits.
Routine CardAwardSceneController::SetBg(std::string cardCd, std::string charaCd)
{
    cardNameText->SetText(mstCard.name);
    levelText->SetText(std::to_string(userCard.synthesis_count));
    // Initialize has already asked for both packages, so this load is for the case that one of
    // them is not there.
    if (!packageDataManager->IsLoadPackage(Package::TextureCard) ||
        !packageDataManager->IsLoadPackage(Package::TextureChara))
        co_await packageDataManager->LoadPackageCoroutine({Package::TextureCard, Package::TextureChara});
    // Each picture is left out when its package is not found or its code is empty; the texts above
    // are set regardless.
    if (const auto cards = packageDataManager->FindPackage<PackageTextureCard>(); cards && !cardCd.empty())
        co_await cards->LoadDetail(bgImage, cardCd);
    if (const auto charas = packageDataManager->FindPackage<PackageTextureChara>(); charas && !charaCd.empty())
        co_await charas->LoadCardAwardLevelTitle(levelTitleImage, charaCd);
}

void CardAwardSceneController::OnDestroyed()
{
    // Queued and not carried out at once, which is why OnSpecialStoryClick can still take the
    // packages out of the queue.
    if (packageDataManager)
        packageDataManager->UnloadPackage(UsePackageList, /*isQueue=*/true);
}

// The rows

std::optional<CardAwardSceneController::Row> CardAwardSceneController::MakePresentRow(
    const Api::CardMst::CardSynthesisBonus& bonus) const
{
    // The look-up has two stages: the bonus names a present, and the present names its content and
    // count. An empty result makes AddAwardCells leave the row out.
    const bool isReceived = cardStatus.IsReceived(bonus.level);
    const auto* present = presentMst.GetByPresentItemCd(bonus.present_item_cd);
    if (!present)
        return std::nullopt; // The look-up logs it.
    const auto count = present->item_count;
    if (present->type == PresentType::Avatar)
    {
        const auto* avatar = avatarMst.GetByAvatarItemCd(present->avatar_item_cd);
        // The comma operator logs first and then yields nullopt as the result; the look-ups below
        // use the same form.
        if (!avatar)
            return Log::Warning("The avatar master lacks {}", present->avatar_item_cd), std::nullopt;
        auto row = std::make_shared<Data>(AwardType::AvatarType, bonus.level, isReceived);
        row->SetAvatarValue(languageManager->LocalizeText("COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_AVATAR"),
                            languageManager->Format("NUM_VALUE_WITH_ITEM_NAME", avatar->item_name, count),
                            present->avatar_item_cd, present->avatar_item_cd);
        return row;
    }
    if (present->type == PresentType::Card)
    {
        // Name and code come from mstCard, the card of this screen; the present supplies only the
        // count.
        auto row = std::make_shared<Data>(AwardType::CardType, bonus.level, isReceived);
        row->SetCardValue(languageManager->LocalizeText("OMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_CARD"),
                          languageManager->Format("NUM_VALUE_WITH_ITEM_NAME", mstCard.name, count), mstCard.card_cd,
                          mstCard.card_cd);
        return row;
    }
    if (present->type == PresentType::Item)
    {
        const auto* item = itemMst.GetByItemCd(present->item_cd);
        if (!item)
            return Log::Warning("The item master lacks {}", present->item_cd), std::nullopt;
        auto row = std::make_shared<Data>(AwardType::ItemType, bonus.level, isReceived);
        row->SetItemValue(languageManager->LocalizeText("COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_ITEM"),
                          languageManager->Format("NUM_VALUE_WITH_ITEM_NAME", item->item_name, count), present->item_cd,
                          present->item_cd);
        return row;
    }
    // Other present types get no row and, unlike a failed look-up, no warning.
    return std::nullopt;
}

std::optional<CardAwardSceneController::Row> CardAwardSceneController::MakeRow(
    const Api::CardMst::CardSynthesisBonus& bonus) const
{
    // Turns a bonus into the data of one cell. Each type has its own master to look in, and a
    // missing entry is logged and gives nullopt.
    const bool isReceived = cardStatus.IsReceived(bonus.level);
    switch (bonus.BonusType())
    {
    case BonusType::PresentType: return MakePresentRow(bonus);
    case BonusType::SpecialStoryType:
    {
        const auto* story = storySpecialMst.GetBySpecialStoryCd(bonus.special_story_cd);
        if (!story)
            return Log::Warning("The special story master lacks {}", bonus.special_story_cd), std::nullopt;
        // The row carries the ticket's code and not the story's, since OnSpecialStoryClick finds
        // and plays the story by its ticket.
        auto row = std::make_shared<Data>(AwardType::SpecialStoryType, bonus.level, isReceived);
        row->SetSpecialStoryValue(languageManager->LocalizeText("COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_STORY"),
                                  story->title, story->ticket_cd);
        return row;
    }
    case BonusType::LetterType:
    {
        const auto* letter = letterMst.GetByLetterCd(bonus.letter_cd);
        if (!letter)
            return Log::Warning("The letter master lacks {}", bonus.letter_cd), std::nullopt;
        auto row = std::make_shared<Data>(AwardType::LetterType, bonus.level, isReceived);
        row->SetLetterValue(languageManager->LocalizeText("LETTER"), letter->title, letter->cd);
        return row;
    }
    case BonusType::VoiceType:
    {
        const auto* voice = voiceMst.GetByVoiceCd(bonus.voice_cd);
        if (!voice)
            return Log::Warning("The voice master lacks {}", bonus.voice_cd), std::nullopt;
        // A voice counts as received by the card's unlock flag, where the other rewards go by the
        // bonus level.
        auto row = std::make_shared<Data>(AwardType::VoiceType, bonus.level, cardStatus.UnlockVoiceFlg());
        row->SetVoiceValue(languageManager->LocalizeText("CHARACTER_VOICE"),
                           languageManager->LocalizeText("CARD_AWARD_DATA_VOICE_DESCRIPTION"), voice->voice_cd,
                           voice->chara_cd);
        return row;
    }
    }
    return std::nullopt;
}

// Rebuilds the list from scratch, in the order of synthesis_bonus, so it can be called again after
// each reload.
void CardAwardSceneController::AddAwardCells()
{
    // The exchange empties the member before the loop, so cells never refers to a destroyed cell
    // while the new ones are made.
    for (const Ref<CardAwardSelectItem>& cell : std::exchange(cells, {}))
        DestroyImmediate(cell->Owner());
    for (const Api::CardMst::CardSynthesisBonus& bonus : mstCard.synthesis_bonus)
    {
        const std::optional<Row> row = MakeRow(bonus);
        // One missing entry costs only its own row: of five bonuses with one unknown letter, four
        // cells are made.
        if (!row)
            continue;
        (*row)->itemAction = Bind(this, &CardAwardSceneController::OnItemClick);
        (*row)->storyAction = Bind(this, &CardAwardSceneController::OnSpecialStoryClick);
        (*row)->letterAction = Bind(this, &CardAwardSceneController::OnLetterClick);
        (*row)->voiceAction = Bind(this, &CardAwardSceneController::OnVoiceClick);
        const auto cell = Instantiate(cellBase, cellParent);
        cell->requestAction = Bind(this, &CardAwardSceneController::ReceiveAwardRequest);
        cell->SetActive(true);
        cell->UpdateContent(*row, userCard.synthesis_count);
        cells.push_back(cell);
    }
}

// Receiving

void CardAwardSceneController::ReceiveAwardRequest(Row row, Action onSuccess,
                                                   std::function<void(const std::string&)> onError)
{
    // Outside Select the request is dropped without running either callback.
    if (currentStatus != Status::Select)
        return;
    // A reward already marked as received needs no request; the cell gets its success at once.
    if (row->IsReceived())
        return Invoke(onSuccess);
    StartRoutine(Receive(std::move(row), std::move(onSuccess), std::move(onError)));
}

// Sends the request for one level. The row and callbacks are taken by value because they are used
// after the co_await, when the caller's own may be gone.
Routine CardAwardSceneController::Receive(Row row, Action onSuccess, std::function<void(const std::string&)> onError)
{
    commonUIManager->InputNG();
    Api::CardSynthesisbonusReceiveRequest request;
    co_await request.Request(sceneParam.cardCd, row->Level());
    // Input is given back before the result is examined, so the failure path below does not leave
    // the screen locked.
    commonUIManager->InputOK();
    if (!request.IsSucceeded())
    {
        // Only a recoverable failure passes on the request's own message; otherwise a fixed text
        // is used.
        Invoke(onError, request.IsRecoverable() ? Format("CardSynthesisbonusReceive Error: {0}", request.ErrorMessage())
                                                : std::string("CardSynthesisbonusReceive Error: ErrorEvent"));
        co_return;
    }
    const ReceiveStatus status = apiRequestManager->Get<Api::CardSynthesisbonusReceive>().status_code;
    switch (status)
    {
    // Neither callback runs here. The popup's callback starts Reload, which replaces the cell that
    // asked, so the new state comes from fresh data.
    case ReceiveStatus::BonusSendCompleted:
        collectEventBonusPopupController->Show(
            {{.getBonusTitle = languageManager->Format("RECEIVE_AWARD_MODAL_TITLE", row->Level()),
              .thumbnailTexture = row->Icon,
              .itemName = row->AwardTitle(),
              .descriptionText = languageManager->LocalizeText(ReceiveDescriptionKey(row->CardAwardType()))}},
            Guard(this, [this] { StartRoutine(Reload()); }));
        break;
    // Received earlier although the row did not say so: a success for the cell, but without the
    // popup.
    case ReceiveStatus::BonusIsReceived: Invoke(onSuccess); break;
    case ReceiveStatus::BonusNotFound:
    case ReceiveStatus::BonusLevelNotYet:
        // Both refusals reach the cell as an error that carries the numeric status.
        Invoke(onError, Format("CardSynthesisbonusReceive Error: {0}", static_cast<int>(status)));
        break;
    }
}

// Refreshes the data and the cells but not the heading or the background. If the load fails, the
// old cells stay.
Routine CardAwardSceneController::Reload()
{
    auto succeeded = std::make_shared<bool>(false);
    co_await LoadApiData(succeeded);
    if (*succeeded)
        AddAwardCells();
}

// What the rewards unlocked

void CardAwardSceneController::OnLetterClick(const std::string& letterCd)
{
    // Title and text come from the master and only the date from the player's list, so a code
    // unknown to the master opens nothing.
    const auto* letter = letterMst.GetByLetterCd(letterCd);
    if (!letter)
        return;
    // Received just now, the letter may not be in the list that was loaded before; it then shows undated.
    const auto* entry = letterList.GetLetterByLetterCd(letterCd);
    letterDetailPopupController->Show({.title = letter->title,
                                       .date = entry ? LetterDetail::DateText(entry->receipt_date) : "",
                                       .userName = userStatus.nickname,
                                       .message = letter->text,
                                       .charaCd = letter->chara_cd});
}

void CardAwardSceneController::OnVoiceClick(const std::string& voiceCd)
{
    if (const auto* voice = voiceMst.GetByVoiceCd(voiceCd))
        StartRoutine(ShowVoice(*voice));
}

// Takes a copy of the voice: a reload during the wait below could replace voiceMst, and a pointer
// into it would then dangle.
Routine CardAwardSceneController::ShowVoice(Api::VoiceMst::Voice voice)
{
    co_await tutorialInfoModalController->Init();
    tutorialInfoModalController->SetUpToShowCloseButton(
        {.title = languageManager->LocalizeText("CHARACTER_VOICE_UNLOCK"),
         .text = voice.message_text,
         .charaCd = voice.chara_cd,
         .voiceCd = voice.voice_cd},
        voice.sheet, [] { Navigation::Card::ChangeToListScene(); },
        languageManager->LocalizeText("SET_VOICE_TO_MYPAGE"));
}

// Leaves for the story player. Input stays locked from here until ShowComplete has faded the
// screen in again.
void CardAwardSceneController::OnSpecialStoryClick(const std::string& ticketCd)
{
    const auto* story = storySpecialMst.GetByTicketCd(ticketCd);
    if (!story)
        return;
    // An ending plays in Movie mode, every other type in Collection mode.
    const UIMode mode = story->type == Api::StorySpecialMst::StoryType::ENDING ? UIMode::Movie : UIMode::Collection;
    commonUIManager->InputNG();
    // The ticket is copied into the callback, since the reference may no longer be valid when the
    // fade ends.
    commonUIManager->FadeOut(Guard(this, [this, ticketCd, mode] {
        // Or the player's own loading would unload them.
        packageDataManager->RemoveUnloadPackageQueue(UsePackageList);
        const auto player = Instantiate(playSavedStory);
        player->SetSkipButtonType(SkipButtonType::Skip);
        player->SetUIMode(mode);
        // The same action goes in for both callbacks, so whichever one the player runs, the
        // reading is reported.
        const Action finish = Bind(this, &CardAwardSceneController::GoToFinishReading, ticketCd);
        player->Play(ticketCd, Owner(), finish, finish);
    }));
}

// A plain function that can be bound as the player's callback; it only starts the routine.
void CardAwardSceneController::GoToFinishReading(std::string ticketCd)
{
    StartRoutine(FinishReading(std::move(ticketCd)));
}

// Reports the reading first and brings the screen back only if that succeeds.
Routine CardAwardSceneController::FinishReading(std::string ticketCd)
{
    Api::StoryReadSpecialRequest request;
    co_await request.Request(ticketCd);
    if (!request.IsSucceeded())
    {
        currentStatus = Status::End;
        co_return; // The error notice takes over.
    }
    systemSoundManager->StopVoice();
    ShowComplete();
}

// Brings the screen back after a story: header and footer, its own object, then the music, and the
// fade-in last. currentStatus is not touched on this path, so a screen that was in Select accepts
// requests again.
void CardAwardSceneController::ShowComplete()
{
    commonUIManager->ShowHeaderFooter();
    Owner()->SetActive(true);
    systemSoundManager->RestoreBgm();
    commonUIManager->FadeIn(Guard(this, [this] { commonUIManager->InputOK(); }));
}

}
