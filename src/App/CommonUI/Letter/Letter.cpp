/*
 * Joins the player's letters with the master data: the letter code finds the title, text and
 * character code, and the character code finds the sender's name.
 */
#include "App/CommonUI/Letter/Letter.h"

#include "App/Common/Api/Response/Lookup.h"

namespace App::CommonUI
{

using namespace Common::Api;

Letter::Letter(const LetterList::LetterInfo& info, const LetterMst& letterMst, const CharaMst& charaMst)
    : UserLetterID(info.user_letter_id), LetterCd(info.letter_cd), ReceiptDate(info.receipt_date)
{
    const auto* master = FindBy(letterMst.letter_mst_list, &LetterMst::Letter::cd, LetterCd);
    // A letter without a master keeps its id, code and date and leaves the rest empty. ListOf
    // still lists it, so the result matches the response entry for entry.
    if (!master)
        return;
    CharaCd = master->chara_cd;
    LetterTitle = master->title;
    LetterText = master->text;
    if (const auto* sender = FindBy(charaMst.chara_mst_list, &CharaMst::Chara::chara_cd, CharaCd))
        CharaName = sender->chara_name;
}

std::vector<Letter> Letter::ListOf(const LetterList& letterList, const LetterMst& letterMst, const CharaMst& charaMst)
{
    std::vector<Letter> letters;
    for (const LetterList::LetterInfo& info : letterList.letter_list)
        letters.emplace_back(info, letterMst, charaMst);
    return letters;
}

}
