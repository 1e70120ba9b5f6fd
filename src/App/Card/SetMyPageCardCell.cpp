/*
 * Shows one home-page position and reports presses with the position and card it holds at that
 * moment. `Init` can run again for each change of card: it resets the cell and starts the
 * picture's load anew.
 */
#include "App/Card/SetMyPageCardCell.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Widgets/Switches.h"

namespace App::Card
{

void SetMyPageCardCell::Init(int position, const UserCardData* card)
{
    // Stops an earlier load first, so that its picture cannot arrive after the cell has moved on
    // to another card.
    loading.Stop();
    myPagePosition = position;
    cardCd = card ? card->mstData->card_cd : "";
    SetSelectFrame(false);
    cardAnimationIconObject->SetActive(false);
    setNumIconSwitchToggle->SetIndex(position);
    Owner()->SetName(fmt::format("Home{}", position + 1));

    detailImage->SetTexture(nullptr);
    detailImage->SetActive(card != nullptr);
    detailImageBase->SetActive(card == nullptr);
    if (!card)
        return;
    cardAnimationIconObject->SetActive(card->mstData->AnimationFlg());
    loading = StartRoutine(LoadDetail(cardCd, card->baseData.ChangeIllustFlg()));
}

// Takes the code by value, because the coroutine may still be running after the caller's string
// has changed.
Routine SetMyPageCardCell::LoadDetail(std::string code, bool isChange)
{
    if (const auto cards = packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureCard>())
        co_await cards->LoadDetail(detailImage, code, isChange);
}

void SetMyPageCardCell::SetCellClick(PositionAction action)
{
    // Reads the members at the press, so one registration serves every later `Init`.
    button->onClick.Set(Guard(this, [this, action = std::move(action)] { action(myPagePosition, cardCd); }));
}

void SetMyPageCardCell::SetCellLongPress(PositionAction action)
{
    button->onLongPress.Set(Guard(this, [this, action = std::move(action)] { action(myPagePosition, cardCd); }));
}

void SetMyPageCardCell::SetSelectFrame(bool isSelected)
{
    selectFrame->SetActive(isSelected);
}

}
