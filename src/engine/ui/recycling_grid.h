#pragma once

#include <deque>
#include <vector>

#include "engine/ui/cell_grid.h"
#include "engine/ui/scroll_view.h"

namespace ww {

/// Lends a `RecyclingGrid` its cells and says what they show.
class CellSource {
public:
    /// An object with a rectangle. The grid parents, sizes, places and activates it.
    virtual Object& TakeCell() = 0;
    /// The cell has been deactivated.
    virtual void ReturnCell(Object& cell) = 0;
    virtual void FillCell(Object& cell, int index) = 0;

protected:
    ~CellSource() = default;
};

/// A scroll view over any number of equal cells, of which only those in sight exist. A list is a grid of one lane.
class RecyclingGrid : public ScrollView {
public:
    void Describe(Schema& schema) override;

    /// The grid stands still once the source is gone.
    template <class T>
    void SetSource(T* source) {
        _source = source;
        _sourceLife = source->Life();
    }

    /// Gives back all cells and fills those in sight for `totalCount` items, from the start. Works while inactive.
    void Refill(int totalCount) { Restart(totalCount, 0); }
    /// The same, but stays where it is as far as the new count allows.
    void Reload(int totalCount) { Restart(totalCount, Offset()); }
    int TotalCount() const { return _totalCount; }

    /// The cells that exist, in the order of their items.
    std::vector<Ref<Object>> Cells() const { return {_cells.begin(), _cells.end()}; }

    CellGrid grid;
    /// Room before the first line, for other children of the content. Read at the next refill or reload.
    float leading = 0;

protected:
    void OnScrolled() override;

private:
    void Restart(int totalCount, float offset);
    void FitContent();
    void ShowCellsInSight();
    Object& MakeCell(int index);
    void ReturnCell(const Ref<Object>& cell);
    void PlaceCell(Object& cell, int index) const;
    CellGrid::Plan CurrentPlan() const;

    CellSource* _source = nullptr;
    Lifetime _sourceLife;
    std::deque<Ref<Object>> _cells;
    int _totalCount = 0, _firstIndex = 0;
    /// The size of the viewport that the cells were placed for.
    Vec2 _placedFor{};
};

}  // namespace ww
