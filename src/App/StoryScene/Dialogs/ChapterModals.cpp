/*
 * Fills two small dialogs with localized text, one asking about a reread and one showing the
 * present for completing a chapter. For the latter, the mission's present code is looked up in the
 * present master, and the present's type then picks the card, avatar or item master that gives a
 * name and a picture. The name is ready at once, while the picture arrives later through a routine
 * on the host.
 */
#include "App/StoryScene/Dialogs/ChapterModals.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"

namespace App::StoryScene
{

using namespace Common::ResourceDataRequest;

void RereadConfirmModal::Initialize(RouteType::Route route, int chapterNumber)
{
    chapterToggle->SetToggle(route);
    chapterToggle->SetText(language->Format("REREAD_CONFIRM_MODAL_CHAPTER", chapterNumber));
    titleText->SetText(language->Format("REREAD_CONFIRM_MODAL_TITLE", chapterNumber));
    messageText->SetText(language->LocalizeText("REREAD_CONFIRM_MODAL_MESSAGE"));
}

void CompleteBonusConfirmModal::Initialize(const UserChapterStatus& status, const IMissionInfo& bonus,
                                           const Masters& masters, Component& host)
{
    const auto* present = masters.presentMst.GetByPresentItemCd(bonus.conditions.PresentItemCd());
    const std::string name = present ? ShowPresent(*present, masters, host) : "";
    // A present with a count of 3 is written with name and number; a count of 0, or an unknown
    // present, shows the bare name.
    itemNameText->SetText(present && present->item_count >= 1
                              ? language->Format("COMPLETE_BONUS_CONFIRM_MODAL_ITEM_FORMAT", name, present->item_count)
                              : name);
    // Receipt is tested first, because a received bonus also has its data and would pass the
    // occurrence test below.
    if (status.IsReceiveCompleteBonus())
        messageText->SetText(language->LocalizeText("COMPLETE_BONUS_CONFIRM_MODAL_GOTO_MESSAGE"));
    else if (status.IsOccurrenceCompleteBonus())
        messageText->SetText(language->LocalizeText("COMPLETE_BONUS_CONFIRM_MODAL_GET_MESSAGE"));
    else
        messageText->SetText(language->Format("COMPLETE_BONUS_CONFIRM_MODAL_MESSAGE", status.StoryNum(), name));
}

template <class Loader>
void CompleteBonusConfirmModal::LoadIcon(const std::string& code, Component& host)
{
    // Without the package no load starts and the icon stays as it was, but the caller still gets
    // the name.
    if (const auto package = packages->FindPackage<Loader>())
        host.StartRoutine(package->LoadThumbnail(iconImage, code));
}

std::string CompleteBonusConfirmModal::ShowPresent(const Api::PresentMst::Present& present, const Masters& masters,
                                                   Component& host)
{
    using Type = Api::PresentMst::Present::TypeCode;
    // A card missing from its master falls through to the type tests below, which fail for it, and
    // ends in the empty name.
    if (const auto* card = present.type == Type::Card ? masters.cardMst.GetByCardCd(present.card_cd) : nullptr)
    {
        LoadIcon<PackageTextureCard>(card->card_cd, host);
        return card->name;
    }
    if (const auto* avatar =
            present.type == Type::Avatar ? masters.avatarMst.GetByAvatarItemCd(present.avatar_item_cd) : nullptr)
    {
        LoadIcon<PackageTextureAvatar>(avatar->avatar_item_cd, host);
        return avatar->item_name;
    }
    if (const auto* item = present.type == Type::Item ? masters.itemMst.GetByItemCd(present.item_cd) : nullptr)
    {
        LoadIcon<PackageTextureItem>(item->image_filename, host);
        return item->item_name;
    }
    return "";
}

}
