#pragma once

#include "App/Common/Framework/Framework.h"
#include "Engine/Core/Component.h"

namespace App::MyPage
{

/// The player's stamina, or an event's, as a bar and a text over the fixed maximum.
class StaminaGauge : public Component
{
public:
    static constexpr int Max = 100;
    static constexpr char staminaGauge[] = "MYPAGE_STAMINA_GAUGE";
    static constexpr char partyStaminaGauge[] = "MYPAGE_PARTY_STAMINA_GAUGE";
    static constexpr char staminaMaxOverSeparator[] = "STAMINA_MAX_OVER_SEPARATOR";
    static constexpr char numSeparator[] = "NUM_SEPARATOR";

    static Node Make();
    /// With a gauge of this width, where the text beside it needs the room.
    static Node Make(float gaugeWidth);

    int Value() const { return value; }
    void SetValue(int v);
    int PartyValue() const { return partyValue; }
    void SetPartyValue(int v);

    Ref<CommonText> staminaText;
    Ref<Image> gaugeImage;

private:
    void Show(int v, const char* outerKey);

    Inject<LanguageManager> languageManager;
    int value = 0;
    int partyValue = 0;
};

}
