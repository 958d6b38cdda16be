#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/core/scene_heap.h"

namespace ww {
namespace {

struct Thing : Tracked {};

uintptr_t Address(const void* at) {
    return reinterpret_cast<uintptr_t>(at);
}

TEST(RefTest, AHandleToSomethingGoneStaysEmptyWhateverIsMadeAfter) {
    auto gone = std::make_unique<Thing>();
    const Ref<Thing> stale = gone.get();
    const Ref<Thing> copy = stale;
    gone.reset();
    // The handles hold the flag that tells them so: nothing made later may take it over.
    std::vector<std::unique_ptr<Thing>> later;
    for (int i = 0; i < 100; ++i) later.push_back(std::make_unique<Thing>());
    EXPECT_FALSE(stale);
    EXPECT_TRUE(copy.Get() == nullptr);
    EXPECT_THROW(*stale, std::exception);
    for (const auto& thing : later) EXPECT_TRUE(Ref<Thing>(thing.get()));
}

TEST(RefTest, FlagsOfThingsMadeTogetherLieTogetherAndAreUsedAgain) {
    if (kSanitized) GTEST_SKIP() << "under the sanitizer every flag comes from the global heap";
    std::vector<std::unique_ptr<Thing>> things;
    for (int i = 0; i < 100; ++i) things.push_back(std::make_unique<Thing>());
    // In either direction: flags given back in one order come out again in the other.
    int adjacent = 0;
    for (size_t i = 1; i < things.size(); ++i) {
        const uintptr_t at = Address(things[i]->Life().Address()), before = Address(things[i - 1]->Life().Address());
        adjacent += at == before + 8 || at + 8 == before;
    }
    EXPECT_GE(adjacent, 95);

    // A flag that nothing uses any more goes to the next one made, while one that a handle still holds does not.
    const uintptr_t freed = Address(things[10]->Life().Address());
    const Ref<Thing> held = things[20].get();
    things[20].reset();
    things[10].reset();
    EXPECT_EQ(Address(Thing().Life().Address()), freed);
    EXPECT_NE(Address(Thing().Life().Address()), Address(held.LifeAddress()));
}

}  // namespace
}  // namespace ww
