/*
 * Tells where the drawables of a scene survey lie on the screen and which of them a point hits.
 * `PlacementOf` turns a survey entry into a `Placement`, and both queries return these in the
 * reverse of the survey's order.
 */
#include "Engine/Render/Picking.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/SceneSurvey.h"

namespace Engine
{

namespace
{

Placement PlacementOf(const SceneSurvey::Entry& entry)
{
    const Rect rect = entry.drawable->Owner()->LocalRect();
    // A box around the projected corners, so a rotated object may fill only part of it;
    // `Placement::Contains` does the exact test.
    const Rect bounds = ProjectBounds(entry.toPixels, Vec3(rect.Min(), 0), Vec3(rect.Max(), 0));
    return {.drawable = entry.drawable,
            .camera = entry.camera,
            .visibleRect = bounds.Intersection(entry.clip),
            .clip = entry.clip,
            .toPixels = entry.toPixels,
            .alpha = entry.isHidden ? 0 : entry.groupAlpha * entry.drawable->Alpha(),
            .takesPointer = entry.drawable->raycastTarget && entry.blocksRaycasts};
}

}

bool Placement::Contains(Vec2 screenPoint) const
{
    if (!drawable || !clip.Contains(screenPoint))
        return false;
    // The object's own plane, as seen on the screen.
    const auto column = [this](int index) { return Vec3(toPixels[index].x, toPixels[index].y, toPixels[index].w); };
    // Points on the plane have z = 0, so column 2 drops out and the rest can be inverted. It is
    // singular when the plane is seen edge-on or scaled to nothing.
    const glm::mat3 plane(column(0), column(1), column(3));
    if (glm::determinant(plane) == 0)
        return false;
    // Scaled by 2 and moved by (100, 50), the pixel (120, 60) gives the local point (10, 5).
    // Dividing by the third component undoes perspective.
    const Vec3 local = glm::inverse(plane) * Vec3(screenPoint, 1);
    return drawable->Contains(Vec2(local) / local.z);
}

std::vector<Placement> Picking::All()
{
    const SceneSurvey survey = SceneSurvey::OfScreen();
    std::vector<Placement> placements(survey.entries.size());
    // Writes from the back, which needs the vector at full size beforehand.
    std::ranges::transform(survey.entries, placements.rbegin(), PlacementOf);
    return placements;
}

std::vector<Placement> Picking::At(Vec2 screenPoint)
{
    std::vector<Placement> hits;
    for (const SceneSurvey::Entry& entry : SceneSurvey::OfScreen().entries)
    {
        // These flags are cheap to test, so they come before the projection.
        if (!entry.drawable->raycastTarget || !entry.blocksRaycasts)
            continue;
        if (Placement placement = PlacementOf(entry); placement.Contains(screenPoint))
            hits.push_back(std::move(placement));
    }
    std::ranges::reverse(hits);
    return hits;
}

}
