#pragma once

#include "App/CommonUI/Cards/UserCardData.h"
#include "App/CommonUI/Theme/Lists.h"

#include <set>

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::CommonUI::Cards
{
class ViewCardBase;
}

namespace App::Card
{

using CardAction = std::function<void(const std::string& cardCd)>;
using SharedCards = std::shared_ptr<std::vector<UserCardData>>;

/// Gives each card its master record and its grid picture, and waits for all of them. A card that the master lacks
/// is logged and left out.
Routine LoadGridThumbnails(SharedCards cards, Api::CardMst cardMst, Ref<Component> host);
/// Gives each card its master record alone: the grid's cells load the pictures of the cards in view.
void ReadCardMasters(std::vector<UserCardData>& cards, const Api::CardMst& cardMst);

/// One owned card of a grid, with its place on the home page or in the deck. What is done to the card, greyed out or
/// selected, is kept by its grid, since the cell shows another card once its row scrolls away.
class CardListGridViewCell : public GridViewCell<UserCardData>
{
public:
    void UpdateContent(const UserCardData& itemData) override;

    void ShowSelectFrame(bool isSelected);
    void ShowGrayOut(bool isGrayOut);

    const UserCardData& GetUserCardData() const { return userCardData; }

    Ref<CommonUI::Cards::ViewCardBase> viewCardBase;
    Ref<CommonUI::SwitchToggle> setNumIconSwitchToggle;
    Ref<CommonButton> button;
    Ref<SceneObject> selectFrame;

private:
    void SetCellClick(Action clickAction);
    void SetCellLongPress(Action pressAction);
    /// The card's picture, unless the cell shows another card by the time it arrives.
    Routine LoadPicture(std::string cardCd, bool isChange);

    UserCardData userCardData;
};

/// The owned cards of the card list, the level-up list and the deck editor. Only the rows that show have cells.
class CardListGridViewController : public GridViewController<UserCardData>
{
public:
    /// A position mark for each of these numbers.
    static constexpr int PositionMarks = 5;

    CardListGridViewController() { recyclesRows = true; }

    static Node Make();

    void Init(std::vector<UserCardData> cardList, CardAction clickAction, CardAction longPressAction);
    /// Clears the selection; the cards greyed out stay so.
    void LoadData(std::vector<UserCardData> cardList);
    void ReLoadData(std::vector<UserCardData> cardList) { LoadData(std::move(cardList)); }

    const std::vector<UserCardData>& Cards() const { return gridData; }
    /// The cells that show a card now, in the grid's order.
    std::vector<Ref<CardListGridViewCell>> GetCellList() const;
    /// The cell that shows that card, or none when the filter hides it or its row is not in view.
    Ref<CardListGridViewCell> FindCell(const std::string& cardCd) const;

    void SetGrayOut(const std::string& cardCd, bool isGrayOut);
    void SetAllGrayOut(bool isGrayOut);
    bool IsGrayOut(const std::string& cardCd) const;
    std::vector<std::string> GrayedOutCodes() const;
    void SetSelected(const std::string& cardCd, bool isSelected);
    bool IsSelected(const std::string& cardCd) const { return selected.contains(cardCd); }
    /// Only the first card can then be tapped; the others are greyed out.
    void LockAllButFirst();
    bool IsLocked(int index) const { return isLockedButFirst && index > 0; }

    void OnClick(const std::string& cardCd) const;
    void OnClickLongPress(const std::string& cardCd) const;

protected:
    const std::vector<UserCardData>& GetData() override { return gridData; }

private:
    /// The bound cells again, after what they show changed.
    void Reshow();

    std::vector<UserCardData> gridData;
    CardAction onClickAction;
    CardAction onLongPressAction;
    std::set<std::string> grayedOut;
    std::set<std::string> selected;
    bool isLockedButFirst = false;
};

}
