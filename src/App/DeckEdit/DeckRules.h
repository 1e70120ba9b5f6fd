#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The working copy of the decks, and the rules by which two taps change the deck on screen: the leader is never
// empty, a card holds at most one position of a deck, and the positions past those that are open stay untouched.
namespace App::DeckEdit
{

struct DeckCard
{
    int Position = 0;
    /// None when the editor emptied the position, which differs from the empty code of the server.
    std::optional<std::string> CardCd;

    bool IsEmpty() const { return !CardCd || CardCd->empty(); }
};

struct DeckInfo
{
    std::vector<DeckCard> CardList;
    std::string Name;
    std::int64_t TotalParameter = 0;
    int No = 0;

    /// The position that holds the card, or 0.
    int PositionOf(const std::string& cardCd) const;
    /// The card at the position, or empty.
    std::string CardAt(int position) const;
};

struct SelectCard
{
    enum class SelectType
    {
        None,
        Deck,
        List
    };

    SelectType Type = SelectType::None;
    std::string CardCd;
    int DeckPotision = 0;

    void Clear() { *this = {}; }
    bool operator==(const SelectCard&) const = default;
};

/// What a tap does. `Apply` makes each placement in order; an empty code empties the position.
struct DeckEditStep
{
    enum class Kind
    {
        Nothing,
        Select,
        /// The selection goes, and the grid is no longer greyed.
        Deselect,
        Refuse,
        RefuseAndDeselect,
        Apply
    };

    struct Placement
    {
        int position = 0;
        std::string cardCd;

        bool operator==(const Placement&) const = default;
    };

    Kind kind = Kind::Nothing;
    SelectCard selection;
    /// For `Select`: the grid card that the pending move may not take.
    std::string grayOut;
    /// For `Select`: whether the grid's grey-outs go first.
    bool ungray = false;
    std::vector<Placement> placements;
};

/// A tap on the position of the deck on screen that holds `cardCd` (empty for none).
DeckEditStep TapPosition(const SelectCard& selected, int position, const std::string& cardCd, const DeckInfo& deck,
                         int deckCardMax);
/// A tap on a grid card, whose cell is greyed out or not.
DeckEditStep TapGridCard(const SelectCard& selected, const std::string& cardCd, bool isGrayOut, const DeckInfo& deck);

/// Whether the decks must be sent on leaving: a card differs from the loaded one, or another deck is on screen.
struct LoadedDeck
{
    int deckNo = 0;
    std::vector<std::pair<int, std::string>> cards; ///< Position and code, as the server sent them.
};
bool CardsChanged(const std::vector<LoadedDeck>& loaded, const std::vector<DeckInfo>& edited);

}
