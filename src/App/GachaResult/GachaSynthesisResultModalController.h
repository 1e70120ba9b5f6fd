/*
 * Declares the dialog that reports what a draw's repeated cards turned into. The content component
 * holds references to the blocks and their texts, SynthesisReport carries the strings meant for
 * them, and the controller joins the two through the common modal. A caller runs SetupModal first,
 * then Show.
 */
#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/Common/Models/Gacha.h"
#include "Engine/Core/Component.h"

namespace App::GachaResult
{

// Only references, with no logic: SetupModal reads them unchecked, so those it uses must be
// assigned before the dialog is set up.
class GachaSynthesisResultModalContent : public Component
{
public:
    Ref<SceneObject> CharmUpNotificationObject;
    Ref<CommonText> CharmUpNotificationChangeLogText;
    Ref<SceneObject> AddVoiceNotificationObject;
    Ref<CommonText> AddVoiceNotificationChangeLogText;
    Ref<SceneObject> CardAwardNotificationObject;
    Ref<CommonText> CardAwardNotificationTitle;
    Ref<CommonText> CardAwardNotificationChangeLogText;
    Ref<SceneObject> ConvertGoldNotificationObject;
    Ref<CommonText> ConvertGoldNotificationChangeLogText;
    Ref<CommonText> ConvertGoldNotificationTotalText;
};

/// The texts of the dialog, by the rules of its blocks; an empty one hides its block.
struct SynthesisReport
{
    std::string charmUp;
    std::string cardAward;
    std::string convertGold;
    // Sum of the gold of all conversions, kept as a number because SetupModal formats it into a
    // text of its own.
    std::int64_t goldTotal = 0;
};

// Needs no dialog: the result depends only on the draw, its master data and the language.
SynthesisReport ReportOf(const Common::Models::Gacha& gacha, LanguageManager& language);

/// What the cards drawn again became: charm gained, rewards reached, gold.
class GachaSynthesisResultModalController : public Component
{
public:
    // Keys handed to the LanguageManager. Those used with Format must fit the order of the
    // arguments in ReportOf and SetupModal.
    struct LocalizeKey
    {
        static constexpr char Title[] = "GACHA_SYNTHESIS_RESULT_MODAL_TITLE";
        static constexpr char CharmUpChangeLog[] = "GACHA_SYNTHESIS_RESULT_MODAL_CHARM_UP_CHANGE_LOG";
        static constexpr char AddVoiceChangeLog[] = "GACHA_SYNTHESIS_RESULT_MODAL_ADD_VOICE_CHANGE_LOG";
        static constexpr char ConvertGoldChangeLog[] = "GACHA_SYNTHESIS_RESULT_MODAL_ADD_VOICE_CHANGE_LOG";
        static constexpr char ConvertGoldTotal[] = "GACHA_SYNTHESIS_RESULT_MODAL_CONVERT_GOLD_TOTAL_VALUE";
        static constexpr char ListKey[] = "GACHA_SYNTHESIS_RESULT_MODAL_LIST";
        static constexpr char CardAwardTitle[] = "GACHA_SYNTHESIS_RESULT_MODAL_GET_CARD_AWARD_TITLE";
        static constexpr char CardAwardChangeLog[] = "GACHA_SYNTHESIS_RESULT_MODAL_ADD_VOICE_CHANGE_LOG";
    };

    static Node Make();

    void SetupModal(const Common::Models::Gacha& gacha, Action onFinishCallback);
    void Show();
    void Close(Action action);

    // The source that SetupModal hands to the common modal; it must be set before that call.
    Ref<GachaSynthesisResultModalContent> _instantiatedModalContentObject;

private:
    Inject<CommonModalController> _commonModalController;
    Inject<LanguageManager> _languageManager;
    // What the common modal returned for that source; empty until SetupModal has run.
    Ref<GachaSynthesisResultModalContent> _instantiatedModalContent;
};

}
