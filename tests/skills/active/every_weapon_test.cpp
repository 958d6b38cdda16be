// What holds for every weapon, plain and evolved, on its shipped templates.
#include "support/battle_test.h"

namespace ww {
namespace {

class EveryWeapon : public SandboxTest, public testing::WithParamInterface<std::tuple<SkillID, int>> {
protected:
    EveryWeapon() { Sandbox::Pace(); }

    float Lost() const {
        float lost = 0;
        for (const auto& enemy : crowd) lost += enemy->MaxHealth - enemy->Health;
        return lost;
    }

    /// Puts back whoever was pushed or pulled, and waits for the weapon to hurt someone.
    void WaitForHit() {
        for (size_t i = 0; i < crowd.size(); ++i) crowd[i]->SetPosition(places[i]);
        const float before = Lost();
        WaitUntil([&] { return Lost() > before; }, "a hit", 20);
    }

    /// Everything that the weapon's pools have lent out.
    std::vector<Ref<Component>> Taken() const {
        std::vector<Ref<Component>> taken;
        for (const auto& pool : pools) pool->ForEachActive<Component>([&](Component& it) { taken.emplace_back(&it); });
        return taken;
    }

    const EnemyList crowd = sandbox.SpawnCrowd(120, {.health = Sandbox::kSturdy}, 1.2f, 1.2f);
    const std::vector<Vec2> places = [&] {
        std::vector<Vec2> at;
        for (const auto& enemy : crowd) at.push_back(enemy->Position());
        return at;
    }();
    const Ref<SkillBase> weapon = &sandbox.Give(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const std::vector<Ref<ObjectPool>> pools = weapon->Self().GetAllInChildren<ObjectPool>(Search::IncludeInactive);
};

TEST_P(EveryWeapon, HurtsBooksRepeatsPausesAndCleansUp) {
    WaitForHit();
    EXPECT_EQ(Sandbox::Booked(*weapon), Lost());

    // Long enough for the first use and all that it put on the field to be over.
    Wait(15);
    WaitForHit();
    EXPECT_EQ(Sandbox::Booked(*weapon), Lost());

    Battle().SetIsPause(true);
    Step(2);
    const float lost = Lost(), timer = weapon->Timer;
    const auto taken = Taken();
    std::vector<Vec2> positions;
    for (const auto& object : taken) positions.push_back(object->Position());
    Wait(2);
    EXPECT_EQ(Lost(), lost);
    EXPECT_EQ(weapon->Timer, timer);
    ASSERT_EQ(Taken(), taken);
    for (size_t i = 0; i < taken.size(); ++i)
        EXPECT_LT(Distance(taken[i]->Position(), positions[i]), 0.05f) << taken[i]->DebugName();
    Battle().SetIsPause(false);
    WaitForHit();

    weapon->DestroySkill();
    EXPECT_TRUE(Taken().empty());
    const float lostInAll = Lost();
    Wait(3);
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(Lost(), lostInAll);
}

/// A missing return event shows as objects that stay out after the weapon has stopped firing.
TEST_P(EveryWeapon, GivesBackWhatIsSpent) {
    Wait(15);
    const size_t settled = Taken().size();
    Battle().CanPlay = false;
    Wait(15);
    // Only what stays for good is left: the balls of lightning, the drones, and a spirit for each slot.
    const SkillID id = weapon->GetSkillID();
    size_t companions = id == SkillID::IA_ElectricBall || id == SkillID::IA_Defender ? settled : 0;
    if (id == SkillID::IA_Spirit) companions = weapon->Row(weapon->level - 1).Count(2);
    EXPECT_LE(Taken().size(), companions);
}

INSTANTIATE_TEST_SUITE_P(, EveryWeapon, testing::Combine(testing::ValuesIn(Sandbox::Weapons()), testing::Values(2, 6)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", ToString(std::get<0>(info.param)).substr(3),
                                                std::get<1>(info.param));
                         });

}  // namespace
}  // namespace ww
