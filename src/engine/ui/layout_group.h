#pragma once

#include <limits>
#include <vector>

#include "engine/ui/cell_grid.h"
#include "engine/ui/ui_component.h"

namespace ww {

/// Tells the group above how to treat this object.
class LayoutElement final : public UiComponent {
public:
    void Describe(Schema& schema) override;
    std::optional<float> PreferredLength(Axis axis) const override { return axis == Axis::Horizontal ? width : height; }

    /// The length that a row or column gives it, in place of the one it has.
    std::optional<float> width, height;
    /// Its share of the room that is left along a row or column.
    float flexible = 0;
    /// The group leaves it alone and makes no room for it.
    bool ignore = false;
};

/// Gives its rectangle the size that the text or layout group on the same object prefers.
class SizeFitter final : public UiComponent {
public:
    void Describe(Schema& schema) override;
    void Fit(Axis axis);

    bool fitsWidth = false, fitsHeight = false;
    Vec2 minSize{}, maxSize{std::numeric_limits<float>::max()};

protected:
    void OnEnable() override { InvalidateLayout(); }
};

/// Places the active children of its object, whatever their anchors. Their scale does not count.
/// After changing a field at run time, call `Layout::Invalidate`.
class LayoutGroup : public UiComponent {
public:
    virtual void Arrange(Axis axis) = 0;
    /// Whether children were added, removed, reordered, shown or hidden since the last call.
    bool NoticeChildChanges();

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<RectTransform*> Members() const;

private:
    std::vector<Lifetime> _seenChildren;
};

/// Children side by side. Each keeps its own size, unless it has a `LayoutElement` or the group says otherwise.
class LineLayout : public LayoutGroup {
public:
    void Describe(Schema& schema) override;
    std::optional<float> PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) override;

    Margins padding;
    /// May be negative.
    float spacing = 0;
    /// Where the children gather in the room that is left.
    Anchors align;
    /// Shares the length equally among the children that do not say what they want.
    bool expand = false;
    /// Makes each child as thick as the line.
    bool stretch = false;

protected:
    explicit LineLayout(Axis direction) : _direction(direction) {}

private:
    struct Wish {
        float length = 0, flexible = 0;
    };

    Wish WishOf(const RectTransform& child, Axis axis) const;
    void ArrangeAlong(float alignment);
    void ArrangeAcross(float alignment);

    Axis _direction;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};

/// Children of one size, in rows from the top.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Schema& schema) override { grid.Describe(schema); }
    std::optional<float> PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) override;

    CellGrid grid;

private:
    CellGrid::Plan PlanFor(size_t count) const;
};

}  // namespace ww
