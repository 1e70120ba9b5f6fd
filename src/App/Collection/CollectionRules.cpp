/*
 * Works out what the collection's menus show from character masters, badge counts and story
 * progress. The functions keep no state and take the current time as an argument, so equal input
 * gives equal results. The common code stands for a group of characters, so badge functions handle
 * it before looking up a single character. Paired characters are merged at the points where their
 * stories are shared.
 */
#include "App/Collection/CollectionRules.h"

#include <algorithm>
#include <numeric>

namespace App::Collection::CollectionRules
{

namespace
{

using Common::Api::CharaMst;
using Common::Api::UserCollectionBadge;

// Narrower than the test in BelongsTo, which excludes Main alone: a Future character passes there
// but adds nothing to the common badges.
bool IsSideCharacter(const CharaMst::Chara& chara)
{
    return chara.type != CharaMst::CharaType::Main && chara.type != CharaMst::CharaType::Future;
}

/// The sum of one count over the characters that belong to the common entry.
int CommonSum(const CharaMst& charaMst, const UserCollectionBadge& badge, int UserCollectionBadge::BadgeInfo::* count)
{
    // Characters without a badge entry add nothing to the sum.
    int sum = 0;
    for (const CharaMst::Chara& chara : charaMst.chara_mst_list)
        if (IsSideCharacter(chara))
            if (const auto* info = badge.GetByCharaCd(chara.chara_cd))
                sum += info->*count;
    return sum;
}

// The pointer to member picks which count to read, so one function serves them all. A character
// without an entry counts as 0.
int CountOf(const UserCollectionBadge& badge, std::string_view charaCd, int UserCollectionBadge::BadgeInfo::* count)
{
    const auto* info = badge.GetByCharaCd(charaCd);
    return info ? info->*count : 0;
}

}

std::vector<CharaMst::Chara> MainCharacters(const CharaMst& charaMst)
{
    std::vector<CharaMst::Chara> characters;
    std::ranges::copy_if(charaMst.chara_mst_list, std::back_inserter(characters),
                         [](const auto& chara) { return chara.type == CharaMst::CharaType::Main; });
    std::ranges::stable_sort(characters, {}, &CharaMst::Chara::sort_order);
    return characters;
}

// For an ordinary character the codes must match exactly, and a pair is not considered. For the
// common code, an item whose character is absent from the master is rejected.
bool BelongsTo(const CharaMst& charaMst, std::string_view charaCd, std::string_view itemCharaCd)
{
    if (charaCd != CharaMst::CommonCharaCd)
        return itemCharaCd == charaCd;
    const auto* chara = charaMst.GetByCharaCd(itemCharaCd);
    return chara && chara->type != CharaMst::CharaType::Main;
}

// A pair's badge also lights this character's mark. The empty test keeps a character without a
// pair from being looked up under an empty code.
bool HasNewMark(const CharaMst& charaMst, const UserCollectionBadge& badge, std::string_view charaCd)
{
    if (charaCd == CharaMst::CommonCharaCd)
        return std::ranges::any_of(charaMst.chara_mst_list, [&](const auto& chara) {
            return IsSideCharacter(chara) && badge.IsBadge(chara.chara_cd);
        });
    const std::string pair = charaMst.GetPairCharaCd(charaCd);
    return badge.IsBadge(charaCd) || (!pair.empty() && badge.IsBadge(pair));
}

MenuBadges MenuBadgesOf(const CharaMst& charaMst, const UserCollectionBadge& badge, std::string_view charaCd)
{
    using Info = UserCollectionBadge::BadgeInfo;
    // Card and commu are not set here and stay 0; in the single-character result below, title is
    // the one left at 0.
    if (charaCd == CharaMst::CommonCharaCd)
        return {.story = CommonSum(charaMst, badge, &Info::story),
                .still = CommonSum(charaMst, badge, &Info::still),
                .letter = CommonSum(charaMst, badge, &Info::mail),
                .title = CommonSum(charaMst, badge, &Info::title)};

    // Only the story count includes the pair. With 2 new stories of its own and 1 of the pair's,
    // the entry shows 3, while stills, cards and letters stay the character's own.
    const std::string pair = charaMst.GetPairCharaCd(charaCd);
    const int pairStory = pair.empty() ? 0 : CountOf(badge, pair, &Info::story);
    return {.story = CountOf(badge, charaCd, &Info::story) + pairStory,
            .still = CountOf(badge, charaCd, &Info::still),
            .card = CountOf(badge, charaCd, &Info::card),
            .letter = CountOf(badge, charaCd, &Info::mail),
            .commu = CountOf(badge, charaCd, &Info::commu)};
}

Strategy StrategyOf(const CharaMst& charaMst, const std::vector<std::string>& selectedCharaCdList,
                    const Common::Api::StoryStatus& storyStatus, std::string_view charaCd, std::int64_t now)
{
    // Release is required first, even for a selected character. After that, being selected is
    // enough without a status entry; otherwise the status must show a clear or its select flag.
    const auto isAvailable = [&](std::string_view code) {
        if (!charaMst.IsStoryRelease(code, now))
            return false;
        const auto* status = storyStatus.GetByCharaCd(code);
        return std::ranges::find(selectedCharaCdList, code) != selectedCharaCdList.end() ||
               (status && (status->clear_count > 0 || status->SelectFlg()));
    };
    const std::string pair = charaMst.GetPairCharaCd(charaCd);
    const bool isAvailableSelf = isAvailable(charaCd);
    const bool isAvailablePair = !pair.empty() && isAvailable(pair);
    // The pair's code is used only when the pair alone is available. If both are, or neither is,
    // the character's own code stays, and in the last case isInteractable is false. isServiced
    // ignores the pair, so an entry can be interactable through the pair while isServiced is
    // false.
    return {.isServiced = charaMst.IsStoryRelease(charaCd, now),
            .isInteractable = isAvailableSelf || isAvailablePair,
            .charaCd = isAvailableSelf || !isAvailablePair ? std::string(charaCd) : pair};
}

}
