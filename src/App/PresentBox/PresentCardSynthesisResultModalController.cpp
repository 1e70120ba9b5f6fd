/*
 * Words the outcome of merged and converted duplicate cards and shows it in a modal of three
 * blocks. MakeSynthesisResultTexts does the wording without touching the modal. SetupModal keeps
 * the unlocked card codes and the finish action in members, chooses the buttons and fills the
 * view, so it has to run before Show opens the frame. The number of unlocked cards decides both
 * the button layout and, in OnClickRight, the scene that follows the close.
 */
#include "App/PresentBox/PresentCardSynthesisResultModalController.h"

#include "App/Common/Const/ParameterConst.h"
#include "App/Common/UI/UI.h"
#include "App/Navigation/Card.h"
#include "App/Navigation/Collection.h"

namespace App::PresentBox
{

namespace
{

using Key = PresentCardSynthesisResultModalController::LocalizeKey;

// The defaults stand in for a card that the masters do not hold, so its line is still written,
// with one mark and an empty name.
struct NamedCard
{
    int marks = 1;
    std::string name;
};

NamedCard Named(const Api::CardMst& cards, const std::string& cardCd)
{
    const Api::CardMst::Card* card = cards.GetByCardCd(cardCd);
    return card ? NamedCard{ParameterConst::GetRarityMarkNum(card->rarity), card->name} : NamedCard{};
}

/// Every line but the last is wrapped in the list's format.
std::string Listed(const std::vector<std::string>& lines)
{
    LanguageManager& language = LanguageManager::Instance();
    std::string text;
    // Comparing i + 1 avoids subtracting from an unsigned size. Lines A, B and C become formatted
    // A, formatted B and plain C; an empty list gives an empty text, which later hides its block.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += i + 1 < lines.size() ? language.Format(Key::ListKey, lines[i]) : lines[i];
    return text;
}

}

std::vector<std::string> UnlockedCards(const PresentCard& presentCard)
{
    std::vector<std::string> unlocked;
    // An entry adds its code once, however many levels it unlocked. Codes are not merged across
    // entries, and the size of the result counts entries.
    for (const Api::SynthesisCard& card : presentCard.SynthesisCardList)
        if (!card.unlock_level_list.empty())
            unlocked.push_back(card.card_cd);
    return unlocked;
}

SynthesisResultTexts MakeSynthesisResultTexts(const PresentCard& presentCard)
{
    LanguageManager& language = LanguageManager::Instance();
    SynthesisResultTexts texts;

    std::vector<std::string> charmUps;
    for (const Api::SynthesisCard& card : presentCard.SynthesisCardList)
    {
        const NamedCard named = Named(presentCard.CardMasters, card.card_cd);
        // The new value goes in before the old one, then the gain: 120 raised to 150 passes 150,
        // 120, 30. Widening to 64 bits before the subtraction keeps the difference from
        // overflowing a narrower type.
        charmUps.push_back(language.Format(Key::CharmUpChangeLog, named.marks, named.name, card.after_parameter,
                                           card.before_parameter,
                                           std::int64_t{card.after_parameter} - card.before_parameter));
    }
    texts.charmUp = Listed(charmUps);

    for (const std::string& cardCd : UnlockedCards(presentCard))
    {
        const NamedCard named = Named(presentCard.CardMasters, cardCd);
        // Unlike the texts built with Listed, each line here ends in a line break, the last one
        // included.
        texts.cardAward += language.Format(Key::CardAwardChangeLog, named.marks, named.name) + "\n";
    }

    std::vector<std::string> converted;
    // The single lines name only the card; the gold is summed here for the total, so payouts of
    // 300 and 500 appear as 800.
    std::int64_t total = 0;
    for (const Api::ConvertGoldCard& card : presentCard.ConvertGoldCardList)
    {
        total += card.gold;
        const NamedCard named = Named(presentCard.CardMasters, card.card_cd);
        converted.push_back(language.Format(Key::ConvertGoldChangeLog, named.marks, named.name));
    }
    texts.convertGold = Listed(converted);
    // Without this check an empty list would still produce a total text for 0.
    if (!converted.empty())
        texts.convertGoldTotal = language.Format(Key::ConvertGoldTotal, total);
    return texts;
}

void PresentCardSynthesisResultModalController::SetupModal(const PresentCard& presentCard, Action finishAction)
{
    unlockedCards = UnlockedCards(presentCard);
    // Must be stored before SetupBegin, which receives it as the close action. The member stays
    // filled because OnClickRight needs it again.
    finish = std::move(finishAction);
    const bool unlocks = !unlockedCards.empty();
    frame->SetupBegin(unlocks ? ButtonLayout::TwoP2 : ButtonLayout::OneP1, language->LocalizeText(Key::Title),
                      {.closeEndAction = finish});
    if (unlocks)
    {
        frame->SetupNegativeButton(ButtonPos::Left, language->LocalizeText(Key::ButtonLeftText));
        // Only this button gets a handler of its own; the left and centre ones are set up with a
        // text alone.
        frame->SetupPositiveButton(ButtonPos::Right, language->LocalizeText(Key::ButtonRightText),
                                   Bind(this, &PresentCardSynthesisResultModalController::OnClickRight));
    }
    else
        frame->SetupPositiveButton(ButtonPos::Center, language->LocalizeText(Key::ButtonCenterText));

    const auto view = frame->SetupViewContent(ModalSize::Middle, content);
    const SynthesisResultTexts texts = MakeSynthesisResultTexts(presentCard);
    view->CardAwardNotificationTitle->SetText(language->LocalizeText(Key::CardAwardTitle));
    const auto fill = [](const Ref<SceneObject>& block, const Ref<CommonText>& text, const std::string& value) {
        block->SetActive(!value.empty());
        text->SetText(value);
    };
    fill(view->CharmUpNotificationObject, view->CharmUpNotificationChangeLogText, texts.charmUp);
    fill(view->CardAwardNotificationObject, view->CardAwardNotificationChangeLogText, texts.cardAward);
    fill(view->ConvertGoldNotificationObject, view->ConvertGoldNotificationChangeLogText, texts.convertGold);
    // The total has no block to switch on or off here; its text is simply empty when nothing was
    // converted.
    view->ConvertGoldNotificationTotalText->SetText(texts.convertGoldTotal);
}

void PresentCardSynthesisResultModalController::Show()
{
    frame->Show();
}

void PresentCardSynthesisResultModalController::Close(Action action)
{
    frame->Close(std::move(action));
}

// Two or more unlocked cards lead to the collection, exactly one to the award scene of that card.
// With none nothing happens, but SetupModal binds this handler only when there is at least one.
// The lambdas copy what they need, so they do not read the members after the close.
void PresentCardSynthesisResultModalController::OnClickRight()
{
    // Closing with an action of its own replaces the finish action, so it runs first here.
    if (unlockedCards.size() > 1)
        Close([finish = finish] {
            Invoke(finish);
            Navigation::Collection::ChangeScene();
        });
    else if (unlockedCards.size() == 1)
        Close([finish = finish, cardCd = unlockedCards.front()] {
            Invoke(finish);
            Navigation::CardAward::ChangeScene(cardCd);
        });
}

}
