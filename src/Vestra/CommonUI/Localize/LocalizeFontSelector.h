#pragma once

#include "Engine/Core/Component.h"

namespace Engine
{
class Text;
}

namespace Vestra::CommonUI
{

class LocalizeFontManager;

/// Gives a text one of the font setting's fonts. An index outside the list leaves it alone.
class LocalizeFontSelector : public Component
{
public:
    /// Unless set, the one on its own object.
    Ref<Text> text;
    int selectFontIndex = 0;

protected:
    void OnCreated() override;

private:
    Inject<LocalizeFontManager> localizeFontManager;
};

}
