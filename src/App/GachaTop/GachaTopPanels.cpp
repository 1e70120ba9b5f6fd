/*
 * Changes the two small info boxes of the top in place: the pickup info takes the title and voice
 * button that fit a card or an avatar, and the discount list folds open or shut with a tween that
 * blocks further changes until it ends.
 */
#include "App/GachaTop/GachaTopPanels.h"

#include "App/Common/UI/UI.h"

namespace App::GachaTop
{

void GachaPickupCardInfoContent::SwitchPickupContent(PickupType type, bool isVoice)
{
    switch (type)
    {
    case PickupType::Avatar:
        _charmTitleText->SetText(_languageManager->LocalizeText(LocalizeKey::AvatarCharmTitle));
        // An avatar shows no voice button, whatever isVoice says.
        VoiceButton->Owner()->SetActive(false);
        break;
    case PickupType::Card:
        _charmTitleText->SetText(_languageManager->LocalizeText(LocalizeKey::CardCharmTitle));
        VoiceButton->Owner()->SetActive(isVoice);
        break;
    }
}

void GachaTenDiscountInfoContent::SwitchOpenAndCloseUI(DoUIStatus status, int tagCount)
{
    constexpr float Width = 215;
    constexpr float ClosedHeight = 115;
    constexpr float TagHeight = 70;
    constexpr float Seconds = 0.33f;
    if (isTweening)
        return;
    isTweening = true;
    const Ref<SceneObject> panel = Owner();
    const bool opens = status == DoUIStatus::Open;
    // Only the things that must not be seen while the box moves go now; their counterparts wait
    // for the tween to end, when there is room for them.
    if (opens)
        OpenButton->Owner()->SetActive(false);
    else
    {
        CountTag->SetActive(false);
        CloseButton->Owner()->SetActive(false);
    }
    // Three tags give 115 + 70 * 3 = 325. A count of 0 or less is taken as 1, which gives 185.
    const float height = opens ? ClosedHeight + TagHeight * static_cast<float>(std::max(tagCount, 1)) : ClosedHeight;
    resize = Tweens::To(
                 panel, [panel] { return panel->Size(); }, [panel](Vec2 size) { panel->SetSize(size); },
                 Vec2(Width, height), Seconds)
                 .SetEase(Ease::OutQuint)
                 .OnComplete(Guard(this, [this, opens] {
                     if (opens)
                     {
                         CountTag->SetActive(true);
                         CloseButton->Owner()->SetActive(true);
                     }
                     else
                         OpenButton->Owner()->SetActive(true);
                     isTweening = false;
                 }));
}

}
