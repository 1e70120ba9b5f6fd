/*
 * Draws one deck position as locked, empty or holding a card, and reports taps on it with its
 * position and code. Init sets the data that the tap actions read later, so it has to run before a
 * tap can report the right card.
 */
#include "App/DeckEdit/EditDeckCardCell.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::DeckEdit
{

void EditDeckCardCell::Init(int position, const UserCardData* card, TexturePtr texture, bool lock, int deckNumOpenLimit)
{
    deckPosition = position;
    isLock = lock;
    // Copied, so CardCd() does not depend on the caller's pointer after Init.
    userCardData = card ? std::optional(*card) : std::nullopt;
    Owner()->SetName(fmt::format("Position{}", position));
    selectFrame->SetActive(false);
    lockObject->SetActive(false);
    // The icon index counts from 0, so position 1 shows index 0.
    setNumIconSwitchToggle->SetIndex(position - 1);

    // Cleared first because the locked and empty cases return early and would otherwise keep the
    // previous card's picture.
    viewCardBase->Set(nullptr, nullptr, nullptr);
    cardObject->SetActive(card && !lock);
    deckLeaderIcon->SetActive(card && !lock && position == 1);
    thumbnailBase->SetActive(!card && !lock);
    if (lock)
    {
        lockObject->SetActive(true);
        const bool tells = position == 3 || position == 4;
        lockText->SetActive(tells);
        if (tells)
            lockText->SetText(languageManager->Format(LockCellMessage, deckNumOpenLimit));
        return;
    }
    if (!card)
        return;
    viewCardBase->Set(texture ? texture : card->cardThumbnail, card->mstData.get(), &card->baseData,
                      {.noActiveSkillIcon = true, .noStoryIcon = true, .noNewIcon = true, .noAwardIcon = true});
}

std::optional<std::string> EditDeckCardCell::CardCd() const
{
    return userCardData ? std::optional(userCardData->baseData.card_cd) : std::nullopt;
}

void EditDeckCardCell::SetCellClick(PositionAction clickAction)
{
    // Position and code are read at the moment of the click, so a later Init needs no new binding.
    button->onClick.Set(
        Guard(this, [this, clickAction = std::move(clickAction)] { clickAction(deckPosition, CardCd()); }));
}

void EditDeckCardCell::SetCellLongPress(PositionAction pressAction)
{
    button->onLongPress.Set(
        Guard(this, [this, pressAction = std::move(pressAction)] { pressAction(deckPosition, CardCd()); }));
}

void EditDeckCardCell::SetSelectFrame(bool isSelected)
{
    selectFrame->SetActive(isSelected);
}

}
