#pragma once

#include "App/Common/Api/Response/Combinedsale.h"
#include "App/Common/Api/Response/Present.h"
#include "App/Common/Framework/Framework.h"

// What a set holds, as the two set dialogs list it.
namespace App::Shop::Combinedsale
{

struct ContentsKey
{
    static constexpr char BracketsKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_BRACKETS";
    static constexpr char ListKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_LIST";
    static constexpr char StoryKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_STORY";
    static constexpr char CardKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_CARD";
    static constexpr char StillKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_STILL";
    static constexpr char LetterKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_LETTER";
    static constexpr char TitleItemKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_TITLE";
    static constexpr char AvatarKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_AVATAR";
    static constexpr char ItemKey[] = "COMBINED_SALE_SHOP_PURCHASE_SET_CONTENTS_ITEM";
};

/// Stories, cards, stills, letters, titles, avatar items and items, each under its heading when it has any. Presents
/// are sorted by the type of their master record; those of another type are left out.
std::string ContentsText(LanguageManager& language, const Api::ShopCombinedsale::Combinedsale::CombinedsaleItem& mst,
                         const Api::PresentMst& presentMst);

/// One heading and a line for each of the lines; empty without lines.
std::string SectionText(LanguageManager& language, std::string_view sectionKey, const std::vector<std::string>& lines);

}
