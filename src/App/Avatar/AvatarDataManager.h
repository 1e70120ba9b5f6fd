#pragma once

#include "App/Common/Api/Response/Shop.h"
#include "App/Common/Api/Response/UserAvatarItem.h"
#include "App/Common/Api/Response/UserStatus.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Container.h"
#include "Engine/Core/SceneObject.h"

namespace App::Avatar
{

using Api::UserAvatarItem;
using Api::UserAvatarItemList;
using Api::UserAvatarItemPtr;

/// The avatar data of one screen: the owned items, an editing copy of them, the catalogue and what is on sale. It
/// binds itself while it lives, so that the views and cells of its scene find it; the scene fills it.
class AvatarDataManager : public Component
{
public:
    Api::AvatarMst avatarMst;
    std::optional<Api::ShopItem::Item> closetInfo;
    std::optional<Api::ShopItem::Item> coordinateInfo;
    std::optional<Api::UserStatus> userStatus;
    /// As last loaded, in the server's order.
    Api::UserAvatarItemList userAvatarItemList;
    /// Clones of the owned items, changed freely until the outfit is saved or dropped.
    Api::UserAvatarItemList tempUserAvatarItemList;
    std::vector<Api::AvatarMst::Avatar> shopAvatarList;
    int skillBonusTotal = 0;
    /// Codes that the player has now seen, to be marked as read when the screen is left.
    std::vector<std::string> readAvatarItemList;
    std::string userAvatarCharaCd;

    void SetUserStatus(const Api::UserStatus& userStatus);
    /// Also rebuilds the list of what is on sale now.
    void SetAvatarMst(const Api::AvatarMst& avatarMst);
    /// In the catalogue's order.
    static std::vector<Api::AvatarMst::Avatar> OnSale(const Api::AvatarMst& avatarMst, std::int64_t now);
    void SetClosetInfo(const Api::ShopItem::Item& closetInfo) { this->closetInfo = closetInfo; }
    void SetCoordinateInfo(const Api::ShopItem::Item& coordinateInfo) { this->coordinateInfo = coordinateInfo; }
    /// Both lists from the owned records, each with its master record.
    void SetAvatarList(const Api::AvatarList& avatarList);

    /// "0", no partner chosen yet, stands for "2".
    std::string SelectedCharaCode() const;
    bool IsSelectedChara() const;

    // The owned list.
    std::vector<std::string> GetHaveCategoryCdList(const std::string& avatarType) const;
    UserAvatarItemPtr GetDefaultBgAvatar() const;
    int GetCountByAvatarItemCd(const std::string& avatarItemCd) const;

    // The editing list with `isTemp`, else the owned one.
    Api::UserAvatarItemList GetDefaultMyAvatar(bool isTemp) const;
    Api::UserAvatarItemList GetDefaultPartnerAvatar(const std::string& charaCd, bool isTemp) const;

    // The editing list.
    Api::UserAvatarItemList GetEquipAvatarList() const;
    Api::UserAvatarItemList GetEquipMyAvatar() const;
    Api::UserAvatarItemList GetEquipPartnerAvatar() const;
    UserAvatarItemPtr GetEquipBgAvatar() const;
    /// The two bodies and the placed room objects.
    Api::UserAvatarItemList GetEquipRoomAvatar() const;
    int GetPlacementNum() const;
    /// The player's body is always worn.
    UserAvatarItemPtr GetEquipMyAvatarBody() const;
    UserAvatarItemPtr GetEquipPartnerAvatarBody() const;
    Api::UserAvatarItemList GetFirstPartnerAvatar(const std::string& charaCd) const;
    UserAvatarItemPtr GetAvatarByUserItemId(std::int64_t userItemId) const;
    Api::UserAvatarItemList GetAvatarListByAvatarType(const std::string& avatarType) const;
    Api::UserAvatarItemList GetAvatarListByAll() const;
    Api::UserAvatarItemList GetPartnerAvatarListByItemCategoryCd() const;
    /// "mav_00" and "pav_00" stand for all of the player's or the partner's parts; never initial equipment.
    Api::UserAvatarItemList GetAvatarListByItemCategoryCd(const std::string& itemCategoryCd) const;
    Api::UserAvatarItemList GetAvatarListByItemCategoryCdAndCharaCd(const std::string& itemCategoryCd,
                                                                    const std::string& charaCd) const;
    UserAvatarItemPtr GetAvatarByAvatarItemCode(const std::string& avatarItemCode) const;
    Api::UserAvatarItemList GetSelectSellAvatarList() const;

    // What is on sale.
    std::vector<std::string> GetShopCategoryCdList(const std::string& avatarType) const;
    /// "mav_00" and "pav_00" stand for every part of that type on sale, as on the dress-up pages.
    std::vector<Api::AvatarMst::Avatar> GetShopAvatarListByItemCategoryCd(const std::string& itemCategoryCd) const;
    const Api::AvatarMst::Avatar* GetShopAvatarByAvatarItemCd(const std::string& avatarItemCd) const;

    /// Drops the edits: the editing list becomes clones of the owned items again.
    void ResetTempAvatarList();
    bool CheckChangeTempAvatarList() const;
    UserAvatarItemPtr CreateUserAvatarItem(const std::string& avatarItemCd) const;

    /// Marks the seen codes as read; registered to run as the next scene starts loading. The list is kept.
    Routine ReadRequest();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Inject<ApiRequestManager> apiRequestManager;
};

}
