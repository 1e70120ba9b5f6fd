/*
 * Works out which marks a result cell shows by looking a card code up in the draw's lists of
 * synthesised cards, gold conversions and unlocked voices. A draw of several presents and a draw
 * of one follow different rules for coins and duplicates. The functions keep no state.
 */
#include "App/GachaResult/GachaResultMarks.h"

namespace App::GachaResult
{

namespace
{

// Gives the first entry with this code, or the list's own end, which callers must test before
// reading the entry.
template <class List>
auto FindCard(const List& list, const std::string& cardCd)
{
    return std::ranges::find_if(list, [&](const auto& entry) { return entry.card_cd == cardCd; });
}

}

bool IsExchanged(const Api::GachaExec::PresentInfo& present)
{
    return present.give_present_cd != present.hit_present_cd;
}

CardMarks MarksOfCell(const Common::Models::Gacha& gacha, const std::string& cardCd)
{
    CardMarks marks;
    const auto synthesis = FindCard(gacha.SynthesisCardList, cardCd);
    const auto gold = FindCard(gacha.ConvertGoldCardList, cardCd);
    const bool synthesised = synthesis != gacha.SynthesisCardList.end();
    const bool converted = gold != gacha.ConvertGoldCardList.end();
    marks.synthesisCount = synthesised ? synthesis->after_count : 0;
    marks.coin = converted ? gold->gold : 0;
    // A card in both lists keeps its count and coins but loses the duplicate mark.
    marks.duplicate = synthesised && !converted;
    marks.newVoice = FindCard(gacha.UnlockVoiceList, cardCd) != gacha.UnlockVoiceList.end();
    return marks;
}

CardMarks MarksOfOne(const Common::Models::Gacha& gacha, const Api::GachaExec::PresentInfo& present,
                     const std::string& cardCd)
{
    if (present.NewFlg())
        return {};
    CardMarks marks;
    const auto synthesis = FindCard(gacha.SynthesisCardList, cardCd);
    const bool synthesised = synthesis != gacha.SynthesisCardList.end();
    marks.synthesisCount = synthesised ? synthesis->after_count : 0;
    // The first conversion is taken whatever its card code; the emptiness test is what allows
    // front().
    if (IsExchanged(present) && !gacha.ConvertGoldCardList.empty())
        marks.coin = gacha.ConvertGoldCardList.front().gold;
    marks.duplicate = synthesised;
    marks.newVoice = FindCard(gacha.UnlockVoiceList, cardCd) != gacha.UnlockVoiceList.end();
    return marks;
}

std::vector<std::size_t> RepeatedCards(const std::vector<std::string>& cardCodes)
{
    std::vector<std::size_t> repeated;
    for (std::size_t i = 0; i < cardCodes.size(); ++i)
    {
        // Other presents than cards have no code, and are never hidden.
        if (cardCodes[i].empty())
            continue;
        // The search finds i itself at the latest, so a match at a lower index means a repeat:
        // {"a", "b", "a", "", "a"} gives 2 and 4.
        const auto first = std::ranges::find(cardCodes, cardCodes[i]);
        if (static_cast<std::size_t>(first - cardCodes.begin()) != i)
            repeated.push_back(i);
    }
    return repeated;
}

}
