/*
 * Decides what a tap means without changing anything: TapPosition and TapGridCard branch on the
 * pending selection and return a step for the caller to carry out. The deck is read only to find
 * where a card sits or which card leads. Each rule that could leave the leader's position empty
 * ends in a refusal or relies on the grid's grey-out. CardsChanged stands apart and compares the
 * result with what was loaded.
 */
#include "App/DeckEdit/DeckRules.h"

#include <algorithm>

namespace App::DeckEdit
{

namespace
{

using Kind = DeckEditStep::Kind;
using Type = SelectCard::SelectType;

// Positions count from 1, which leaves 0 free to mean that a card is not in the deck.
constexpr int Leader = 1;

DeckEditStep Just(Kind kind)
{
    return {.kind = kind};
}

DeckEditStep Apply(std::vector<DeckEditStep::Placement> placements)
{
    return {.kind = Kind::Apply, .placements = std::move(placements)};
}

DeckEditStep SelectPosition(int p, const std::string& c, const DeckInfo& deck)
{
    DeckEditStep step{.kind = Kind::Select, .selection = {Type::Deck, c, p}};
    // With an empty position selected, taking the leader's card would swap the emptiness into
    // position 1, so that card is greyed out.
    if (c.empty() || p == Leader)
        step.grayOut = deck.CardAt(Leader);
    return step;
}

DeckEditStep SelectGridCard(const std::string& g, const DeckInfo& deck, bool ungray)
{
    return {.kind = Kind::Select, .selection = {Type::List, g, deck.PositionOf(g)}, .ungray = ungray};
}

DeckEditStep PositionAfterPosition(const SelectCard& selected, int p, const std::string& c)
{
    const int s = selected.DeckPotision;
    const std::string& sc = selected.CardCd;
    // A second tap on the selected position removes its card; for the leader it is refused and the
    // selection dropped.
    if (s == p)
    {
        if (sc.empty())
            return Just(Kind::Deselect);
        return p == Leader ? Just(Kind::RefuseAndDeselect) : Apply({{p, ""}});
    }
    // A swap with an empty side would empty the leader: with s = 1 holding A and p = 4 empty, it
    // would give {4, A}, {1, ""}.
    if ((p == Leader || s == Leader) && (c.empty() || sc.empty()))
        return Just(Kind::Refuse);
    return Apply({{p, sc}, {s, c}});
}

DeckEditStep PositionAfterGridCard(const SelectCard& selected, int p, const std::string& c)
{
    const std::string& g = selected.CardCd;
    const int d = selected.DeckPotision;
    if (g == c)
        return p == Leader ? Just(Kind::Refuse) : Apply({{p, ""}});
    if (d == Leader && c.empty())
        return Just(Kind::Refuse);
    // The card already sits in this deck, so the two change places and it never appears twice: g
    // at 3 tapped onto B at 2 gives {2, g}, {3, B}. With d = 0 it simply replaces whatever p held.
    if (d > 0)
        return Apply({{p, g}, {d, c}});
    return Apply({{p, g}});
}

}

int DeckInfo::PositionOf(const std::string& cardCd) const
{
    // An emptied position has no code to read, so its presence is tested before the comparison.
    const auto found = std::ranges::find_if(
        CardList, [&cardCd](const DeckCard& card) { return card.CardCd && *card.CardCd == cardCd; });
    return found == CardList.end() ? 0 : found->Position;
}

std::string DeckInfo::CardAt(int position) const
{
    const auto found = std::ranges::find(CardList, position, &DeckCard::Position);
    return found == CardList.end() || !found->CardCd ? "" : *found->CardCd;
}

DeckEditStep TapPosition(const SelectCard& selected, int position, const std::string& cardCd, const DeckInfo& deck,
                         int deckCardMax)
{
    if (position > deckCardMax)
        return Just(Kind::Nothing);
    switch (selected.Type)
    {
    case Type::None: return SelectPosition(position, cardCd, deck);
    case Type::Deck:
        // Two empty positions have nothing to exchange; the first one stays selected.
        if (selected.CardCd.empty() && cardCd.empty() && position != selected.DeckPotision)
            return Just(Kind::Nothing);
        return PositionAfterPosition(selected, position, cardCd);
    case Type::List: return PositionAfterGridCard(selected, position, cardCd);
    }
    return Just(Kind::Nothing);
}

DeckEditStep TapGridCard(const SelectCard& selected, const std::string& cardCd, bool isGrayOut, const DeckInfo& deck)
{
    switch (selected.Type)
    {
    case Type::None: return SelectGridCard(cardCd, deck, false);
    case Type::List:
        if (selected.CardCd == cardCd)
            return Just(Kind::Deselect);
        return SelectGridCard(cardCd, deck, true);
    case Type::Deck:
    {
        const int s = selected.DeckPotision;
        const std::string& sc = selected.CardCd;
        if (cardCd == sc)
            return s == Leader ? Just(Kind::Refuse) : Apply({{s, ""}});
        // Must come before the swap below, which does not look at the leader itself: with empty
        // position 3 selected, the leader's card would yield {1, ""}, {3, card}. The caller
        // therefore has to pass the real grey state of the cell.
        if (isGrayOut)
            return Just(Kind::Refuse);
        if (const int d = deck.PositionOf(cardCd); d > 0)
            return Apply({{d, sc}, {s, cardCd}});
        return Apply({{s, cardCd}});
    }
    }
    return Just(Kind::Nothing);
}

bool CardsChanged(const std::vector<LoadedDeck>& loaded, const std::vector<DeckInfo>& edited)
{
    // The loaded decks drive the comparison, so a changed name does not count, and a loaded deck
    // that has no edited counterpart is skipped.
    for (const LoadedDeck& deck : loaded)
    {
        const auto working = std::ranges::find(edited, deck.deckNo, &DeckInfo::No);
        if (working == edited.end())
            continue;
        for (const auto& [position, cardCd] : deck.cards)
        {
            const auto card = std::ranges::find(working->CardList, position, &DeckCard::Position);
            // A position that the editor emptied holds no code at all, unlike the server's empty one.
            if (card == working->CardList.end() || !card->CardCd || *card->CardCd != cardCd)
                return true;
        }
    }
    return false;
}

}
