#pragma once

#include "App/Common/Framework/Framework.h"
#include "App/CommonUI/Theme/Style.h"

#include "Engine/UI/Node.h"

#include <string>
#include <string_view>

namespace Vestra::CommonUI
{
class GaussianBlur;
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

/// A side button of an event home page: an icon over a short label, with a badge. Named by its label's key unless
/// given a name.
Node EventHomeSideButton(Ref<CommonButton>& button, std::string_view icon, std::string_view key);
Node EventHomeSideButton(Ref<CommonButton>& button, std::string_view icon, std::string_view key, std::string name);

}
