/*
 * Fills one item cell from an owned item, a catalogue item, a shop item or a partner character.
 * Each way requests a texture and sets the picture and the marks once it has arrived, with
 * `ShowMarks` as the common last step.
 */
#include "App/Avatar/AvatarThumbnailController.h"

#include "App/Avatar/AvatarResourceLoadManager.h"
#include "App/Common/UI/UI.h"

namespace App::Avatar
{

void AvatarThumbnailController::InitAvatarThumbnail(const UserAvatarItemPtr& avatarItem, Action onInitEnd)
{
    avatarResourceLoadManager->LoadAvatarThumbnail(
        avatarItem->avatarItemCd, Guard(this, [this, avatarItem, onInitEnd](TexturePtr texture) {
            thumbnailImage->SetTexture(std::move(texture));
            // The item is remembered only now, so until the load ends `UserAvatarItem` still
            // returns the former one. A worn item never gets the new mark, even if `newFlg` is
            // set.
            userAvatarItem = avatarItem;
            ShowMarks(avatarItem->equipFlg, !avatarItem->equipFlg && avatarItem->newFlg);
            if (onInitEnd)
                onInitEnd();
        }));
}

void AvatarThumbnailController::InitAvatarThumbnail(const Api::AvatarMst::Avatar& avatarItem, Action onInitEnd)
{
    LoadMaster(avatarItem.avatar_item_cd, false, std::move(onInitEnd));
}

void AvatarThumbnailController::InitShopAvatarThumbnail(const Api::AvatarMst::Avatar& shopAvatarItem, bool isCheck,
                                                        Action onInitEnd)
{
    // The tag does not depend on the texture, so it is filled at once, ahead of the picture and
    // the check mark.
    ShowShopTag(shopAvatarItem);
    LoadMaster(shopAvatarItem.avatar_item_cd, isCheck, std::move(onInitEnd));
}

void AvatarThumbnailController::ShowShopTag(const Api::AvatarMst::Avatar& shopAvatarItem)
{
    // Switches the text's parent, so whatever surrounds the number goes with it. A gold price of
    // 300 and a gem price of 0 leave only the gold price visible.
    const auto show = [this](const Ref<CommonText>& text, int value) {
        text->Owner()->Parent()->SetActive(value >= 1);
        text->SetText(languageManager->Format("NUM_COMMA", value));
    };
    show(charmText, shopAvatarItem.charm_value);
    show(gemPriceText, shopAvatarItem.point_price);
    show(goldPriceText, shopAvatarItem.gold_price);
    shopTagObject->SetActive(true);
}

void AvatarThumbnailController::LoadMaster(const std::string& avatarItemCd, bool isCheck, Action onInitEnd)
{
    avatarResourceLoadManager->LoadAvatarThumbnail(avatarItemCd,
                                                   Guard(this, [this, isCheck, onInitEnd](TexturePtr texture) {
                                                       thumbnailImage->SetTexture(std::move(texture));
                                                       ShowMarks(isCheck, false);
                                                       if (onInitEnd)
                                                           onInitEnd();
                                                   }));
}

Routine AvatarThumbnailController::InitPartnerThumbnail(std::string charaCd)
{
    TexturePtr texture;
    // The callback may write to a local variable because the routine waits here for the load.
    // Without a texture the cell keeps its former picture, code and marks.
    co_await avatarResourceLoadManager->LoadAvatarCharaThumbnail(charaCd, [&](TexturePtr loaded) { texture = loaded; });
    if (!texture)
        co_return;
    thumbnailImage->SetTexture(texture);
    this->charaCd = charaCd;
    const auto& status = avatarDataManager->userStatus;
    ShowMarks(status && status->avatar_chara_cd == charaCd, false);
}

void AvatarThumbnailController::SwitchCheckMark(bool isCheck)
{
    // Unchecking brings the new mark back if the remembered item is still new; a cell that
    // remembers no item gets none.
    ShowMarks(isCheck, !isCheck && userAvatarItem && userAvatarItem->newFlg);
}

void AvatarThumbnailController::GrayOut(const std::string& /*charaCd*/)
{
    thumbnailImageButton->SetInteractable(false);
    grayOutObject->SetActive(true);
}

TexturePtr AvatarThumbnailController::Texture() const
{
    return thumbnailImage->GetTexture();
}

// Also takes the grey cover off, so `GrayOut` has to come after the load has finished, or the
// arriving thumbnail removes the cover again.
void AvatarThumbnailController::ShowMarks(bool isCheck, bool isNew)
{
    isCheckObject->SetActive(isCheck);
    newObject->SetActive(isNew);
    grayOutObject->SetActive(false);
}

}
