#pragma once

#include "App/Common/Api/Response/Card.h"
#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::PresentBox
{

/// The duplicates among received cards: merged into owned ones, or paid out in gold.
struct PresentCard
{
    Api::CardMst CardMasters;
    std::vector<Api::SynthesisCard> SynthesisCardList;
    std::vector<Api::ConvertGoldCard> ConvertGoldCardList;
};

class PresentCardSynthesisResultModalContent : public Component
{
public:
    Ref<SceneObject> CharmUpNotificationObject;
    Ref<CommonText> CharmUpNotificationChangeLogText;
    Ref<SceneObject> CardAwardNotificationObject;
    Ref<CommonText> CardAwardNotificationTitle;
    Ref<CommonText> CardAwardNotificationChangeLogText;
    Ref<SceneObject> ConvertGoldNotificationObject;
    Ref<CommonText> ConvertGoldNotificationChangeLogText;
    Ref<CommonText> ConvertGoldNotificationTotalText;
};

/// The texts of the three blocks; a block with an empty text stays hidden.
struct SynthesisResultTexts
{
    std::string charmUp;
    std::string cardAward;
    std::string convertGold;
    std::string convertGoldTotal;
};

SynthesisResultTexts MakeSynthesisResultTexts(const PresentCard& presentCard);
/// Those synthesised cards that unlocked a reward.
std::vector<std::string> UnlockedCards(const PresentCard& presentCard);

/// Shown after a receive that merged or converted cards. Call `SetupModal`, then `Show`.
class PresentCardSynthesisResultModalController : public Component
{
public:
    struct LocalizeKey
    {
        static constexpr char Title[] = "GACHA_SYNTHESIS_RESULT_MODAL_TITLE";
        static constexpr char CharmUpChangeLog[] = "GACHA_SYNTHESIS_RESULT_MODAL_CHARM_UP_CHANGE_LOG";
        static constexpr char CardAwardTitle[] = "GACHA_SYNTHESIS_RESULT_MODAL_GET_CARD_AWARD_TITLE";
        static constexpr char CardAwardChangeLog[] = "GACHA_SYNTHESIS_RESULT_MODAL_ADD_VOICE_CHANGE_LOG";
        static constexpr char ConvertGoldChangeLog[] = "GACHA_SYNTHESIS_RESULT_MODAL_ADD_VOICE_CHANGE_LOG";
        static constexpr char ConvertGoldTotal[] = "GACHA_SYNTHESIS_RESULT_MODAL_CONVERT_GOLD_TOTAL_VALUE";
        static constexpr char ListKey[] = "GACHA_SYNTHESIS_RESULT_MODAL_LIST";
        static constexpr char ButtonLeftText[] = "CANCEL";
        static constexpr char ButtonRightText[] = "PRESENT_CARD_SYNTHESIS_RESULT_MODAL_BUTTON_RIGHT_TEXT";
        static constexpr char ButtonCenterText[] = "DECIDE";
    };

    static Node Make();

    /// The finish action runs whenever the dialog has closed.
    void SetupModal(const PresentCard& presentCard, Action finishAction);
    void Show();
    void Close(Action action = {});

    Ref<PresentCardSynthesisResultModalContent> content;

private:
    void OnClickRight();

    Inject<CommonModalController> frame;
    Inject<LanguageManager> language;
    std::vector<std::string> unlockedCards;
    Action finish;
};

}
