#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/Models/Gacha.h"

namespace App::GachaResult
{

/// What became of a card that was drawn again, as its cell shows it.
struct CardMarks
{
    /// Shown from 1.
    int synthesisCount = 0;
    /// Shown from 1.
    int coin = 0;
    bool duplicate = false;
    bool newVoice = false;

    bool operator==(const CardMarks&) const = default;
};

/// A cell of a draw of several presents.
CardMarks MarksOfCell(const Common::Models::Gacha& gacha, const std::string& cardCd);
/// The cell of a draw of one present: a new card has none.
CardMarks MarksOfOne(const Common::Models::Gacha& gacha, const Api::GachaExec::PresentInfo& present,
                     const std::string& cardCd);

/// Whether the present granted is another than the one drawn.
bool IsExchanged(const Api::GachaExec::PresentInfo& present);

/// The cells that show a card drawn again in the same draw: every one but its first.
std::vector<std::size_t> RepeatedCards(const std::vector<std::string>& cardCodes);

}
