#pragma once

#include "Engine/Render/DrawList.h"

namespace Engine
{

/// Finds where a picture differs from the one before it.
class DamageTracker
{
public:
    /// Tells of an item whose texture has changed, but only as a slow endless animation changes it.
    using IsSlowChange = std::function<bool(const DrawItem&)>;

    /// A few regions, none overlapping another; the whole picture the first time and after a change of size.
    std::vector<PixelRect> Advance(const DrawList& list, const IsSlowChange& isSlow = {});
    /// Of the regions that the last `Advance` gave, the pixels that would have changed without the slow changes.
    int LivelyArea() const { return livelyArea; }
    /// For each item of the list that the last `Advance` saw, whether it is new or differs from the one in its place
    /// in the list before; every item the first time.
    const std::vector<bool>& Changed() const { return changed; }

private:
    struct Shown
    {
        std::uint64_t hash;
        std::uint64_t shapeHash;
        std::uint64_t lookHash;
        /// Where it showed: a picture's clear margins drew nothing.
        PixelRect reach;
        /// What it drew, so that an item in its place that changed only its geometry damages only where that changed.
        std::shared_ptr<const BakedGeometry::Surface> surface;
    };

    /// Notes in `changed`, where given, which items are not in the list before.
    std::vector<PixelRect> Compare(const DrawList& list, const IsSlowChange& isSlow,
                                   std::vector<bool>* changed = nullptr) const;
    /// For a renewal of the list last seen, whose items are those of the last, item for item.
    std::vector<PixelRect> CompareRenewed(const DrawList& list, const IsSlowChange& isSlow);
    void Remember(const DrawList& list);

    PixelSize size;
    std::vector<Shown> shown;
    /// Of the items of the list being compared, item for item.
    std::vector<PixelRect> bounds;
    std::uint64_t shownGeneration = 0;
    int livelyArea = 0;
    std::vector<bool> changed;
};

}
