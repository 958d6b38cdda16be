#pragma once

namespace ww {
namespace detail {

template <class T>
inline T* perRunInstance = nullptr;

void AtEndOfRun(void (*destroy)());

}  // namespace detail

/// The one `T` of this run, made at first use. It stands in for a static variable, but ends with the `World`, so a
/// test can start the game again in the same process. Main thread only.
template <class T>
T& PerRun() {
    if (!detail::perRunInstance<T>) [[unlikely]] {
        detail::perRunInstance<T> = new T();
        detail::AtEndOfRun([] {
            delete detail::perRunInstance<T>;
            detail::perRunInstance<T> = nullptr;
        });
    }
    return *detail::perRunInstance<T>;
}

/// Destroys all per-run state, newest first.
void EndRun();

}  // namespace ww
