#include "enemy_skills/objects/blast.h"
#include "enemy_skills/objects/warning.h"
#include "enemy_skills/shared/attack.h"
#include "enemy_skills/shared/hazard.h"

namespace ww::enemy_skills {
namespace {

/// Marks the spot where the hero stands, and blows it up when the fuse ends. Its `damage` is an amount, not a factor.
class Dynamite : public Attack {
public:
    void Describe(Schema& schema) override {
        Attack::Describe(schema);
        schema.Field("explodeTime", _explodeTime);
        schema.Field("size", _size);
        schema.Field("collider", _collider);
        schema.Field("warningObject", _warningObject);
        schema.Field("blast", _blast);
    }

private:
    void Awake() override {
        Self().SetLocalScale(Vec2(2 * _size));
        Prefill(_warningObject, 5);
    }

    void SkillFunction() override {
        auto& marker = Place<Warning>(_warningObject, target->Position());
        marker.Self().SetLocalScale(Vec2(Reach()));
        marker.subject.Subscribe(this, [this, &marker](bool) {
            if (Self().Active()) Explode(marker.Position());
            ReturnObject(marker.Self());
        });
        marker.Init(_explodeTime);
    }

    void Explode(Vec2 spot) {
        Blast::Show(_blast, spot, Reach());
        // Switched off first, so that an explosion on the heels of another makes a contact of its own.
        _collider->Self().SetActive(false);
        _collider->SetPosition(spot);
        _collider->Self().SetActive(true);
        _collider->StartRoutine(Burn());
    }

    /// Runs on the collider, so that stopping the skill does not leave it on.
    Routine Burn() {
        const int64_t end = Time::Frame() + 4;
        // On a fast display four frames may hold no step at all.
        co_await PhysicsStep();
        while (Time::Frame() < end) co_await NextFrame();
        _collider->Self().SetActive(false);
    }

    void OnTriggerEnter(Collider& other) override {
        if (IsHero(other)) HurtHero(*this, {.damage = damage});
    }

    void OnDisable() override { _collider->Self().SetActive(false); }

    float Reach() const { return _collider->Radius() * _collider->Self().Scale().x; }

    float _explodeTime = 0, _size = 1;
    Ref<CircleCollider> _collider;
    Prefab _warningObject, _blast;
};

}  // namespace

WW_COMPONENT(Dynamite);

}  // namespace ww::enemy_skills
