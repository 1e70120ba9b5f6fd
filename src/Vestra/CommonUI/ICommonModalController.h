#pragma once

#include "Engine/Core/SceneObject.h"
#include "Vestra/CommonUI/Constants.h"

#include <variant>

namespace Vestra::CommonUI
{

struct ModalOptions
{
    bool showCloseButton = false;
    /// For the close button and the back key; without one they close the dialog.
    Action closeAction;
    Action openEndAction;
    Action closeEndAction;
    int orderInLayer = ConstCommonModal::DefaultOrderInLayer;
    bool isSpecialTitle = false;
    /// For a screen that is held sideways.
    bool isHorizontal = false;
};

struct ShowOptions
{
    /// Opens the dialog afresh even while it shows.
    bool reShow = false;
    /// Shrinks the content area to short content.
    bool isFit = false;
};

/// The content area's height: a preset, or canvas units.
using ContentHeight = std::variant<ModalSize, float>;

/// The dialog frame. Call `SetupBegin`, `SetupViewContent`, the button set-ups, then `Show`.
class ICommonModalController
{
public:
    virtual ~ICommonModalController() = default;

    virtual bool IsShowing() const = 0;
    /// An empty title hides the title bar.
    virtual void SetupBegin(ButtonLayout buttonLayout, const std::string& title, ModalOptions options = {}) = 0;
    /// Replaces the content by a copy of the template, and gives the copy.
    virtual Ref<SceneObject> SetupViewContent(ContentHeight size, Ref<SceneObject> viewContent,
                                              bool isScrollClamp = true) = 0;
    virtual void SetCloseEndCallback(Action action) = 0;
    virtual void Show(ShowOptions options = {}) = 0;
    /// The action replaces the close-end action. It runs at once when the frame is hidden, and is dropped while the
    /// frame opens or closes.
    virtual void Close(Action action = {}) = 0;

    /// Gives the copy's first `T`.
    template <class T>
    Ref<T> SetupViewContent(ContentHeight size, Ref<SceneObject> viewContent, bool isScrollClamp = true)
    {
        return SetupViewContent(size, std::move(viewContent), isScrollClamp)->template GetComponentInChildren<T>();
    }

    template <std::derived_from<Component> T>
    Ref<T> SetupViewContent(ContentHeight size, const Ref<T>& viewContent, bool isScrollClamp = true)
    {
        return SetupViewContent<T>(size, viewContent->Owner(), isScrollClamp);
    }
};

}
