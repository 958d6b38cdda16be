/*
 * Checks how the scene heap places items, reuses them and passes on requests that it does not
 * serve itself. Addresses are compared as integers, because ordering or subtracting pointers to
 * unrelated allocations is not defined in C++.
 */
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene_heap.h"

namespace ww {
namespace {

uintptr_t Address(const void* at) {
    return reinterpret_cast<uintptr_t>(at);
}

TEST(SceneHeapTest, ItemsOfOneSizeLieSideBySideAndComeBackInTurn) {
    if (kSanitized) GTEST_SKIP() << "under the sanitizer the scene heap hands everything to the global heap";
    // More than one run of a size, to cross from one to the next.
    constexpr size_t kSize = 1000, kStride = 1024;
    std::vector<void*> items;
    for (int i = 0; i < 200; ++i) {
        items.push_back(SceneHeap::Allocate(kSize));
        EXPECT_EQ(Address(items.back()) % SceneHeap::kAlignment, 0u);
        // Writes the full requested size, so the item has to be usable to its last byte.
        std::memset(items.back(), i, kSize);
    }
    int adjacent = 0;
    for (size_t i = 1; i < items.size(); ++i) adjacent += Address(items[i]) == Address(items[i - 1]) + kStride;
    // There are 199 neighbouring pairs, and up to 9 may be apart, which leaves room for the jumps
    // from one run to the next.
    EXPECT_GE(adjacent, 190);

    // What is given back is handed out again, last first, before anything new.
    SceneHeap::Free(items[7], kSize);
    SceneHeap::Free(items[3], kSize);
    // Items 7 and 3 are now handed out again under their old addresses, so the loop below frees
    // each address exactly once.
    EXPECT_EQ(SceneHeap::Allocate(kSize), items[3]);
    EXPECT_EQ(SceneHeap::Allocate(kSize), items[7]);
    for (void* item : items) SceneHeap::Free(item, kSize);
}

TEST(SceneHeapTest, LargeOrStrictlyAlignedItemsComeFromTheGlobalHeap) {
    // The first case is one byte over the largest size, the second is small but asks for a
    // stricter alignment. Free is given the same size and alignment as Allocate.
    for (const auto& [size, alignment] : {std::pair<size_t, size_t>{SceneHeap::kLargest + 1, SceneHeap::kAlignment},
                                          std::pair<size_t, size_t>{64, 256}}) {
        void* item = SceneHeap::Allocate(size, alignment);
        EXPECT_EQ(Address(item) % alignment, 0u);
        std::memset(item, 1, size);
        SceneHeap::Free(item, size, alignment);
    }
}

}  // namespace
}  // namespace ww
