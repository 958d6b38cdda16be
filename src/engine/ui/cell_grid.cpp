/*
 * Works out where equal cells lie and which of them a stretch of the grid covers. PlanFor settles
 * the cells per line, and the plan answers the rest by arithmetic. A plan holds a reference to its
 * grid, so the grid must outlive it.
 */
#include "engine/ui/cell_grid.h"

namespace ww {
namespace {

// At least 1, because other methods divide by it.
float Pitch(const CellGrid& grid, Axis axis) {
    return std::max(Along(grid.cellSize + grid.spacing, axis), 1.f);
}

// The last cell has no gap after it: 3 cells of 100 with a spacing of 10 take 3 * 110 - 10 = 320.
float LengthOf(int cells, const CellGrid& grid, Axis axis) {
    return cells > 0 ? cells * Pitch(grid, axis) - Along(grid.spacing, axis) : 0;
}

}  // namespace

void CellGrid::Describe(Schema& schema) {
    schema.Required("cellSize", cellSize);
    schema.Field("spacing", spacing);
    schema.Field("padding", padding);
    schema.Field("lanes", lanes);
    schema.Field("centerLastLine", centerLastLine);
}

CellGrid::Plan CellGrid::PlanFor(int count, Axis direction, float room) const {
    constexpr float kRoundingSlack = 0.01f;
    const Axis across = Across(direction);
    const float inside = room - padding.Both(across);
    // The added spacing makes up for that missing last gap: a room of 320 gives 330 / 110 = 3
    // cells.
    const int fitting = FloorToInt((inside + Along(spacing, across) + kRoundingSlack) / Pitch(*this, across));
    return {*this, direction, inside, count, lanes > 0 ? lanes : std::max(fitting, 1)};
}

float CellGrid::Plan::Length() const {
    return LengthOf((count + lanes - 1) / lanes, grid, direction) + grid.padding.Both(direction);
}

Vec2 CellGrid::Plan::Inset(int index) const {
    const Axis across = Across(direction);
    const int line = index / lanes;
    const int centred = grid.centerLastLine ? std::min(lanes, count - line * lanes) : lanes;
    Vec2 inset{grid.padding.left, grid.padding.top};
    Along(inset, direction) += line * Pitch(grid, direction);
    Along(inset, across) += (room - LengthOf(centred, grid, across)) / 2 + index % lanes * Pitch(grid, across);
    return inset;
}

int CellGrid::Plan::FirstAfter(float distance) const {
    const float lines = std::floor((distance - grid.padding.Before(direction)) / Pitch(grid, direction));
    return std::clamp(ToInt(lines * lanes), 0, count);
}

int CellGrid::Plan::EndBefore(float distance) const {
    return FirstAfter(distance + Pitch(grid, direction));
}

}  // namespace ww
