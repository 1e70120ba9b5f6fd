#pragma once

#include "Engine/UI/Node.h"
#include "Platform/Desktop/Web/Dom.h"

namespace Platform::Desktop::Web
{

class Page;

/// Lays a page out for a view of that size, as boxes, texts and pictures, at least as high as the view.
/// Whatever can be tapped becomes a control that is named by its id, or else by its text.
Node LayOutPage(Page& page, Vec2 viewSize, const std::function<void(Dom::Id)>& onClick);

}
