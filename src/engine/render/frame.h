#pragma once

#include "engine/async/event.h"

namespace ww {

class DrawList;

/// A frame is what the camera sees of the world, then the overlay. Drawing only reads the simulation.
struct Frame {
    /// Raised to draw over the world: this is where the canvases go.
    static Event<DrawList&>& Overlay();
    /// Fills the list with the picture of this moment, at the device's screen size.
    static void Compose(DrawList& list);
};

}  // namespace ww
