#pragma once

#include "App/Avatar/AvatarDataManager.h"

namespace App::Avatar
{

class AvatarResourceLoadManager;

/// A cell of an item list: the item's thumbnail, a check mark for what is worn or chosen, a mark for what is new and
/// a grey cover for what cannot be chosen. Nothing shows, and no callback runs, before the thumbnail has arrived.
/// It needs the `AvatarResourceLoadManager` of its scene, and for partners its `AvatarDataManager`.
class AvatarThumbnailController : public Component
{
public:
    static constexpr float DefaultSize = 150;

    /// A tappable cell of that size, its marks hidden.
    static Node Make(float size = DefaultSize);

    void InitAvatarThumbnail(const UserAvatarItemPtr& avatarItem, Action onInitEnd = {});
    /// For a catalogue item, as in draw results: no marks, and no item remembered.
    void InitAvatarThumbnail(const Api::AvatarMst::Avatar& avatarItem, Action onInitEnd = {});
    void InitShopAvatarThumbnail(const Api::AvatarMst::Avatar& shopAvatarItem, bool isCheck, Action onInitEnd = {});
    /// Checked when the character is the one that the avatar's partner is, "0" included.
    Routine InitPartnerThumbnail(std::string charaCd);

    void SwitchCheckMark(bool isCheck);
    /// For an item on sale: its charm and the prices it is sold for.
    void ShowShopTag(const Api::AvatarMst::Avatar& shopAvatarItem);
    void GrayOut(const std::string& charaCd = {});

    Ref<CommonButton> ThumbnailImageButton() const { return thumbnailImageButton; }
    const UserAvatarItemPtr& UserAvatarItem() const { return userAvatarItem; }
    const std::string& CharaCd() const { return charaCd; }
    TexturePtr Texture() const;

    Ref<RawImage> thumbnailImage;
    Ref<CommonButton> thumbnailImageButton;
    Ref<SceneObject> isCheckObject;
    Ref<SceneObject> newObject;
    Ref<SceneObject> grayOutObject;
    /// What a shop's cell tells of the item on sale: its charm, and each price it is sold for.
    Ref<SceneObject> shopTagObject;
    Ref<CommonText> charmText, gemPriceText, goldPriceText;

private:
    void LoadMaster(const std::string& avatarItemCd, bool isCheck, Action onInitEnd);
    void ShowMarks(bool isCheck, bool isNew);

    Inject<AvatarResourceLoadManager> avatarResourceLoadManager;
    Inject<AvatarDataManager> avatarDataManager;
    Inject<LanguageManager> languageManager;
    UserAvatarItemPtr userAvatarItem;
    std::string charaCd;
};

}
