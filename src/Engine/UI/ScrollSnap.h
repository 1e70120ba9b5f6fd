#pragma once

#include "Engine/UI/ScrollRect.h"

namespace Engine
{

/// On a panel of a `ScrollSnap`: turns its distance from the centre into a value.
class TransitionEffect : public Component
{
public:
    /// `displacement` is negative to the left of the centre.
    void Apply(float displacement);

    float minDisplacement = -1000, maxDisplacement = 1000;
    float minValue = 0, maxValue = 1;
    /// From 0..1 to 0..1; linear when empty.
    std::function<float(float)> curve;

protected:
    virtual void OnTransition(float value) = 0;
};

/// Makes the scroll rect on its object a carousel: the content's active children are panels side by side, and one
/// always comes to rest at the centre. The content is a plain `Node`, not a row.
class ScrollSnap : public Component, public IDragHandler
{
public:
    int PanelCount() const { return static_cast<int>(Panels().size()); }
    Ref<SceneObject> Panel(int index) const { return Panels().at(index); }
    /// The one that is at the centre or on its way there.
    int CenteredPanel() const { return centered; }

    void AddToBack(Ref<SceneObject> panel);
    /// Destroys the panel; the later ones move up at once.
    void Remove(int index);
    void GoToPanel(int index);

    bool WantsDrag(Vec2 direction) const override { return IsMostlyHorizontal(direction); }
    void OnEndDrag(const PointerEvent& event) override;

    /// From one panel's centre to the next; with 0, the width of the view.
    float panelPitch = 0;
    /// A drag longer than this turns to the neighbour even when it ends nearer to where it began.
    float swipeDistance = 50;
    float snapSpeed = 10;
    /// Another panel is bound for the centre: with its index, and that of the selected one.
    Event<int, int> panelCentered;

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    ScrollRect& Scroll() const;
    std::vector<Ref<SceneObject>> Panels() const;
    float Pitch() const;
    void PlacePanels() const;
    void Settle();

    int centered = 0;
    int selected = 0;
};

}
