#pragma once

#include "App/CommonUI/Cards/UserCardData.h"
#include "Engine/Core/SceneObject.h"

namespace App::CommonUI
{
class SwitchToggle;
}

namespace App::Card
{

using PositionAction = std::function<void(int position, const std::string& cardCd)>;

/// One position of the home page, with its card's large picture.
class SetMyPageCardCell : public Component
{
public:
    /// Without a card the cell shows its empty backdrop.
    void Init(int position, const UserCardData* card);
    void SetCellClick(PositionAction action);
    void SetCellLongPress(PositionAction action);
    void SetSelectFrame(bool isSelected);

    int MyPagePosition() const { return myPagePosition; }
    /// Empty for an empty cell.
    const std::string& CardCd() const { return cardCd; }

    Ref<RawImage> detailImage;
    Ref<CommonButton> button;
    Ref<CommonUI::SwitchToggle> setNumIconSwitchToggle;
    Ref<SceneObject> detailImageBase;
    Ref<SceneObject> selectFrame;
    Ref<SceneObject> cardAnimationIconObject;

private:
    Routine LoadDetail(std::string code, bool isChange);

    Inject<PackageDataManager> packageDataManager;
    int myPagePosition = 0;
    std::string cardCd;
    RoutineHandle loading;
};

}
