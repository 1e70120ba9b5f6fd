/*
 * Once, at creation, swaps the font family in a text's style for the one that its index picks from
 * the loaded font setting.
 */
#include "Vestra/CommonUI/Localize/LocalizeFontSelector.h"

#include "Engine/UI/Text.h"
#include "Vestra/CommonUI/Localize/LocalizeManagers.h"

namespace Vestra::CommonUI
{

void LocalizeFontSelector::OnCreated()
{
    if (!text)
        text = Owner()->GetComponent<Text>();
    if (!text || !localizeFontManager || !localizeFontManager->Setting())
        return;
    const auto& fonts = localizeFontManager->Setting()->FontList;
    // Any name other than "Serif", the empty one included, gives Sans.
    if (selectFontIndex >= 0 && selectFontIndex < std::ssize(fonts))
        text->EditStyle().font = fonts[selectFontIndex].Font == "Serif" ? FontFamily::Serif : FontFamily::Sans;
}

}
