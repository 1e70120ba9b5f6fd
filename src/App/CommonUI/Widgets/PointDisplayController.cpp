/*
 * Fills a row of icon, label, amount and purchase button for one kind of currency. The layout
 * binds the parts to the controller, and `Init` then sets them by the type it is given. When just
 * the amount changes, `UpdatePointValue` is enough: it leaves the label, icons and button alone.
 */
#include "App/CommonUI/Widgets/PointDisplayController.h"

#include "App/CommonUI/Theme/Theme.h"
#include "Vestra/CommonUI/Manager/LanguageManager.h"

namespace App::CommonUI
{

namespace
{

using PointType = PointDisplayController::PointType;

namespace LocalizeKey
{
constexpr char FreeKey[] = "FREE_GEM_TYPE";
constexpr char PaidKey[] = "PURCHASE_GEM_TYPE";
}

std::string LabelOf(PointType type, LanguageManager& language)
{
    switch (type)
    {
    case PointType::Free: return language.LocalizeText(LocalizeKey::FreeKey);
    case PointType::Paid: return language.LocalizeText(LocalizeKey::PaidKey);
    // Gold and Total both end here.
    default: return PointDisplayController::GoldString;
    }
}

// The gold icon and the button start hidden, so until `Init` runs the row looks like one for gems.
Node PointDisplayLayout(PointDisplayController& c)
{
    const Node row =
        Row({.spacing = Space::S, .padding = {Space::M, 0}}, Theme::Icon("common_icon_dia").Into(c.iconDiaObject),
            Theme::Icon("common_icon_point").Hidden().Into(c.iconGoldObject),
            Theme::Caption({}, {.singleLine = true}).Into(c.typeText), Theme::Value().Grow().Into(c.pointValueText),
            Theme::IconButton("glyph_plus").Size(64).Name("Purchase").Hidden().Into(c.purchaseButton));
    return Theme::Backed(row, PanelKind::Inset).Height(76).MinWidth(240);
}

}

void PointDisplayController::Init(std::int64_t pointValue, PointType pointType, Action purchaseButtonEvent)
{
    UpdatePointValue(pointValue);
    typeText->SetText(LabelOf(pointType, *languageManager));
    // A total counts as not gold and so shows the gem icon.
    iconDiaObject->SetActive(pointType != PointType::Gold);
    iconGoldObject->SetActive(pointType == PointType::Gold);
    // This test has to come before the next line, which moves the action away.
    purchaseButton->SetActive(purchaseButtonEvent != nullptr);
    purchaseButton->clicked.Add(std::move(purchaseButtonEvent));
}

void PointDisplayController::UpdatePointValue(std::int64_t pointValue)
{
    pointValueText->SetText(languageManager->Format("NUM_COMMA", pointValue));
}

Node PointDisplay()
{
    return Build(PointDisplayLayout);
}

}
