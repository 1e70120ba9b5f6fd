/*
 * Drives the parts of one stamp cell, each tested before use. Everything about the reward starts
 * hidden; Initialize then shows either the reward or the start-over hint, and the two ShowItemGet
 * methods put the received mark on top afterwards.
 */
#include "App/LoginBonus/LoginBonusItem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::LoginBonus
{

namespace
{

void ShowPart(const auto& part, bool isShown)
{
    if (part)
        part->SetActive(isShown);
}

}

std::string CountSuffix(LanguageManager& language, std::int64_t count)
{
    // A count of 3 gives the PLUS_STRING text followed by 3; a count of 1 or less gives an empty
    // string.
    return count < 2 ? "" : language.LocalizeText("PLUS_STRING") + std::to_string(count);
}

void LoginBonusItem::OnCreated()
{
    ShowPart(itemObject, false);
    ShowPart(loopGuidObject, false);
    ShowPart(getIconObject, false);
    ShowPart(getIconAnimation, false);
}

void LoginBonusItem::Initialize(TexturePtr texture, int day, std::int64_t count, Marks marks)
{
    ShowPart(itemObject, texture != nullptr);
    ShowPart(loopGuidObject, !texture);
    if (!texture)
        return;

    if (itemImage)
        itemImage->SetTexture(std::move(texture));
    if (dayText)
        dayText->SetText(languageManager->Format("LOGIN_BONUS_DAY", day));
    if (countText)
        countText->SetText(CountSuffix(*languageManager, count));
    ShowPart(getIconObject, marks.isCompleted);
    ShowPart(lastEffectObject, marks.isLast);
    ShowPart(nextObject, marks.isNext);
}

void LoginBonusItem::ShowItemGetEffect()
{
    if (RevealReceivedMark())
        getIconAnimation->Play(GetAnimationName);
}

void LoginBonusItem::ShowItemGetConf()
{
    if (RevealReceivedMark())
        getIconAnimation->PlayDefault();
}

bool LoginBonusItem::RevealReceivedMark()
{
    // Only one mark is shown: the still icon stands in when there is no animator, and false then
    // keeps callers from playing a clip on it.
    SetActive(true);
    ShowPart(getIconObject, !getIconAnimation);
    ShowPart(getIconAnimation, true);
    return static_cast<bool>(getIconAnimation);
}

}
