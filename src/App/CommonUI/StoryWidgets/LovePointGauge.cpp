/*
 * Shows the points of two routes as numbers and bars, and their sum.
 */
#include "App/CommonUI/StoryWidgets/LovePointGauge.h"

#include "App/CommonUI/Theme/Theme.h"

namespace App::CommonUI
{
namespace
{

/// Gives the number shown.
int ShowBar(CommonText& text, Image& bar, int points, int maximum)
{
    const int shown = std::min(points, maximum);
    text.SetText(std::to_string(shown));
    // A maximum of zero leaves the bar empty instead of dividing by it.
    bar.SetFillAmount(maximum > 0 ? static_cast<float>(points) / static_cast<float>(maximum) : 0);
    return shown;
}

}

void LovePointGauge::ShowLovePoint(int beloved, int loving, int maximum)
{
    // Adds the capped numbers, so that the sum matches what is shown: 120 and 30 with a maximum of
    // 100 give 130.
    const int total = ShowBar(*pointBelovedText, *barBelovedImage, beloved, maximum) +
                      ShowBar(*pointLovingText, *barLovingImage, loving, maximum);
    totalPointText->SetText(std::to_string(total));
}

}
