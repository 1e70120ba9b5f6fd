#include "App/CommonUI/CardPopups/CardDetailPopupContentItem.h"

#include "App/Common/Api/Request/StoryRequests.h"
#include "App/Common/Manager/SystemSoundManager.h"
#include "App/Common/StoryPlayer/CommonStoryPlayerController.h"
#include "App/Common/UI/Modeless/ModelessLaunchers.h"
#include "App/Common/UI/UI.h"
#include "App/CommonUI/Cards/CardAnimationRenderController.h"
#include "App/CommonUI/Cards/CardThumbnail.h"
#include "App/CommonUI/Cards/RarityFrame.h"
#include "App/CommonUI/Widgets/Switches.h"
#include "App/Navigation/MyPage.h"
#include "Engine/Scene/Screen.h"
#include "Vestra/Story/Driver/Contexts/NovelModes.h"
#include "Vestra/Utilities/ScreenManager.h"

namespace App::CommonUI::CardPopups
{

namespace
{

namespace LocalizeKey
{
constexpr char CardChangeCondition[] = "CARD_DETAIL_POPUP_CARD_CHANGE_CONDITION";
constexpr char CardAwardButtonEnable[] = "CARD_DETAIL_POPUP_AWARD_BUTTON_ENABLE";
constexpr char CardAwardButtonDisable[] = "CARD_DETAIL_POPUP_AWARD_BUTTON_DISABLE";
constexpr char UseSparButtonEnable[] = "CARD_DETAIL_POPUP_USE_SPAR_BUTTON_ENABLE";
constexpr char UseSparButtonLimit[] = "CARD_DETAIL_POPUP_USE_SPAR_BUTTON_LIMIT";
constexpr char UseSparButtonDisable[] = "CHANGE_PARTNER_UNRELEASE_TEXT";
}

constexpr char ButtonDisableImageName[] = "common_button_off";
constexpr float ZoomSeconds = 0.5f;
constexpr float RestoreSeconds = 0.2f;
constexpr float HalfFlipSeconds = 0.5f;
/// Comes after the button's start, which applies the label's normal colour.
constexpr float DisabledColorDelay = 0.1f;

}

void CardDetailPopupContentItem::Setup(const OptionalUserCard& userCard, const Api::CardMst::Card& mstCard,
                                       const SpecialStories& specialStoryMstList, const Pictures& pictures,
                                       const Actions& actions, Ref<SceneObject> disableObject)
{
    onClose = actions.onClose;
    onStartOfPlayStory = actions.onStartOfPlayStory;
    onEndOfPlayStory = actions.onEndOfPlayStory;

    const CardStanding standing(userCard, mstCard);
    SetupPicture(pictures, standing.isOwned);
    SetupValues(mstCard, standing);
    for (const auto& object : inactiveHideObjectList)
        object->SetActive(standing.isOwned);
    SetupStoryButton(mstCard, specialStoryMstList, standing.isOwned, std::move(disableObject));
    SetupIllustChange(mstCard, standing, standing.isOwned && userCard->ChangeIllustFlg());
    SetupAwardButton(mstCard, standing.isOwned && userCard->LevelBonusFlg(), actions.onCardAwardClick);
    SetupUseSparButton(mstCard, standing.level, actions.onUseSparClick);
}

void CardDetailPopupContentItem::SetupPicture(const Pictures& pictures, bool isOwned)
{
    cardTexture1 = pictures.cardTexture1;
    cardTexture2 = pictures.cardTexture2;
    if (pictures.animCard)
    {
        // An animated card has no still pictures, so both of its sides are the animation.
        const auto render = pictures.animCard->GetComponent<CardAnimationRenderController>();
        render->Create();
        cardTexture1 = cardTexture2 = render->GetTexture();
    }
    ShowIllust(false);
    cardImage->SetMaterial(isOwned ? nullptr : unacquiredMaterial);
    cardButton->SetInteractable(isOwned);
    zoomCardButton->SetInteractable(true);
}

void CardDetailPopupContentItem::SetupValues(const Api::CardMst::Card& mstCard, const CardStanding& standing)
{
    titleText->SetText(mstCard.name);
    rarityFrame->SetRarity(mstCard.rarity);
    rarityMarkToggle->SetIndex(ParameterConst::GetRarityMarkNum(mstCard.rarity));
    getSituation->SetText(mstCard.get_situation);
    charmParameter->SetText(languageManager->Format(ParameterConst::LocalizeKey::NumComma, standing.charm));
    synthesisCount->Show(standing.level);
    levelCountText->SetText(std::to_string(standing.level));
    skillIconObject->SetActive(mstCard.IsAvailableSkill(apiRequestManager->Timestamp()));
    cardAnimationIconObject->SetActive(mstCard.AnimationFlg());
}

void CardDetailPopupContentItem::SetupStoryButton(const Api::CardMst::Card& mstCard, const SpecialStories& stories,
                                                  bool isOwned, Ref<SceneObject> disableObject)
{
    const auto& entries = mstCard.card_story_list;
    const auto story = entries.empty() ? stories.end() : stories.find(entries.front().special_story_cd);
    storyButton->SetActive(story != stories.end());
    storyButton->SetInteractable(isOwned);
    if (story != stories.end() && isOwned)
    {
        storyButton->onClick.Add(
            Bind(this, &CardDetailPopupContentItem::PlayStory, story->second.ticket_cd, std::move(disableObject)));
    }
}

void CardDetailPopupContentItem::SetupIllustChange(const Api::CardMst::Card& mstCard, const CardStanding& standing,
                                                   bool isUnlocked)
{
    illustChangeButton.object->SetActive(mstCard.IllustChangeFlg());
    illustChangeButton.button->SetInteractable(isUnlocked);
    illustChangeButton.balloon->SetActive(standing.isOwned && !isUnlocked);
    if (isUnlocked)
    {
        illustChangeButton.button->onClick.Add(Bind(this, &CardDetailPopupContentItem::ChangeCardIllust));
        ShowIllust(true);
    }
    else if (standing.isOwned)
    {
        illustChangeButton.balloonText->SetText(
            languageManager->Format(LocalizeKey::CardChangeCondition, mstCard.illust_change_count - standing.level));
    }
}

void CardDetailPopupContentItem::SetupAwardButton(const Api::CardMst::Card& mstCard, bool isAwardWaiting,
                                                  Action onClick)
{
    if (mstCard.synthesis_bonus.empty())
        return DisableButton(*cardAwardButton, LocalizeKey::CardAwardButtonDisable);
    EnableButton(*cardAwardButton, LocalizeKey::CardAwardButtonEnable, std::move(onClick));
    cardAwardBadge->SetVisibility(isAwardWaiting);
}

void CardDetailPopupContentItem::SetupUseSparButton(const Api::CardMst::Card& mstCard, int level, Action onClick)
{
    if (level >= mstCard.synthesis_count_max)
        DisableButton(*cardUseSparButton, LocalizeKey::UseSparButtonLimit);
    else if (mstCard.rarity <= static_cast<int>(ParameterConst::Rarity::N))
        DisableButton(*cardUseSparButton, LocalizeKey::UseSparButtonDisable);
    else
        EnableButton(*cardUseSparButton, LocalizeKey::UseSparButtonEnable, std::move(onClick));
}

void CardDetailPopupContentItem::EnableButton(CommonButton& button, std::string_view key, Action onClick)
{
    button.SetText(languageManager->LocalizeText(key));
    button.onClick.Add(std::move(onClick));
}

void CardDetailPopupContentItem::DisableButton(CommonButton& button, std::string_view key)
{
    button.TargetImage()->SetSprite(Sprite::Find(ButtonDisableImageName));
    Tweens::DelayedCall(this, DisabledColorDelay, [label = button.buttonText] {
        label->enabledColorFlag = false;
        label->SetDisabledColor();
    });
    button.SetText(languageManager->LocalizeText(key));
    button.SetEnabled(false);
}

void CardDetailPopupContentItem::OnShowEnd()
{
    defaultCardImagePositionY = tweenRect->WorldPosition().y;
    defaultCardImageScaleY = tweenRect->LocalScale().y;
    canScale = true;
}

float CardDetailPopupContentItem::CalcAspectRatioHeightScale()
{
    const Vec2 screen = Service<Screen>().Size();
    return std::max(1.0f, Vestra::Utilities::ScreenManager::StandardAcpectRatio / (screen.x / screen.y));
}

void CardDetailPopupContentItem::OnClickZoomCard()
{
    if (!canScale || tweenSequence.IsActive())
        return;
    ShowDetails(false);
    CardImageScaling(0, CalcAspectRatioHeightScale(), ZoomSeconds);
}

void CardDetailPopupContentItem::OnClickCardImage()
{
    if (tweenRect->LocalScale().y < 1)
        OnClickZoomCard();
    else
    {
        CardImageScaling(defaultCardImagePositionY, defaultCardImageScaleY, RestoreSeconds,
                         Bind(this, &CardDetailPopupContentItem::ShowDetails, true));
    }
}

void CardDetailPopupContentItem::CardImageScaling(float globalY, float scale, float duration, Action onComplete)
{
    if (tweenSequence.IsActive())
        return;
    Vec3 position = tweenRect->WorldPosition();
    position.y = globalY;
    tweenSequence = Tweens::Sequence(this)
                        .Append(Tweens::MoveWorld(tweenRect, position, duration))
                        .Join(Tweens::Scale(tweenRect, Vec3(scale), duration))
                        .OnComplete(std::move(onComplete));
}

void CardDetailPopupContentItem::ShowDetails(bool isShown)
{
    for (const auto& object : scalingHideObjectList)
        object->SetActive(isShown);
}

void CardDetailPopupContentItem::ChangeCardIllust()
{
    if (tweenSequence.IsActive() || !IsFrameAtRest())
        return;
    commonUIManager->InputNG();
    const Vec3 scale = tweenRect->LocalScale();
    tweenSequence = Tweens::Sequence(this)
                        .Append(Tweens::Scale(tweenRect, {0, scale.y, scale.z}, HalfFlipSeconds))
                        .AppendCallback([this] { ShowIllust(!isDispCardChanged); })
                        .Append(Tweens::Scale(tweenRect, scale, HalfFlipSeconds))
                        .OnComplete([this] { commonUIManager->InputOK(); });
}

void CardDetailPopupContentItem::ShowIllust(bool isChanged)
{
    isDispCardChanged = isChanged;
    cardImage->SetTexture(isChanged ? cardTexture2 : cardTexture1);
}

void CardDetailPopupContentItem::PlayStory(const std::string& ticketCd, Ref<SceneObject> disableObject)
{
    if (!IsFrameAtRest())
        return;
    commonUIManager->InputNG();
    commonUIManager->FadeOut(Guard(this, [this, ticketCd, disableObject] {
        disableObject->SetActive(false);
        Invoke(onStartOfPlayStory);
        const auto player = Instantiate(commonStoryPlayer);
        player->SetUIMode(Vestra::Story::Driver::UIMode::Collection);
        player->Play(ticketCd, disableObject,
                     Bind(this, &CardDetailPopupContentItem::GoToFinishReading, ticketCd, onEndOfPlayStory),
                     Bind(this, &CardDetailPopupContentItem::OnReturnFromStory));
    }));
}

void CardDetailPopupContentItem::OnReturnFromStory()
{
    Invoke(onEndOfPlayStory);
    OnImmidiateClose();
    Navigation::MyPage::ChangeScene();
}

void CardDetailPopupContentItem::GoToFinishReading(std::string ticketCd, Action callback)
{
    StartRoutine(FinishReadingCoroutine(std::move(ticketCd), std::move(callback)));
}

Routine CardDetailPopupContentItem::FinishReadingCoroutine(std::string ticketCd, Action callback)
{
    Api::StoryReadSpecialRequest request;
    co_await request.Request(ticketCd);
    if (!request.IsSucceeded())
        co_return;
    StartRoutine(panelChallengeModelessController->Launch());
    systemSoundManager->RestoreBgm();
    commonUIManager->FadeIn();
    Invoke(callback);
}

}
