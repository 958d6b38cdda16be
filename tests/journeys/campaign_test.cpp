/*
 * Plays each stage to its end with the best gear, and requires a win without a file being read
 * during play.
 */
#include "driver/battle_plan.h"
#include "driver/pilot.h"
#include "support/battle_test.h"

namespace ww {
namespace {

struct CampaignTest : BattleTest, testing::WithParamInterface<BattlePlan> {};

TEST_P(CampaignTest, IsWonWithTheBestGearAndNeverWaitsForTheDisk) {
    BattlePlan plan = GetParam();
    plan.gear = Gear::Max;
    plan.Enter(*this);
    WaitUntil([] { return Battle().isPlaying; }, "the set-up");
    // Counted only once play has begun, since the set-up may still read files.
    const int filesRead = Assets::ReadCount();
    const auto readsNothing = [&] {
        if (Battle().isPlaying && Assets::ReadCount() != filesRead)
            Fail("a file was read at {} s", Battle().PlayTime());
    };
    EXPECT_TRUE(Pilot(*this).PlayToEnd(readsNothing).won);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, CampaignTest, testing::ValuesIn(BattlePlan::AllStages()), [](const auto& stage) {
    // Stages are numbered from 0, while the test names count from 1.
    return ToString(stage.param.type) + std::to_string(stage.param.stage + 1);
});

}  // namespace
}  // namespace ww
