#pragma once

#include "Engine/Core/SceneObject.h"
#include "Vestra/CommonUI/Constants.h"

namespace Vestra::CommonUI
{

struct PopupOptions
{
    /// For the back key; without one it closes the popup.
    Action closeAction;
    Action openEndAction;
    Action closeEndAction;
    int orderInLayer = ConstCommonPopup::DefaultOrderInLayer;
};

/// A frame for popups that bring their own buttons. Call `SetupBegin`, `SetupViewContent`, then `Show`.
class ICommonPopupController
{
public:
    virtual ~ICommonPopupController() = default;

    virtual bool IsShowing() const = 0;
    virtual void SetupBegin(PopupOptions options = {}) = 0;
    /// Replaces the content by a copy of the template, and gives the copy.
    virtual Ref<SceneObject> SetupViewContent(Ref<SceneObject> viewContent) = 0;
    virtual void Show(bool reShow = false) = 0;
    virtual void SetBgAlpha(float alphaValue) = 0;
    virtual void RestoreBgAlpha() = 0;
    /// The action replaces the close-end action. It is dropped unless the popup is fully open.
    virtual void Close(Action action = {}) = 0;
    virtual void CloseImmidiate(Action action = {}) = 0;

    /// Gives the copy's first `T`.
    template <class T>
    Ref<T> SetupViewContent(Ref<SceneObject> viewContent)
    {
        return SetupViewContent(std::move(viewContent))->template GetComponentInChildren<T>();
    }

    template <std::derived_from<Component> T>
    Ref<T> SetupViewContent(const Ref<T>& viewContent)
    {
        return SetupViewContent<T>(viewContent->Owner());
    }
};

}
