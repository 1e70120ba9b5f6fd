/*
 * Switches objects on and off so that one of a few looks shows. `Switch` collects the looks into a
 * toggle's list, whose order gives the indices that `SetIndex` takes.
 */
#include "App/CommonUI/Widgets/Switches.h"

#include "App/Common/Api/Response/Chara.h"
#include "App/CommonUI/Theme/Theme.h"
#include "Engine/Data/Format.h"

namespace App::CommonUI
{

void SwitchToggle::SetIndex(int value)
{
    if (toggles.empty())
        return;
    index = value;
    // An index outside the list gives a null object here, which matches no entry, so all are
    // hidden and `index` keeps the value it was given.
    Select(GetSelect());
}

void SwitchToggle::Select(const Ref<SceneObject>& object)
{
    for (int i = 0; i < std::ssize(toggles); ++i)
    {
        if (!toggles[i])
            continue;
        toggles[i]->SetActive(toggles[i] == object);
        if (toggles[i] == object)
            index = i;
    }
}

Ref<SceneObject> SwitchToggle::GetSelect() const
{
    return index >= 0 && index < std::ssize(toggles) ? toggles[index] : nullptr;
}

void ClearAwardIcon::SetClearCount(int count)
{
    int award = static_cast<int>(iconThresholdList.size()) - 1;
    // Walks down from the highest award: with 0, 1, 3, 7 a count of 5 passes over 7 and stops at
    // award 2. An empty list starts at -1 and hides the icon.
    while (award > 0 && iconThresholdList[award] > count)
        --award;
    iconImage->SetActive(award > 0);
    if (award > 0)
        iconImage->SetSpriteName(Format("common_chara_root_{0}", award));
}

Node Switch(Ref<SwitchToggle>& slot, const std::vector<Node>& looks)
{
    const Node stack = Stack().With(slot);
    // The list is empty for the first look alone, as `Into` adds each look after its test.
    for (const Node& look : looks)
        stack.Add(look.Hidden(!slot->toggles.empty()).Into(slot->toggles));
    return stack;
}

Node ClearAward(float size)
{
    const Node icon = Theme::AtlasPicture("rarity").Size(size).Hidden();
    return icon.With<ClearAwardIcon>([&](ClearAwardIcon& award) { icon.Into(award.iconImage); });
}

void SelectCharaBg::SetCharaCd(std::string_view charaCd)
{
    const bool isCommon = charaCd == Common::Api::CharaMst::CommonCharaCd;
    commonBgObject->SetActive(isCommon);
    charaBgObject->SetActive(!isCommon);
}

}
