#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/Theme/Style.h"

#include "Engine/UI/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vestra::CommonUI
{
class GaussianBlur;
}

namespace App::CommonUI
{
class CharacterViewController;
}

namespace App::CommonUI::EventTop
{

/// An event home page's background: its backdrop under the event's picture and the blurred copy of that.
Node EventHomeBackgrounds(Theme::Backdrop backdrop, Ref<RawImage>& picture, Ref<Vestra::CommonUI::GaussianBlur>& blur);

/// The dark band that tells that an event is over, in light letters, over the event's picture: of the text given, or of
/// the text's own key when the controller writes it.
Node EventHomeEndBand(std::string_view key);
Node EventHomeEndBand(Ref<CommonText>& text);

inline constexpr float EventHomeSideButtonSize = 78;

/// Where an event home stands its partner, across from the middle by `x` when two stand side by side: his face in the
/// room that the panels leave above his line, as the home page shows it.
Node EventHomeFigure(Ref<CharacterViewController>& view, float x = 0);

/// The pieces of an event home's page over its partner.
struct EventHomeParts
{
    /// Across the top, with the band that tells that the event is over.
    Node panels;
    /// At the top of the left column.
    Node uiSwitch;
    /// The side buttons, in columns at the edges, made by `EventHomeSideColumn`.
    Node leftButtons;
    Node rightButtons;
    /// Between the columns, down to the main buttons: the line and the banners.
    Node middle;
    /// Across the foot.
    Node buttons;
};

/// The page of an event home, which keeps the middle clear between the panels and the line for the partner's face.
Node EventHomePage(const EventHomeParts& parts);
Node EventHomeSideColumn(const std::vector<Node>& buttons);

/// A side button of an event home page: an icon over a short label, with a badge. Named by its label's key unless
/// given a name.
Node EventHomeSideButton(Ref<CommonButton>& button, std::string_view icon, std::string_view key);
Node EventHomeSideButton(Ref<CommonButton>& button, std::string_view icon, std::string_view key, std::string name);

}
