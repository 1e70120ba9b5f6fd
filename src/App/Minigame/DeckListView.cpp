/*
 * Shows the player's minigame decks as pages of card cells, with the points the chosen deck is
 * expected to earn. DeckListView::Setup waits for the communicator's data, trims the pages to the
 * decks received, builds the pages side by side and only then creates the tabs and fills the
 * labels. Each DeckView loads its pictures one by one and hands them to its cells. Changing the
 * page passes the deck number to the communicator and refreshes the labels through SetInformation.
 */
#include "App/Minigame/DeckListView.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/Minigame/MinigameRules.h"
#include "App/Minigame/MinigameTopCommunicator.h"
#include "Engine/Animation/Animator.h"
#include "Vestra/CommonUI/Views/PageFooterContainerController.h"
#include "Vestra/CommonUI/Views/PageScrollViewController.h"

namespace App::Minigame
{

using Common::ResourceDataRequest::PackageTextureCard;

namespace
{

constexpr Color GrayOutColor{128.0f / 255, 128.0f / 255, 128.0f / 255, 1};

// The picture is returned through a shared slot that the callback co-owns, so the slot exists for
// as long as the callback does. Without a package the slot stays null, and the cell then shows its
// card without a picture.
Routine LoadLongThumbnail(Ref<PackageTextureCard> package, std::shared_ptr<TexturePtr> into, std::string cardCd,
                          bool isChange)
{
    if (package)
        co_await package->LoadLongThumbnail([into](TexturePtr texture) { *into = std::move(texture); }, cardCd,
                                            isChange);
}

}

// A card

void CardRectangleViewBase::Set(CardDisplayType type, TexturePtr texture, const Api::CardMst::Card* card,
                                int synthesisCount, CardIconType icon, bool hideSkillIcon, bool hideSkillActiveIcon,
                                bool hideStoryIcon)
{
    displayType = type;
    iconType = icon;
    // Clearing the code for an empty or locked cell also silences its long press, which ignores an
    // empty code.
    cardCd = card ? card->card_cd : std::string();
    cardObject->SetActive(type == CardDisplayType::Normal);
    emptyObject->SetActive(type == CardDisplayType::Empty);
    lockObject->SetActive(type == CardDisplayType::Lock);
    if (picture && card)
    {
        // The long picture is framed as the card's master says: moved, then scaled about its centre.
        picture->Owner()->SetAnchoredPosition(
            {static_cast<float>(card->slim_offset_x), static_cast<float>(card->slim_offset_y)});
        // A slim_scaling equal to DefaultScale gives 1, and one half as large gives 0.5.
        // Converting before dividing keeps the fraction.
        const float scale = static_cast<float>(card->slim_scaling) / DefaultScale;
        picture->Owner()->SetLocalScale({scale, scale, 1});
    }
    if (picture)
    {
        picture->SetTexture(texture);
        // Without a texture the image is switched off, so a reused cell does not show a blank or
        // earlier picture.
        picture->SetEnabled(static_cast<bool>(texture));
        // Undoes an earlier SetGrayOut; a cell that should stay grey has to be greyed again after
        // Set.
        picture->SetColor(Color::White());
    }
    const bool isSupport = icon == CardIconType::Guest || icon == CardIconType::Follow;
    if (supportOutline)
        supportOutline->SetActive(isSupport);
    leaderIcon->SetActive(icon == CardIconType::Leader);
    guestIcon->SetActive(icon == CardIconType::Guest);
    followIcon->SetActive(icon == CardIconType::Follow);
    // Availability is judged at the request manager's time, so the icon can differ between two
    // calls for the same card.
    if (skillIcon)
        skillIcon->SetActive(card && !hideSkillIcon && card->IsAvailableSkill(apiRequestManager->Timestamp()));
    if (skillActiveIcon)
        skillActiveIcon->SetActive(card && !hideSkillActiveIcon);
    if (storyIcon)
        storyIcon->SetActive(card && !hideStoryIcon);
    synthesisObject->SetActive(card && synthesisCount >= 1);
    synthesisCountText->SetText(FormatValue(synthesisCount));
    // Cleared first so that a cell without a card keeps no stars from before. A mark count of 3
    // gives three stars.
    rarityText->SetText({});
    if (card)
    {
        std::string stars;
        for (int i = 0; i < ParameterConst::GetRarityMarkNum(card->rarity); ++i)
            stars += "★";
        rarityText->SetText(stars);
    }
}

void CardRectangleViewBase::SetGrayOut(bool isGrayOut)
{
    if (picture)
        picture->SetColor(isGrayOut ? GrayOutColor : Color::White());
}

void CardRectangleViewBase::SetCellLongPress(std::function<void(const std::string& cardCd)> action)
{
    // The code is read when the press happens, not when the action is set, so the cell reports the
    // card it shows at that moment.
    button->onLongPress.Set(Guard(this, [this, action = std::move(action)] {
        if (!cardCd.empty())
            action(cardCd);
    }));
}

void CardRectangleViewBase::Play()
{
    if (skillActiveIcon && skillActiveAnimation)
        skillActiveAnimation->PlayDefault();
}

// A deck

Routine DeckView::Setup(const Api::MinigameTop* top, Api::CardMst cardMst, Api::CardList userCards,
                        Api::MinigameTop::Deck deck, int deckCardMax,
                        std::function<void(const std::string&)> onLongPress)
{
    using Display = CardRectangleViewBase::CardDisplayType;
    using Icon = CardRectangleViewBase::CardIconType;
    // Stays false until the last picture is in, so a page under construction can be told from a
    // finished one.
    IsReady = false;
    // The list finds a page by this number and takes its labels from the two values below, so they
    // are set before the first wait.
    DeckNo = deck.deck_no;
    Name = deck.deck_name;
    Parameter = deck.deck_p;
    const auto cardPackage = packages->FindPackage<PackageTextureCard>();
    for (std::size_t index = 0; index < cells.size(); ++index)
    {
        const Ref<CardRectangleViewBase> cell = cells[index];
        // Positions count from 1 while cells count from 0: the first cell is position 1, the
        // leader's.
        const int position = static_cast<int>(index) + 1;
        // Searching by position makes the order of the list irrelevant, and a position that is
        // absent leaves its cell empty.
        const auto entry = std::ranges::find(deck.card_list, position, &Api::DeckGet::Deck::Card::position);
        const std::string cardCd = entry == deck.card_list.end() ? std::string() : entry->card_cd;
        const Icon icon = position == 1 ? Icon::Leader : Icon::None;
        // Checked before the card itself, so a slot over the limit is locked even if the deck has
        // a card there. With five cells and a limit of 3, the last two are locked.
        if (position > deckCardMax)
        {
            cell->Set(Display::Lock, nullptr, nullptr, 0, Icon::None, true, true, true);
            continue;
        }
        const Api::CardMst::Card* card = cardMst.GetByCardCd(cardCd);
        // A code that the card master does not know is treated like an empty slot.
        if (cardCd.empty() || !card)
        {
            cell->Set(Display::Empty, nullptr, nullptr, 0, Icon::None, true, true, true);
            continue;
        }
        const Api::CardList::UserCard* owned = userCards.GetByCardCd(cardCd);
        auto texture = std::make_shared<TexturePtr>();
        // The player's own record decides which illustration is loaded; a card without such a
        // record gets the unchanged one and a synthesis count of 0.
        co_await LoadLongThumbnail(cardPackage, texture, cardCd, owned && owned->ChangeIllustFlg());
        cell->Set(Display::Normal, *texture, card, owned ? owned->synthesis_count : 0, icon, false, true, true);
        cell->SetCellLongPress(onLongPress);
    }

    // These references reach into the caller's data and are used again after a wait, so top has to
    // stay valid until the routine ends.
    const auto& rental = top->rental_friend;
    const std::string& rentalCd = rental.leader_card_info.card_cd;
    const Api::CardMst::Card* rentalCard = cardMst.GetByCardCd(rentalCd);
    if (rentalCd.empty() || !rentalCard)
        supportCell->Set(Display::Empty, nullptr, nullptr, 0, Icon::None, true, true, true);
    else
    {
        // The support card belongs to someone else, so the choice comes from its synthesis count
        // instead of the player's record. If the change needs 4, a count of 4 gets the changed
        // picture and 3 does not.
        const bool isChange =
            rentalCard->IllustChangeFlg() && rental.leader_card_info.synthesis_count >= rentalCard->illust_change_count;
        auto texture = std::make_shared<TexturePtr>();
        co_await LoadLongThumbnail(cardPackage, texture, rentalCd, isChange);
        supportCell->Set(Display::Normal, *texture, rentalCard, rental.leader_card_info.synthesis_count,
                         rental.IsGuest() ? Icon::Guest : Icon::Follow, false, true, true);
    }
    // Started only after all pictures are loaded, so that the cells' animations begin together and
    // not one by one as each load ends.
    for (const Ref<CardRectangleViewBase>& cell : cells)
        cell->Play();
    supportCell->Play();
    IsReady = true;
}

// The list

Routine DeckListView::Setup(int initialDeckNo, Api::MinigameType type, bool isAdjust, int deckCardMax, int bonusRate,
                            bool isPartner, std::function<void(const std::string&)> onLongPress)
{
    minigameType = type;
    communicator->SetDeckNo(initialDeckNo);
    // The decks, cards and user cards read below come from the communicator, so nothing is built
    // until it reports ready.
    co_await Until([this] { return communicator->IsReady; });

    const auto& decks = communicator->MinigameTop.deck_list;
    // The layout holds a page for each deck there may be; those that the server does not send go.
    for (std::size_t index = decks.size(); index < pages.size(); ++index)
        DestroyImmediate(pages[index]->Owner());
    // With five pages and three decks, the last two pages were destroyed above and their
    // references are dropped here. With more decks than pages the page count stays as it is, and
    // the surplus decks get no page.
    pages.resize(std::min(pages.size(), decks.size()));
    std::vector<RoutineHandle> builds;
    // Page 0 takes deck 1, and so on. The builds run side by side, so one slow page does not hold
    // back the loading of the others. A page whose deck is not found is marked ready at once, as
    // there is nothing to load.
    for (std::size_t index = 0; index < pages.size(); ++index)
        if (const Api::MinigameTop::Deck* deck = communicator->FindUserDeck(static_cast<int>(index) + 1))
            builds.push_back(
                StartRoutine(pages[index]->Setup(&communicator->MinigameTop, communicator->Cards,
                                                 communicator->UserCards, *deck, deckCardMax, onLongPress)));
        else
            pages[index]->IsReady = true;
    // SetInformation below looks pages up by the deck number that each build stores, so the builds
    // are finished first.
    co_await WaitForWork([builds] { return std::ranges::none_of(builds, &RoutineHandle::IsRunning); });

    // Goes before CreateTab, so the adjusted tab width is already in place when the tabs are made.
    if (isAdjust)
        ApplyAdjust(type);
    pageScrollView->CreateTab();
    // Deck 0 would select page 0, and deck 9 of three pages would select page 2. The check for
    // empty pages matters because clamp needs an upper bound that is not below the lower one.
    if (!pages.empty())
        pageScrollView->SelectTab(std::clamp(initialDeckNo - 1, 0, static_cast<int>(pages.size()) - 1), false);

    const std::string pointName = languageManager->LocalizeText(Api::MinigameTypeExention::GetPointNameKey(type));
    totalPointTitleText->SetText(pointName);
    expectGetTitleText->SetText(languageManager->Format(LocalizeKey::ExpectGetPointName, pointName));
    bonusRateText->SetText(FormatValue(bonusRate));
    bonusRateObject->SetActive(bonusRate > 0);
    totalPointText->SetText(FormatValue(TotalPoints(type, communicator->MinigameTop, isPartner), "N0"));
    totalAvatarCharmView->SetActive(type != Api::MinigameType::PartyEvent);
    totalAvatarCharmText->SetText(FormatValue(communicator->UserAvatarPoint(), "N0"));
    SetInformation(initialDeckNo);
    deckButton->onClick.Add(this, Bind(this, &DeckListView::ChangeDeckCardFormation));
}

void DeckListView::ApplyAdjust(Api::MinigameType type)
{
    const auto adjust = std::ranges::find(deckListAdjusts, type, &DeckListAdjust::Type);
    // A type without an entry keeps the position and width of the layout.
    if (adjust == deckListAdjusts.end())
        return;
    const Ref<SceneObject> view = pageScrollView->Owner();
    // Only x and y are replaced; the depth stays as laid out.
    view->SetLocalPosition({adjust->Position.x, adjust->Position.y, view->LocalPosition().z});
    view->SetWidth(adjust->SizeWidth);
    pageScrollView->tabTotalWidth = adjust->SizeWidth;
}

void DeckListView::ChangeDeck(int pageIndex)
{
    // An index outside the pages is ignored, leaving both the communicator and the labels on the
    // current deck.
    if (pageIndex < 0 || pageIndex >= std::ssize(pages))
        return;
    // The number comes from the page itself, so it is the number of the deck that page was built
    // from.
    communicator->SetDeckNo(pages[static_cast<std::size_t>(pageIndex)]->DeckNo);
    SetInformation(pages[static_cast<std::size_t>(pageIndex)]->DeckNo);
}

void DeckListView::ChangeDeckCardFormation()
{
    // currentDeckNo is set by SetInformation, so the deck opened for editing is the one whose
    // labels are showing.
    communicator->InvokeTeamFormation(currentDeckNo);
}

void DeckListView::SetInformation(int deckNo)
{
    const auto page =
        std::ranges::find_if(pages, [deckNo](const Ref<DeckView>& view) { return view->DeckNo == deckNo; });
    // A number that no page carries changes neither the labels nor currentDeckNo.
    if (page == pages.end())
        return;
    currentDeckNo = deckNo;
    deckNameText->SetText((*page)->Name);
    const Api::MinigameTop::Deck* deck = communicator->FindUserDeck(deckNo);
    // The expected points are worked out from the communicator's deck, not from the page; a deck
    // it cannot find counts as 0.
    expectGetText->SetText(languageManager->LocalizeText("PLUS_STRING") +
                           FormatValue(deck ? ExpectedPoints(minigameType, *deck) : 0, "N0"));
    totalCardParameterText->SetText(FormatValue((*page)->Parameter, "N0"));
    if (upCountAnimator)
    {
        // The object is activated before the trigger is set, so the trigger goes to an animator
        // that is switched on.
        upCountAnimator->Owner()->SetActive(true);
        upCountAnimator->SetTrigger("ChangeUpCountTrigger");
    }
}

}
