/*
 * Shows owned cards in a grid and gives them their master records and pictures. ReadCardMasters
 * must have run on the cards first, because binding a cell reads mstData unchecked. LoadData hands
 * over a list, and each cell bound through UpdateContent asks its grid whether the card is
 * selected, greyed out or locked, and sends taps back to the grid's actions. Changes to those
 * states are kept by the grid and reach the screen through Reshow, which binds the shown cells
 * afresh.
 */
#include "App/Card/CardListGridViewController.h"

#include "App/Card/CardListLayout.h"
#include "App/Common/Api/Response/Lookup.h"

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
    // Deck places count from 1 while marks count from 0: deckPosition 3 gives index 2, whose mark
    // reads 3, and deckPosition 0 gives -1.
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
    // Works only after Into above has filled c.button.
    c.button->isLongPressMode = true;
    return button;
}

}

void ReadCardMasters(std::vector<UserCardData>& cards, const Api::CardMst& cardMst)
{
    const auto masters = Api::IndexBy(cardMst.card_mst_list, &Api::CardMst::Card::card_cd);
    std::erase_if(cards, [&masters](UserCardData& card) {
        const auto master = masters.find(card.baseData.card_cd);
        // The comma logs first and then yields true, which erases the card, so every card that
        // remains has its mstData set.
        if (master == masters.end())
            return Log::Warning("The card master lacks {}", card.baseData.card_cd), true;
        // Each card owns a copy of its record and so does not depend on how long cardMst lives.
        card.mstData = std::make_shared<const Api::CardMst::Card>(*master->second);
        return false;
    });
}

Routine LoadGridThumbnails(SharedCards cards, Api::CardMst cardMst, Ref<Component> host)
{
    // Has to come before the loads start, since it may erase cards and the loads find theirs by
    // index.
    ReadCardMasters(*cards, cardMst);
    const auto package = Resolve<PackageDataManager>().FindPackage<PackageTextureCard>();
    auto arrived = std::make_shared<std::size_t>(0);
    std::vector<RoutineHandle> loads;
    for (std::size_t index = 0; index < cards->size(); ++index)
    {
        UserCardData& card = (*cards)[index];
        // Holds the shared vector and an index, so the cards stay alive until the picture arrives.
        // The vector must keep its size and order while loads are running.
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
    // The second condition ends the wait when a load stops without delivering. With 3 cards and 2
    // arrivals the count never reaches 3, but once no load is running the wait ends, and the third
    // card keeps isLoadedThumbnail false. An empty list ends it at once, as 0 >= 0.
    co_await WaitForWork([arrived, expected, loads] {
        return *arrived >= expected || std::ranges::none_of(loads, &RoutineHandle::IsRunning);
    });
}

void CardListGridViewCell::UpdateContent(const UserCardData& itemData)
{
    userCardData = itemData;
    Owner()->SetName(itemData.mstData->card_cd);
    viewCardBase->Set(
        itemData.cardThumbnail, itemData.mstData.get(), &itemData.baseData,
        {.noActiveSkillIcon = true, .noStoryIcon = true, .noNewIcon = true, .noAwardIcon = itemData.isHideAwardIcon});
    setNumIconSwitchToggle->SetIndex(PositionMarkOf(itemData));
    // The picture goes to the cell's own copy and not to gridData, so a card bound again without
    // its picture is loaded again.
    if (!itemData.isLoadedThumbnail)
        StartRoutine(LoadPicture(itemData.baseData.card_cd, itemData.baseData.ChangeIllustFlg()));
    const Ref<CardListGridViewController> grid = viewController.As<CardListGridViewController>();
    const std::string& cardCd = itemData.mstData->card_cd;
    const bool isLocked = grid && grid->IsLocked(DataIndex());
    ShowSelectFrame(grid && grid->IsSelected(cardCd));
    // A locked card is greyed out whatever the grid's set of greyed codes says.
    ShowGrayOut(grid && (isLocked || grid->IsGrayOut(cardCd)));
    // The cell may still carry the handlers of the card it showed before, so they are emptied here
    // and not merely left alone.
    if (!grid || isLocked)
    {
        SetCellClick({});
        SetCellLongPress({});
        return;
    }
    // The code is captured by value, because cardCd refers into itemData, which may be gone by the
    // time of the tap.
    SetCellClick(Guard(grid, [grid, cardCd] { grid->OnClick(cardCd); }));
    SetCellLongPress(Guard(grid, [grid, cardCd] { grid->OnClickLongPress(cardCd); }));
}

Routine CardListGridViewCell::LoadPicture(std::string cardCd, bool isChange)
{
    const auto package = Resolve<PackageDataManager>().FindPackage<PackageTextureCard>();
    TexturePtr picture;
    if (package)
        co_await package->LoadThumbnail([&picture](TexturePtr texture) { picture = std::move(texture); }, cardCd,
                                        isChange);
    // While the load ran the cell may have been given another card, or another load of the same
    // card may have finished first; in both cases this picture is dropped.
    if (userCardData.baseData.card_cd != cardCd || userCardData.isLoadedThumbnail)
        co_return;
    UserCardData shown = userCardData;
    shown.cardThumbnail = std::move(picture);
    // Set even when no picture came, so that the UpdateContent below does not start yet another
    // load.
    shown.isLoadedThumbnail = true;
    UpdateContent(shown);
}

void CardListGridViewCell::ShowSelectFrame(bool isSelected)
{
    if (selectFrame)
        selectFrame->SetActive(isSelected);
}

void CardListGridViewCell::SetCellClick(Action clickAction)
{
    // Without clearing, each rebind would add a handler, and one tap would also act for cards
    // shown earlier.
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

void CardListGridViewCell::ShowGrayOut(bool grayOut)
{
    viewCardBase->SetGrayOut(grayOut);
}

Node CardListGridViewController::Make()
{
    return Theme::CellGrid<CardListGridViewController>(CellLayout, {.columns = 4, .spacing = Space::M});
}

void CardListGridViewController::Init(std::vector<UserCardData> cardList, CardAction clickAction,
                                      CardAction longPressAction)
{
    // Cells call the grid's OnClick and OnClickLongPress, which read these actions at the time of
    // the tap, so cells that are already bound follow the new ones.
    onClickAction = std::move(clickAction);
    onLongPressAction = std::move(longPressAction);
    LoadData(std::move(cardList));
}

void CardListGridViewController::LoadData(std::vector<UserCardData> cardList)
{
    gridData = std::move(cardList);
    selected.clear();
    // A grid without a scroll view keeps the cells of its first fill, so a longer list needs new ones.
    if (!Recycles() && gridData.size() > cells.size())
        DestroyCells();
    UpdateContents();
}

std::vector<Ref<CardListGridViewCell>> CardListGridViewController::GetCellList() const
{
    return ShownCellsAs<CardListGridViewCell>();
}

Ref<CardListGridViewCell> CardListGridViewController::FindCell(const std::string& cardCd) const
{
    for (const Ref<CardListGridViewCell>& cell : GetCellList())
    {
        if (cell->GetUserCardData().mstData->card_cd == cardCd)
            return cell;
    }
    return {};
}

void CardListGridViewController::Reshow()
{
    // Looks each card up by the cell's DataIndex, so the shown cells must already belong to the
    // current gridData.
    for (const Ref<CardListGridViewCell>& cell : GetCellList())
        cell->UpdateContent(gridData[static_cast<std::size_t>(cell->DataIndex())]);
}

void CardListGridViewController::SetGrayOut(const std::string& cardCd, bool isGrayOut)
{
    // The insert or erase reports whether the set changed; greying out the same card twice binds
    // the cells again only once.
    if (isGrayOut ? grayedOut.insert(cardCd).second : grayedOut.erase(cardCd) > 0)
        Reshow();
}

void CardListGridViewController::SetAllGrayOut(bool isGrayOut)
{
    // Also drops the codes of cards outside the current list; only the cards in gridData are then
    // added.
    grayedOut.clear();
    if (isGrayOut)
    {
        for (const UserCardData& card : gridData)
            grayedOut.insert(card.mstData->card_cd);
    }
    Reshow();
}

bool CardListGridViewController::IsGrayOut(const std::string& cardCd) const
{
    return grayedOut.contains(cardCd);
}

std::vector<std::string> CardListGridViewController::GrayedOutCodes() const
{
    // The set is ordered, so the codes come out in ascending order and not in the order they were
    // greyed out.
    return {grayedOut.begin(), grayedOut.end()};
}

void CardListGridViewController::SetSelected(const std::string& cardCd, bool isSelected)
{
    if (isSelected ? selected.insert(cardCd).second : selected.erase(cardCd) > 0)
        Reshow();
}

void CardListGridViewController::LockAllButFirst()
{
    // The lock goes by position and outlasts LoadData, so after a new sort or filter it is the new
    // first card that can be tapped.
    isLockedButFirst = true;
    Reshow();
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
