/*
 * Fills the shared modal frame with one item's details and plays the item's voice on demand. Show
 * blocks input, sets up the frame, fills a content made from the template and only then opens the
 * dialog. It leaves the voice in avatarVoice, where the button's handler finds it later.
 */
#include "App/Avatar/AvatarDetailModalController.h"

#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/UI/UI.h"

namespace App::Avatar
{

void AvatarDetailModalController::Show(const std::string& name, const std::string& rarity, const std::string& charm,
                                       const std::optional<std::string>& get, TexturePtr texture,
                                       const std::optional<Api::AvatarMst::Voice>& voice)
{
    commonUIManager->InputNG();
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(LocalizeKey::Title),
                                      {.showCloseButton = true});
    instantiatedContent = commonModalController->SetupViewContent(ModalSize::Small, baseContentObject);

    AvatarDetailModalContentItem& content = *instantiatedContent;
    content.ThumbnailImage->SetTexture(std::move(texture));
    content.NameText->SetText(name);
    content.RarityText->SetText(languageManager->Format("RARITY_VALUE_WITH_UNIT", rarity));
    // Switches the whole line's object off, so no empty text is left standing when nothing is
    // known about how to get the item.
    content.GetSituationText->Owner()->SetActive(get.has_value());
    if (get)
        content.GetSituationText->SetText(*get);
    content.CharmParameterText->SetText(charm);

    // Overwritten on each Show, also with nothing, so a voice from the item shown before cannot be
    // played.
    avatarVoice = voice;
    content.PlayAvatarVoiceButton->Owner()->SetActive(voice.has_value());
    // The template is shared by every copy of the dialog, so only the content made here may call back into this one.
    content.PlayAvatarVoiceButton->onClick.Add(content.Owner(),
                                               Bind(this, &AvatarDetailModalController::OnClickPlayVoice));
    commonModalController->Show();
}

void AvatarDetailModalController::OnClickPlayVoice()
{
    if (!avatarVoice)
        return;
    // The voice's sheet has to be added before PlayVoice asks for a sound from it.
    packageDataManager->AddVoicesToCueSheet<Common::ResourceDataRequest::PackageVoiceAvatar>(avatarVoice->voice_sheet);
    systemSoundManager->PlayVoice(avatarVoice->voice_cd, avatarVoice->SoundName());
}

}
