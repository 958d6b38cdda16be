#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ww {

struct RoutineExtensions {
    /// The caller's handle stays set.
    static void StopAndNullCoroutine(Component&, const RoutineHandle& handle) { handle.Stop(); }

    /// Stops the old routine, starts the new one and gives its handle.
    [[nodiscard]] static RoutineHandle RestartCoroutine(Component& host, Routine routine, const RoutineHandle& handle) {
        handle.Stop();
        return host.StartRoutine(std::move(routine));
    }

    /// Runs a routine that goes on while its owner is inactive, but never after the owner is gone. A service that
    /// outlives a view runs the view's routines this way.
    static RoutineHandle StartOwned(const Tracked& owner, Routine routine) {
        return PerRun<Scheduler>().Start(&owner, std::move(routine));
    }

    /// The `T` of the child with this name or slash path; empty when there is no such child, or it has none.
    template <class T>
    static Ref<T> GetChildOrNull(const Component& component, std::string_view childName) {
        const Ref<Object> child = component.Self().Find(childName);
        return child ? child->Get<T>() : nullptr;
    }
};

/// The same, but these keep the caller's handle up to date.
struct GameRoutineExtensions : RoutineExtensions {
    static void StopAndNullCoroutine(Component&, RoutineHandle& handle) { std::exchange(handle, nullptr).Stop(); }

    static void RestartCoroutine(Component& host, Routine routine, RoutineHandle& handle) {
        StopAndNullCoroutine(host, handle);
        handle = host.StartRoutine(std::move(routine));
    }
};

using MonoBehaviourExtensions = RoutineExtensions;
using GameMonoBehaviourExtensions = GameRoutineExtensions;

}  // namespace ww
