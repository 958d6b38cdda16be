/*
 * Keeps cells only for the items in sight. Restart gives back the cells held, sizes the content
 * and sets the offset; that move comes back through OnScrolled, which returns and takes cells
 * until they match the plan. The cell at position i of _cells shows item _firstIndex + i, so the
 * two must change together.
 */
#include "engine/ui/recycling_grid.h"

namespace ww {

WW_COMPONENT(RecyclingGrid);

void RecyclingGrid::Describe(Schema& schema) {
    ScrollView::Describe(schema);
    grid.Describe(schema);
    schema.Field("leading", leading);
}

CellGrid::Plan RecyclingGrid::CurrentPlan() const {
    return grid.PlanFor(_totalCount, direction, Along(Content().Size(), Across(direction)));
}

void RecyclingGrid::Restart(int totalCount, float offset) {
    if (!_sourceLife.Alive()) Fail("{} has no cell source", DebugName());
    for (const Ref<Object>& cell : std::exchange(_cells, {})) ReturnCell(cell);
    _totalCount = std::max(totalCount, 0);
    FitContent();
    SetOffset(offset);
}

void RecyclingGrid::FitContent() {
    _placedFor = Viewport().Size();
    // The length across comes first, because CurrentPlan reads it back from the content to find
    // the length along the direction.
    Content().SetSize(Across(direction), Along(_placedFor, Across(direction)));
    Content().SetSize(direction, leading + CurrentPlan().Length());
    int index = _firstIndex;
    for (const Ref<Object>& cell : _cells) PlaceCell(*cell, index++);
}

void RecyclingGrid::OnScrolled() {
    if (!_sourceLife.Alive()) return;
    if (_placedFor != Viewport().Size()) FitContent();
    ShowCellsInSight();
}

void RecyclingGrid::ShowCellsInSight() {
    const CellGrid::Plan plan = CurrentPlan();
    // Clamped, so the end cells stay while the content is pulled too far. With leading 100, offset
    // 500 and a viewport of 300, the plan is asked about 400 to 700.
    const float start = std::clamp(Offset(), 0.f, MaxOffset()) - leading;
    const int first = plan.FirstAfter(start);
    const int end = plan.EndBefore(start + Along(_placedFor, direction));
    const auto endIndex = [this] { return _firstIndex + static_cast<int>(_cells.size()); };

    for (; !_cells.empty() && _firstIndex < first; ++_firstIndex, _cells.pop_front()) ReturnCell(_cells.front());
    for (; !_cells.empty() && endIndex() > end; _cells.pop_back()) ReturnCell(_cells.back());
    if (_cells.empty()) _firstIndex = first;

    // Holding items from 4 on with `first` at 2, this makes 3, then 2. MakeCell leaves a cell as
    // the last sibling, so it takes the front cell's index to keep siblings in item order.
    while (_firstIndex > first) {
        Object& cell = MakeCell(_firstIndex - 1);
        cell.SetSiblingIndex(_cells.front()->SiblingIndex());
        _cells.emplace_front(&cell);
        --_firstIndex;
    }
    while (endIndex() < end) _cells.emplace_back(&MakeCell(endIndex()));
}

Object& RecyclingGrid::MakeCell(int index) {
    Object& cell = _source->TakeCell();
    cell.SetParent(&Content().Self(), Keep::Local);
    cell.SetAsLastSibling();
    PlaceCell(cell, index);
    cell.SetActive(true);
    // One item that cannot be shown must not cost the others their cells.
    Guard([&] { _source->FillCell(cell, index); });
    return cell;
}

void RecyclingGrid::ReturnCell(const Ref<Object>& cell) {
    if (!cell) return;
    cell->SetActive(false);
    _source->ReturnCell(*cell);
}

void RecyclingGrid::PlaceCell(Object& cell, int index) const {
    RectTransform& rect = RectTransform::Of(cell);
    Vec2 inset = CurrentPlan().Inset(index);
    Along(inset, direction) += leading;
    // Size before inset: resizing holds the pivot still, so done afterwards it would shift the
    // edges just set.
    rect.SetSize(grid.cellSize);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) rect.SetInset(axis, Along(inset, axis));
}

}  // namespace ww
