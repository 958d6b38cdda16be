#pragma once

#include <cstddef>
#include <new>

namespace ww {

/// Under the address sanitizer, which watches only the global heap's memory, the blocks that the engine carves for
/// itself (this heap, and the lifetime flags of `Ref`) hand everything to the global heap, so that every stale pointer
/// is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// Where objects, components and the routines that they run live: every size rounded up to whole cache lines, and each
/// size in runs of its own, carved from blocks of 2 MB that the system backs with large pages where it can. A crowd's
/// bodies, made one after another, then lie one after another whatever the heap went through before, an object beside
/// the components of its size, and a frame that visits them all crosses few pages. Only the thread that runs the world
/// uses it.
class SceneHeap {
public:
    static constexpr size_t kAlignment = 64;
    /// Larger ones come from the global heap.
    static constexpr size_t kLargest = 2048;

    /// Aligned to `kAlignment`, or to `alignment` when that is more.
    static void* Allocate(size_t size, size_t alignment = kAlignment);
    /// `size` and `alignment` as they were allocated.
    static void Free(void* at, size_t size, size_t alignment = kAlignment);
};

/// Gives a class and those derived from it their memory from the scene heap.
#define WW_SCENE_HEAP                                                                \
    static void* operator new(size_t size) {                                         \
        return ::ww::SceneHeap::Allocate(size);                                      \
    }                                                                                \
    static void* operator new(size_t size, std::align_val_t alignment) {             \
        return ::ww::SceneHeap::Allocate(size, static_cast<size_t>(alignment));      \
    }                                                                                \
    static void operator delete(void* at, size_t size) {                             \
        ::ww::SceneHeap::Free(at, size);                                             \
    }                                                                                \
    static void operator delete(void* at, size_t size, std::align_val_t alignment) { \
        ::ww::SceneHeap::Free(at, size, static_cast<size_t>(alignment));             \
    }

/// For what the standard library allocates, such as `std::allocate_shared`.
template <class T>
struct SceneAllocator {
    using value_type = T;

    SceneAllocator() = default;
    template <class U>
    SceneAllocator(const SceneAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(SceneHeap::Allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* at, size_t count) { SceneHeap::Free(at, count * sizeof(T), alignof(T)); }
    bool operator==(const SceneAllocator&) const = default;
};

}  // namespace ww
