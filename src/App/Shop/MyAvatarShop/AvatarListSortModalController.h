#pragma once

#include "App/Avatar/AvatarSceneBaseController.h"
#include "Engine/Core/Event.h"

namespace App::Common::UI
{
class PickerGroup;
class PickerGroupContentItem;
}

namespace App::Shop::MyAvatarShop
{

/// The shop's sort choices and its gold filter.
class AvatarListSortModalContent : public Component
{
public:
    int GetSortType() const;
    /// 1 on, 0 off.
    int GetSortFilterType() const { return filterButtonCheckFlg ? 1 : 0; }
    void Setup(int sortIndex, bool isFilterOn);

    Ref<Common::UI::PickerGroup> sortPicker;
    /// In the order of the shop's sort types.
    std::vector<Ref<Common::UI::PickerGroupContentItem>> sortPickerItemList;
    Ref<PickerContainerController> filterButtonController;
    Ref<CommonButton> filterButton;
    bool filterButtonCheckFlg = false;

protected:
    void OnStart() override;

private:
    Engine::Subscription subscriptions;
};

/// The sort dialog that the dress-up base opens in shop mode.
class AvatarListSortModalController : public Component, public Avatar::IAvatarListSortModal
{
public:
    struct LocalizeKey
    {
        static constexpr char Title[] = "AVATAR_SORT_MODAL_TITLE";
    };

    static Node Make();

    void Show(int sortIndex, int filterIndex, std::function<void(int, int)> onClose) override;

    Ref<AvatarListSortModalContent> contentTemplate;
    Ref<AvatarListSortModalContent> instantiatedContent;

protected:
    void OnStart() override;

private:
    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    Inject<ICommonUIManager> ui;

    std::function<void(int, int)> closeCallback;
};

}
