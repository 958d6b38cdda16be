/*
 * Measures and places the children of rows, columns and grids, and sizes rectangles to their
 * content. The two jobs meet in `PreferredLength`: a `SizeFitter` asks the components beside it
 * what length they prefer, and `Arrange` later gives the children lengths and insets within the
 * resulting rectangle. The horizontal pass has to come first, because the height of a grid depends
 * on its width. `_seenChildren` is kept between frames just to notice changes among the children.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout.h"

namespace ww {

WW_COMPONENT(LayoutElement);
WW_COMPONENT(SizeFitter);
WW_COMPONENT(RowLayout);
WW_COMPONENT(ColumnLayout);
WW_COMPONENT(GridLayout);

void LayoutElement::Describe(Schema& schema) {
    schema.Field("width", width);
    schema.Field("height", height);
    schema.Field("flexible", flexible);
    schema.Field("ignore", ignore);
}

void SizeFitter::Describe(Schema& schema) {
    schema.Field("width", fitsWidth);
    schema.Field("height", fitsHeight);
    schema.Field("minSize", minSize);
    schema.Field("maxSize", maxSize);
}

void SizeFitter::Fit(Axis axis) {
    if (!(axis == Axis::Horizontal ? fitsWidth : fitsHeight)) return;
    float length = Along(minSize, axis);
    for (const auto& component : Self().Components())
        if (const auto* ui = dynamic_cast<const UiComponent*>(component.get()); ui && ui->Enabled())
            length = std::max(length, ui->PreferredLength(axis).value_or(0));
    // The upper limit is applied last and so wins over everything: a minimum of 100, a preferred
    // 250 and a maximum of 200 give 200, and a minimum above the maximum gives the maximum.
    GetRect().SetSize(axis, std::min(length, Along(maxSize, axis)));
}

void LayoutGroup::OnEnable() {
    InvalidateLayout();
    Layout::Watch(*this);
}

void LayoutGroup::OnDisable() {
    Layout::Unwatch(*this);
}

bool LayoutGroup::NoticeChildChanges() {
    bool changed = false;
    size_t seen = 0;
    for (int i = 0; i < Self().ChildCount(); ++i) {
        const Object& child = Self().ChildAt(i);
        if (!child.ActiveSelf()) continue;
        if (seen == _seenChildren.size()) _seenChildren.emplace_back();
        // Slots are compared by position, so a reorder shows too. `|=` runs the exchange even once
        // a change is known; a slot left stale would report the same change again on the next
        // call.
        changed |= std::exchange(_seenChildren[seen++], child.Life()) != child.Life();
    }
    // Finds children lost from the end, where the remaining slots still match: A, B, C becoming A,
    // B leaves 2 against 3.
    changed |= seen != _seenChildren.size();
    _seenChildren.resize(seen);
    return changed;
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (int i = 0; i < Self().ChildCount(); ++i) {
        const Object& child = Self().ChildAt(i);
        const auto rect = child.Get<RectTransform>();
        const auto element = child.Get<LayoutElement>();
        if (child.ActiveSelf() && rect && !(element && element->ignore)) members.push_back(rect.Get());
    }
    return members;
}

void LineLayout::Describe(Schema& schema) {
    schema.Field("padding", padding);
    schema.Field("spacing", spacing);
    schema.Field("align", align);
    schema.Field("expand", expand);
    schema.Field("stretch", stretch);
}

LineLayout::Wish LineLayout::WishOf(const RectTransform& child, Axis axis) const {
    const auto element = child.Get<LayoutElement>();
    const auto length = element ? element->PreferredLength(axis) : std::nullopt;
    float flexible = 0;
    // An element that names a length or a share decides for itself, so one with a fixed length and
    // no share stays rigid even under `expand`. For the other children `expand` counts as one
    // share. Across the line there are no shares.
    if (axis == _direction) flexible = element && (length || element->flexible > 0) ? element->flexible : expand;
    // The present length of a flexible child is this group's own doing, so it must not count.
    return {length.value_or(flexible > 0 ? 0 : Along(child.Size(), axis)), flexible};
}

std::optional<float> LineLayout::PreferredLength(Axis axis) const {
    const auto members = Members();
    // Starts one spacing short, since the loop adds one for each child: lengths of 30 and 50 with
    // a spacing of 10 give -10 + 40 + 60 = 90. Without children only the padding remains.
    float length = axis == _direction && !members.empty() ? -spacing : 0;
    for (const RectTransform* child : members) {
        const float own = WishOf(*child, axis).length;
        length = axis == _direction ? length + spacing + own : std::max(length, own);
    }
    return length + padding.Both(axis);
}

void LineLayout::Arrange(Axis axis) {
    // Insets count down from the top while anchors count up from the bottom, so the vertical value
    // is turned round: a centre at y = 1 becomes 0.
    const float alignment = axis == Axis::Horizontal ? align.Centre().x : 1 - align.Centre().y;
    if (axis == _direction)
        ArrangeAlong(alignment);
    else
        ArrangeAcross(alignment);
}

void LineLayout::ArrangeAlong(float alignment) {
    const auto members = Members();
    const float spare = Along(GetRect().Size(), _direction) - *PreferredLength(_direction);
    float shares = 0;
    for (const RectTransform* child : members) shares += WishOf(*child, _direction).flexible;
    // A spare length of 60 over shares of 1 and 2 gives 20 a share, so the children grow by 20 and
    // 40. Missing room shrinks nobody.
    const float perShare = shares > 0 ? std::max(spare, 0.f) / shares : 0;

    // Once shares have used up the spare length there is nothing left to align. A negative rest
    // moves the start outward: 40 too much at an alignment of 0.5 starts 20 before the padding's
    // edge.
    float inset = padding.Before(_direction) + (spare - perShare * shares) * alignment;
    for (RectTransform* child : members) {
        const Wish wish = WishOf(*child, _direction);
        const float length = wish.length + wish.flexible * perShare;
        // The size goes first, because `SetInset` measures from the rectangle that the child has
        // at that moment.
        child->SetSize(_direction, length);
        child->SetInset(_direction, inset);
        inset += length + spacing;
    }
}

void LineLayout::ArrangeAcross(float alignment) {
    const Axis axis = Across(_direction);
    const float room = Along(GetRect().Size(), axis) - padding.Both(axis);
    for (RectTransform* child : Members()) {
        const float length = stretch ? room : WishOf(*child, axis).length;
        child->SetSize(axis, length);
        child->SetInset(axis, padding.Before(axis) + (room - length) * alignment);
    }
}

CellGrid::Plan GridLayout::PlanFor(size_t count) const {
    return grid.PlanFor(static_cast<int>(count), Axis::Vertical, GetRect().Width());
}

std::optional<float> GridLayout::PreferredLength(Axis axis) const {
    if (axis == Axis::Vertical) return PlanFor(Members().size()).Length();
    // Without a fixed number of lanes the grid accepts the width it has, so a fitter changes it
    // only to keep its own limits.
    if (grid.lanes == 0) return GetRect().Width();
    // Three lanes of 100 with a spacing of 10 make 3 * 110 - 10 = 320, plus the padding.
    return grid.lanes * (grid.cellSize.x + grid.spacing.x) - grid.spacing.x + grid.padding.Both(axis);
}

void GridLayout::Arrange(Axis axis) {
    const auto members = Members();
    const CellGrid::Plan plan = PlanFor(members.size());
    for (int i = 0; i < plan.count; ++i) {
        members[i]->SetSize(axis, Along(grid.cellSize, axis));
        members[i]->SetInset(axis, Along(plan.Inset(i), axis));
    }
}

}  // namespace ww
