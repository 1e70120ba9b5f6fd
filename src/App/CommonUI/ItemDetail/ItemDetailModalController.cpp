/*
 * Fills one dialog with a card, an avatar or another item. The Init overloads for these run Begin
 * first, which sets up the frame, keeps the live content in instantiatedContent and hides the
 * optional parts; they then turn on what their type has. The gacha Init picks one of them.
 * ShowValues and ShowSkillBlock write into the kept content, so they need a Begin before them.
 * Show opens the frame once an Init is done.
 */
#include "App/CommonUI/ItemDetail/ItemDetailModalController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::ItemDetail
{

namespace
{

namespace LocalizeKey
{
constexpr char CardModalTitle[] = "CARD_SIMPLE_DETAIL_MODAL_TITLE";
constexpr char AvatarModalTitle[] = "AVATAR_DETAIL_MODAL_TITLE";
constexpr char ItemModalTitle[] = "GACHA_ITEM_DETAIL_MODAL_TITLE";
constexpr char GachaItemSkillParameter[] = "GACHA_ITEM_MODAL_SKILL_PARAMETER";
constexpr char NumValueWithItemName[] = "NUM_VALUE_WITH_ITEM_NAME";
}

std::string WithSeparators(std::int64_t value)
{
    return FormatValue(value, ParameterConst::CommaFormatNoDecimal);
}

}

void ItemDetailModalContent::SetCardEnable(bool isCard)
{
    cardImage->SetActive(isCard);
    // The whole frame is switched rather than just the picture, so that the glow and the rays go
    // with it.
    itemFrame->SetActive(!isCard);
}

void ItemDetailModalController::Init(TexturePtr thumbnailImage, const GachaDetailStatus& gachaDetailStatus,
                                     const Api::CardSkill* cardSkillInfo, TexturePtr collectItemThumbnailTexture,
                                     bool isCard)
{
    // Both branches pass 0 as the count, so a line-up entry shows its name alone, whatever its
    // itemCount says. The skill and collect item arguments play no part for an avatar.
    if (!isCard)
        return Init(std::move(thumbnailImage), gachaDetailStatus.avatarInfo, 0);
    Init(std::move(thumbnailImage), gachaDetailStatus.cardInfo, std::move(collectItemThumbnailTexture), cardSkillInfo,
         0);
    // Must follow the card's Init, which switches the same block by the skills available now; here
    // the line-up entry's own flag has the last word.
    ShowSkillBlock(gachaDetailStatus.isSkillIcon);
}

void ItemDetailModalController::Init(TexturePtr cardImage, const Api::CardMst::Card& card,
                                     TexturePtr collectItemThumbnailTexture, const Api::CardSkill* cardSkillInfo,
                                     std::int64_t itemCount)
{
    Begin(LocalizeKey::CardModalTitle, ImageKind::Card, std::move(cardImage), card.name, itemCount);
    ShowValues(card.parameter, card.rarity, card.get_situation);
    instantiatedContent->illustChangeObject->SetActive(card.IllustChangeFlg());
    instantiatedContent->SetStoryIcon(!card.card_story_list.empty());

    const auto skills = card.FindAllAvailableSkills(apiRequestManager->Timestamp());
    ShowSkillBlock(!skills.empty());
    instantiatedContent->cardSkillText->SetActive(!skills.empty());
    // Without skill data the block of an available skill stays visible, but its text and collect
    // item picture are left as they were. The test for empty also guards the call of front()
    // below.
    if (skills.empty() || !cardSkillInfo)
        return;
    // Just the first available skill is described, even if the card has several.
    const int value = cardSkillInfo->GetChangeValue(skills.front().card_skill_cd);
    instantiatedContent->cardSkillText->SetText(
        languageManager->Format(LocalizeKey::GachaItemSkillParameter, WithSeparators(value)));
    // The test comes before the move, which may leave the pointer empty.
    instantiatedContent->collectItemThumbnail->SetActive(collectItemThumbnailTexture != nullptr);
    instantiatedContent->collectItemThumbnail->SetTexture(std::move(collectItemThumbnailTexture));
}

void ItemDetailModalController::Init(TexturePtr avatarImage, const Api::AvatarMst::Avatar& avatar,
                                     std::int64_t itemCount)
{
    Begin(LocalizeKey::AvatarModalTitle, ImageKind::Item, std::move(avatarImage), avatar.item_name, itemCount);
    // No skill block or illustration change is turned on for an avatar, so these stay hidden from
    // Begin.
    ShowValues(avatar.charm_value, avatar.rarity, avatar.get_situation);
}

void ItemDetailModalController::Init(TexturePtr itemImage, const Api::ItemMst::Item& item, std::int64_t itemCount)
{
    // Charm, rarity and route stay hidden as well, as Begin left them: picture and name are all
    // there is to show.
    Begin(LocalizeKey::ItemModalTitle, ImageKind::Item, std::move(itemImage), item.item_name, itemCount);
}

void ItemDetailModalController::Begin(std::string_view titleKey, ImageKind kind, TexturePtr image,
                                      const std::string& name, std::int64_t itemCount)
{
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(titleKey),
                                      {.showCloseButton = true});
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Middle, itemDetailModalContent);

    ItemDetailModalContent& content = *instantiatedContent;
    content.SetCardEnable(kind == ImageKind::Card);
    (kind == ImageKind::Card ? content.cardImage : content.itemImage)->SetTexture(std::move(image));
    // A count of 0 or less gives the bare name, while 1 already goes through the format with name
    // and count.
    content.itemText->SetText(
        itemCount < 1 ? name : languageManager->Format(LocalizeKey::NumValueWithItemName, name, itemCount));
    // Hiding everything optional first means that an Init has to name just the parts it shows. A
    // new optional part belongs in this list too, or it would appear for types that have no value
    // for it.
    for (const auto& part : {content.charmObject, content.rarityObject, content.obtainingRouteObject,
                             content.illustChangeObject, content.storyIcon})
        part->SetActive(false);
    ShowSkillBlock(false);
}

void ItemDetailModalController::ShowValues(std::int64_t charm, int rarity, const std::string& getSituation)
{
    const ItemDetailModalContent& content = *instantiatedContent;
    // Undoes Begin's hiding for the three lines that cards and avatars have in common.
    for (const auto& part : {content.charmObject, content.rarityObject, content.obtainingRouteObject})
        part->SetActive(true);
    content.charmText->SetText(WithSeparators(charm));
    content.rarityText->SetText(
        languageManager->Format(ParameterConst::LocalizeKey::RarityValue, ParameterConst::GetRarityMarkNum(rarity)));
    content.obtainingRouteText->SetText(getSituation);
}

void ItemDetailModalController::ShowSkillBlock(bool isShown)
{
    // The list holds the mark on the card and the skill line, so both change together.
    for (const auto& part : instantiatedContent->cardSkillObject)
        part->SetActive(isShown);
}

void ItemDetailModalController::Show()
{
    commonModalController->Show();
}

void ItemDetailModalController::Close(Action action)
{
    commonModalController->Close(std::move(action));
}

}
