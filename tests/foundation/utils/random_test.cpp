/*
 * Compares the generator with fixed expected outputs, and checks how the registry derives a seed
 * for each stream.
 */
#include <gtest/gtest.h>

#include "foundation/utils/random_registry.h"

namespace ww {
namespace {

TEST(MersenneTwister, GivesThePublishedSequences) {
    EXPECT_EQ(MersenneTwister(5489).NextUInt32(), 3499211612u);
    EXPECT_DOUBLE_EQ(MersenneTwister(5489).NextDouble(), 0.8147236863931789);

    const int key[] = {0x123, 0x234, 0x345, 0x456};
    MersenneTwister keyed(key);
    EXPECT_EQ(keyed.NextUInt32(), 1067595299u);
    EXPECT_EQ(keyed.NextUInt32(), 955945823u);
    EXPECT_EQ(keyed.GetSeed(), 19650218);
}

TEST(MersenneTwister, BoundsThatLeaveNoChoiceDrawNothing) {
    MersenneTwister random(5489);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(4, 5), 4);
    EXPECT_THROW(random.Next(-1), Error);
    EXPECT_THROW(random.Next(3, 3), Error);
    EXPECT_THROW(random.NextUInt32(3, 3), Error);
    // None of the calls above used up a number, so this is the first output, about 0.8147 of the
    // full range, scaled to 100 + 81.
    EXPECT_EQ(random.NextUInt32(100, 200), 181u);
}

TEST(RandomRegistry, SeedsEachStreamByItsPosition) {
    enum Stream { A, B, C, Unknown };
    const auto first = [](int seed) { return MersenneTwister(seed).Next(0, 1'000'000); };
    const auto draw = [](Stream stream) { return RandomUtil::GetRange(stream, 0, 1'000'000); };
    EXPECT_EQ(draw(A), 0);

    // A stream's seed is the base plus 1000 times its position: C at position 3 gets 3100. The
    // repeated A takes up position 2 but keeps its first seed. SetNextSeed then moves B from 1100
    // to 1101.
    RandomUtil::InitRandoms<Stream>(100, {A, B, A, C});
    EXPECT_EQ(draw(A), first(100));
    EXPECT_EQ(draw(C), first(3100));
    RandomUtil::SetNextSeed(B);
    EXPECT_EQ(draw(B), first(1101));
    EXPECT_THROW(draw(Unknown), Error);
    EXPECT_EQ(MersenneRandom::GetRange(A, 5, 9), 0);
    EndRun();
}

}  // namespace
}  // namespace ww
