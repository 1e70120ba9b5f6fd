#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine
{
class Image;
class Text;
}

namespace Vestra::CommonUI
{

/// A count mark on a button or tab.
class Badge : public Component
{
public:
    static constexpr int Exclamation = -1;
    static constexpr int None = 0;
    static constexpr int BadgeTextintLimit = 99;
    static constexpr std::string_view BadgeTextintLmitText = "99+";

    bool Visibility() const { return visibility.value_or(false); }
    void SetVisibility(bool value);
    /// For the button's start, which may come after a screen has set the badge: that setting then stands.
    void SetInitialVisibility(bool value) { SetVisibility(visibility.value_or(value)); }

    /// Hides the badge at `None` and shows it otherwise.
    void SetText(int badgeTextint);
    /// Leaves the visibility alone.
    void SetText(const std::string& badgeTextString);
    std::string GetText() const;
    int BadgeNum() const { return badgeNum; }
    void Reset() { SetText(None); }

    Ref<Image> badgeBackgroundImage;
    /// Optional.
    Ref<Text> badgeText;

private:
    std::optional<bool> visibility;
    int badgeNum = 0;
};

}
