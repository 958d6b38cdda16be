#pragma once

#include "engine/async/routine.h"

// Waits for routines that stand still in a pause, whose time scale is not quite 0.
namespace ww {

/// The next frame in which the battle is not paused.
Routine UnpausedFrame();
/// The next such physics step.
Routine UnpausedStep();

}  // namespace ww
