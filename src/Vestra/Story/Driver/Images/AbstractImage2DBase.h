/*
 * Forwards the stage-image interface to the owner object's transform, layer and active state, and
 * leaves set-up and the writing of colours to the derived class. A colour enters through
 * SetColorProperty, which filters it before SetColorPropertyInner receives it.
 */
#pragma once

#include "Vestra/Story/Driver/Images/INovelImage.h"

namespace Vestra::Story::Driver
{

/// What the stage images that are one flat picture share.
class AbstractImage2DBase : public Component, public INovelImage
{
public:
    virtual void Init() = 0;

    std::string Name() const override { return Owner()->Name(); }
    Rect GetRect() const override { return rect; }
    void SetRect(Rect value) { rect = value; }
    void SetLayer(int renderLayer) override { Owner()->SetLayer(renderLayer); }
    Vec3 GetPosition() const override { return Owner()->LocalPosition(); }
    void SetPosition(Vec3 position) override { Owner()->SetLocalPosition(position); }
    // Gives the scale as it was requested, without originalScale, so that reading it and setting
    // it back does not multiply twice.
    Vec3 GetScale() const override { return currentScale; }
    void SetScale(Vec3 scale) override;
    Vec3 GetRotation() const override { return EulerAnglesOf(*Owner()); }
    void SetRotation(Vec3 degrees) override { Owner()->SetLocalRotation(degrees); }
    void SetParent(Ref<SceneObject> parent) override { Owner()->SetParent(std::move(parent)); }
    void SetColorProperty(const ColorProperty& property) override;
    void Show() override { SetActive(true); }
    void Hide() override { SetActive(false); }
    // Counts from the next SetColorProperty on; a colour already applied stays as it is.
    void EnableColorConversion(bool isEnabled) override { enableColorConversion = isEnabled; }
    void LettersProgressionAction(int) override {}

protected:
    virtual void SetColorPropertyInner(const ColorProperty& property) = 0;

private:
    Rect rect;
    Vec3 originalScale{1};
    Vec3 currentScale{1};
    bool enableColorConversion = true;
};

}
