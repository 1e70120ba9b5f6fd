/*
 * Keeps two lists for a card grid: the full one, and the narrowed, sorted copy that is handed to
 * the grid. SetUp must come first, since it supplies the grid, the labels and the sort names that
 * the other methods use. A filter choice rebuilds the shown list from the full one, whereas a sort
 * choice reorders the shown list in place. Both then reload the grid and refresh their own label.
 * The sort choice is persisted through the variant's functions, while the character choice stays
 * in memory.
 */
#include "App/Card/CardGridOrder.h"

#include "App/Common/UI/Modal/ListPickerModalController.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/CharaPicker/CharaPickerModalController.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"
#include "Vestra/User/UserConfig.h"

namespace App::Card
{

namespace UserConfig = Vestra::User::UserConfig;

/// Both grids name several characters alike.
constexpr char ListFilterMulti[] = "DECK_EDIT_FILTER_MULTI";

// The sort accessors are stored as function pointers, so Reset reads the setting afresh at each
// call instead of fixing it when this constant is built.
const CardGridVariant CardListVariant{.storedSortIndex = UserConfig::GetMyPageSetCardListSortType,
                                      .storeSortIndex = UserConfig::SetMyPageSetCardListSortType,
                                      .filterKey = "CARD_LIST_FILTER",
                                      .filterAllKey = "CARD_LIST_FILTER_ALL",
                                      .rarityAscTies = RarityAscTies::CharmThenNewest,
                                      .filterScrollsToTop = true};

const CardGridVariant DeckVariant{.storedSortIndex = UserConfig::GetCardListSortType,
                                  .storeSortIndex = UserConfig::SetCardListSortType,
                                  .filterKey = "DECK_EDIT_FILTER",
                                  .filterAllKey = "DECK_EDIT_FILTER_ALL",
                                  .rarityAscTies = RarityAscTies::Newest,
                                  .filterScrollsToTop = false};

void CardGridOrder::SetUp(Parts gridParts, std::vector<UserCardData> cards, const Api::CharaMst& chara)
{
    parts = std::move(gridParts);
    charaMst = chara;
    parts.filterLabel->SetText(LanguageManager::Instance().Format(
        variant.filterKey, LanguageManager::Instance().LocalizeText(variant.filterAllKey)));
    // Cleared first so that a second SetUp does not append the names again. The names follow the
    // order of SortTypeStringKey, because the sort index selects among them.
    sortTypeString.clear();
    for (const CardListConst::SortChoice& choice : CardListConst::SortTypeStringKey)
        sortTypeString.push_back(LanguageManager::Instance().LocalizeText(choice.labelKey));
    Reset(std::move(cards));
    SetSortLabel();
}

// Drops the narrowing but leaves tempCharaCdList alone, so a refresh can call ReapplyFilter
// afterwards to bring the chosen characters back.
void CardGridOrder::Reset(std::vector<UserCardData> cards)
{
    userCardList = std::move(cards);
    displayCardList = userCardList;
    selectSortType = CardListConst::GetIndexToSortType(variant.storedSortIndex());
    CardListSort();
}

void CardGridOrder::CardListSort()
{
    // The qualifier is needed: inside the class the bare name would find this member instead of
    // the namespace function.
    Card::CardListSort(displayCardList, selectSortType, variant.rarityAscTies);
}

void CardGridOrder::CharacterFilterIn(const std::vector<std::string>& charaCdList)
{
    // Starting from the full list makes choices replace each other: picking one character and then
    // another shows the second one's cards, not an empty overlap.
    displayCardList = CharacterFilter(userCardList, charaCdList);
    CardListSort();
    LoadKeepingGrayOut();
    // Position 1 is the top. The scroll rect and the attention text are optional parts, hence the
    // null checks; the grid and the labels are used without one.
    if (variant.filterScrollsToTop && parts.scrollRect)
    {
        parts.scrollRect->SetVerticalNormalizedPosition(1);
        Layout::Rebuild(parts.scrollRect->Owner());
    }
    if (parts.attentionText)
        parts.attentionText->SetActive(displayCardList.empty());
    SetFilterLabel(charaCdList);
}

void CardGridOrder::ReapplyFilter()
{
    if (tempCharaCdList)
        CharacterFilterIn(*tempCharaCdList);
}

// The index is stored and selected even when canSort is false; the shown list and its label then
// stay as they are.
void CardGridOrder::ChooseSortIndex(int index, bool canSort)
{
    variant.storeSortIndex(index);
    selectSortType = CardListConst::GetIndexToSortType(index);
    if (canSort)
        CardListSorting();
}

void CardGridOrder::CardListSorting()
{
    CardListSort();
    LoadKeepingGrayOut();
    SetSortLabel();
}

void CardGridOrder::OpenCharaPicker(CharaPickerModalController& picker, Ref<Component> owner)
{
    picker.SetupMultiSelect(LanguageManager::Instance().LocalizeText(CardListConst::LocalizeKey::CharaPickerModalTitle),
                            CharaPickerModalController::SelectListDefault,
                            Guard(owner, [this](const std::vector<std::string>& codes) {
                                // The lambda holds a plain pointer to this object, which is not a
                                // Component, so the caller supplies the owner that Guard needs.
                                CharacterFilterIn(codes);
                                KeepCharaChoice(codes);
                            }));
    picker.Show();
}

void CardGridOrder::OpenSortPicker(ListPickerModalController& picker, Ref<Component> owner,
                                   std::function<bool()> canApply)
{
    picker.Initialize(sortTypeString);
    // canApply is asked when an order is picked, not when the picker opens, so it reflects the
    // screen's state at that moment.
    picker.Setup(
        LanguageManager::Instance().LocalizeText(CardListConst::LocalizeKey::SortModalTitle), SortIndex(),
        Guard(owner, [this, canApply = std::move(canApply)](int index) { ChooseSortIndex(index, canApply()); }));
    picker.Show();
}

void CardGridOrder::Reload()
{
    LoadKeepingGrayOut();
}

// A shown card exists in both lists and is changed once in each: with 10 owned and 3 shown, the
// callback runs 13 times, so it should not count or toggle across calls. The grid is not refreshed
// here; Reload does that.
void CardGridOrder::ForEachCard(const std::function<void(UserCardData&)>& change)
{
    std::ranges::for_each(userCardList, change);
    std::ranges::for_each(displayCardList, change);
}

void CardGridOrder::LoadKeepingGrayOut()
{
    // The grid keeps each card's grey by its code.
    parts.grid->LoadData(displayCardList);
}

void CardGridOrder::SetSortLabel()
{
    // A negative index means the sort type has no entry among the choices, and the label keeps its
    // previous text.
    const int index = SortIndex();
    if (index >= 0)
        parts.sortLabel->SetText(sortTypeString[static_cast<std::size_t>(index)]);
}

void CardGridOrder::SetFilterLabel(const std::vector<std::string>& charaCdList)
{
    LanguageManager& language = LanguageManager::Instance();
    std::string argument;
    // Picks the text for the label: no named character gives the "all" text, two or more give the
    // shared "multi" text, and a single one gives its name. A single code that charaMst does not
    // know leaves the argument empty. The front() call relies on NamesCharacters being false for
    // an empty list.
    if (!NamesCharacters(charaCdList))
        argument = language.LocalizeText(variant.filterAllKey);
    else if (charaCdList.size() > 1)
        argument = language.LocalizeText(ListFilterMulti);
    else if (const auto* chara = charaMst.GetByCharaCd(charaCdList.front()))
        argument = chara->chara_name;
    parts.filterLabel->SetText(language.Format(variant.filterKey, argument));
}

}
