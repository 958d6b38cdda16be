#include "enemy_skills/objects/enemy_summoner.h"
#include "enemy_skills/shared/attack.h"
#include "engine/core/random.h"

namespace ww::enemy_skills {
namespace {

/// The pieces that one piece of the level before breaks into. Health and speed are shares of the caster's, and the
/// health of the whole chain adds up to his.
struct SplitLevel {
    int count;
    float health, speed, scale;
};

constexpr std::array<SplitLevel, 3> kLevels{{{1, 0.5f, 0.5f, 1.6f}, {3, 0.083f, 0.75f, 1.15f}, {2, 0.0418f, 1, 0.8f}}};

class BossSplit;

/// A harmless piece that drifts along a diagonal, and breaks up further when it is beaten.
class EnemySplitObject : public Enemy {
public:
    void SetChain(BossSplit& skill, int objLevel);

private:
    void Dead() override;

    Vec2 GetMoveVelocity() override {
        const auto eitherWay = [] { return Random::Value() < 0.5f ? -1.f : 1.f; };
        if (_dir == Vec2{}) _dir = {eitherWay(), eitherWay()};
        return _dir;
    }

    void OnTriggerEnter(Collider& other) override {
        const Vec2 gap = glm::abs(other.Position() - Position());
        if (gap.x < EntitySize()) _dir.y = -_dir.y;
        if (gap.y < EntitySize()) _dir.x = -_dir.x;
    }

    Ref<BossSplit> _skill;
    int _objLevel = 1;
    Vec2 _dir{};
};

/// The caster sheds a piece of itself at each start, and falls when the last piece of that chain is beaten.
class BossSplit : public Attack {
public:
    void Describe(Schema& schema) override {
        EnemySkillBase::Describe(schema);
        schema.Required("enemyData", _enemyData);
        schema.Field("splitObject", _splitObject);
    }

    void OnPieceBeaten(Vec2 position, int level) {
        // A caster that was swept off the field still has its health.
        if (!CasterLives() || !IsLive()) return;
        --_remainCount;
        ObjectSpawn(position, level + 1);
        if (_remainCount > 0) return;
        caster->Damaged(
            {.damage = caster->Health * 100, .damager = target, .damageID = DamageInfo::kUnblockableID, .delay = 0.1f});
    }

private:
    ObjectPool& Pieces() const { return ObjectMgr::Instance().GetPool(_splitObject); }

    void StartSkill(Enemy& casterEnemy, Player& targetPlayer) override {
        Attack::StartSkill(casterEnemy, targetPlayer);
        // All casters share the pool, and it stays listed for the pieces that outlive them.
        if (!Pieces().IsInit()) ListAsTargets(Pieces());
        Prefill(_splitObject, 30);
        _remainCount = 0;
        ObjectSpawn(Position(), 1);
    }

    void SkillFunction() override {}

    void ObjectSpawn(Vec2 position, int level) {
        if (level > std::ssize(kLevels)) return;
        const SplitLevel& pieces = kLevels[level - 1];
        _remainCount += pieces.count;
        for (int i = 0; i < pieces.count; ++i) {
            auto& piece = Pieces().GetObject<EnemySplitObject>(position);
            piece.Self().SetLocalScale(Vec2(pieces.scale));
            piece.Init({.health = caster->Health * pieces.health, .moveSpeed = caster->MoveSpeed * pieces.speed});
            piece.AdditionalInit(*target, *_enemyData, Pieces());
            piece.SetChain(*this, level);
        }
    }

    const EnemyData* _enemyData = nullptr;
    Prefab _splitObject;
    /// The pieces that are out.
    int _remainCount = 0;
};

void EnemySplitObject::SetChain(BossSplit& skill, int objLevel) {
    _skill = &skill;
    _objLevel = objLevel;
    _dir = {};
}

void EnemySplitObject::Dead() {
    if (_skill) _skill->OnPieceBeaten(Position(), _objLevel);
    Enemy::Dead();
}

}  // namespace

WW_COMPONENT(BossSplit);
WW_COMPONENT(EnemySplitObject);

}  // namespace ww::enemy_skills
