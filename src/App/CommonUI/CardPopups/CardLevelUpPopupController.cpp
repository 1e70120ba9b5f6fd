/*
 * Shows the outcome of a level-up: the new level and charm, the card's thumbnail and a message
 * about its awards. The coroutine loads the presents, builds the message from the card's bonuses
 * and the levels just unlocked, loads the thumbnail and passes it all to the content. The
 * content's buttons close the frame before they go on to the award scene or to the close request.
 * The closing step refreshes the card and item lists and then lets the detail popup update its
 * host.
 */
#include "App/CommonUI/CardPopups/CardLevelUpPopupController.h"

#include "App/Common/Api/Request/PresentRequests.h"
#include "App/Common/Api/Response/Avatar.h"
#include "App/Common/Api/Response/Item.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CardPopups/CardDetailPopupController.h"
#include "App/Navigation/Card.h"
#include "Engine/Data/Format.h"

namespace App::CommonUI::CardPopups
{

namespace
{

namespace LocalizeKey
{
constexpr char PopupTitle[] = "CARD_LEVELUP_SUCCESS_POPUP_TITLE";
constexpr char CardLevalTitle[] = "CARD_AWARD_SCENE_LEVEL_TITLE";
constexpr char CardCharmTitle[] = "CARD_CHARM";
constexpr char ItemNumFomat[] = "COMPLETE_BONUS_CONFIRM_MODAL_ITEM_FORMAT";
constexpr char GetAwardMessage[] = "GET_AWARD_MESSAGE";
constexpr char SomeAwardMessage[] = "CARD_LEVELUP_SOME_AWARD_MESSAGE";
constexpr char NotYetGetAwardMessage[] = "NOT_YET_GET_AWARD_MESSAGE";
constexpr char NotHaveAward[] = "NOT_HAVE_AWARD";
constexpr char AwardSpecialStory[] = "CHARACTER_SPECIALSTORY";
constexpr char AwardLetter[] = "LETTER";
constexpr char AwardVoice[] = "CHARACTER_VOICE";
}

// Copies the field out, so the name stays valid after the master object that holds the record is
// gone. A null record gives no value.
template <class Record>
std::optional<std::string> FieldOf(const Record* record, std::string Record::* field)
{
    return record ? std::optional(record->*field) : std::nullopt;
}

// Gives no value both for a missing record and for a present that is not an avatar, a card or an
// item.
std::optional<std::string> NameOf(const Api::PresentMst::Present& present, const ApiRequestManager& api)
{
    using Type = Api::PresentMst::Present::TypeCode;
    if (present.type == Type::Avatar)
    {
        return FieldOf(api.Get<Api::AvatarMst>().GetByAvatarItemCd(present.avatar_item_cd),
                       &Api::AvatarMst::Avatar::item_name);
    }
    if (present.type == Type::Card)
        return FieldOf(api.Get<Api::CardMst>().GetByCardCd(present.card_cd), &Api::CardMst::Card::name);
    if (present.type == Type::Item)
        return FieldOf(api.Get<Api::ItemMst>().GetByItemCd(present.item_cd), &Api::ItemMst::Item::item_name);
    return std::nullopt;
}

}

void CardLevelUpPopupContentItem::Setup(const std::string& message, const Api::CardUpgrade& cardUpgrade,
                                        TexturePtr thumbnail, CloseRequest closeRequest)
{
    onClose = std::move(closeRequest);
    titleText->SetText(languageManager->LocalizeText(LocalizeKey::PopupTitle));
    thumbnailRawImage->SetTexture(std::move(thumbnail));
    Fill(cardLevelTitleParameter, LocalizeKey::CardLevalTitle, cardUpgrade.level);
    Fill(cardCharmTitleParameter, LocalizeKey::CardCharmTitle, cardUpgrade.parameter);
    messageText->SetText(message);
    // Hidden when this level-up unlocked nothing, even if the message names an award still to
    // come.
    buttonGroup->SetActive(!cardUpgrade.unlock_level_list.empty());
    goAwardButton->onClick.Add(Bind(this, &CardLevelUpPopupContentItem::OnClickGoAwardButton, cardUpgrade.card_cd));
}

void CardLevelUpPopupContentItem::Fill(const TitleParameter& block, std::string_view titleKey, int value)
{
    block.titleText->SetText(languageManager->LocalizeText(titleKey));
    block.afterValueText->SetText(FormatValue(value, "N0"));
}

void CardLevelUpPopupContentItem::OnClickGoAwardButton(const std::string& cardCd)
{
    // Captures a copy of the code, because the lambda runs after this call, when the reference may
    // no longer be valid.
    CloseFrame([cardCd] { Navigation::CardAward::ChangeScene(cardCd); });
}

void CardLevelUpPopupContentItem::OnClickCloseButton()
{
    if (onClose)
        CloseFrame(std::bind_front(onClose, false));
}

void CardLevelUpPopupController::SetupToShow(std::string cardCd, Api::CardUpgrade cardUpgrade, Action onClose)
{
    StartRoutine(Setup(std::move(cardCd), std::move(cardUpgrade), std::move(onClose)));
}

Routine CardLevelUpPopupController::Setup(std::string cardCd, Api::CardUpgrade cardUpgrade, Action onClose)
{
    commonUIManager->InputNG();
    co_await LoadPackage(Package::TextureCard);

    // Has to precede `AwardMessage`, which looks up the present master to name an award.
    co_await Api::PresentLoadRequest().Request();
    const auto cardMst = apiRequestManager->Get<Api::CardMst>();
    const auto* card = cardMst.GetByCardCd(cardCd);
    // An unknown card counts as one without bonuses: the message then says there is no award, or
    // is empty if exactly one level was unlocked.
    const std::string message = AwardMessage(card ? card->synthesis_bonus : std::vector<Bonus>(), cardUpgrade);

    const OptionalUserCard userCard = FindUserCard(cardCd);
    if (const auto package = packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureCard>())
        co_await package->LoadThumbnail(Into(cardTexture), cardCd, userCard && userCard->ChangeIllustFlg());

    // The exchange hands the texture over and leaves the field empty for the next showing.
    Begin(baseContentObject)->Setup(message, cardUpgrade, std::exchange(cardTexture, {}), WrapClose(onClose));
    CompleteSetup();
}

// Chooses by the number of levels just unlocked: several give a general message, one names its
// award, and none looks ahead to the next award. For example, unlocked levels 5 and 10 together
// give the general message without naming either award.
std::string CardLevelUpPopupController::AwardMessage(const std::vector<Bonus>& bonuses,
                                                     const Api::CardUpgrade& cardUpgrade) const
{
    const std::vector<int>& unlocked = cardUpgrade.unlock_level_list;
    if (unlocked.size() > 1)
        return languageManager->LocalizeText(LocalizeKey::SomeAwardMessage);
    if (unlocked.size() == 1)
    {
        // Searches backwards for the last bonus not above the unlocked level, which is the highest
        // one only if the list is in ascending order. With bonuses at 3, 5 and 10 and level 5
        // unlocked, 10 is passed over and 5 is taken.
        const auto reached = std::find_if(bonuses.rbegin(), bonuses.rend(),
                                          [&](const Bonus& bonus) { return bonus.level <= unlocked.front(); });
        return reached == bonuses.rend() ? ""
                                         : languageManager->Format(LocalizeKey::GetAwardMessage, PresentName(*reached));
    }
    // The comparison is strict, so a bonus at the current level counts as reached. With bonuses at
    // 5 and 10, level 5 leads to the one at 10, which is 10 - 5 = 5 levels away, and level 10
    // leads to none.
    const auto next =
        std::ranges::find_if(bonuses, [&](const Bonus& bonus) { return bonus.level > cardUpgrade.level; });
    if (next == bonuses.end())
        return languageManager->LocalizeText(LocalizeKey::NotHaveAward);
    return languageManager->Format(LocalizeKey::NotYetGetAwardMessage, next->level - cardUpgrade.level,
                                   PresentName(*next));
}

// Only a present is looked up and gets a count. The other kinds have a fixed localised word, and a
// value outside the four gives an empty string.
std::string CardLevelUpPopupController::PresentName(const Bonus& bonus) const
{
    switch (bonus.BonusType())
    {
    case Bonus::BonusTypeEnum::PresentType: return NameWithCount(bonus.present_item_cd);
    case Bonus::BonusTypeEnum::SpecialStoryType: return languageManager->LocalizeText(LocalizeKey::AwardSpecialStory);
    case Bonus::BonusTypeEnum::LetterType: return languageManager->LocalizeText(LocalizeKey::AwardLetter);
    case Bonus::BonusTypeEnum::VoiceType: return languageManager->LocalizeText(LocalizeKey::AwardVoice);
    }
    return {};
}

std::string CardLevelUpPopupController::NameWithCount(const std::string& presentItemCd) const
{
    const auto presentMst = apiRequestManager->Get<Api::PresentMst>();
    const auto* present = presentMst.GetByPresentItemCd(presentItemCd);
    const auto name = present ? NameOf(*present, *apiRequestManager) : std::nullopt;
    // The name is checked first: it exists only if `present` was found, so `present` is not null
    // when its count is read.
    return name ? languageManager->Format(LocalizeKey::ItemNumFomat, *name, present->item_count) : "";
}

// The back key leads to the screen rather than the card's details, and brings it up to date as their close would.
void CardLevelUpPopupController::CloseEndAction()
{
    CardPopupBase::CloseEndAction();
    // If the request fails, the host is not updated and the level-up flag stays set, so a later
    // close of the detail popup can still do it.
    StartRoutine(
        RefreshAfterLevelUp(Bind(cardDetailPopupController, &CardDetailPopupController::UpdateHostAfterLevelUp)));
}

}
