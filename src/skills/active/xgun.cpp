/*
 * Fires rings of bullets from one routine, which turns each ring against the last and clears
 * isRunning only after its closing pause. Shoot builds a ring by taking bullets from the pool and
 * giving each its own direction. A bullet then looks after itself: it flies straight and goes back
 * when its flight is over or it touches something.
 */
#include "battle/flow/game_management.h"
#include "battle/util/sprite_table.h"
#include "skills/active/active_skill.h"
#include "skills/base/player_skill_object.h"

namespace ww::skills {
namespace {

class XGunBullet : public PlayerSkillObject {
public:
    void Describe(Schema& schema) override {
        PlayerSkillObject::Describe(schema);
        schema.Field("explodeCol", _explodeCol);
    }

    /// `type` is 0 or 1, and picks the picture.
    void Init(SkillBase& skill, Vec2 direction, float damage, float speed, int type) {
        Arm(skill, damage, direction, speed);
        _sprite->SetSprite(SpriteInfo::Get("InGame", fmt::format("Skill_XGun_Bullet{}", type)));
        // While this collider is off, the first contact ends the bullet.
        _explodeCol->SetEnabled(false);
        LeaveHero();
        StartRoutine(MoveCoroutine());
    }

private:
    Routine MoveCoroutine() {
        co_await Fly(3);
        ReturnObject();
    }

    void OnTriggerEnter(Collider& other) override {
        // The base handles the contact first, while the bullet is still in play; only then may it
        // go back.
        PlayerSkillObject::OnTriggerEnter(other);
        if (!_explodeCol->Enabled()) ReturnObject();
    }

    Ref<CircleCollider> _explodeCol;
};

/// Fires rings of stars, each turned a little further than the last. Evolved, the rings are three times as dense and
/// follow an opening salvo.
class XGun : public ActiveSkill {
public:
    XGun() : ActiveSkill(SkillID::IA_XGun, SkillID::IP_Shotspeed) {}

    void Describe(Schema& schema) override {
        ActiveSkill::Describe(schema);
        schema.Field("laserPool", _laserPool);
    }

    void DestroySkill() override {
        // The lasers are taken back before the base tears the skill down.
        _laserPool->ReturnAllObject();
        ActiveSkill::DestroySkill();
    }

private:
    void ApplyRow(const SkillRow& row) override {
        _damage = row[0];
        skillCooldown = row[1];
        _maxCount = CeilToInt(row[2]);
        _shootDelay = row[3];
        _shootSpeed = row[4];
    }

    void SkillFunction() override { StartRoutine(ShootRoutine()); }

    Routine ShootRoutine() {
        const bool evolved = IsEvolved();
        if (evolved) {
            // Evolved bullets stand 30 degrees apart, so the ring at 90 falls midway between the
            // bullets of the ring at 45.
            Shoot(45, 1, true);
            co_await Seconds(0.3f);
            Shoot(90, 0, true);
            co_await Seconds(0.55f);
        }

        float angle = 45;
        int type = 1;
        // A special attack fires the series twice. Angle and type are declared outside the loop,
        // so the second series carries on where the first stopped.
        for (int series = 0; series < (specialAttack ? 2 : 1); ++series) {
            if (evolved) PlayEffect("Skill/XGun_Evo");
            for (int ring = 0; ring < _maxCount; ++ring) {
                while (Battle().IsPause()) co_await NextFrame();
                Shoot(angle, type, !evolved);
                // Four bullets at 90 degrees repeat their pattern after six rings of 15; twelve at
                // 30 do so after three rings of 10, though with the other picture.
                angle += evolved ? 10 : 15;
                if (evolved) type = 1 - type;
                co_await Seconds(FinalDelay(_shootDelay));
            }
            // This pause follows the last series too, and so holds back the end of the use.
            co_await Seconds(2 * FinalDelay(_shootDelay));
        }
        isRunning = false;
    }

    /// One ring.
    void Shoot(float angleOffset, int type, bool useSound) {
        // An evolved series plays one effect for all its rings, so those rings pass false here.
        if (useSound) PlayEffect("Skill/XGun");
        // Steps of 90 make 4 bullets, steps of 30 make 12.
        for (int turn = 0; turn < 360; turn += IsEvolved() ? 30 : 90) {
            const float angle = angleOffset + static_cast<float>(turn);
            auto& bullet = Take<XGunBullet>(Position(), angle);
            bullet.Self().SetLocalScale(Vec2(1.5f * player->rangeMultiply));
            bullet.Init(*this, Direction(angle), MainDamage(_damage), _shootSpeed * player->shotSpeedMultiply, type);
        }
    }

    Ref<ObjectPool> _laserPool;
    float _damage = 0, _shootDelay = 0, _shootSpeed = 0;
    int _maxCount = 0;
};

}  // namespace

WW_COMPONENT(XGun);
WW_COMPONENT(XGunBullet);

}  // namespace ww::skills
