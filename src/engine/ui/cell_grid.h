#pragma once

#include "engine/ui/rect_transform.h"

namespace ww {

/// Equal cells in lines that follow one another along an axis: rows going down, or columns going right.
struct CellGrid {
    /// The grid worked out for a number of cells and the room across its lines.
    struct Plan {
        /// Of all lines, with the padding.
        float Length() const;
        /// Of the cell's top left corner from that of the grid, with y downward.
        Vec2 Inset(int index) const;
        /// The first cell of the first line that reaches past this distance along the grid.
        int FirstAfter(float distance) const;
        /// One past the last cell of the last line that starts before this distance.
        int EndBefore(float distance) const;

        const CellGrid& grid;
        Axis direction;
        float room;
        int count, lanes;
    };

    void Describe(Schema& schema);
    Plan PlanFor(int count, Axis direction, float room) const;

    Vec2 cellSize{100, 100}, spacing{};
    Margins padding;
    /// The cells in a line; 0 for as many as fit. The lines are centred in the room.
    int lanes = 0;
    /// Centres a last line that is not full.
    bool centerLastLine = false;
};

}  // namespace ww
