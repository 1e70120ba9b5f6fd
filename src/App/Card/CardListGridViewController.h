#pragma once

#include "App/CommonUI/Cards/UserCardData.h"
#include "App/CommonUI/Theme/Lists.h"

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

/// One owned card of a grid, with its place on the home page or in the deck.
class CardListGridViewCell : public GridViewCell<UserCardData>
{
public:
    void UpdateContent(const UserCardData& itemData) override;

    void SetSelectFrame(bool isSelected);
    void SetCellClick(Action clickAction);
    void SetCellLongPress(Action pressAction);
    void SetGrayOut(bool isGrayOut);

    const UserCardData& GetUserCardData() const { return userCardData; }
    bool IsGrayOut() const { return isGrayOut; }

    Ref<CommonUI::Cards::ViewCardBase> viewCardBase;
    Ref<CommonUI::SwitchToggle> setNumIconSwitchToggle;
    Ref<CommonButton> button;
    Ref<SceneObject> selectFrame;

private:
    UserCardData userCardData;
    bool isGrayOut = false;
};

/// The owned cards of the card list, the level-up list and the deck editor. Each fill makes its cells afresh.
class CardListGridViewController : public GridViewController<UserCardData>
{
public:
    /// A position mark for each of these numbers.
    static constexpr int PositionMarks = 5;

    static Node Make();

    void Init(std::vector<UserCardData> cardList, CardAction clickAction, CardAction longPressAction);
    void LoadData(std::vector<UserCardData> cardList);
    void ReLoadData(std::vector<UserCardData> cardList) { LoadData(std::move(cardList)); }

    const std::vector<Ref<CardListGridViewCell>>& GetCellList() const { return cellList; }
    /// The cell that shows that card, or none when the filter hides it.
    Ref<CardListGridViewCell> FindCell(const std::string& cardCd) const;

    void OnClick(const std::string& cardCd) const;
    void OnClickLongPress(const std::string& cardCd) const;

protected:
    const std::vector<UserCardData>& GetData() override { return gridData; }

private:
    std::vector<UserCardData> gridData;
    CardAction onClickAction;
    CardAction onLongPressAction;
    std::vector<Ref<CardListGridViewCell>> cellList;
};

}
