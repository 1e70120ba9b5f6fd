#include "Engine/Render/DamageTracker.h"

namespace Engine
{

namespace
{

/// Every region costs a pass over the list.
constexpr std::size_t MostRegions = 6;
/// Every region also costs its own draws, a read-back and a copy to the window: neighbours that a union of them
/// would cover with at most one tile more are drawn as one, such as a prompt's words and the sparkles beside them.
constexpr int NegligibleWaste = 64 * 64;

void AddRegion(std::vector<PixelRect>& regions, PixelRect region)
{
    const auto waste = [&](const PixelRect& other) {
        return other.Overlaps(region) ? -1 : other.Union(region).Area() - other.Area() - region.Area();
    };
    while (!regions.empty())
    {
        const auto nearest = std::ranges::min_element(regions, {}, waste);
        if (waste(*nearest) > NegligibleWaste && regions.size() < MostRegions)
            break;
        region = region.Union(*nearest);
        regions.erase(nearest);
    }
    regions.push_back(region);
}

/// Whether a change of the item at `index` lies wholly behind something later in the list. The bounds, the items' own
/// apart, are read first: most items lie elsewhere, and four bounds share a cache line where each item takes its own.
bool IsHidden(const std::vector<DrawItem>& items, std::span<const PixelRect> bounds, std::size_t index,
              PixelRect region)
{
    for (std::size_t later = index; later < bounds.size(); ++later)
    {
        if (bounds[later].Contains(region) && items[later].Cover().Contains(region))
            return true;
    }
    return false;
}

void NoteBounds(std::vector<PixelRect>& bounds, const std::vector<DrawItem>& items)
{
    bounds.clear();
    for (const DrawItem& item : items)
        bounds.push_back(item.bounds);
}

int Area(const std::vector<PixelRect>& regions)
{
    return std::transform_reduce(regions.begin(), regions.end(), 0, std::plus(),
                                 [](const PixelRect& region) { return region.Area(); });
}

}

std::vector<PixelRect> DamageTracker::Advance(const DrawList& list, const IsSlowChange& isSlow)
{
    const bool isSameSize = size == list.Size();
    const bool isRenewed = isSameSize && shownGeneration != 0 && list.RenewedFrom() == shownGeneration &&
                           list.Items().size() == shown.size();
    shownGeneration = list.Generation();
    if (isRenewed)
        return CompareRenewed(list, isSlow);

    NoteBounds(bounds, list.Items());
    changed.assign(list.Items().size(), true);
    std::vector<PixelRect> regions = isSameSize ? Compare(list, {}, &changed) : std::vector{list.Whole()};
    livelyArea = isSameSize && isSlow && !regions.empty() ? Area(Compare(list, isSlow)) : Area(regions);
    size = list.Size();
    Remember(list);
    return regions;
}

void DamageTracker::Remember(const DrawList& list)
{
    shown.clear();
    for (const DrawItem& item : list.Items())
        shown.push_back({item.hash, item.shapeHash, item.lookHash, item.Reach(), item.surface});
}

std::vector<PixelRect> DamageTracker::CompareRenewed(const DrawList& list, const IsSlowChange& isSlow)
{
    // Nothing came, went or changed places, so an item that changed damages only where it is and where it was, or
    // where its geometry changed, in one pass for both answers. Only the items made again can differ.
    std::vector<PixelRect> regions, lively;
    const std::vector<DrawItem>& items = list.Items();
    changed.assign(items.size(), false);
    // Before any is compared: a change may lie behind an item renewed after it.
    for (const std::size_t index : list.RenewedItems())
        bounds[index] = items[index].bounds;
    for (const std::size_t index : list.RenewedItems())
    {
        const DrawItem& item = items[index];
        Shown& before = shown[index];
        if (before.hash == item.hash)
            continue;
        changed[index] = true;
        const bool isLively = !isSlow || before.shapeHash != item.shapeHash || !isSlow(item);
        const auto damage = [&](PixelRect where) {
            if (where.IsEmpty() || IsHidden(items, bounds, index + 1, where))
                return;
            AddRegion(regions, where);
            if (isLively)
                AddRegion(lively, where);
        };
        const PixelRect reach = item.Reach();
        // Like it but for its geometry, as a line that is being typed: as when the list is made afresh.
        if (before.lookHash == item.lookHash)
        {
            if (const PixelRect reshaped = item.ChangedSince(*before.surface); !reshaped.IsEmpty())
                damage(reshaped);
        }
        else
        {
            damage(reach);
            if (before.reach != reach)
                damage(before.reach);
        }
        before = {item.hash, item.shapeHash, item.lookHash, reach, item.surface};
    }
    livelyArea = Area(lively);
    return regions;
}

std::vector<PixelRect> DamageTracker::Compare(const DrawList& list, const IsSlowChange& isSlow,
                                              std::vector<bool>* changed) const
{
    std::vector<PixelRect> regions;
    const std::vector<DrawItem>& items = list.Items();

    // Items that are in both pictures, and in the same order, leave their pixels as they were. Of the others, those
    // behind a later item do no harm: if that item is new, it is damage itself.
    auto next = shown.begin();
    const auto dropUpTo = [&](auto end, std::size_t index) {
        for (; next != end; ++next)
        {
            if (!IsHidden(items, bounds, index, next->reach))
                AddRegion(regions, next->reach);
        }
    };
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        const DrawItem& item = items[index];
        const bool ignoresTexture = isSlow && isSlow(item);
        const auto same = std::find_if(next, shown.end(), [&](const Shown& before) {
            return before.hash == item.hash || (ignoresTexture && before.shapeHash == item.shapeHash);
        });
        if (same != shown.end())
        {
            if (changed)
                (*changed)[index] = false;
            dropUpTo(same, index);
            ++next;
            continue;
        }
        // In the place of the next one shown, and like it but for its geometry, as a line that is being typed.
        const bool isReshaped = next != shown.end() && next->lookHash == item.lookHash;
        const PixelRect changed = isReshaped ? item.ChangedSince(*next->surface) : item.Reach();
        if (isReshaped)
            ++next;
        if (!changed.IsEmpty() && !IsHidden(items, bounds, index + 1, changed))
            AddRegion(regions, changed);
    }
    dropUpTo(shown.end(), items.size());
    return regions;
}

}
