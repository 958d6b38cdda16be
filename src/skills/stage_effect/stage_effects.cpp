// The rules that the gold dungeon and the ranking tower add to a battle. The hero carries them as skills without an id.
#include "battle/entity/enemy.h"
#include "battle/flow/game_management.h"
#include "battle/item/drops.h"
#include "battle/pool/object_mgr.h"
#include "skills/aliment/aliments.h"
#include "skills/base/skill_base.h"

namespace ww::skills {
namespace {

class EffectBase : public SkillBase {
public:
    explicit EffectBase(const Traits& traits = {.useTimer = false}) : SkillBase(traits) {}

    void StartSkill(Player& targetPlayer, int startLevel) final {
        SkillBase::StartSkill(targetPlayer, startLevel);
        Init();
    }

private:
    virtual void Init() = 0;
};

bool IsAboveSpecial(const EntityBase& body) {
    const auto enemy = body.Get<Enemy>();
    return enemy && enemy->GetEnemyType() > EnemyType::Special;
}

/// A hit that looks lethal drops a coin.
class GoldRush : public EffectBase {
    static constexpr int kGold = 10;

    void Init() override {
        Battle().AddEnemyDamageEvent(false, this, [](EntityBase&, EntityBase& enemy, float amount, DamageCause) {
            if (enemy.Health - amount <= 0) Battle().GenerateItemData(Drops::Gold(enemy.Position(), kGold, "Gold1"));
            return amount;
        });
    }
};

/// Felling an elite or a boss halves the hero's cooldowns for a while.
class Reloaded : public EffectBase {
public:
    void Describe(Schema& schema) override {
        EffectBase::Describe(schema);
        schema.Field("sparks", _sparks);
    }

private:
    static constexpr float kSeconds = 15, kPercent = 50;

    void Init() override {
        _sparks->duration = kSeconds;
        Battle().AddEnemyEnableEvent(false, this, [this](EntityBase& enemy) {
            if (!IsAboveSpecial(enemy)) return true;
            AlimentBase::AddAliment<AlimentReloaded>(*player, -1, kSeconds, kPercent);
            _sparks->Play();
            return true;
        });
    }

    Ref<ParticleSystem> _sparks;
};

/// More health for the strong enemies, or for all the others.
template <bool strongOnes>
class Sturdier : public EffectBase {
    static constexpr float kFactor = 1.6f;

    void Init() override {
        Battle().AddEnemyEnableEvent(true, this, [](EntityBase& enemy) {
            if (IsAboveSpecial(enemy) != strongOnes) return true;
            enemy.MaxHealth *= kFactor;
            enemy.Health *= kFactor;
            return true;
        });
    }
};

using Tyrannical = Sturdier<true>;
using Fortified = Sturdier<false>;

/// Every hit opens a wound that bleeds worse and worse until the hero is healed.
class Grievous : public EffectBase {
public:
    Grievous() : EffectBase({.isPassive = false}) {}

    void Describe(Schema& schema) override {
        EffectBase::Describe(schema);
        schema.Field("blood", _blood);
    }

private:
    static constexpr int kDamageID = 192;
    static constexpr float kFirstBleed = 10, kWorsening = 1.1f;

    void Init() override {
        skillCooldown = 1;
        player->OnEntityDamaged.Subscribe(this, [this](EntityBase&, EntityBase&, float amount, DamageCause) {
            if (amount != 0) _playerScar = amount > 0 ? kFirstBleed : 0;
            return amount;
        });
    }

    void SkillFunction() override {
        isRunning = false;
        if (_playerScar <= 0) return;
        // Without a damager it passes no hook, and so does not open the wound anew.
        player->Damaged({.damage = _playerScar, .damageID = kDamageID, .delay = 0.2f});
        _playerScar *= kWorsening;
        _blood->Play();
    }

    Ref<ParticleSystem> _blood;
    float _playerScar = 0;
};

/// Burns the hero while he stands in it. Its clip gives him a moment to step aside.
class VolcanicFire : public PoolObject {
public:
    void Describe(Schema& schema) override {
        PoolObject::Describe(schema);
        schema.Handler("ReturnObject", this, &VolcanicFire::ReturnObject);
    }

    void Init(float radius) {
        Self().SetParent(&Battle().Self());
        Self().SetLocalScale(Vec2(2 * radius));
    }

private:
    static constexpr int kDamageID = 191;
    static constexpr float kShareOfHealth = 0.05f;

    void OnTriggerStay(Collider& other) override {
        if (const auto hero = other.Get<Player>())
            hero->Damaged({.damage = kShareOfHealth * hero->MaxHealth, .damageID = kDamageID, .delay = 0.5f});
    }

    void ReturnObject() { Battle().volcanicPool->ReturnObject(Self()); }
};

/// The ground keeps catching fire under the hero.
class Volcanic : public EffectBase {
public:
    Volcanic() : EffectBase({.isPassive = false, .useTimer = false}) {}

private:
    void Init() override {
        Battle().volcanicPool->Init(30);
        StartRoutine(FireFunction());
    }

    Routine FireFunction() {
        while (true) {
            co_await Seconds(5);
            Battle().volcanicPool->GetObject<VolcanicFire>(player->Position()).Init(1);
        }
    }
};

}  // namespace

WW_COMPONENT(GoldRush);
WW_COMPONENT(Reloaded);
WW_COMPONENT(Tyrannical);
WW_COMPONENT(Fortified);
WW_COMPONENT(Grievous);
WW_COMPONENT(Volcanic);
WW_COMPONENT(VolcanicFire);

}  // namespace ww::skills
