/*
 * Fills a list cell in one call: picture, level, level-up mark and the action for a tap.
 */
#include "App/Commu/CommuListCellItem.h"

#include "App/Common/UI/UI.h"

namespace App::Commu
{

void CommuListCellItem::Setup(TexturePtr texture2D, int level, bool isLevelUp, Action clickAction)
{
    buttonImage->SetTexture(std::move(texture2D));
    levelText->SetText(std::to_string(level));
    levelUpObject->SetActive(isLevelUp);
    button->onClick.Add(this, std::move(clickAction));
}

}
