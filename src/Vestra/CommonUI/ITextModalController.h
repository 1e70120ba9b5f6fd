#pragma once

#include "Engine/Text/TextStyle.h"
#include "Vestra/CommonUI/ICommonModalController.h"

namespace Vestra::CommonUI
{

struct MessageStyle
{
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool isScrollClamp = true;
    /// Shrinks the box to a short text.
    bool isFit = false;
};

/// A dialog whose content is one text.
class ITextModalController
{
public:
    virtual ~ITextModalController() = default;

    virtual bool IsShowing() const = 0;
    virtual void SetupBegin(ButtonLayout buttonLayout, const std::string& title, ModalOptions options = {}) = 0;
    virtual void SetupViewContent(ModalSize size, const std::string& text, MessageStyle style = {}) = 0;
    /// A button without an action closes the box.
    virtual void SetupPositiveButton(ButtonPos buttonPos, const std::string& pText, Action clickAction = {}) = 0;
    virtual void SetupNegativeButton(ButtonPos buttonPos, const std::string& nText, Action clickAction = {}) = 0;
    virtual void Show() = 0;
    virtual void Close(Action action = {}) = 0;
};

}
