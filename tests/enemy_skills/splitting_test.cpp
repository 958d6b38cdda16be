/*
 * Plays out a boss fight in which the boss's health is carried by separate pieces that split when
 * beaten. The boss stays at full health while pieces remain and drops to 0 with the last one, so
 * the tests steer the fight by beating or sweeping away pieces.
 */
#include "enemy_skills/boss_rig.h"

namespace ww::enemy_skills {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SplittingTest : public BossRig {
protected:
    SplittingTest() {
        Meet(6010, "BossSplit");
        Wait(0.5f);
    }

    /// As the hero's weapons see them.
    EnemyList Pieces() const {
        EnemyList pieces = Battle().TargetEntity();
        std::erase(pieces, foe);
        return pieces;
    }

    void Beat(Enemy& piece) {
        piece.Damaged({.damage = piece.Health + 1, .damager = Battle().player});
        // Gives the new pieces time to appear before they are counted.
        Wait(1);
    }
};

TEST_F(SplittingTest, OneBreaksIntoThreeAndEachOfThoseIntoTwoAndTheLastFellsTheCaster) {
    float health = 0;
    std::vector<size_t> counts;
    while (!Pieces().empty()) {
        ASSERT_EQ(foe->Health, foe->MaxHealth);
        const auto piece = Pieces().front();
        counts.push_back(Pieces().size());
        health += piece->Health;
        EXPECT_EQ(glm::abs(piece->vel), Vec2(piece->MoveSpeed));
        Beat(*piece);
    }
    // Beating a piece of three removes one and adds two, so the count climbs from 3 to 6. Those
    // six no longer split and fall one by one.
    EXPECT_THAT(counts, testing::ElementsAre(1, 3, 4, 5, 6, 5, 4, 3, 2, 1));
    EXPECT_NEAR(health / foe->MaxHealth, 1, 0.001f);
    EXPECT_EQ(foe->Health, 0);
}

TEST_F(SplittingTest, NothingSplitsOnceTheCasterIsDead) {
    Kill();
    ASSERT_THAT(Pieces(), SizeIs(1));
    Beat(*Pieces().front());
    EXPECT_THAT(Pieces(), IsEmpty());
}

TEST_F(SplittingTest, ABossSweepsThePiecesAwayWithoutNewOnes) {
    Battle().waveManager->InstantKillAll();
    EXPECT_THAT(Pieces(), IsEmpty());
}

}  // namespace
}  // namespace ww::enemy_skills
