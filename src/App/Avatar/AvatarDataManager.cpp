/*
 * Keeps one screen's avatar items in two lists, the owned records as loaded and an editing copy,
 * and answers queries by filtering one or the other. SetAvatarMst has to run before SetAvatarList,
 * because items look up their master record in the catalogue held at that moment; it also derives
 * the sale list behind the shop queries. Getters for worn, selected or listed parts read the
 * editing list and so show unsaved changes. Item queries copy pointers, not items, so a change
 * made through a result also changes the item in the list.
 */
#include "App/Avatar/AvatarDataManager.h"

#include "App/Common/Api/Request/AvatarRequests.h"
#include "App/Common/Avatar/AvatarConst.h"
#include "App/Common/UI/UI.h"

#include <algorithm>
#include <set>

namespace App::Avatar
{

namespace
{

using Category = Api::AvatarMst::Category;
namespace AvatarConst = Common::Avatar::AvatarConst;

// Keeps the order of the list. The predicate receives a dereferenced item, so the list must hold
// no null pointers.
template <class Predicate>
Api::UserAvatarItemList Where(const Api::UserAvatarItemList& list, Predicate predicate)
{
    Api::UserAvatarItemList found;
    std::ranges::copy_if(list, std::back_inserter(found),
                         [&](const UserAvatarItemPtr& item) { return predicate(*item); });
    return found;
}

// Null when nothing matches; among several matches the earliest in the list wins.
template <class Predicate>
UserAvatarItemPtr First(const Api::UserAvatarItemList& list, Predicate predicate)
{
    const auto found = std::ranges::find_if(list, [&](const UserAvatarItemPtr& item) { return predicate(*item); });
    return found == list.end() ? nullptr : *found;
}

// Both ends are included. The walk goes over the enum's numeric values, so reordering the enum or
// inserting a value between the two ends changes what a range covers.
bool InRange(const std::string& categoryCd, Category first, Category last)
{
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value)
    {
        if (categoryCd == Api::AvatarMst::CategoryName(static_cast<Category>(value)))
            return true;
    }
    return false;
}

// An item without a master record falls in no range. That test must come first, as the category is
// read from the record.
bool InRange(const UserAvatarItem& item, Category first, Category last)
{
    return item.mst && InRange(item.mst->item_category_cd, first, last);
}

// What the whole-list category stands for: every wearable part of its type, bodies left out.
bool IsInCategory(const Api::AvatarMst::Avatar& avatar, const std::string& itemCategoryCd)
{
    if (itemCategoryCd == "mav_00")
        return InRange(avatar.item_category_cd, Category::mav_02, Category::mav_10);
    if (itemCategoryCd == "pav_00")
        return InRange(avatar.item_category_cd, Category::pav_02, Category::pav_09);
    // Other codes must match exactly, so "mav_01" does find the bodies that "mav_00" leaves out.
    return avatar.item_category_cd == itemCategoryCd;
}

// The background, rav_01, is also of the room type but is not a placed object; GetEquipBgAvatar
// finds it instead.
bool IsRoomObject(const UserAvatarItem& item)
{
    return item.AvatarType() == Api::AvatarMst::Type::RoomAvatar && !item.IsCategory(Category::rav_01);
}

// An empty chara_cd on the master record fits whichever partner is asked for. For charaCd "2",
// initial parts with "" or "2" pass and one with "3" does not.
bool IsPartnerDefault(const UserAvatarItem& item, const std::string& charaCd)
{
    return item.IsInitEquip() && item.AvatarType() == Api::AvatarMst::Type::PartnerAvatar &&
           (item.mst->chara_cd.empty() || item.mst->chara_cd == charaCd);
}

}

void AvatarDataManager::OnCreated()
{
    Container::Current().Bind<AvatarDataManager>(this);
}

void AvatarDataManager::OnDestroyed()
{
    // Clones share their sprites with the owned items.
    for (const auto* list : {&userAvatarItemList, &tempUserAvatarItemList})
    {
        for (const UserAvatarItemPtr& item : *list)
            item->DisposeSprite();
    }
}

// The separate copy of the code is what SelectedCharaCode and IsSelectedChara fall back on while
// userStatus is empty.
void AvatarDataManager::SetUserStatus(const Api::UserStatus& userStatus)
{
    this->userStatus = userStatus;
    userAvatarCharaCd = userStatus.avatar_chara_cd;
}

// The sale list is a snapshot taken at this timestamp: a sale that starts or ends later shows up
// only after another call.
void AvatarDataManager::SetAvatarMst(const Api::AvatarMst& avatarMst)
{
    this->avatarMst = avatarMst;
    shopAvatarList = OnSale(avatarMst, apiRequestManager->Timestamp());
}

std::vector<Api::AvatarMst::Avatar> AvatarDataManager::OnSale(const Api::AvatarMst& avatarMst, std::int64_t now)
{
    std::vector<Api::AvatarMst::Avatar> onSale;
    std::ranges::copy_if(avatarMst.avatar_mst_list, std::back_inserter(onSale),
                         [now](const Api::AvatarMst::Avatar& avatar) {
                             // The start is inclusive, the end exclusive, and an end of 0 means no
                             // end. With start 100 and end 200, the times 100 and 199 pass and 200
                             // does not; with end 0, every time from 100 on passes.
                             return !avatar.shop_item_cd.empty() && avatar.show_flg == Api::AvatarMst::SaleType::Sale &&
                                    now >= avatar.shop_start && (avatar.shop_end == 0 || now < avatar.shop_end);
                         });
    return onSale;
}

// Fills the two lists in step, so the same index means the same item in both.
// CheckChangeTempAvatarList compares by position and depends on this.
void AvatarDataManager::SetAvatarList(const Api::AvatarList& avatarList)
{
    Api::UserAvatarItemList owned;
    Api::UserAvatarItemList editing;
    for (const Api::AvatarList::AvatarInfo& info : avatarList.have_avatar_list)
    {
        owned.push_back(UserAvatarItem::Owned(info, avatarMst.GetByAvatarItemCd(info.avatar_item_cd)));
        editing.push_back(owned.back()->Clone());
    }
    userAvatarItemList = std::move(owned);
    tempUserAvatarItemList = std::move(editing);
    skillBonusTotal = avatarList.skill_change_value;
}

// A loaded status wins over userAvatarCharaCd, even if that field was changed afterwards.
std::string AvatarDataManager::SelectedCharaCode() const
{
    const std::string charaCd = userStatus ? userStatus->avatar_chara_cd : userAvatarCharaCd;
    return charaCd == AvatarConst::DefaultCharaCd ? AvatarConst::DefaultSelectCharaCd : charaCd;
}

// Tests the raw code, because SelectedCharaCode has already replaced the default: for "0" that
// method gives "2" while this one gives false.
bool AvatarDataManager::IsSelectedChara() const
{
    return (userStatus ? userStatus->avatar_chara_cd : userAvatarCharaCd) != AvatarConst::DefaultCharaCd;
}

// Categories come in the order of their first item, without repeats: items in mav_03, mav_02,
// mav_03 give mav_03, mav_02. A category where the player has only initial equipment is missing.
std::vector<std::string> AvatarDataManager::GetHaveCategoryCdList(const std::string& avatarType) const
{
    std::vector<std::string> categories;
    for (const UserAvatarItemPtr& item : userAvatarItemList)
    {
        if (item->AvatarType() == avatarType && !item->IsInitEquip() &&
            std::ranges::find(categories, item->CategoryCd()) == categories.end())
            categories.push_back(item->CategoryCd());
    }
    return categories;
}

UserAvatarItemPtr AvatarDataManager::GetDefaultBgAvatar() const
{
    return First(userAvatarItemList,
                 [](const UserAvatarItem& item) { return item.IsInitEquip() && item.IsCategory(Category::rav_01); });
}

// Counts records, so two owned copies of one item give 2.
int AvatarDataManager::GetCountByAvatarItemCd(const std::string& avatarItemCd) const
{
    return static_cast<int>(std::ranges::count_if(
        userAvatarItemList, [&](const UserAvatarItemPtr& item) { return item->avatarItemCd == avatarItemCd; }));
}

Api::UserAvatarItemList AvatarDataManager::GetDefaultMyAvatar(bool isTemp) const
{
    return Where(isTemp ? tempUserAvatarItemList : userAvatarItemList, [](const UserAvatarItem& item) {
        return item.IsInitEquip() && item.AvatarType() == Api::AvatarMst::Type::MyAvatar;
    });
}

Api::UserAvatarItemList AvatarDataManager::GetDefaultPartnerAvatar(const std::string& charaCd, bool isTemp) const
{
    return Where(isTemp ? tempUserAvatarItemList : userAvatarItemList,
                 [&](const UserAvatarItem& item) { return IsPartnerDefault(item, charaCd); });
}

Api::UserAvatarItemList AvatarDataManager::GetEquipAvatarList() const
{
    return Where(tempUserAvatarItemList, [](const UserAvatarItem& item) { return item.equipFlg; });
}

Api::UserAvatarItemList AvatarDataManager::GetEquipMyAvatar() const
{
    return Where(tempUserAvatarItemList, [](const UserAvatarItem& item) {
        return item.equipFlg && item.AvatarType() == Api::AvatarMst::Type::MyAvatar;
    });
}

Api::UserAvatarItemList AvatarDataManager::GetEquipPartnerAvatar() const
{
    return Where(tempUserAvatarItemList, [](const UserAvatarItem& item) {
        return item.equipFlg && item.AvatarType() == Api::AvatarMst::Type::PartnerAvatar;
    });
}

UserAvatarItemPtr AvatarDataManager::GetEquipBgAvatar() const
{
    return First(tempUserAvatarItemList,
                 [](const UserAvatarItem& item) { return item.equipFlg && item.IsCategory(Category::rav_01); });
}

// The background is not part of this list, since IsRoomObject rejects rav_01.
Api::UserAvatarItemList AvatarDataManager::GetEquipRoomAvatar() const
{
    return Where(tempUserAvatarItemList, [](const UserAvatarItem& item) {
        return item.equipFlg &&
               (item.IsCategory(Category::mav_01) || item.IsCategory(Category::pav_01) || IsRoomObject(item));
    });
}

// Bodies do not count as placed: with both bodies and three objects equipped, GetEquipRoomAvatar
// returns five items and this gives 3.
int AvatarDataManager::GetPlacementNum() const
{
    return static_cast<int>(std::ranges::count_if(
        tempUserAvatarItemList, [](const UserAvatarItemPtr& item) { return item->equipFlg && IsRoomObject(*item); }));
}

UserAvatarItemPtr AvatarDataManager::GetEquipMyAvatarBody() const
{
    auto body = First(tempUserAvatarItemList,
                      [](const UserAvatarItem& item) { return item.equipFlg && item.IsCategory(Category::mav_01); });
    // Throws instead of returning null, so callers can use the result unchecked, but an edit must
    // not leave the list without an equipped mav_01 when this is called.
    if (!body)
        throw std::logic_error("The player's avatar wears no body");
    return body;
}

// Null when no partner body is worn, which is not an error here, unlike for the player's body.
UserAvatarItemPtr AvatarDataManager::GetEquipPartnerAvatarBody() const
{
    return First(tempUserAvatarItemList,
                 [](const UserAvatarItem& item) { return item.equipFlg && item.IsCategory(Category::pav_01); });
}

// Gives the same result as GetDefaultPartnerAvatar with isTemp set, whether or not the parts are
// worn.
Api::UserAvatarItemList AvatarDataManager::GetFirstPartnerAvatar(const std::string& charaCd) const
{
    return Where(tempUserAvatarItemList, [&](const UserAvatarItem& item) { return IsPartnerDefault(item, charaCd); });
}

// Returns the editing item, so equipping or selecting it leaves the owned one as loaded.
UserAvatarItemPtr AvatarDataManager::GetAvatarByUserItemId(std::int64_t userItemId) const
{
    return First(tempUserAvatarItemList, [&](const UserAvatarItem& item) { return item.userItemId == userItemId; });
}

Api::UserAvatarItemList AvatarDataManager::GetAvatarListByAvatarType(const std::string& avatarType) const
{
    return Where(tempUserAvatarItemList, [&](const UserAvatarItem& item) { return item.AvatarType() == avatarType; });
}

// Initial equipment is still included here; GetAvatarListByItemCategoryCd removes it afterwards.
Api::UserAvatarItemList AvatarDataManager::GetAvatarListByAll() const
{
    return Where(tempUserAvatarItemList,
                 [](const UserAvatarItem& item) { return InRange(item, Category::mav_02, Category::mav_10); });
}

Api::UserAvatarItemList AvatarDataManager::GetPartnerAvatarListByItemCategoryCd() const
{
    return Where(tempUserAvatarItemList,
                 [](const UserAvatarItem& item) { return InRange(item, Category::pav_02, Category::pav_09); });
}

Api::UserAvatarItemList AvatarDataManager::GetAvatarListByItemCategoryCd(const std::string& itemCategoryCd) const
{
    Api::UserAvatarItemList list;
    if (itemCategoryCd == "mav_00")
        list = GetAvatarListByAll();
    else if (itemCategoryCd == "pav_00")
        list = GetPartnerAvatarListByItemCategoryCd();
    else
        list = Where(tempUserAvatarItemList,
                     [&](const UserAvatarItem& item) { return item.mst && item.CategoryCd() == itemCategoryCd; });
    // Runs after the branches so that the rule holds for whole-list and single categories alike.
    // Only the local result shrinks; the editing list keeps its initial equipment.
    std::erase_if(list, [](const UserAvatarItemPtr& item) { return item->IsInitEquip(); });
    return list;
}

// Both codes must match exactly: "mav_00" and "pav_00" are not widened, an item with an empty
// chara_cd is found only by an empty charaCd, and initial equipment stays in.
Api::UserAvatarItemList AvatarDataManager::GetAvatarListByItemCategoryCdAndCharaCd(const std::string& itemCategoryCd,
                                                                                   const std::string& charaCd) const
{
    return Where(tempUserAvatarItemList, [&](const UserAvatarItem& item) {
        return item.mst && item.CategoryCd() == itemCategoryCd && item.mst->chara_cd == charaCd;
    });
}

// With several copies of one item this gives the first; GetAvatarByUserItemId picks out a
// particular one.
UserAvatarItemPtr AvatarDataManager::GetAvatarByAvatarItemCode(const std::string& avatarItemCode) const
{
    return First(tempUserAvatarItemList,
                 [&](const UserAvatarItem& item) { return item.avatarItemCd == avatarItemCode; });
}

Api::UserAvatarItemList AvatarDataManager::GetSelectSellAvatarList() const
{
    return Where(tempUserAvatarItemList, [](const UserAvatarItem& item) { return item.isSelectSell; });
}

// The shop counterpart of GetHaveCategoryCdList: no repeats, in the order in which the categories
// first appear on sale.
std::vector<std::string> AvatarDataManager::GetShopCategoryCdList(const std::string& avatarType) const
{
    std::vector<std::string> categories;
    for (const Api::AvatarMst::Avatar& avatar : shopAvatarList)
    {
        if (avatar.avatar_type == avatarType &&
            std::ranges::find(categories, avatar.item_category_cd) == categories.end())
            categories.push_back(avatar.item_category_cd);
    }
    return categories;
}

std::vector<Api::AvatarMst::Avatar> AvatarDataManager::GetShopAvatarListByItemCategoryCd(
    const std::string& itemCategoryCd) const
{
    std::vector<Api::AvatarMst::Avatar> found;
    std::ranges::copy_if(shopAvatarList, std::back_inserter(found),
                         [&](const Api::AvatarMst::Avatar& avatar) { return IsInCategory(avatar, itemCategoryCd); });
    return found;
}

// Null also for an item that is in the catalogue but not on sale. The pointer leads into
// shopAvatarList, so it must not be kept across a call to SetAvatarMst, which replaces that list.
const Api::AvatarMst::Avatar* AvatarDataManager::GetShopAvatarByAvatarItemCd(const std::string& avatarItemCd) const
{
    const auto found = std::ranges::find(shopAvatarList, avatarItemCd, &Api::AvatarMst::Avatar::avatar_item_cd);
    return found == shopAvatarList.end() ? nullptr : &*found;
}

// Item pointers fetched from the editing list earlier no longer belong to it after this and have
// to be fetched again.
void AvatarDataManager::ResetTempAvatarList()
{
    tempUserAvatarItemList.clear();
    for (const UserAvatarItemPtr& item : userAvatarItemList)
        tempUserAvatarItemList.push_back(item->Clone());
}

// Compares the lists pair by pair, so a different length or order counts as a change too.
// ChangeEqualityCompare decides which differences within a pair matter.
bool AvatarDataManager::CheckChangeTempAvatarList() const
{
    return !std::ranges::equal(tempUserAvatarItemList, userAvatarItemList,
                               [](const UserAvatarItemPtr& a, const UserAvatarItemPtr& b) {
                                   return UserAvatarItem::ChangeEqualityCompare(a, b);
                               });
}

// Looks in the whole catalogue, not just the sale list, and gives null for an unknown code. The
// new item joins neither list, so the other getters do not see it.
UserAvatarItemPtr AvatarDataManager::CreateUserAvatarItem(const std::string& avatarItemCd) const
{
    const auto* master = avatarMst.GetByAvatarItemCd(avatarItemCd);
    return master ? UserAvatarItem::Preview(*master) : nullptr;
}

Routine AvatarDataManager::ReadRequest()
{
    // With nothing seen, no request is sent.
    if (readAvatarItemList.empty())
        co_return;
    // Lives in the coroutine's frame and so outlasts the wait for the answer.
    Api::AvatarReadRequest request;
    co_await request.Request(readAvatarItemList);
}

}
