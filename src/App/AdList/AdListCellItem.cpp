/*
 * Fills an offer's cell and shows a random tip. AdTipsDisplayController picks the tip from its
 * master data by time and hands picture and text to AdTipsView, which displays them.
 */
#include "App/AdList/AdListCellItem.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Api/Response/AdNetwork.h"
#include "App/Common/UI/UI.h"
#include "Engine/Core/Random.h"

namespace App::AdList
{

void AdListCellItem::Setup(TexturePtr texture, Action onClick, bool isPressable, const std::string& count)
{
    image->SetTexture(std::move(texture));
    countText->SetText(count);
    button->SetInteractable(isPressable);
    button->onClick.Add(this, std::move(onClick));
}

void AdTipsView::SetImage(const std::string& spriteName)
{
    tipsCharaImage->SetSpriteName(spriteName);
    tipsCharaImage->Owner()->SetActive(tipsCharaImage->GetSprite() != nullptr);
}

void AdTipsView::SetText(const std::string& text)
{
    tipsText->SetText(text);
}

void AdTipsDisplayController::OnCreated()
{
    // The layout adds this component before it fills view, so view may still be empty.
    if (view)
        view->Owner()->SetActive(false);
}

void AdTipsDisplayController::ShowLoadingTips()
{
    // Hidden first, so that the early returns leave no old tip on screen.
    view->Owner()->SetActive(false);
    if (!tipsMst)
        return;
    const auto* tips = tipsMst->GetAdTips(api->Timestamp());
    if (!tips || tips->tips_detail_list.empty())
        return;
    view->Owner()->SetActive(true);
    // The list isn't empty here, so there is an index to draw.
    const auto& detail = tips->tips_detail_list[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(tips->tips_detail_list.size())))];
    view->SetImage(detail.image_cd);
    view->SetText(detail.text);
}

}
