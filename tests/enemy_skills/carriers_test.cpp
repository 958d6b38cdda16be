// What holds for every special, elite and boss, on its shipped template. A new record is covered by itself.
#include "enemy_skills/base/enemy_skill_base.h"
#include "support/battle_test.h"

namespace ww {
namespace {

// The id picks the record that a test brings to the field; the name becomes part of the test's
// name.
struct Carrier {
    int id;
    std::string name;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Carrier& carrier, std::ostream* out) {
    *out << carrier.id;
}

// GoogleTest asks for the parameters before any fixture exists, so this needs a World of its own.
// The names are copied, as that World ends with the function.
std::vector<Carrier> AllCarriers() {
    const World world;
    std::vector<Carrier> carriers;
    for (const auto& [id, data] : Sandbox::Carriers()) carriers.push_back({id, data->enemyName});
    return carriers;
}

class CarrierTest : public SandboxTest, public testing::WithParamInterface<Carrier> {
protected:
    static constexpr float kPatience = 150;

    // A fatal failure in SetUp keeps the test body from running, so the tests can count on a
    // carrier with at least one skill entry.
    void SetUp() override {
        Hero().MaxHealth = Hero().Health = Sandbox::kSturdy;
        foe = &sandbox.Meet(GetParam().id);
        ASSERT_FALSE(foe->enemySkills.empty() && foe->enemyPhaseSkills.empty()) << "it carries no skill";
        // Its bare touch is harmless here, so that whatever hurts the hero is a skill's doing.
        foe->spriteCollider->SetTrigger(true);
        // Inactive objects are searched too, so that a skill not yet switched on is counted from
        // its first use.
        for (const auto& skill : foe->Self().GetAllInChildren<EnemySkillBase>(Search::IncludeInactive))
            skill->onUse.Subscribe(skill.Get(), [this, used = skill.Get()] {
                ++uses[used];
                ++allUses;
            });
    }

    /// The third use shows that the second has come to its end.
    void PlayThrough(const EnemySkillBase& skill, int count = 3) {
        // The count starts from the uses made so far. The wait also ends when the carrier dies, so
        // a caller that needs the use has to check for it.
        const int wanted = uses[&skill] + count;
        WaitUntil([&] { return uses[&skill] >= wanted || foe->Health <= 0; },
                  fmt::format("{} to be used {} times", skill.DebugName(), count), kPatience);
    }

    void WaitForNextUse() {
        // The total is captured by value when the wait begins, while allUses is read afresh at
        // each check.
        WaitUntil([&, before = allUses] { return allUses > before; }, "a use", kPatience);
    }

    void Strike(float damage, DamageCause cause) {
        // The blow waits until the carrier can be hit. Dividing by what defense lets through makes
        // the health loss equal to damage: with a defense of 0.2, a wanted 100 is sent as 125.
        WaitUntil([&] { return foe->UseCollision(); }, "it to come within reach", kPatience);
        foe->Damaged({.damage = damage / (1 - foe->Defense()),
                      .damager = Battle().player,
                      .damageID = DamageInfo::kUnblockableID,
                      .cause = cause});
    }

    /// Whatever can touch anything, on the whole field.
    static std::vector<Ref<Collider>> LiveColliders() {
        auto colliders = World::Current().SceneRoot().GetAllInChildren<Collider>();
        std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider->IsLive(); });
        return colliders;
    }

    /// Shots, hazards and the bodies that the carrier has called.
    std::vector<Ref<Collider>> Dangers() const {
        auto colliders = LiveColliders();
        // The carrier's own body is left out, although it may share a layer with the enemies it
        // calls.
        std::erase_if(colliders, [&](const Ref<Collider>& collider) {
            const auto isOn = [&](std::string_view layer) { return collider->Self().layer == CollisionLayer(layer); };
            return collider == foe->spriteCollider || !(isOn("Hazard") || isOn("EnemyBullet") || isOn("Enemy"));
        });
        return colliders;
    }

    Ref<Enemy> foe;
    std::map<const EnemySkillBase*, int> uses;
    int allUses = 0;
};

TEST_P(CarrierTest, UsesEachSkillAgainAndHurtsOnlyTheHero) {
    // Skills run side by side, so uses made while waiting for another skill count. With four
    // already made, the count is -1 and the wait ends at once.
    for (const SkillSetInfo& entry : foe->enemySkills)
        if (entry.skill) PlayThrough(*entry.skill, 3 - uses[entry.skill.Get()]);
    // Nothing has struck the carrier yet, so any loss here would come from its own attacks.
    EXPECT_EQ(foe->Health, foe->MaxHealth);

    auto phases = foe->enemyPhaseSkills;
    // Highest threshold first, since health is only ever brought down here. The stable sort keeps
    // phases with equal thresholds in their listed order.
    std::ranges::stable_sort(phases, std::greater(), &PhaseSkillSetInfo::healthPercent);
    for (const PhaseSkillSetInfo& phase : phases) {
        const float excess = foe->Health - foe->MaxHealth * phase.healthPercent / 100;
        // One point more than the excess puts health below the threshold: at 1000 of 1000 and 50
        // percent, the blow is 501 and leaves 499.
        if (excess > 0) Strike(excess + 1, DamageCause::Hit);
        // A negative duration calls for three uses, any other for one.
        PlayThrough(*phase.skill, phase.duration < 0 ? 3 : 1);
        EXPECT_GT(uses[phase.skill.Get()], 0) << phase.skill->DebugName();
    }

    // Some attacks spare a hero who stands still, so he walks into them.
    const auto blunders = [&] {
        // Runs at each check of the wait, so the hero keeps moving onto the last danger in the
        // list until one hurts him.
        if (const auto dangers = Dangers(); !dangers.empty()) Hero().SetPosition(dangers.back()->Position());
        return Hero().Health < Hero().MaxHealth;
    };
    WaitUntil(blunders, "the hero to be hurt", 30);
}

TEST_P(CarrierTest, APauseHoldsItsAttack) {
    WaitForNextUse();
    // Lets the attack get under way, so that the pause falls in the middle of it. The short wait
    // after the pause lets things settle before positions are noted.
    Wait(0.9f);
    Battle().SetIsPause(true);
    Wait(0.1f);

    const auto colliders = LiveColliders();
    std::vector<Vec2> positions;
    for (const auto& collider : colliders) positions.push_back(collider->Position());
    const int usesBefore = allUses;
    const float health = Hero().Health;
    Wait(8);

    EXPECT_EQ(allUses, usesBefore);
    EXPECT_EQ(Hero().Health, health);
    // Fatal on a mismatch, because the loop below pairs colliders and positions by index.
    ASSERT_EQ(LiveColliders(), colliders);
    for (size_t i = 0; i < colliders.size(); ++i)
        EXPECT_LT(Distance(colliders[i]->Position(), positions[i]), 0.05f) << colliders[i]->DebugName();

    // The pause must also end cleanly: the carrier has to attack again.
    Battle().SetIsPause(false);
    WaitForNextUse();
}

TEST_P(CarrierTest, KilledInMidUseItLeavesNothingBehind) {
    WaitForNextUse();
    Wait(0.9f);
    Strike(2 * Sandbox::kSturdy, DamageCause::Additional);
    // Its chest would pause the battle.
    Battle().expObjectPool->ReturnAllObject();

    WaitUntil([&] { return !foe->Self().Active(); }, "it to leave the field", 5);
    // Taken only after the carrier has left the field, so a use during its dying is not held
    // against it.
    const int usesAtDeath = allUses;
    Wait(18);

    EXPECT_EQ(allUses, usesAtDeath);
    // Each leftover is reported by name, which points to the skill that failed to clear it.
    for (const auto& danger : Dangers()) ADD_FAILURE() << danger->DebugName() << " is still there";
}

// The enemy name serves as the test suffix, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Roster, CarrierTest, testing::ValuesIn(AllCarriers()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ww
