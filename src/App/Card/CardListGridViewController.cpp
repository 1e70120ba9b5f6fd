#include "App/Card/CardListGridViewController.h"

#include "App/Card/CardListLayout.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::Card
{

namespace
{

using Common::ResourceDataRequest::PackageTextureCard;

constexpr float ThumbnailSize = 150;

/// Where the card sits, from 0; -1 for nowhere.
int PositionMarkOf(const UserCardData& card)
{
    switch (card.state)
    {
    case UserCardData::ShowState::MyPage: return card.myPagePosition;
    case UserCardData::ShowState::Deck: return card.deckPosition - 1;
    }
    return -1;
}

Node CellLayout(CardListGridViewCell& c)
{
    const Node frame = Picture("shape_outline").Tint(Palette::Rose).Fill(-6).Overlay().Hidden();
    const Node cell = Stack(ViewCardBase::Make(Vec2(ThumbnailSize)).Into(c.viewCardBase), frame.Into(c.selectFrame),
                            PositionMarks(c.setNumIconSwitchToggle).Anchor(Corner::TopLeft, {-4, 4}));
    const Node button = Theme::Tappable(cell).Name("Card").Into(c.button);
    c.button->isLongPressMode = true;
    return button;
}

}

Routine LoadGridThumbnails(SharedCards cards, Api::CardMst cardMst, Ref<Component> host)
{
    std::erase_if(*cards, [&cardMst](UserCardData& card) {
        const auto* master = cardMst.GetByCardCd(card.baseData.card_cd);
        if (!master)
            return Log::Warning("The card master lacks {}", card.baseData.card_cd), true;
        card.mstData = *master;
        return false;
    });
    const auto package = Resolve<PackageDataManager>().FindPackage<PackageTextureCard>();
    auto arrived = std::make_shared<std::size_t>(0);
    std::vector<RoutineHandle> loads;
    for (std::size_t index = 0; index < cards->size(); ++index)
    {
        UserCardData& card = (*cards)[index];
        auto target = [cards, index, arrived](TexturePtr texture) {
            (*cards)[index].cardThumbnail = std::move(texture);
            (*cards)[index].isLoadedThumbnail = true;
            ++*arrived;
        };
        if (package)
            loads.push_back(host->StartRoutine(
                package->LoadThumbnail(target, card.baseData.card_cd, card.baseData.ChangeIllustFlg())));
        else
            target(nullptr);
    }
    const std::size_t expected = cards->size();
    co_await WaitForWork([arrived, expected, loads] {
        return *arrived >= expected || std::ranges::none_of(loads, &RoutineHandle::IsRunning);
    });
}

void CardListGridViewCell::UpdateContent(const UserCardData& itemData)
{
    userCardData = itemData;
    Owner()->SetName(itemData.mstData.card_cd);
    viewCardBase->Set(
        itemData.cardThumbnail, &itemData.mstData, &itemData.baseData,
        {.noActiveSkillIcon = true, .noStoryIcon = true, .noNewIcon = true, .noAwardIcon = itemData.isHideAwardIcon});
    setNumIconSwitchToggle->SetIndex(PositionMarkOf(itemData));
    SetSelectFrame(false);
}

void CardListGridViewCell::SetSelectFrame(bool isSelected)
{
    if (selectFrame)
        selectFrame->SetActive(isSelected);
}

void CardListGridViewCell::SetCellClick(Action clickAction)
{
    button->onClick.Clear();
    if (clickAction)
        button->onClick.Add(Owner(), std::move(clickAction));
}

void CardListGridViewCell::SetCellLongPress(Action pressAction)
{
    button->onLongPress.Clear();
    if (pressAction)
        button->onLongPress.Add(Owner(), std::move(pressAction));
}

void CardListGridViewCell::SetGrayOut(bool grayOut)
{
    isGrayOut = grayOut;
    viewCardBase->SetGrayOut(grayOut);
}

Node CardListGridViewController::Make()
{
    return Theme::CellGrid<CardListGridViewController>(CellLayout, {.columns = 4, .spacing = Space::M});
}

void CardListGridViewController::Init(std::vector<UserCardData> cardList, CardAction clickAction,
                                      CardAction longPressAction)
{
    onClickAction = std::move(clickAction);
    onLongPressAction = std::move(longPressAction);
    LoadData(std::move(cardList));
}

void CardListGridViewController::LoadData(std::vector<UserCardData> cardList)
{
    gridData = std::move(cardList);
    // The grid keeps the cells of its first fill, so a longer list needs new ones.
    if (gridData.size() > cells.size())
        DestroyCells();
    UpdateContents();
    cellList.clear();
    for (const Ref<CardListGridViewCell>& cell : CellsAs<CardListGridViewCell>())
    {
        if (cell->DataIndex() >= std::ssize(gridData) || !cell->Owner()->IsActive())
            continue;
        const std::string cardCd = gridData[static_cast<std::size_t>(cell->DataIndex())].mstData.card_cd;
        cell->SetCellClick(Guard(this, [this, cardCd] { OnClick(cardCd); }));
        cell->SetCellLongPress(Guard(this, [this, cardCd] { OnClickLongPress(cardCd); }));
        cellList.push_back(cell);
    }
}

Ref<CardListGridViewCell> CardListGridViewController::FindCell(const std::string& cardCd) const
{
    const auto found = std::ranges::find_if(
        cellList, [&cardCd](const auto& cell) { return cell->GetUserCardData().mstData.card_cd == cardCd; });
    return found == cellList.end() ? Ref<CardListGridViewCell>() : *found;
}

void CardListGridViewController::OnClick(const std::string& cardCd) const
{
    if (onClickAction)
        onClickAction(cardCd);
}

void CardListGridViewController::OnClickLongPress(const std::string& cardCd) const
{
    if (onLongPressAction)
        onLongPressAction(cardCd);
}

}
