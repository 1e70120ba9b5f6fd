/*
 * Shows a short summary of a card in a dialog. The overload for card data blocks input, reduces
 * the data to a Summary and starts LoadAndShow, which waits for the long thumbnail and then calls
 * the Summary overload. That one fills the content and opens the frame, and callers with a
 * finished Summary can start there.
 */
#include "App/CommonUI/ItemDetail/CardSimpleDetailModalController.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::ItemDetail
{

void CardSimpleDetailModalController::Show(const Api::CardMst::Card& cardMstInfo, int charmParameter,
                                           bool canIllustChange)
{
    commonUIManager->InputNG();
    // What the dialog needs is copied out of the card here, before the routine can be suspended,
    // so the caller's card need not outlive this call. Whether the skill counts as available is
    // settled at the present timestamp, not when the thumbnail arrives.
    StartRoutine(LoadAndShow(cardMstInfo.card_cd, canIllustChange,
                             {.name = cardMstInfo.name,
                              .charm = charmParameter,
                              .rarity = cardMstInfo.rarity,
                              .getSituation = cardMstInfo.get_situation,
                              .isStoryIcon = !cardMstInfo.card_story_list.empty(),
                              .isIllustChange = cardMstInfo.IllustChangeFlg(),
                              .isSkill = cardMstInfo.IsAvailableSkill(apiRequestManager->Timestamp())}));
}

Routine CardSimpleDetailModalController::LoadAndShow(std::string cardCd, bool canIllustChange, Summary summary)
{
    // Without a card texture package the dialog still opens, with an empty thumbnail. Leaving the
    // routine here instead would keep input blocked.
    if (const auto package = packageDataManager->FindPackage<Common::ResourceDataRequest::PackageTextureCard>())
    {
        // Capturing by reference works because summary is a parameter of the routine and lives in
        // its frame, which lasts through the wait.
        const auto keep = [&summary](TexturePtr texture) { summary.thumbnail = std::move(texture); };
        co_await package->LoadLongThumbnail(keep, cardCd, canIllustChange);
    }
    Show(summary);
}

void CardSimpleDetailModalController::Show(const Summary& summary)
{
    namespace Key = ParameterConst::LocalizeKey;

    // Needed again although the card overload has already done it, since this overload can be
    // called directly.
    commonUIManager->InputNG();
    commonModalController->SetupBegin(
        ButtonLayout::None, languageManager->LocalizeText("CARD_SIMPLE_DETAIL_MODAL_TITLE"), {.showCloseButton = true});
    const auto content = commonModalController->SetupViewContent(ModalSize::Middle, baseContentObject);
    content->thumbnailImage->SetTexture(summary.thumbnail);
    content->nameText->SetText(summary.name);
    content->charmParameterText->SetText(languageManager->Format(Key::NumComma, summary.charm));
    content->rarityText->SetText(
        languageManager->Format(Key::RarityValue, ParameterConst::GetRarityMarkNum(summary.rarity)));
    content->getSituationText->SetText(summary.getSituation);
    content->illustChangeObject->SetActive(summary.isIllustChange);
    // The row and the mark on the picture are separate objects and have to be switched together.
    content->skillParameterObject->SetActive(summary.isSkill);
    content->skillIconObject->SetActive(summary.isSkill);
    content->storyIconObject->SetActive(summary.isStoryIcon);

    // The frame releases input when it has opened, which one that is open already does not do again.
    if (commonModalController->IsShowing())
        commonUIManager->InputOK();
    commonModalController->Show({.isFit = true});
}

}
