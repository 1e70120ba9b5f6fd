/*
 * The components that the layout places on its nodes: they put textures on the backs, choose which
 * kind of back shows, fill the opened present and its caption, and turn clip events into sounds.
 * Their lists and references are filled while the layout is built, so their methods may be called
 * only after that. The sound player passes thumbnail sounds and the voice on to the controller,
 * but plays the emblem sound itself.
 */
#include "App/GachaAnimation/GachaAnimationParts.h"

#include "App/Common/UI/UI.h"
#include "App/GachaAnimation/GachaAnimationController.h"
#include "Engine/Data/Format.h"
#include "Vestra/Sounds/MiddlewareManager.h"

namespace App::GachaAnimation
{

namespace
{

// An index outside the list is ignored, so a caller may pass more presents than there are slots.
void SetSlot(const std::vector<Ref<RawImage>>& slots, int index, const TexturePtr& texture)
{
    if (index >= 0 && static_cast<std::size_t>(index) < slots.size())
        slots[static_cast<std::size_t>(index)]->SetTexture(texture);
}

// An index outside the list gives null, which SetSlot still hands to the picture in place of its
// old texture.
TexturePtr At(const std::vector<TexturePtr>& textures, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < textures.size() ? textures[static_cast<std::size_t>(index)]
                                                                           : nullptr;
}

}

// Two different indexes: rarityImageIndex picks the texture and index picks the slot.
void GachaAnimCardImageController::SetRarityImage(const std::vector<TexturePtr>& textures, int rarityImageIndex,
                                                  int index)
{
    SetSlot(_cardBackImageList, index, At(textures, rarityImageIndex));
}

void GachaAnimAvatarImageController::SetRarityImage(const std::vector<TexturePtr>& textures, int rarityImageIndex,
                                                    int index)
{
    SetSlot(_avatarBackImageList, index, At(textures, rarityImageIndex));
}

void GachaAnimItemImageController::SetImage(const TexturePtr& texture, int index)
{
    SetSlot(_itemBackImageList, index, texture);
}

void GachaCardAvatarSelectController::SetCardAvatar(std::string_view type)
{
    // Everything goes off first, so a reused slot never keeps the back of its former kind. Unset
    // references are skipped.
    for (const Ref<SceneObject>& kind : {_card, _avatar, _item})
        if (kind)
            kind->SetActive(false);
    // The names match the constants in GachaItemInfo, so its PresentType fits here as it stands.
    const Ref<SceneObject> shown = type == "card"     ? _card
                                   : type == "avatar" ? _avatar
                                   : type == "item"   ? _item
                                                      : nullptr;
    if (shown)
        shown->SetActive(true);
}

void GachaAnimCardOpenContent::Setup(const TexturePtr& cardImage, bool isNew)
{
    CardImage->SetTexture(cardImage);
    NewObject->SetActive(isNew);
}

// Lights the first rarityMark stars: 3 lights indexes 0 to 2, 0 lights none, and 5 or more lights
// all. An empty name hides the whole plate.
void GachaAnimCardCaption::Show(const std::string& cardName, int rarityMark)
{
    CardName->SetText(cardName);
    for (std::size_t i = 0; i < RarityStars.size(); ++i)
        RarityStars[i]->SetActive(static_cast<int>(i) < rarityMark);
    Owner()->SetActive(!cardName.empty());
}

// The index of the slot is not used: each slot makes the same sound.
void GachaAnimationSePlayer::PlaySEForGachaItemThumbnails(int)
{
    if (gachaAnimationController)
        gachaAnimationController->PlaySEForGachaItemThumbnails();
}

void GachaAnimationSePlayer::PlayVoiceForSSR()
{
    if (gachaAnimationController)
        gachaAnimationController->PlayVoice(GachaAnimationController::SsrVoice);
}

void GachaAnimationSePlayer::PlaySEForSSRCard()
{
    PlaySEInner(Gacha::GachaConst::SsrEmblemSeCd, false);
}

// A code may carry its sheet before the first slash: "A/B" gives sheet "A" and cue "B", while
// plain "B" takes the default sheet and plays as "BUILDIN_SE/B". Any further slash stays in the
// cue.
void GachaAnimationSePlayer::PlaySEInner(const std::string& soundCd, bool isLoop)
{
    std::string sheet = defaultSheetName;
    std::string cue = soundCd;
    if (const auto slash = soundCd.find(PathSlash); slash != std::string::npos)
    {
        sheet = soundCd.substr(0, slash);
        cue = soundCd.substr(slash + 1);
    }
    souceName = Format(SourceNameFormat, sheet, cue);
    middlewareManager->Sound().Play(Vestra::Sounds::SoundChannelKind::Se, souceName, isLoop);
}

}
