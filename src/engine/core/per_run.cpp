/*
 * Keeps a stack of functions that destroy per-run objects, and runs it down when the run ends.
 */
#include "engine/core/per_run.h"

#include <vector>

namespace ww {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

}  // namespace

void detail::AtEndOfRun(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void EndRun() {
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        // Popped before the call, so a destructor may register new state, which this loop then
        // destroys too.
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace ww
