#pragma once

#include <optional>
#include <string>
#include <vector>

// How two taps rearrange the cards of the home page. Position 0 never becomes empty.
namespace App::Card
{

/// One code a position; an entry that the player emptied is null, unlike an empty one.
using MyPageCardList = std::vector<std::optional<std::string>>;

struct SelectCard
{
    enum class SelectType
    {
        None,
        MyPage,
        List
    };

    SelectType Type = SelectType::None;
    std::string CardCd;
    int Potision = -1;

    void Clear() { *this = {}; }
    bool operator==(const SelectCard&) const = default;
};

/// What a tap does. `Apply` makes each placement in order; an empty code empties the position.
struct MyPageEdit
{
    enum class Kind
    {
        Nothing,
        Select,
        Deselect,
        Refuse,
        /// The error dialog, and the selection goes.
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
    /// For `Select`.
    SelectCard selection;
    std::vector<Placement> placements;
};

/// A tap on the home-page cell at `position`, which shows `cardCd` (empty for none).
MyPageEdit TapMyPageCell(const SelectCard& selected, int position, const std::string& cardCd,
                         const MyPageCardList& list);
/// A tap on a card of the grid.
MyPageEdit TapListCard(const SelectCard& selected, const std::string& cardCd, const MyPageCardList& list);

/// The place of the card among the home-page cards, or -1.
int MyPagePositionOf(const MyPageCardList& list, const std::string& cardCd);

/// Whether the arrangement differs from the server's: a null entry equals only null.
bool DiffersFromServer(const MyPageCardList& list, const MyPageCardList& server);

}
