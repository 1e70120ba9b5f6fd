/*
 * Fills the season list's cells and sends a tap on one to the scene by its data index. What a cell
 * shows depends on release first, then on whether the character is a main one.
 */
#include "App/ChangePartner/CharaAllViewController.h"

#include "App/ChangePartner/ChangePartnerController.h"
#include "App/Common/UI/UI.h"

namespace App::ChangePartner
{

void CharaGridViewCell::UpdateContent(const Models::Chara& model)
{
    _selectImage->SetTexture(model.SelectTexture);
    _nameText->SetText(model.CharaName);
    _newBadge->SetActive(model.IsNew && model.IsStoryRelease);
    _serviceObject->SetActive(model.IsStoryRelease);
    // Just one of the three state objects shows, as their conditions exclude each other.
    _notServiceObject->SetActive(!model.IsStoryRelease && model.IsMain);
    _comingSoonObject->SetActive(!model.IsStoryRelease && !model.IsMain);
    _button->SetInteractable(model.IsStoryRelease || model.IsMain);
}

void CharaGridViewCell::OnPress()
{
    if (const auto scene = Owner()->GetComponentInParent<ChangePartnerController>())
        scene->ShowCharaDetail(dataIndex);
}

void CharaAllViewController::SetData(CharaList list)
{
    ReloadData(std::move(list));
    if (!cells.empty())
        Relocate();
}

}
