#include "engine/core/scene_heap.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace ww {
namespace {

constexpr size_t kBlock = size_t{2} << 20;
/// What one size takes from a block at a time: runs this long keep a size's items together without leaving much of a
/// block to sizes that are seldom made.
constexpr size_t kRun = size_t{64} << 10;
constexpr size_t kSizes = SceneHeap::kLargest / SceneHeap::kAlignment;

struct FreeItem {
    FreeItem* next;
};

/// The items of one size: those given back, and the rest of the run that new ones are carved from.
struct SizeClass {
    FreeItem* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

/// Plain values, which nothing frees: what outlives the program's statics can still be given back.
struct Heap {
    std::array<SizeClass, kSizes> classes{};
    char* next = nullptr;
    char* end = nullptr;

    char* TakeRun() {
        if (next == end) {
            next = static_cast<char*>(std::aligned_alloc(kBlock, kBlock));
            if (!next) throw std::bad_alloc();
            end = next + kBlock;
#if defined(__linux__)
            madvise(next, kBlock, MADV_HUGEPAGE);
#endif
        }
        return std::exchange(next, next + kRun);
    }
};
constinit Heap heap;

bool Own(size_t size, size_t alignment) {
    return !kSanitized && size <= SceneHeap::kLargest && alignment <= SceneHeap::kAlignment;
}

SizeClass& ClassOf(size_t size) {
    return heap.classes[(size - 1) / SceneHeap::kAlignment];
}

}  // namespace

void* SceneHeap::Allocate(size_t size, size_t alignment) {
    if (!Own(size, alignment)) return ::operator new (size, std::align_val_t{std::max(alignment, kAlignment)});
    SizeClass& kind = ClassOf(size);
    if (FreeItem* item = kind.free) {
        kind.free = item->next;
        return item;
    }
    const size_t stride = ((size - 1) / kAlignment + 1) * kAlignment;
    if (static_cast<size_t>(kind.end - kind.next) < stride) {
        kind.next = heap.TakeRun();
        kind.end = kind.next + kRun;
    }
    return std::exchange(kind.next, kind.next + stride);
}

void SceneHeap::Free(void* at, size_t size, size_t alignment) {
    if (!at) return;
    if (!Own(size, alignment)) return ::operator delete (at, std::align_val_t{std::max(alignment, kAlignment)});
    SizeClass& kind = ClassOf(size);
    kind.free = new (at) FreeItem{kind.free};
}

}  // namespace ww
