/*
 * Both waits suspend once before they test the pause, so a caller always yields.
 */
#include "battle/util/unpaused.h"

#include "battle/flow/game_management.h"

namespace ww {

Routine UnpausedFrame() {
    do co_await NextFrame();
    while (Battle().IsPause());
}

Routine UnpausedStep() {
    do co_await PhysicsStep();
    while (Battle().IsPause());
}

}  // namespace ww
