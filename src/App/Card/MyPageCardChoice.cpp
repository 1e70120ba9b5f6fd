/*
 * Decides what a tap does from the selection, the tapped card and the current list, without
 * changing any of them. A first tap selects; a second one can become an `Apply`, whose placements
 * the caller writes. Moves that would empty position 0 are refused.
 */
#include "App/Card/MyPageCardChoice.h"

#include <algorithm>

namespace App::Card
{

namespace
{

using Kind = MyPageEdit::Kind;
using Type = SelectCard::SelectType;

constexpr int First = 0;

MyPageEdit Select(SelectCard selection)
{
    return {.kind = Kind::Select, .selection = std::move(selection)};
}

MyPageEdit Apply(std::vector<MyPageEdit::Placement> placements)
{
    return {.kind = Kind::Apply, .placements = std::move(placements)};
}

MyPageEdit Just(Kind kind)
{
    return {.kind = kind};
}

// A second tap on the same filled cell removes its card, except at position 0. Two different cells
// exchange cards: with B at 1 selected and A tapped at 0, the result is {0, B}, {1, A}. With one
// cell empty the card simply moves, unless position 0 is involved.
MyPageEdit CellAfterCell(const SelectCard& selected, int p, const std::string& c)
{
    const int s = selected.Potision;
    const std::string& sc = selected.CardCd;
    if (p == s)
    {
        if (sc.empty())
            return Just(Kind::Deselect);
        return p == First ? Just(Kind::RefuseAndDeselect) : Apply({{p, ""}});
    }
    if ((p == First || s == First) && (c.empty() || sc.empty()))
        return Just(Kind::Refuse);
    return Apply({{p, sc}, {s, c}});
}

// `i` is where the chosen card already stands. At -1 it replaces the tapped cell's card; otherwise
// the two change places, so that the card is not on the home page twice.
MyPageEdit CellAfterCard(const SelectCard& selected, int p, const std::string& c, const MyPageCardList& list)
{
    const std::string& lc = selected.CardCd;
    const int i = MyPagePositionOf(list, lc);
    if (lc == c)
        return p == First ? Just(Kind::Refuse) : Apply({{p, ""}});
    if (i == First && c.empty())
        return Just(Kind::Refuse);
    if (i == -1)
        return Apply({{p, lc}});
    return Apply({{p, lc}, {i, c}});
}

}

int MyPagePositionOf(const MyPageCardList& list, const std::string& cardCd)
{
    // The searched value always holds a string, so null entries never match.
    const auto found = std::ranges::find(list, std::optional<std::string>(cardCd));
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

MyPageEdit TapMyPageCell(const SelectCard& selected, int position, const std::string& cardCd,
                         const MyPageCardList& list)
{
    switch (selected.Type)
    {
    case Type::None: return Select({Type::MyPage, cardCd, position});
    case Type::MyPage:
        // Two empty cells have nothing to exchange; the first stays selected.
        if (selected.CardCd.empty() && cardCd.empty() && position != selected.Potision)
            return Just(Kind::Nothing);
        return CellAfterCell(selected, position, cardCd);
    case Type::List: return CellAfterCard(selected, position, cardCd, list);
    }
    return Just(Kind::Nothing);
}

MyPageEdit TapListCard(const SelectCard& selected, const std::string& cardCd, const MyPageCardList& list)
{
    switch (selected.Type)
    {
    case Type::None: return Select({Type::List, cardCd, -1});
    case Type::List:
        if (selected.CardCd == cardCd)
            return Just(Kind::Deselect);
        return Select({Type::List, cardCd, -1});
    case Type::MyPage:
    {
        const int s = selected.Potision;
        const std::string& sc = selected.CardCd;
        if (cardCd == sc)
            return s == First ? Just(Kind::Refuse) : Apply({{s, ""}});
        const int j = MyPagePositionOf(list, cardCd);
        if (j == -1)
            return Apply({{s, cardCd}});
        // The tapped card would leave position 0 for an empty cell. With [A, B, null] and cell 2
        // selected, tapping B is allowed and gives {1, ""}, {2, B}.
        if (j == First && sc.empty())
            return Just(Kind::Refuse);
        return Apply({{j, sc}, {s, cardCd}});
    }
    }
    return Just(Kind::Nothing);
}

bool DiffersFromServer(const MyPageCardList& list, const MyPageCardList& server)
{
    return list != server;
}

}
