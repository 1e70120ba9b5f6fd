/*
 * Draws stamina against the fixed maximum as a bar and a text. Both setters keep their own number
 * but draw on the same bar and text, so the later call decides what is seen.
 */
#include "App/MyPage/StaminaGauge.h"

#include "App/Common/UI/UI.h"
#include "App/CommonUI/Theme/Theme.h"

namespace App::MyPage
{

using namespace Theme;

namespace
{

constexpr float GaugeWidth = 150;

Node GaugeLayout(StaminaGauge& c, float gaugeWidth)
{
    const Node text = Value({}, {.size = TypeSize::Caption, .align = TextAnchor::MiddleLeft}).Into(c.staminaText);
    return Row({.spacing = Space::S}, Icon("common_icon_stamina", 36), Gauge(c.gaugeImage).Width(gaugeWidth), text)
        .Name("StaminaGauge");
}

}

Node StaminaGauge::Make()
{
    return Make(GaugeWidth);
}

Node StaminaGauge::Make(float gaugeWidth)
{
    return Build(GaugeLayout, gaugeWidth);
}

void StaminaGauge::SetValue(int v)
{
    value = v;
    Show(v, staminaGauge);
}

void StaminaGauge::SetPartyValue(int v)
{
    partyValue = v;
    Show(v, partyStaminaGauge);
}

void StaminaGauge::Show(int v, const char* outerKey)
{
    // The cast keeps the fraction: 40 of 100 fills 0.4. At 130 the bar stays full, while the text
    // still says 130, with the other separator.
    gaugeImage->SetFillAmount(std::clamp(static_cast<float>(v) / Max, 0.0f, 1.0f));
    const std::string amount = languageManager->Format(v > Max ? staminaMaxOverSeparator : numSeparator, v, Max);
    staminaText->SetText(languageManager->Format(outerKey, amount));
}

}
