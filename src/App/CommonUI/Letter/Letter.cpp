#include "App/CommonUI/Letter/Letter.h"

#include "App/Common/Api/Response/Lookup.h"

namespace App::CommonUI
{

using namespace Common::Api;

Letter::Letter(const LetterList::LetterInfo& info, const LetterMst& letterMst, const CharaMst& charaMst)
    : userLetterID(info.user_letter_id), letterCd(info.letter_cd), receiptDate(info.receipt_date)
{
    const auto* master = FindBy(letterMst.letter_mst_list, &LetterMst::Letter::cd, letterCd);
    if (!master)
        return;
    charaCd = master->chara_cd;
    letterTitle = master->title;
    letterText = master->text;
    if (const auto* sender = FindBy(charaMst.chara_mst_list, &CharaMst::Chara::chara_cd, charaCd))
        charaName = sender->chara_name;
}

std::vector<Letter> Letter::ListOf(const LetterList& letterList, const LetterMst& letterMst, const CharaMst& charaMst)
{
    std::vector<Letter> letters;
    for (const LetterList::LetterInfo& info : letterList.letter_list)
        letters.emplace_back(info, letterMst, charaMst);
    return letters;
}

}
