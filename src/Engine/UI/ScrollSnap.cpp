/*
 * Turns a scroll rect into a carousel. Panel i lies at i times the pitch inside the content, so it
 * is centred when the content stands at minus that. A drag's end or `GoToPanel` only picks
 * `centered`; later frames ease the content there, and `selected` follows on arrival. Panels are
 * placed after that move, so that their effects see the frame's final position.
 */
#include "Engine/UI/ScrollSnap.h"

#include "Engine/Core/Clock.h"

namespace Engine
{

namespace
{
constexpr float RestingDistance = 0.5f;
}

void TransitionEffect::Apply(float displacement)
{
    const float span = maxDisplacement - minDisplacement;
    // With limits of -1000 and 1000, a displacement of 500 gives 0.75. An empty span gives 0
    // rather than a division by zero.
    const float time = span == 0 ? 0 : Clamp01((displacement - minDisplacement) / span);
    OnTransition(Lerp(minValue, maxValue, Clamp01(curve ? curve(time) : time)));
}

ScrollRect& ScrollSnap::Scroll() const
{
    return *Owner()->GetComponent<ScrollRect>();
}

std::vector<Ref<SceneObject>> ScrollSnap::Panels() const
{
    std::vector<Ref<SceneObject>> panels = Scroll().content->Children();
    std::erase_if(panels, [](const Ref<SceneObject>& panel) { return !panel->IsActive(); });
    return panels;
}

float ScrollSnap::Pitch() const
{
    return panelPitch > 0 ? panelPitch : std::max(Scroll().View()->Size().x, 1.0f);
}

void ScrollSnap::AddToBack(Ref<SceneObject> panel)
{
    panel->SetParent(Scroll().content);
    panel->SetAsLastSibling();
    panel->SetActive(true);
    PlacePanels();
}

void ScrollSnap::Remove(int index)
{
    if (index < 0 || index >= PanelCount())
        return;
    const Ref<SceneObject> panel = Panel(index);
    // `Panels` skips inactive objects, so the panel is out of the count and the placing below
    // however soon it is destroyed.
    panel->SetActive(false);
    Destroy(panel);

    const int last = std::max(PanelCount() - 1, 0);
    // Removing panel 1 while 3 is centred makes that 2, and the content jumps by one pitch, so the
    // same panel stays in view.
    selected = centered = std::min(centered - (index < centered), last);
    Scroll().content->SetAnchoredPosition({-Pitch() * static_cast<float>(centered), 0});
    PlacePanels();
}

void ScrollSnap::GoToPanel(int index)
{
    index = std::clamp(index, 0, std::max(PanelCount() - 1, 0));
    if (std::exchange(centered, index) != index)
        panelCentered.Raise(index, selected);
}

void ScrollSnap::OnEndDrag(const PointerEvent& event)
{
    const auto nearest = static_cast<int>(std::lround(-Scroll().content->AnchoredPosition().x / Pitch()));
    const float travel = (event.LocalPoint(*Owner()) - event.LocalPressPoint(*Owner())).x;
    // At a pitch of 1000 with panel 1 centred, a drag of -60 still ends nearest to 1, but is
    // longer than 50 and turns to 2.
    const bool isSwipe = nearest == centered && std::abs(travel) > swipeDistance && Scroll().IsEnabled();
    GoToPanel(isSwipe ? centered + (travel < 0 ? 1 : -1) : nearest);
}

void ScrollSnap::OnCreated()
{
    ScrollRect& scroll = Scroll();
    scroll.horizontal = true;
    // After a drag `Settle` moves the content, and inertia would be a second mover.
    scroll.vertical = scroll.inertia = false;
    scroll.wheelStep = 0;
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    // The content is one view large, and the panels lie beside it.
    scroll.content->SetAnchors(Vec2(0), Vec2(1));
    scroll.content->SetOffsets(Vec2(0), Vec2(0));
}

void ScrollSnap::OnLateFrame()
{
    if (!Scroll().IsDragging())
        Settle();
    PlacePanels();
}

void ScrollSnap::Settle()
{
    SceneObject& content = *Scroll().content;
    const float target = -Pitch() * static_cast<float>(centered);
    // The exponential keeps the pace independent of the frame rate: at speed 10, a tenth of a
    // second leaves about 37% of the distance.
    float x = Lerp(target, content.AnchoredPosition().x, std::exp(-snapSpeed * Time::Delta()));
    if (std::abs(x - target) < RestingDistance)
    {
        x = target;
        selected = centered;
    }
    content.SetAnchoredPosition({x, 0});
}

void ScrollSnap::PlacePanels() const
{
    const float shift = Scroll().content->AnchoredPosition().x;
    float x = 0;
    for (const Ref<SceneObject>& panel : Panels())
    {
        panel->SetAnchoredPosition({x, panel->AnchoredPosition().y});
        for (const Ref<TransitionEffect>& effect : panel->GetComponents<TransitionEffect>())
            effect->Apply(x + shift);
        x += Pitch();
    }
}

}
