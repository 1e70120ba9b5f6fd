/*
 * Works out how much room rows, columns, grids and stacks want for their children, and places the
 * children of all but stacks. Children are measured through `Layout`, and `Members` decides which
 * of them count. A row or column turns its children into claims, divides the room among the claims
 * and then spreads what is left over. Arranging reads the owner's present size, so the owner must
 * be sized on an axis before its children are arranged on it. A grid also needs its width settled
 * before its height can be measured.
 */
#include "Engine/UI/LayoutGroups.h"

#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"

namespace Engine
{

namespace
{

const LayoutRules& RulesOf(const SceneObject& object)
{
    static const LayoutRules none;
    const LayoutElement* element = LayoutElement::Of(object);
    return element ? element->Rules() : none;
}

float FractionOf(Align align)
{
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

float Gaps(std::size_t count, float spacing)
{
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

/// A child's claim along a row or column.
struct Claim
{
    float min = 0, preferred = 0, grow = 0;
};

// The first rule that applies decides: `length`, then growth, then the measured extent, then the
// present size. A rigid child that grows gives up the minimum of its content for the one in its
// rules, so it can shrink below its content.
Claim ClaimOf(const SceneObject& child, Axis axis)
{
    const LayoutRules& rules = RulesOf(child);
    if (rules.length)
        return {*rules.length, *rules.length};
    const std::optional<Extent> extent = Layout::Measure(child, axis);
    if (const float grow = Along(rules.grow, axis); grow > 0)
    {
        const Extent wanted = extent.value_or(Extent());
        return {wanted.isRigid ? Along(rules.min, axis) : wanted.min, wanted.preferred, grow};
    }
    if (extent)
        return {extent->min, extent->preferred};
    const float present = std::max(Along(child.SizeDelta(), axis), 0.0f);
    return {present, present};
}

std::vector<Claim> ClaimsOf(const std::vector<SceneObject*>& children, Axis axis)
{
    std::vector<Claim> claims;
    for (const SceneObject* child : children)
        claims.push_back(ClaimOf(*child, axis));
    return claims;
}

/// The length to which the longest children are cut so that all fit. A short label keeps its line that way, and the
/// paragraph beside it wraps.
float LengthCap(const std::vector<Claim>& claims, float room)
{
    const auto total = [&claims](float cap) {
        float sum = 0;
        for (const Claim& claim : claims)
            sum += claim.grow > 0 ? claim.min : std::max(claim.min, std::min(claim.preferred, cap));
        return sum;
    };
    constexpr float Unlimited = std::numeric_limits<float>::infinity(), Tolerance = 0.01f;
    if (total(Unlimited) <= room + Tolerance)
        return Unlimited;
    // Bisection works because the total never falls as the cap rises. With room for 200 and
    // children that want 50 and 300, the cap ends near 150: the first keeps its 50 and the second
    // is cut. If the minimums alone do not fit, `low` stays 0 and the children get their minimums.
    float low = 0, high = std::max(room, 0.0f);
    for (int step = 0; step < 24; ++step)
    {
        const float middle = (low + high) / 2;
        (total(middle) > room ? high : low) = middle;
    }
    return low;
}

/// The length for one unit of weight, after those whose least size is more than their share have been served.
float ShareOfGrowth(std::vector<Claim> claims, float room)
{
    std::erase_if(claims, [](const Claim& claim) { return claim.grow <= 0; });
    // In descending order of minimum per unit of weight, so that once one child fits its share,
    // the rest fit too. With room for 300, weights 1 and 1, and minimums 200 and 0, the first
    // exceeds its 150 and keeps 200, which leaves a share of 100 for the second. With no growing
    // child both loops are skipped, and nothing is divided by a weight of 0.
    std::ranges::sort(claims, std::greater(), [](const Claim& claim) { return claim.min / claim.grow; });
    float weight = 0;
    for (const Claim& claim : claims)
        weight += claim.grow;
    for (const Claim& claim : claims)
    {
        if (claim.min <= room / weight * claim.grow)
            return room / weight;
        room -= claim.min;
        weight -= claim.grow;
    }
    return 0;
}

std::vector<float> Distribute(const std::vector<Claim>& claims, float room)
{
    const float cap = LengthCap(claims, room);
    std::vector<float> sizes;
    for (const Claim& claim : claims)
    {
        // A growing child enters as 0, so that its part stays in `room`; the second loop replaces
        // the 0 by its share or its minimum, whichever is larger.
        sizes.push_back(claim.grow > 0 ? 0 : std::max(claim.min, std::min(claim.preferred, cap)));
        room -= sizes.back();
    }
    const float share = ShareOfGrowth(claims, room);
    for (std::size_t i = 0; i < claims.size(); ++i)
    {
        if (claims[i].grow > 0)
            sizes[i] = std::max(claims[i].min, share * claims[i].grow);
    }
    return sizes;
}

struct Spread
{
    float lead = 0, extraGap = 0;
};

/// Widens `gaps` gaps by up to `most` each, and centres the group in what is left.
Spread Widen(float shared, float gaps, float most)
{
    // With 100 to share, 2 gaps and at most 30 for each, both gaps grow by 30, and the remaining
    // 40 gives a lead of 20.
    const float gap = gaps > 0 ? std::min(shared / gaps, most) : 0;
    return {.lead = (shared - gap * gaps) / 2, .extraGap = gap};
}

// The spare room is negative when the minimums overflow. `Center` and `End` then move the lead
// backwards, so that the children stick out at both ends or before the start, while the two
// spreading modes count it as 0.
Spread SpreadOf(const LineOptions& options, float spare, std::size_t count)
{
    const float shared = std::max(spare, 0.0f), children = static_cast<float>(count);
    switch (options.justify)
    {
    case Justify::Start: break;
    case Justify::Center: return {.lead = spare / 2};
    case Justify::End: return {.lead = spare};
    case Justify::SpaceBetween: return count > 1 ? Widen(shared, children - 1, options.maxSpread) : Spread{};
    // With two children, 90 to share and at most 20 for a gap, `Widen` gives a lead of 15, and the
    // first gap makes it 35, as much as remains after the last child.
    case Justify::SpaceEvenly:
    {
        // The space before the first child counts as a gap too; the one after the last is what centring leaves.
        const Spread spread = Widen(shared, children + 1, options.maxSpread);
        return {.lead = spread.lead + spread.extraGap, .extraGap = spread.extraGap};
    }
    }
    return {};
}

// A child without an extent takes the room up to its maximum. The minimum wins over the room, so
// the result may be larger than `room` and overflow the group.
float SizeAcross(const SceneObject& child, Axis axis, float room, bool stretch)
{
    const std::optional<Extent> extent = Layout::Measure(child, axis);
    const float most = std::clamp(room, 0.0f, Along(RulesOf(child).max, axis));
    if (!extent)
        return most;
    return std::max(extent->min, stretch && !extent->isRigid ? most : std::min(extent->preferred, most));
}

// The margin goes onto each child before the comparison, since in a stack it differs from child to
// child. The result is not rigid, so a group can be stretched even around a rigid child.
void Include(std::optional<Extent>& largest, const Extent& extent, float margin)
{
    const Extent before = largest.value_or(Extent());
    largest = {std::max(before.min, extent.min + margin), std::max(before.preferred, extent.preferred + margin)};
}

}

LayoutGroup* LayoutGroup::Of(const SceneObject& object)
{
    LayoutGroup* group = object.GetComponent<LayoutGroup>().Get();
    return group && group->IsEnabled() ? group : nullptr;
}

// The cache holds one axis of one pass, so asking for the other axis replaces it. Between passes
// the key is 0 and the children are measured afresh, since nothing would show that a stored value
// is stale.
std::optional<Extent> LayoutGroup::Measure(Axis axis) const
{
    const std::uint64_t pass = Layout::CurrentPass();
    if (pass == 0 || last->pass != pass || last->axis != axis)
        last = Measurement{pass, axis, MeasureChildren(axis)};
    return last->extent;
}

// A child whose layout element is disabled has the default rules, so its `ignoreLayout` no longer
// keeps it out.
std::vector<SceneObject*> LayoutGroup::Members() const
{
    std::vector<SceneObject*> members;
    for (const SceneObjectPtr& child : Owner()->ChildList())
    {
        if (child->IsActive() && !RulesOf(*child).ignoreLayout)
            members.push_back(child.get());
    }
    return members;
}

void LayoutGroup::Place(SceneObject& child, Axis axis, float offset, float size)
{
    constexpr Vec2 TopLeft{0, 1};
    Vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax(), position = child.AnchoredPosition();
    // The anchors meet at the parent's top left, and the position is that of the pivot, with y
    // pointing up. With a centred pivot, offset 10 and size 40 give x = 30 on the horizontal axis
    // and y = -30 on the vertical one.
    Along(anchorMin, axis) = Along(anchorMax, axis) = Along(TopLeft, axis);
    if (axis == Axis::Horizontal)
        position.x = offset + size * child.Pivot().x;
    else
        position.y = -offset - size * (1 - child.Pivot().y);
    Layout::AssignSize(child, axis, size);
    child.SetAnchors(anchorMin, anchorMax);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::MarkDirty() const
{
    if (Owner() && IsEnabled())
        Layout::MarkDirty(*Owner());
}

void LayoutGroup::OnEnabled()
{
    MarkDirty();
}

void LayoutGroup::OnStart()
{
    // Children start first, so a controller's start hook finds its sizes settled.
    Layout::Flush();
}

void LayoutGroup::OnDisabled()
{
    // Not through the group's own `MarkDirty`, which does nothing for a disabled group.
    Layout::MarkDirty(*Owner());
}

void LayoutGroup::OnRectChanged()
{
    Layout::NoteRectChange(*Owner());
}

// The mark is made before the caller writes. Writing later through a kept reference marks nothing,
// so fetch it again for each change.
LineOptions& LinearLayoutGroup::EditOptions()
{
    MarkDirty();
    return options;
}

std::optional<Extent> LinearLayoutGroup::MeasureChildren(Axis axis) const
{
    const std::vector<SceneObject*> children = Members();
    const float padding = options.padding.Total(axis);
    if (axis != direction)
    {
        // Stays empty when no child has an extent, which tells the parent that any size will do.
        std::optional<Extent> largest;
        for (const SceneObject* child : children)
        {
            if (const std::optional<Extent> extent = Layout::Measure(*child, axis))
                Include(largest, *extent, padding);
        }
        return largest;
    }

    const float margins = padding + Gaps(children.size(), options.spacing);
    Extent total{margins, margins};
    float weight = 0, share = 0;
    for (const Claim& claim : ClaimsOf(children, axis))
    {
        total.min += claim.min;
        weight += claim.grow;
        if (claim.grow > 0)
            share = std::max(share, claim.preferred / claim.grow);
        else
            total.preferred += claim.preferred;
    }
    // Growing children share by weight, so the neediest one sets the length per unit. Preferred
    // 100 at weight 1 and 120 at weight 2 need 100 per unit, so 300 together and not 220.
    total.preferred += share * weight;
    return total;
}

void LinearLayoutGroup::Arrange(Axis axis)
{
    if (axis == direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeAlong()
{
    const std::vector<SceneObject*> children = Members();
    const float room =
        Along(Owner()->Size(), direction) - options.padding.Total(direction) - Gaps(children.size(), options.spacing);
    const std::vector<float> sizes = Distribute(ClaimsOf(children, direction), room);
    // What growing children take is no longer spare, so `justify` has room to hand out only when
    // no child grows.
    const Spread spread = SpreadOf(options, room - std::reduce(sizes.begin(), sizes.end()), sizes.size());

    float offset = options.padding.Leading(direction) + spread.lead;
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        Place(*children[i], direction, offset, sizes[i]);
        offset += sizes[i] + options.spacing + spread.extraGap;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis)
{
    const float room = Along(Owner()->Size(), axis) - options.padding.Total(axis);
    const Align usual = direction == Axis::Vertical ? Align::Stretch : Align::Center;
    const Align common = options.align == Align::Auto ? usual : options.align;
    for (SceneObject* child : Members())
    {
        const Align own = RulesOf(*child).align;
        const Align align = own == Align::Auto ? common : own;
        const float size = SizeAcross(*child, axis, room, align == Align::Stretch);
        // A stretched child that stays smaller than the room, being rigid or held by its maximum,
        // ends up centred, because `FractionOf` gives 0.5 for `Stretch`.
        Place(*child, axis, options.padding.Leading(axis) + (room - size) * FractionOf(align), size);
    }
}

GridOptions& GridLayoutGroup::EditOptions()
{
    MarkDirty();
    return options;
}

float GridLayoutGroup::WantedCellWidth(const Cells& cells) const
{
    if (options.cellSize.x > 0)
        return options.cellSize.x;
    float widest = 0;
    for (const SceneObject* cell : cells)
        widest = std::max(widest, Layout::PreferredWidth(*cell));
    return widest;
}

// A row of n cells has n - 1 gaps, so one spacing is added to the room before it is divided by
// cell plus spacing: 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The
// tolerance keeps rounding from losing the last column. A pitch below 1 gives one column, which
// avoids dividing by 0.
int GridLayoutGroup::ColumnsFor(const Cells& cells) const
{
    if (options.columns > 0)
        return options.columns;
    constexpr float Tolerance = 0.01f;
    const float room = Owner()->Size().x - options.padding.Total(Axis::Horizontal) + options.spacing + Tolerance;
    const float pitch = WantedCellWidth(cells) + options.spacing;
    return pitch >= 1 ? std::max(static_cast<int>(room / pitch), 1) : 1;
}

std::vector<float> GridLayoutGroup::RowHeights(const Cells& cells, std::size_t columns) const
{
    // Rounded up: 7 cells in 3 columns make 3 rows. `columns` must be at least 1, which
    // `ColumnsFor` ensures. A given cell height fills the rows at once, and the loop is skipped.
    std::vector<float> heights((cells.size() + columns - 1) / columns, options.cellSize.y);
    for (std::size_t i = 0; options.cellSize.y <= 0 && i < cells.size(); ++i)
        heights[i / columns] = std::max(heights[i / columns], Layout::PreferredHeight(*cells[i]));
    return heights;
}

std::optional<Extent> GridLayoutGroup::MeasureChildren(Axis axis) const
{
    const Cells cells = Members();
    const float padding = options.padding.Total(axis);
    if (axis == Axis::Vertical)
    {
        const std::vector<float> rows = RowHeights(cells, static_cast<std::size_t>(ColumnsFor(cells)));
        const float height = padding + std::reduce(rows.begin(), rows.end()) + Gaps(rows.size(), Spacing().y);
        return Extent{height, height};
    }

    const auto widthOf = [&](std::size_t columns, float cell) {
        return padding + cell * static_cast<float>(columns) + Gaps(columns, options.spacing);
    };
    const auto given = static_cast<std::size_t>(std::max(options.columns, 0));
    // Without a column count the grid can shrink to one column but prefers all its cells in one
    // row. In the minimum, a cell without a given width counts as 0.
    return Extent{.min = widthOf(std::max<std::size_t>(given, 1), options.cellSize.x),
                  .preferred =
                      widthOf(given > 0 ? given : std::max<std::size_t>(cells.size(), 1), WantedCellWidth(cells))};
}

void GridLayoutGroup::PlaceInCell(SceneObject& child, Axis axis, float offset, float size) const
{
    // A given cell size overrides the child's own wishes and limits on that axis.
    const float own = Along(options.cellSize, axis) > 0 ? size : SizeAcross(child, axis, size, true);
    Place(child, axis, offset + (size - own) / 2, own);
}

void GridLayoutGroup::Arrange(Axis axis)
{
    const Cells cells = Members();
    const auto columns = static_cast<std::size_t>(ColumnsFor(cells));
    float offset = options.padding.Leading(axis);
    if (axis == Axis::Horizontal)
    {
        const float room = Owner()->Size().x - options.padding.Total(axis) - Gaps(columns, options.spacing);
        const float width = options.cellSize.x > 0 ? options.cellSize.x : room / static_cast<float>(columns);
        // Without a given cell width the columns use up the room, so nothing is left to align.
        offset += (room - width * static_cast<float>(columns)) * FractionOf(options.align);
        for (std::size_t i = 0; i < cells.size(); ++i)
            PlaceInCell(*cells[i], axis, offset + (width + options.spacing) * static_cast<float>(i % columns), width);
        return;
    }

    const std::vector<float> heights = RowHeights(cells, columns);
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        const float height = heights[i / columns];
        PlaceInCell(*cells[i], axis, offset, height);
        // The offset moves on only after the last cell of a row, so the cells of a row share it.
        if ((i + 1) % columns == 0)
            offset += height + Spacing().y;
    }
}

void StackLayoutGroup::ApplyPadding(SceneObject& child) const
{
    const Vec2 low(options.padding.left, options.padding.bottom), high(options.padding.right, options.padding.top);
    // The child's anchors are read as lying in the padded rectangle.
    const auto shift = [&](Vec2 anchor) { return low - (low + high) * anchor; };
    // With padding 10 all round, a child anchored from 0 to 1 loses 20 of its size delta and keeps
    // its centre, so each side moves in by 10; one anchored at 0 just moves by 10. The change adds
    // to what is there, so a second call would pad twice.
    const Vec2 min = shift(child.AnchorMin()), max = shift(child.AnchorMax());
    child.SetAnchoredPosition(child.AnchoredPosition() + min + (max - min) * child.Pivot());
    child.SetSizeDelta(child.SizeDelta() + (max - min));
}

std::optional<Extent> StackLayoutGroup::MeasureChildren(Axis axis) const
{
    std::optional<Extent> largest;
    for (const SceneObject* child : Members())
    {
        const std::optional<Extent> extent = Layout::Measure(*child, axis);
        // A stretched child differs from the stack by its size delta: with -20 and content of 100,
        // the stack wants 120. `ApplyPadding` has already worked the padding into that delta, so
        // only the other children have it added here.
        const bool isStretched = Layout::IsStretched(*child, axis);
        // A picture that is told to fill is a backdrop, whose own size means nothing.
        if (extent && !(isStretched && extent->isRigid && !RulesOf(*child).aspect))
            Include(largest, *extent, isStretched ? -Along(child->SizeDelta(), axis) : options.padding.Total(axis));
    }
    return largest;
}

}
