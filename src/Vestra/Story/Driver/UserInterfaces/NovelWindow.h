/*
 * Combines the display of story text with a stage layer that can be moved and scaled. NovelWindow
 * sends text and ruby calls to its text area, and applies position and scale to its own scene
 * object. Visibility is simply whether that object is active, so no separate flag can fall out of
 * step.
 */
#pragma once

#include "Engine/Animation/Animator.h"
#include "Vestra/Story/Driver/Layers/LayerComponent.h"
#include "Vestra/Story/Driver/Texts/NovelTextArea.h"

namespace Vestra::Story::Driver
{

/// The message window, which is also a layer of the stage.
class AbstractWindow : public LayerComponent, public virtual IRelocatableLayer
{
public:
    std::string Name() const override { return LayerName::TextWindow; }
    Vec3 Origin() const override { return origin; }

    virtual bool IsVisible() const = 0;
    virtual void SetText(std::string_view message) = 0;
    virtual void ClearRubyText() = 0;
    virtual bool SetRubyText(int num, const std::string& ruby, bool isOffsetX) = 0;
    virtual Vec3 GetScale() const = 0;
    virtual void SetScale(Vec3 scale) = 0;
    virtual void SetScaleChildrens(Vec3 scale) = 0;

    // Stays zero until NovelWindow's OnStart copies the position the window has then. Later moves
    // leave it alone, so it can serve as the place to return to.
    Vec3 origin{0};
};

class NovelWindow : public AbstractWindow, public IAnimatorLayer
{
public:
    bool IsVisible() const override { return Owner()->IsActive(); }
    Rect GetRect() const override { return Owner()->LocalRect(); }

    void SetText(std::string_view message) override { text->SetText(message); }
    void ClearRubyText() override { text->ClearRubyText(); }
    bool SetRubyText(int num, const std::string& ruby, bool isOffsetX) override
    {
        return text->SetRubyText(num, ruby, isOffsetX);
    }

    void SetPosition(Vec3 position) override { Owner()->SetLocalPosition(position); }
    // Does nothing, as does SetScaleChildrens; only SetPosition and SetScale have an effect on
    // this window.
    void SetPositionChildrens(Vec3) override {}
    Vec3 GetScale() const override { return Owner()->LocalScale(); }
    void SetScale(Vec3 scale) override { Owner()->SetLocalScale(scale); }
    void SetScaleChildrens(Vec3) override {}
    // Looked up anew on each call, so nothing is cached here.
    Ref<Animator> GetAnimator() const override { return Owner()->GetComponent<Animator>(); }

    // Must be assigned before any text or ruby call, since these use it unchecked.
    Ref<AbstractTextArea> text;

protected:
    void OnStart() override { origin = GetPosition(); }
};

}
