#pragma once

namespace Platform::Desktop::Web
{

/// Builds `window` and `document` over `__host`, before a page's own scripts.
extern const char* const PagePrelude;
extern const char* const DefaultStyleSheet;
/// A format, with the reason as its argument.
extern const char* const ErrorPage;

}
