#include "enemy_skills/base/enemy_skill_base.h"
#include "enemy_skills/doors/boss_dimensional.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

WW_ENUM(RingSkillType, Spread, Shrink);

/// The doors move by routines of the skill, so they stop where they are when its turn in the rotation ends.
class DoorSkill : public EnemySkillBase {
public:
    void Describe(Schema& schema) override {
        EnemySkillBase::Describe(schema);
        schema.Field("boss", _boss);
    }

protected:
    Ref<BossDimensional> _boss;
};

/// Sends the doors to new places, one after another.
class BossDimensional_ShuffleDoor : public DoorSkill {
    void SkillFunction() override { StartRoutine(Shuffle()); }

    Routine Shuffle() {
        for (const auto& door : _boss->Doors()) {
            StartRoutine(door->MoveDoor(_boss->DoorPlace(13), 0.75f, 0.1f));
            co_await Seconds(0.3f);
        }
    }
};

/// Draws the doors into the boss, one after another.
class ShootDoor : public DoorSkill {
    void SkillFunction() override { StartRoutine(DrawIn()); }

    Routine DrawIn() {
        for (const auto& door : _boss->Doors()) {
            door->SetShot(true);
            StartRoutine(door->MoveDoor(_boss->Position(), 2.5f, 1));
            co_await Seconds(1);
        }
        for (const auto& door : _boss->Doors()) door->SetShot(false);
    }
};

/// By turns, spreads a ring from any door and shrinks it back.
class DimensionalRing : public DoorSkill {
public:
    void Describe(Schema& schema) override {
        DoorSkill::Describe(schema);
        schema.Field("type", _type);
    }

private:
    void SkillFunction() override {
        const bool spreads = _type == RingSkillType::Spread;
        _type = spreads ? RingSkillType::Shrink : RingSkillType::Spread;
        if (spreads) {
            const auto& doors = _boss->Doors();
            _dimensionalDoor = doors[Random::Range(0, static_cast<int>(doors.size()))];
            _dimensionalDoor->SpreadRing();
        } else if (const auto door = std::exchange(_dimensionalDoor, nullptr)) {
            door->ShrinkRing();
        }
    }

    /// What the next use does.
    RingSkillType _type = RingSkillType::Spread;
    Ref<DimensionalDoor> _dimensionalDoor;
};

}  // namespace

WW_COMPONENT(BossDimensional_ShuffleDoor);
WW_COMPONENT(ShootDoor);
WW_COMPONENT(DimensionalRing);

}  // namespace ww::enemy_skills
