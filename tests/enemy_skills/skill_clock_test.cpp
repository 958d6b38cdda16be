/*
 * Measures when a skill is used, not what it does: the idle skill has no effect beyond counting
 * its uses. Delay, cooldown, duration and tell are set in XML, and each test compares the count or
 * the elapsed time after a wait.
 */
#include "enemy_skills/skill_rig.h"

namespace ww::enemy_skills {
namespace {

using SkillClockTest = SkillRig;

TEST_F(SkillClockTest, TheFirstUseFollowsTheDelayOrACooldownAfterIt) {
    // The default start delay is 1.5 s. Without useOnStart a cooldown of 3 is added to it, giving
    // 4.5.
    for (const auto& [useOnStart, first] : {std::pair{true, 1.5f}, {false, 4.5f}}) {
        Arm(fmt::format(R"(<Idle id="skill" skillCooldown="3" useOnStart="{}"/>)", useOnStart));
        const float start = Time::Now();
        WaitForUse();
        EXPECT_NEAR(Time::Now() - start, first, 0.06f);
        WaitForUse();
        EXPECT_NEAR(Time::Now() - start, first + 3, 0.08f);
        Clear();
    }
}

TEST_F(SkillClockTest, ADurationCountsOnlyWhileTheTimerRuns) {
    Arm(R"(<Idle id="skill" skillCooldown="1" startDelay="0"/>)");
    // A duration of 2.5 has room for uses at 0, 1 and 2 s. The 5 s with the timer stopped add
    // none, so the total ends at 3.
    skill->StartSkillWithDuration(*foe, Hero(), 2.5f);
    WaitForUse();
    skill->stopTimer = true;
    Wait(5);
    EXPECT_EQ(uses, 1);
    skill->stopTimer = false;
    Wait(6);
    EXPECT_EQ(uses, 3);

    // A plain start has no limit again.
    skill->StartSkill(*foe, Hero());
    Wait(4.5f);
    // Five more uses, at 0, 1, 2, 3 and 4 s after the restart.
    EXPECT_EQ(uses, 8);
}

TEST_F(SkillClockTest, TheTellPrecedesEachUseButNeverCutsIntoAPattern) {
    const auto pose = [&] { return foe->baseEntityAnimator->CurrentState(BodyLayer::kSpecial); };
    Arm(R"(<Idle id="skill" skillCooldown="2" startDelay="0" useOnStart="false" tell="Spit"/>)");
    for (int use = 0; use < 2; ++use) {
        Wait(1.3f);
        EXPECT_EQ(pose(), "EntitySP_None");
        Wait(0.2f);
        EXPECT_EQ(pose(), "Spit");
        EXPECT_EQ(uses, use);
        WaitForUse();
    }
    Clear();

    Arm(R"(<Idle id="skill" skillCooldown="1" startDelay="0" useOnStart="false" tell="Spit"/>
           <Animator controller="enemies/gargoyle"/>)");
    // The special layer is already busy, so the tell is skipped while the use itself still
    // happens.
    foe->PlaySpecial(1);
    WaitForUse();
    EXPECT_EQ(pose(), "EntitySP 1");
}

TEST_F(SkillClockTest, GodModeCancelsTheFatalHitAndThenEndsTheCaster) {
    Arm(R"(<GodMode id="skill" startDelay="2"/>)", EnemyType::Special,
        R"(<enemyPhaseSkills><item skill="#skill" healthPercent="0"/></enemyPhaseSkills>)");
    EXPECT_EQ(Strike(400), 400);
    // The fatal hit takes nothing and leaves 1 health. Later hits take nothing either, until the
    // skill itself ends the caster after its delay of 2 s.
    EXPECT_EQ(Strike(5000), 0);
    Wait(1.9f);
    EXPECT_EQ(Strike(5000), 0);
    EXPECT_EQ(foe->Health, 1);
    Wait(0.7f);
    EXPECT_FALSE(foe->Self().Active());
    EXPECT_EQ(Battle().KillCount, 1);
}

}  // namespace
}  // namespace ww::enemy_skills
