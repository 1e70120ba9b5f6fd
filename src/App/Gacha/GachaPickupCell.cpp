/*
 * Fills a dialog with the featured cards of a gacha and plays a sample voice on request.
 * SetupContent copies the cell template for each card, works out the bonus with PickupSkillValue
 * and hands both to SetupCell, which writes the texts at once and lets the picture arrive later.
 * SetupCell also stores the voice sheet and code that LineupPlayVoice reads when the button is
 * pressed. Show is meant to follow SetupContent, which prepares the dialog.
 */
#include "App/Gacha/GachaPickupCell.h"

#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/Manager/PackageDataManager.h"
#include "App/Common/Manager/PackageLoadImageCacheManager.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/ResourceDataRequest/SoundPackages.h"
#include "App/Common/ResourceDataRequest/TexturePackages.h"
#include "App/Common/UI/UI.h"
#include "Engine/Data/Format.h"

namespace App::Gacha
{

using Common::ResourceDataRequest::PackageTextureCard;
using Common::ResourceDataRequest::PackageVoiceMypage;

// Zero stands both for no available skill and for an empty list, so front() is reached only when
// there is an entry. With two live skills only the first one's value counts; they are not summed.
int PickupSkillValue(const Api::CardMst::Card& card, const Api::CardSkill& skills, std::int64_t now)
{
    if (!card.IsAvailableSkill(now))
        return 0;
    const std::vector<Api::CardMst::SkillListInfo> live = card.FindAllAvailableSkills(now);
    return live.empty() ? 0 : skills.GetChangeValue(live.front().card_skill_cd);
}

void GachaPickupCell::OnStart()
{
    _voiceButton->onClick.Add(this, Bind(this, &GachaPickupCell::OnPlayVoice));
}

// Can be called again on the same cell: voice codes, picture and marks are cleared or set both
// ways, so nothing of the earlier card stays on show.
void GachaPickupCell::SetupCell(const Api::CardMst::Card& cardInfo, const std::string& voiceActor, int skillParam,
                                TexturePtr collectItemThumbnailTexture, Action callback)
{
    _charaCode = cardInfo.chara_cd;
    // A card without messages has no voice to sample.
    _voiceSheet.clear();
    _voiceCode.clear();
    if (!cardInfo.messages.empty())
    {
        _voiceSheet = cardInfo.messages.front().voice_sheet;
        _voiceCode = cardInfo.messages.front().voice_cd;
    }

    // A cell set up for another card by the time its picture comes leaves it out.
    _cardCode = cardInfo.card_cd;
    _cardImage->SetTexture(nullptr);
    packageLoadImageCacheManager->LoadTexture<PackageTextureCard>(
        Guard(this,
              [this, cardCode = cardInfo.card_cd, callback = std::move(callback)](TexturePtr texture) {
                  if (cardCode == _cardCode)
                      _cardImage->SetTexture(std::move(texture));
                  // Runs even when the picture was left out as stale, so a caller waiting for the
                  // load still gets its answer.
                  Invoke(callback);
              }),
        PackageTextureCard::GetLongThumbnailPath(cardInfo.card_cd));

    _voiceActorText->SetText(languageManager->Format(LocalizeKey::GachaPickupVoiceactor, voiceActor));
    _cardNameText->SetText(cardInfo.name);
    _rarityText->SetText(
        languageManager->Format(LocalizeKey::RarityValueWithUnit, ParameterConst::GetRarityMarkNum(cardInfo.rarity)));
    _parameterText->SetText(FormatValue(cardInfo.parameter, "N0"));
    _storyIcon->SetActive(!cardInfo.card_story_list.empty());
    _illustChangeObject->SetActive(cardInfo.IllustChangeFlg());

    // Decided from the clock and not from skillParam, so a live skill with a bonus of 0 still
    // shows its row.
    const bool hasSkill = cardInfo.IsAvailableSkill(apiRequestManager->Timestamp());
    for (const Ref<SceneObject>& skill : _skillObject)
        skill->SetActive(hasSkill);
    if (hasSkill)
    {
        _skillParamText->SetText(languageManager->Format(LocalizeKey::GachaPickupSkillParameter, skillParam));
        _collectItemThumbnail->SetTexture(std::move(collectItemThumbnailTexture));
    }
    _voiceButton->Owner()->SetActive(std::ranges::any_of(
        cardInfo.messages, [](const Api::CardMst::MessagesInfo& message) { return !message.voice_cd.empty(); }));
}

void GachaPickupCell::OnPlayVoice()
{
    LineupPlayVoice();
}

// Stops the running voice before the test below, so a press on a cell without a voice code still
// ends whatever was playing.
void GachaPickupCell::LineupPlayVoice()
{
    systemSoundManager->StopVoice();
    if (_voiceCode.empty())
        return;
    // Removal has to come before the adding: the other way round, PlayVoice would be asked for a
    // sheet that was just taken out.
    if (!_voiceSheet.empty())
        packageDataManager->RemoveVoiceToCueSheet<PackageVoiceMypage>(_voiceSheet);
    packageDataManager->AddVoicesToCueSheet<PackageVoiceMypage>(_voiceSheet);
    systemSoundManager->PlayVoice(_voiceSheet, _voiceCode);
}

void GachaPickupModalController::OnStart()
{
    Owner()->SetActive(false);
}

// voiceActor runs parallel to cardInfo by index. With three cards and two names the third cell
// gets an empty name, and the dialog holds cell, line, cell, line, cell.
void GachaPickupModalController::SetupContent(const std::vector<Api::CardMst::Card>& cardInfo,
                                              const std::vector<std::string>& voiceActor, const Api::CardSkill& skills,
                                              TexturePtr collectItemThumbnailTexture)
{
    commonModalController->SetupBegin(ButtonLayout::None, languageManager->LocalizeText(Title),
                                      {.showCloseButton = true});
    const Ref<SceneObject> content =
        commonModalController->SetupViewContent(ModalSize::Large, _gachaPickupModalContent);
    // One reading of the clock serves the whole list, so the bonuses are all worked out for the
    // same moment.
    const std::int64_t now = apiRequestManager->Timestamp();
    for (std::size_t i = 0; i < cardInfo.size(); ++i)
    {
        // The templates live in the scene: their copies take the dialog's layer.
        const Ref<GachaPickupCell> cell = Instantiate(_pickupCell, content);
        cell->Owner()->SetLayer(content->Layer(), true);
        cell->Owner()->SetActive(true);
        cell->SetupCell(cardInfo[i], i < voiceActor.size() ? voiceActor[i] : std::string(),
                        PickupSkillValue(cardInfo[i], skills, now), collectItemThumbnailTexture);
        cell->Bg->SetActive(false);
        if (i + 1 < cardInfo.size())
        {
            const Ref<SceneObject> line = Instantiate(_line, content);
            line->SetLayer(content->Layer(), true);
            line->SetActive(true);
        }
    }
}

void GachaPickupModalController::Show()
{
    commonModalController->Show();
    commonUIManager->InputOK();
}

void GachaPickupModalController::Close(Action endAction)
{
    commonModalController->Close(std::move(endAction));
}

}
