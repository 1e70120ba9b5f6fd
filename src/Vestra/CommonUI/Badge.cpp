/*
 * Turns a count into a mark: 0 hides the badge, -1 shows "!", 1 to 99 show as numbers, and 100 or
 * more shows "99+".
 */
#include "Vestra/CommonUI/Badge.h"

#include "Engine/UI/Text.h"

namespace Vestra::CommonUI
{

void Badge::SetVisibility(bool value)
{
    visibility = value;
    SetActive(value);
}

void Badge::SetText(int badgeTextint)
{
    badgeNum = badgeTextint;
    SetVisibility(badgeNum != None);
    if (badgeNum == Exclamation)
        SetText("!");
    else
        SetText(badgeNum > BadgeTextintLimit ? std::string(BadgeTextintLmitText) : std::to_string(badgeNum));
}

void Badge::SetText(const std::string& badgeTextString)
{
    // Without a label the badge still shows or hides and keeps its count.
    if (badgeText)
        badgeText->SetText(badgeTextString);
}

std::string Badge::GetText() const
{
    return badgeText ? badgeText->GetText() : "";
}

}
