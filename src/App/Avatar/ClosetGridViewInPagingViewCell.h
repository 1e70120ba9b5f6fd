#pragma once

#include "App/Avatar/AvatarDataManager.h"
#include "Vestra/CommonUI/Views/GridViewController.h"

namespace App::Avatar
{

class AvatarDetailModalController;
class AvatarResourceLoadManager;

/// The grid of one closet page: one cell for each of its items.
class ClosetGridViewInPagingViewController : public Vestra::CommonUI::DataGridView<UserAvatarItemPtr>
{
public:
    /// Keeps the page's items and lays the grid out with them.
    void ReloadData(std::vector<UserAvatarItemPtr> items) { SetData(std::move(items)); }
    void LoadData() { UpdateContents(); }
    const std::vector<UserAvatarItemPtr>& gridDataList() const { return Data(); }
};

/// One owned item of the closet, with its marks: worn, placed in the room, kept in an outfit, new. A tap opens its
/// detail.
class ClosetGridViewInPagingViewCell : public Vestra::CommonUI::GridViewCell<UserAvatarItemPtr>
{
public:
    void UpdateContent(const UserAvatarItemPtr& item) override;
    virtual void OnClickCell();

    Ref<AvatarDetailModalController> avatarDetailModal;
    Ref<RawImage> iconImage;
    Ref<CommonButton> cellButton;
    Ref<SceneObject> wearingObject;
    Ref<SceneObject> layoutObject;
    Ref<SceneObject> newObject;
    Ref<SceneObject> favoriteObject;
    UserAvatarItemPtr userAvatarItem;
    std::optional<Api::AvatarMst::Voice> voice;
    /// The item whose picture the icon shows or is loading.
    UserAvatarItemPtr iconItem;

protected:
    void OnCreated() override;
    /// A cell filled while it was hidden gets its picture once it shows.
    void OnEnabled() override;
    void LoadIcon();

    Inject<AvatarResourceLoadManager> avatarResourceLoadManager;
};

}
