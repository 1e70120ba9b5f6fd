/*
 * Shows one owned item in a closet cell and opens its detail on a tap. UpdateContent keeps the
 * item and sets the marks at once, while the picture arrives later through a callback. A cell that
 * is hidden when filled leaves the loading to OnEnabled, and iconItem records which item was last
 * requested so that showing the cell again does not repeat the request.
 */
#include "App/Avatar/ClosetGridViewInPagingViewCell.h"

#include "App/Avatar/AvatarDetailModalController.h"
#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/UI/UI.h"

namespace App::Avatar
{

void ClosetGridViewInPagingViewCell::OnCreated()
{
    if (cellButton)
        cellButton->onClick.Add(Bind(this, &ClosetGridViewInPagingViewCell::OnClickCell));
}

void ClosetGridViewInPagingViewCell::UpdateContent(const UserAvatarItemPtr& item)
{
    // A null item is stored as well, which makes later taps and OnEnabled do nothing.
    userAvatarItem = item;
    if (!item)
        return;
    if (Owner()->IsActiveInHierarchy())
        LoadIcon();
    // Cells are reused, so the last item's voice is dropped first. The first line with a code is
    // taken; without one, voice stays empty.
    voice.reset();
    if (item->mst)
    {
        const auto found = std::ranges::find_if(
            item->mst->voice_list, [](const Api::AvatarMst::Voice& line) { return !line.avatar_voice_cd.empty(); });
        if (found != item->mst->voice_list.end())
            voice = *found;
    }
    const bool isRoom = item->AvatarType() == Api::AvatarMst::Type::RoomAvatar;
    // At most one of the four marks shows. Being in use comes before favorite, and favorite before
    // new: an item that is worn, favorite and new shows only the worn mark.
    layoutObject->SetActive(isRoom && item->equipFlg);
    wearingObject->SetActive(!isRoom && item->equipFlg);
    favoriteObject->SetActive(item->favoriteFlg && !item->equipFlg);
    newObject->SetActive(item->newFlg && !item->equipFlg && !item->favoriteFlg);
}

void ClosetGridViewInPagingViewCell::OnEnabled()
{
    if (userAvatarItem && iconItem != userAvatarItem)
        LoadIcon();
}

void ClosetGridViewInPagingViewCell::LoadIcon()
{
    const UserAvatarItemPtr item = userAvatarItem;
    if (!item || item->avatarItemCd.empty())
        return;
    // Recorded before the request, so that an OnEnabled during the load does not start a second
    // one.
    iconItem = item;
    avatarResourceLoadManager->LoadAvatarThumbnail(item->avatarItemCd, Guard(this, [this, item](TexturePtr texture) {
                                                       // A later fill may have given the cell another item.
                                                       if (texture && userAvatarItem == item)
                                                           iconImage->SetTexture(texture);
                                                   }));
}

void ClosetGridViewInPagingViewCell::OnClickCell()
{
    if (!userAvatarItem || !userAvatarItem->mst || !avatarDetailModal)
        return;
    const Api::AvatarMst::Avatar& master = *userAvatarItem->mst;
    // The dialog gets the texture the icon holds at the moment of the tap; nothing is loaded for
    // it here.
    avatarDetailModal->Show(master.item_name,
                            std::to_string(Common::Const::ParameterConst::GetRarityMarkNum(master.rarity)),
                            std::to_string(master.charm_value), master.get_situation, iconImage->GetTexture(), voice);
}

}
