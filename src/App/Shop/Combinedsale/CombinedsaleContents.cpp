/*
 * Builds the text that lists what a set holds. ContentsText gathers description lines, from the
 * set's own lists through Descriptions and from its presents by master type. SectionText then
 * turns each group into a heading with its lines, and the results are joined into one string. It
 * keeps no state, so the same input gives the same text in the current language.
 */
#include "App/Shop/Combinedsale/CombinedsaleContents.h"

#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::Shop::Combinedsale
{

namespace
{

// A template, so that lists of different record types can share it; a record only needs a
// description.
template <class Entries>
std::vector<std::string> Descriptions(const Entries& entries)
{
    std::vector<std::string> lines;
    for (const auto& entry : entries)
        lines.push_back(entry.description);
    return lines;
}

}

std::string SectionText(LanguageManager& language, std::string_view sectionKey, const std::vector<std::string>& lines)
{
    // Without this check an empty group would still print its bracketed heading.
    if (lines.empty())
        return {};
    std::string text = language.Format(ContentsKey::BracketsKey, language.LocalizeText(sectionKey));
    for (const std::string& line : lines)
        text += language.Format(ContentsKey::ListKey, line);
    return text;
}

std::string ContentsText(LanguageManager& language, const Api::ShopCombinedsale::Combinedsale::CombinedsaleItem& mst,
                         const Api::PresentMst& presentMst)
{
    using Type = Api::PresentMst::Present::TypeCode;

    std::vector<std::string> cards;
    std::vector<std::string> avatars;
    std::vector<std::string> items;
    for (const auto& present : mst.present_list)
    {
        // The lookup can give null, so a present without a master record gets an empty type rather
        // than being dereferenced.
        const Api::PresentMst::Present* record = presentMst.GetByPresentItemCd(present.present_cd);
        const std::string type = record ? record->type : "";
        if (type == Type::Card)
            cards.push_back(present.description);
        else if (type == Type::Avatar)
            avatars.push_back(present.description);
        else if (type == Type::Item)
            items.push_back(present.description);
    }
    // The order of these calls is the order on screen, whatever the order of present_list.
    return SectionText(language, ContentsKey::StoryKey, Descriptions(mst.special_story_list)) +
           SectionText(language, ContentsKey::CardKey, cards) +
           SectionText(language, ContentsKey::StillKey, Descriptions(mst.still_list)) +
           SectionText(language, ContentsKey::LetterKey, Descriptions(mst.letter_list)) +
           SectionText(language, ContentsKey::TitleItemKey, Descriptions(mst.title_list)) +
           SectionText(language, ContentsKey::AvatarKey, avatars) + SectionText(language, ContentsKey::ItemKey, items);
}

}
