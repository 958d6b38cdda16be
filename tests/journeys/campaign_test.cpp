#include "driver/battle_plan.h"
#include "driver/pilot.h"
#include "support/battle_test.h"

namespace ww {
namespace {

struct CampaignTest : BattleTest, testing::WithParamInterface<BattlePlan> {};

TEST_P(CampaignTest, IsWonWithTheBestGear) {
    BattlePlan plan = GetParam();
    plan.gear = Gear::Max;
    plan.Enter(*this);
    EXPECT_TRUE(Pilot(*this).PlayToEnd().won);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, CampaignTest, testing::ValuesIn(BattlePlan::AllStages()), [](const auto& stage) {
    return ToString(stage.param.type) + std::to_string(stage.param.stage + 1);
});

}  // namespace
}  // namespace ww
