#pragma once

#include "App/ChangePartner/CharaStrip.h"

namespace App::ChangePartner
{

class ChangePartnerController;

/// A list cell: the character's thumbnail and marks. A tap opens the character's page.
class CharaGridViewCell : public CharaStripCell
{
public:
    void OnPress();

    Ref<RawImage> _selectImage;
    Ref<SceneObject> _serviceObject;
    Ref<SceneObject> _notServiceObject;
    Ref<SceneObject> _newBadge;
    Ref<SceneObject> _comingSoonObject;
    Ref<CommonButton> _button;
    Ref<CommonText> _nameText;

protected:
    void UpdateContent(const Models::Chara& model) override;
};

/// The characters of one season as a strip of thumbnails that wraps round.
class CharaAllViewController : public CharaStripView
{
public:
    void SetData(CharaList list);
    void ShowChara(int index) { Place(index); }

protected:
    int PagesOfDrag(float /*distance*/) const override { return 1; }
};

}
