/*
 * Turns a score into what a progress gauge displays. SetRatio hands the raw points to
 * GaugeReading::Of, which does the arithmetic without touching the UI, and then spreads the result
 * over the bar, the digit images and the status text. The stamina button fills its own bar in the
 * same clamped way.
 */
#include "App/MissionScene/GaugeView.h"

#include "Engine/UI/Image.h"
#include "Vestra/CommonUI/AtlasImage.h"
#include "Vestra/CommonUI/CommonText.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace App::MissionScene
{

GaugeReading GaugeReading::Of(std::int64_t points, std::int64_t required)
{
    GaugeReading reading;
    // The zero check comes first, so the division never sees a required value of 0.
    reading.ratio =
        required <= 0 ? 1.0f : std::clamp(static_cast<float>(points) / static_cast<float>(required), 0.0f, 1.0f);
    // The cast cuts off the fraction: 199 of 200 gives 99, two digits and 1 missing.
    reading.percent = static_cast<int>(reading.ratio * 100.0f);
    reading.digitCount = reading.percent >= 100 ? 3 : reading.percent >= 10 ? 2 : 1;
    reading.missing = std::max<std::int64_t>(0, required - points);
    return reading;
}

void GaugeView::SetRatio(std::int64_t points, std::int64_t required)
{
    const GaugeReading reading = GaugeReading::Of(points, required);
    gaugeImage->SetFillAmount(reading.ratio);
    int rest = reading.percent;
    // Digits come out lowest first. For 75, place 0 gets 5, place 1 gets 7, and place 2 gets 0 but
    // is hidden.
    for (std::size_t place = 0; place < numberImageList.size(); ++place, rest /= 10)
    {
        const Ref<AtlasImage>& digit = numberImageList[place];
        digit->SetSpriteName(fmt::format(NumberSpriteFormat, rest % 10));
        digit->Owner()->SetActive(static_cast<int>(place) < reading.digitCount);
    }
    statusText->SetText(reading.missing > 0 ? language->Format(LocalizeKey::ClearPoint, reading.missing)
                                            : language->LocalizeText(LocalizeKey::ConditionSatisfy));
}

void MinigameButtonView::SetStamina(int current)
{
    // Exactly 100 still uses the plain separator; 120 switches the text while the bar stays full.
    const char* key = current > StaminaScale ? LocalizeKey::MaxOverSeparator : LocalizeKey::NumSeparator;
    staminaText->SetText(language->Format(key, current, StaminaScale));
    staminaGauge->SetFillAmount(std::clamp(static_cast<float>(current) / StaminaScale, 0.0f, 1.0f));
}

}
