/*
 * Implements the ways an enemy can move, each giving a direction per step from MoveFunction.
 * GetNewMoveSet picks the class for an id, Init binds it to caster and hero and calls Reset, and a
 * later Reset starts the pattern afresh. Timers here count steps and not seconds, so their real
 * length depends on how long a step is.
 */
#include "battle/move_set/move_set.h"

#include "battle/entity/enemy.h"
#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/wave/wave_manager.h"
#include "engine/core/random.h"

namespace ww {
namespace {

class IdleMoveSet : public IMoveSetBase {
    Vec2 MoveFunction() override { return {}; }
};

class RunPortrait : public IMoveSetBase {
    Vec2 MoveFunction() override { return -kUp; }
};

/// Chases the hero. Stragglers that fall far behind are put back in his way.
class Follow : public IMoveSetBase {
    Vec2 MoveFunction() override {
        const float view = Battle().camera->size;
        if (!Battle().finalRect().BoundsY() && _caster->GetEnemyType() <= EnemyType::Special &&
            Length(ToPlayer()) > 1.3f * view) {
            // With a view of 5, an enemy more than 6.5 units away is put back 6 units from the
            // hero. The distance is below the limit, so it is not moved again on the next step.
            // The return value is then worked out from the new place.
            _caster->SetPosition(_player->Position() + RelocationDirection() * (1.2f * view));
            for (const auto& [id, aliment] : _caster->Aliments) aliment->RemainDuration = Battle().enemyDelay;
        }
        return Normalized(ToPlayer());
    }

    Vec2 RelocationDirection() const {
        // For a hero who stands still, this is the way from the enemy through him, so the enemy
        // reappears on his other side: from (-7, 0) with the hero at (0, 0) and a view of 5, it
        // goes to (6, 0).
        if (!_player->isMove) return Normalized(ToPlayer());
        constexpr float kSpread = 25;
        const GameManagement& battle = Battle();
        const SpawnCone& cone = battle.waveManager->Cone();
        // The final clamp narrows the spread to its overlap with the cone: a cone from -10 to 40
        // leaves -10 to 25.
        const float turn = battle.isFinalClamp()
                               ? Random::Range(std::max(cone.rangeMin, -kSpread), std::min(cone.rangeMax, kSpread))
                               : Random::Range(-kSpread, kSpread);
        const Vec2 ahead = Rotated(_player->Direction, turn);
        if (!battle.finalRect().BoundsX()) return ahead;
        // Adding 360 before the remainder brings a negative heading into 0 to 360, so -30 becomes
        // 330.
        return Direction(
            cone.DrawAlongCorridor(std::fmod(Heading(ahead * (1.2f * battle.camera->size) - kUp) + 360, 360.f)));
    }
};

/// Marches across the screen, and falls at the line where the hero stood when it set out.
class ClampMoveSet : public IMoveSetBase {
public:
    explicit ClampMoveSet(Vec2 direction) : _direction(direction) {}

private:
    void Init(Enemy& caster, Player& player) override {
        IMoveSetBase::Init(caster, player);
        // Taken here and not in Reset, so the line stays put when the rotation comes round again.
        _goal = player.Position();
    }

    Vec2 MoveFunction() override {
        // Only the distance along the march counts. Marching right towards (0, 0), a body at (0.5,
        // 8) falls, however far it is to the side.
        if (std::abs(glm::dot(_caster->Position() - _goal, _direction)) < 1) {
            // Wall rows are proof against everything but this.
            const float defense = _caster->Defense();
            // Damage equal to full health kills only if defense takes nothing off it, so defense
            // is zero for this one hit and is put back afterwards.
            _caster->SetDefense(0);
            _caster->Damaged({.damage = _caster->MaxHealth, .damager = _caster});
            _caster->SetDefense(defense);
        }
        return _direction;
    }

    Vec2 _direction, _goal{};
};

/// Stands and aims, and then charges without turning.
class RushMoveSet : public IMoveSetBase {
    void Reset() override { _timer = 0; }

    Vec2 MoveFunction() override {
        _timer += kRotationStep;
        // Aiming lasts about 30 steps of 0.1, or some 6 s at 0.2 s a step. From then on `_dir`
        // keeps the last aim, and the charge goes on at 6 times the pace until Reset.
        if (_timer > 3) return Normalized(_dir) * 6.f;
        _dir = ToPlayer();
        _caster->ForceStop();
        return {};
    }

    float _timer = 0;
    Vec2 _dir{};
};

/// Runs straight through where the hero was when it began.
class RushOnce : public IMoveSetBase {
    void Reset() override { _dir = Normalized(ToPlayer()); }
    Vec2 MoveFunction() override { return _dir; }

    Vec2 _dir{};
};

class RandomMoveSet : public IMoveSetBase {
    void Reset() override {
        _steps = 0;
        _dir = Direction(Random::Range(-180.f, 180.f));
    }

    Vec2 MoveFunction() override {
        // Reset sets the count to 0 and draws the heading that this same step returns, so a
        // heading drawn here lasts 30 steps.
        if (++_steps == 30) Reset();
        return _dir;
    }

    int _steps = 0;
    Vec2 _dir{};
};

}  // namespace

void MoveSetInfo::Describe(Schema& schema) {
    schema.Required("move", moveSetID);
    schema.Field("duration", duration);
    schema.Field("speed", speedMultiply);
}

Vec2 MarchDirection(MoveSetID id) {
    switch (id) {
        case MoveSetID::ClampLeft:
            return -kRight;
        case MoveSetID::ClampRight:
            return kRight;
        case MoveSetID::ClampTop:
            return kUp;
        case MoveSetID::ClampBottom:
            return -kUp;
        default:
            return {};
    }
}

std::unique_ptr<IMoveSetBase> IMoveSetBase::GetNewMoveSet(MoveSetID id) {
    // A nonzero march direction is what marks a wall's set, so these ids need no case below.
    if (MarchDirection(id) != Vec2{}) return std::make_unique<ClampMoveSet>(MarchDirection(id));
    switch (id) {
        case MoveSetID::Follow:
            return std::make_unique<Follow>();
        case MoveSetID::RunPortrait:
            return std::make_unique<RunPortrait>();
        case MoveSetID::Rush:
            return std::make_unique<RushMoveSet>();
        case MoveSetID::RushOnce:
            return std::make_unique<RushOnce>();
        case MoveSetID::Random:
            return std::make_unique<RandomMoveSet>();
        default:
            return std::make_unique<IdleMoveSet>();
    }
}

void IMoveSetBase::Init(Enemy& caster, Player& player) {
    _caster = &caster;
    _player = &player;
    // Must come last, as a Reset such as RushOnce's already calls ToPlayer.
    Reset();
}

Vec2 IMoveSetBase::ToPlayer() const {
    return _player->Position() - _caster->Position();
}

}  // namespace ww
