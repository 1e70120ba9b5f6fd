/*
 * Fills a card's bound parts from its master record, the player's record and the marks that the
 * screen leaves off. `ViewCardBase` turns a player's or another user's record into a `State`,
 * which `CardThumbnail::Set` resolves into icons. The thumbnail skips parts that are not bound,
 * whereas `ViewCardBase` needs its thumbnail, and `Set` its charm text too.
 */
#include "App/CommonUI/Cards/CardThumbnail.h"

#include "App/Common/Animation/TweenAnimations.h"
#include "App/Common/Api/ApiRequestManager.h"
#include "App/Common/Const/ParameterConst.h"
#include "App/Common/UI/UI.h"

namespace App::CommonUI::Cards
{

namespace
{

namespace Key = ParameterConst::LocalizeKey;

void ShowIfPresent(const Ref<SceneObject>& mark, bool isShown)
{
    if (mark)
        mark->SetActive(isShown);
}

}

void SynthesisCount::SetCount(int count)
{
    text->SetText(languageManager->LocalizeText(Key::PlusString) + std::to_string(count));
}

void SynthesisCount::Show(int count)
{
    // Below 1 the old text stays in place, merely hidden.
    SetActive(count >= 1);
    if (count >= 1)
        SetCount(count);
}

void CardThumbnail::Set(TexturePtr texture, const Api::CardMst::Card* card, State state, CardMarks marks)
{
    if (thumbnail)
    {
        // Both tests must come before the move, after which `texture` may be empty.
        thumbnail->SetEnabled(texture != nullptr);
        thumbnail->SetActive(texture != nullptr);
        thumbnail->SetTexture(std::move(texture));
    }
    // Each `Set` clears the gray, so a caller that wants a gray card calls `SetGrayOut`
    // afterwards.
    SetGrayOut(false);
    // Testing `card` first keeps a null one from being dereferenced and hides the icon.
    ShowIfPresent(skillIcon, card && !marks.noSkillIcon && card->IsAvailableSkill(apiRequestManager->Timestamp()));
    ShowIfPresent(activeSkillIcon, card && !marks.noActiveSkillIcon);
    if (synthesisCount)
        synthesisCount->Show(state.synthesisCount);
    ShowIfPresent(storyIcon, card && !marks.noStoryIcon && !card->card_story_list.empty());

    // Award wins over new: a card that is both shows only the award, unless `noAwardIcon` is set,
    // in which case the new tag returns.
    const bool isAward = state.isAward && !marks.noAwardIcon;
    ShowIfPresent(newIcon, state.isNew && !marks.noNewIcon && !isAward);
    if (isAward)
        ShowIfPresent(awardIcon, true);
}

void CardThumbnail::SetGrayOut(bool isGrayOut)
{
    if (thumbnail)
        thumbnail->SetColor(isGrayOut ? grayOutColor : Color::White());
}

void CardThumbnail::Play()
{
    if (activeSkillIcon && activeSkillAnimation)
        activeSkillAnimation->Play();
}

void ViewCardBase::Set(TexturePtr texture, const Api::CardMst::Card* card, const Api::CardList::UserCard* userCard,
                       CardMarks marks)
{
    // Without a user card the defaults stand: no count, not new, no award.
    CardThumbnail::State state;
    if (userCard)
    {
        state = {.synthesisCount = userCard->synthesis_count,
                 .isNew = !userCard->ReadFlg(),
                 .isAward = userCard->LevelBonusFlg()};
    }
    cardThumbnail->Set(std::move(texture), card, state, marks);
    charmText->SetText(userCard ? languageManager->Format(Key::NumComma, userCard->parameter)
                                : languageManager->LocalizeText(Key::NoCharm));
}

void ViewCardBase::SetFriend(TexturePtr texture, const Api::CardMst::Card* card,
                             const Api::OtherUserStatus::CardInfo* deckCard)
{
    cardThumbnail->Set(std::move(texture), card, {.synthesisCount = deckCard ? deckCard->synthesis_count : 0},
                       {.noActiveSkillIcon = true});
}

}
