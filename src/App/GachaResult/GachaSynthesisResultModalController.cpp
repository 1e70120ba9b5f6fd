/*
 * Builds the texts of the synthesis result dialog and puts them into its blocks. ReportOf turns
 * the draw's lists into finished strings and a gold total without touching the interface.
 * SetupModal opens the modal's setup, has the content created, hides the blocks and then shows
 * those that have something to tell. Show and Close only pass on to the common modal, so
 * SetupModal has to come before Show.
 */
#include "App/GachaResult/GachaSynthesisResultModalController.h"

#include "App/Common/Const/ParameterConst.h"
#include "App/Common/UI/UI.h"

namespace App::GachaResult
{

using Self = GachaSynthesisResultModalController;
using Key = Self::LocalizeKey;

namespace
{

/// Every line but the last is set as an entry of a list.
template <class Entries, class Line>
std::string Lines(const Entries& entries, LanguageManager& language, Line line)
{
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const std::string each = line(entries[i]);
        text += i + 1 < entries.size() ? language.Format(Key::ListKey, each) : each;
    }
    return text;
}

}

// Reads gacha.masters without a test, so the master data must be present.
SynthesisReport ReportOf(const Common::Models::Gacha& gacha, LanguageManager& language)
{
    const Api::CardMst& cards = gacha.masters->CardMasters;
    // A code missing from the card master gives mark 0 and an empty name, so its line is still
    // written.
    const auto markOf = [&](const std::string& cardCd) {
        const Api::CardMst::Card* card = cards.GetByCardCd(cardCd);
        return std::pair(card ? ParameterConst::GetRarityMarkNum(card->rarity) : 0, card ? card->name : std::string());
    };
    SynthesisReport report;
    report.charmUp = Lines(gacha.SynthesisCardList, language, [&](const Api::SynthesisCard& entry) {
        const auto [mark, name] = markOf(entry.card_cd);
        // The order of the arguments is after, before, gain: from 100 to 120 passes 120, 100, 20.
        return language.Format(Key::CharmUpChangeLog, mark, name, entry.after_parameter, entry.before_parameter,
                               entry.after_parameter - entry.before_parameter);
    });
    // Lines cannot be used here, as entries without an unlocked level are skipped. Each line ends
    // in a newline, the last one too.
    for (const Api::SynthesisCard& entry : gacha.SynthesisCardList)
        if (!entry.unlock_level_list.empty())
        {
            const auto [mark, name] = markOf(entry.card_cd);
            report.cardAward += language.Format(Key::CardAwardChangeLog, mark, name) + "\n";
        }
    report.convertGold = Lines(gacha.ConvertGoldCardList, language, [&](const auto& entry) {
        // The total is summed while the lines are made, which relies on Lines calling this once
        // per entry: 50 and 30 give 80.
        report.goldTotal += entry.gold;
        const auto [mark, name] = markOf(entry.card_cd);
        return language.Format(Key::ConvertGoldChangeLog, mark, name);
    });
    return report;
}

void Self::SetupModal(const Common::Models::Gacha& gacha, Action onFinishCallback)
{
    // The callback is copied into the close action because it runs after this method has returned;
    // it may be empty.
    _commonModalController->SetupBegin(ButtonLayout::None, _languageManager->LocalizeText(Key::Title),
                                       {.showCloseButton = true, .closeEndAction = [onFinishCallback] {
                                            if (onFinishCallback)
                                                onFinishCallback();
                                        }});
    // The content exists only from here on, so everything below fills the instance returned and
    // not the object passed in.
    _instantiatedModalContent =
        _commonModalController->SetupViewContent(ModalSize::Large, _instantiatedModalContentObject);
    GachaSynthesisResultModalContent& content = *_instantiatedModalContent;
    for (const Ref<SceneObject>& block : {content.CharmUpNotificationObject, content.AddVoiceNotificationObject,
                                          content.CardAwardNotificationObject, content.ConvertGoldNotificationObject})
        block->SetActive(false);
    content.CardAwardNotificationTitle->SetText(_languageManager->LocalizeText(Key::CardAwardTitle));

    const SynthesisReport report = ReportOf(gacha, *_languageManager);
    content.CharmUpNotificationObject->SetActive(!gacha.SynthesisCardList.empty());
    content.CharmUpNotificationChangeLogText->SetText(report.charmUp);
    // Tests the text and not the card list, since cards may have been synthesised without
    // unlocking a level.
    content.CardAwardNotificationObject->SetActive(!report.cardAward.empty());
    content.CardAwardNotificationChangeLogText->SetText(report.cardAward);
    content.ConvertGoldNotificationObject->SetActive(!gacha.ConvertGoldCardList.empty());
    content.ConvertGoldNotificationChangeLogText->SetText(report.convertGold);
    content.ConvertGoldNotificationTotalText->SetText(
        _languageManager->Format(Key::ConvertGoldTotal, report.goldTotal));
}

void Self::Show()
{
    _commonModalController->Show();
}

void Self::Close(Action action)
{
    _commonModalController->Close(std::move(action));
}

}
