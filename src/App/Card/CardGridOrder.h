#pragma once

#include "App/Card/CardListGridViewController.h"
#include "App/Card/CardListOrder.h"
#include "App/Common/Api/Response/Chara.h"

#include <optional>

namespace App::CommonUI::CharaPicker
{
class CharaPickerModalController;
}

namespace App::Card
{

/// Where the three grids of owned cards differ in ordering and filtering.
struct CardGridVariant
{
    int (*storedSortIndex)();
    void (*storeSortIndex)(int);
    const char* filterKey;
    const char* filterAllKey;
    RarityAscTies rarityAscTies;
    /// The card list shows a new choice of characters from the top.
    bool filterScrollsToTop;
};

extern const CardGridVariant CardListVariant;
/// The level-up list and the deck editor share the stored order.
extern const CardGridVariant DeckVariant;

/// The list a grid shows: every owned card, narrowed to the chosen characters and in the chosen order. It keeps the
/// grey-outs of the cells across each reload.
class CardGridOrder
{
public:
    struct Parts
    {
        Ref<CardListGridViewController> grid;
        Ref<CommonText> filterLabel;
        Ref<CommonText> sortLabel;
        Ref<SceneObject> attentionText;
        Ref<ScrollRect> scrollRect;
    };

    explicit CardGridOrder(const CardGridVariant& variant) : variant(variant) {}

    /// Once, when the screen has its cards: every card, the stored order, and the labels.
    void SetUp(Parts gridParts, std::vector<UserCardData> cards, const Api::CharaMst& charaMst);
    /// After a refresh: every card again, in the stored order; the grid is still to be filled.
    void Reset(std::vector<UserCardData> cards);

    /// Sorts the list shown by the order in force.
    void CardListSort();
    /// Narrows every card to these characters, sorts and reloads.
    void CharacterFilterIn(const std::vector<std::string>& charaCdList);
    /// Re-applies the last confirmed choice of characters, if any.
    void ReapplyFilter();
    /// Stores the picker's choice, and re-sorts the list shown when the screen may act.
    void ChooseSortIndex(int index, bool canSort);
    void CardListSorting();
    void KeepCharaChoice(const std::vector<std::string>& charaCdList) { tempCharaCdList = charaCdList; }

    /// The character picker; a confirmed choice narrows the grid and is kept for a refresh.
    void OpenCharaPicker(CommonUI::CharaPicker::CharaPickerModalController& picker, Ref<Component> owner);
    /// The order picker; a confirmed choice is always stored, and applied while `canApply` holds.
    void OpenSortPicker(ListPickerModalController& picker, Ref<Component> owner, std::function<bool()> canApply);

    /// Reloads the grid with the list shown, keeping its grey-outs.
    void Reload();
    /// Changes every card, shown or not.
    void ForEachCard(const std::function<void(UserCardData&)>& change);

    int SortIndex() const { return CardListConst::GetSortTypeIndex(selectSortType); }

    std::vector<UserCardData> userCardList;
    std::vector<UserCardData> displayCardList;
    CardListConst::SortType selectSortType = CardListConst::SortType::OPENED_AT_DESC;
    std::optional<std::vector<std::string>> tempCharaCdList;

private:
    void LoadKeepingGrayOut();
    void SetSortLabel();
    void SetFilterLabel(const std::vector<std::string>& charaCdList);

    const CardGridVariant& variant;
    Parts parts;
    Api::CharaMst charaMst;
    std::vector<std::string> sortTypeString;
};

}
