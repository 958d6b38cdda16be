#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace ww {

/// Calls `Start` and the per-frame hooks of live components, in the order in which they became live.
class Updater {
public:
    enum Pass { kFixed, kNormal, kLate };

    void Add(Component& component);
    void Remove(Component& component);
    /// Starts whoever waits for it, and then runs the pass.
    void Run(Pass pass);

private:
    void StartWaiting();
    void Enlist(Component& component);

    std::vector<Ref<Component>> _unstarted;
    /// A removal leaves a null, so that a running pass is not disturbed.
    std::array<std::vector<Component*>, 3> _lists;
};

}  // namespace ww
