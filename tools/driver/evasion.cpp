/*
 * Chooses where the hero should walk next, by weighing danger against things worth reaching.
 * Choose first has Survey turn enemies and hazards into moving discs, then asks Lure for a pull
 * towards one goal, and scores standing still and a ring of directions with Risk. The hero's
 * position and the discs are rebuilt on each call, while the last heading and the hazards' last
 * positions carry over, so `elapsed` must be the time since the previous call.
 */
#include "driver/evasion.h"

#include "battle/entity/obstacles.h"
#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/item/item.h"
#include "battle/wave/wave_manager.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

// Neighbouring directions are 22.5 degrees apart.
constexpr int kDirections = 16;
constexpr float kSight = 11;
/// The room, beyond touching, that the pilot likes to keep.
constexpr float kComfort = 1.3f;
constexpr float kHeroRadius = 0.4f;
// Seconds ahead at which Risk compares the hero with the threats.
constexpr float kLookAhead[] = {0.12f, 0.3f, 0.55f};

/// How much the pilot minds touching the object; 0 when not at all.
float WeightOf(const Object& object) {
    static const CollisionLayer kHurting[] = {CollisionLayer("EnemyBullet"), CollisionLayer("Hazard")};
    static const CollisionLayer kSolid[] = {CollisionLayer("Wall"), CollisionLayer("Obstacle"),
                                            CollisionLayer("Fence")};
    // The danger tag outweighs the layer, so a tagged object on a solid layer still weighs 3.
    if (std::ranges::count(kHurting, object.layer) > 0 || object.tag == "Danger") return 3;
    return std::ranges::count(kSolid, object.layer) > 0 ? 0.4f : 0;
}

}  // namespace

Vec2 Evasion::Choose(float elapsed) {
    Survey(elapsed);
    const Vec2 lure = Lure();
    const float speed = Battle().player->FinalMoveSpeed();

    Vec2 best{};
    // Standing still is the score to beat, and moving costs 0.1. The last heading earns at most
    // 0.08 back, so with no lure and no risk the best move scores -0.02 and the hero stays. The
    // bonus makes him hold a course between nearly equal directions.
    float bestScore = -Risk({});
    for (int i = 0; i < kDirections; ++i) {
        const Vec2 direction = Direction(360.f * static_cast<float>(i) / kDirections);
        const float score = glm::dot(direction, lure + _heading * 0.08f) - Risk(direction * speed) - 0.1f;
        if (score <= bestScore) continue;
        bestScore = score;
        best = direction;
    }
    return _heading = best;
}

void Evasion::Survey(float elapsed) {
    // This comes first, since the distance tests here and in AddShape measure from it.
    _hero = Battle().player->HeartPos();
    _threats.clear();
    Battle().waveManager->ForEachEnemy([&](const Enemy& enemy) {
        if (enemy.isEnable && Distance(enemy.Position(), _hero) < kSight)
            AddShape(enemy.Self(), enemy.EntityVelocity(), enemy.IsStrong() ? 3 : 1);
    });
    // Last time's positions move to _seenBefore and the new map starts empty, so hazards that have
    // gone are forgotten.
    _seenBefore = std::exchange(_seenNow, {});
    SurveyHazards(World::Current().SceneRoot(), elapsed);
}

void Evasion::SurveyHazards(const Object& object, float elapsed) {
    const GameManagement& battle = Battle();
    // Enemies were already added with their own velocity, and the items of the other pool are
    // goals for Lure, so neither pool is searched.
    if (!object.Active() || &object == &battle.enemyObjectPool->Self() || &object == &battle.expObjectPool->Self())
        return;
    if (const float weight = WeightOf(object); weight > 0) {
        const auto before = _seenBefore.find(&object);
        const bool known = before != _seenBefore.end() && elapsed > 0;
        // The velocity is worked out from two sightings: 0.2 units in 0.05 s is 4 units a second.
        // A hazard seen for the first time counts as still.
        AddShape(object, known ? (object.Position() - before->second) / elapsed : Vec2{}, weight);
        _seenNow[&object] = object.Position();
    }
    for (int i = 0; i < object.ChildCount(); ++i) SurveyHazards(object.ChildAt(i), elapsed);
}

void Evasion::AddShape(const Object& object, Vec2 velocity, float weight) {
    const auto add = [&](Vec2 position, float radius) {
        // The radius is added to the sight, so a large disc counts as soon as its edge is near
        // enough.
        if (Distance(position, _hero) < kSight + radius) _threats.push_back({position, velocity, radius, weight});
    };
    // A long shape is a row of discs.
    const auto addBox = [&](Vec2 centre, Vec2 size) {
        // Sizes are scaled to the world to find the radius and the count, but the points are laid
        // out in local units, as the matrix applies the scale. An unscaled box of 4 by 1 gives 4
        // discs of radius 0.5, at -1.5, -0.5, 0.5 and 1.5 along its length.
        const Vec2 world = glm::abs(size * object.Scale());
        const int along = world.x > world.y ? 0 : 1;
        const float radius = std::max(world[1 - along] / 2, 0.25f);
        const int count = std::max(CeilToInt(world[along] / (2 * radius)), 1);
        for (int i = 0; i < count; ++i) {
            Vec2 point = centre;
            point[along] += size[along] * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f);
            add(object.Matrix().Point(point), radius);
        }
    };

    if (object.tag == "Danger") {
        const auto mark = object.GetInChildren<SpriteRenderer>();
        if (mark && mark->Enabled() && mark->Alpha() > 0) {
            // The sprite's bounds are in world space and addBox expects local ones, hence the
            // inverse.
            const Rect area = object.Matrix().Inverse().Bounds(mark->Bounds());
            addBox(area.Centre(), area.Size());
        }
    } else if (const auto circle = object.Get<CircleCollider>(); circle && circle->Enabled()) {
        add(object.Matrix().Point(circle->Offset()), circle->Radius() * std::abs(object.Scale().x));
    } else if (const auto box = object.Get<BoxCollider>(); box && box->Enabled()) {
        addBox(box->Offset(), box->Size());
    } else if (const auto ring = object.Get<EdgeCollider>(); ring && ring->Enabled()) {
        // Only the rim of a ring hurts: the stretch of it that is next to the hero.
        const Vec2 spoke = Normalized(_hero - object.Position()) * ring->Radius();
        // Seven discs, one unit of arc apart. Arc over radius is the angle: on a ring of radius 6,
        // 3 units are 0.5 radians, or about 29 degrees.
        for (float along = -3; along <= 3; ++along)
            add(object.Position() + Rotated(spoke, along / ring->Radius() * kRadToDeg), 0.3f);
    }
}

Vec2 Evasion::Lure() const {
    const GameManagement& battle = Battle();
    Vec2 goal = _hero;
    float bestPull = 0;
    const auto consider = [&](Vec2 position, float worth) {
        // Worth fades with distance, and the added 1 keeps the divisor above zero. A chest 11 away
        // pulls with 12 / 12 = 1, more than a magnetic item 1 away with 1 / 2.
        const float pull = worth / (Distance(position, _hero) + 1);
        // A goal that would have to be clamped lies where the hero can't stand, so it is passed
        // over.
        if (pull <= bestPull || InGameUtil::NeedPerfectClampedPos(position)) return;
        bestPull = pull;
        goal = position;
    };

    battle.expObjectPool->ForEachActive<Item>([&](const Item& item) {
        const bool chest = item.Info().AnimatorType == ItemAnimatorType::Treasure;
        if (!item.IsFlying()) consider(item.Position(), chest ? 12 : item.Info().Magnetism ? 1 : 3);
    });
    battle.boxObjectPool->ForEachActive<Box>([&](const Box& box) {
        if (box.isEnable && InGameUtil::CheckCameraPos(box.Position())) consider(box.Position(), 2);
    });
    // Short weapons have to be brought to a boss.
    battle.waveManager->ForEachEnemy([&](const Enemy& enemy) {
        // Within 3.5 units a boss no longer attracts, which leaves the hero free to keep his
        // distance.
        if (enemy.IsBoss() && Distance(enemy.Position(), _hero) > 3.5f) consider(enemy.Position(), 3);
    });
    return Normalized(goal - _hero) * 0.5f;
}

float Evasion::Risk(Vec2 velocity) const {
    float risk = 0;
    for (const float time : kLookAhead) {
        const Vec2 wanted = _hero + velocity * time;
        const Vec2 hero = InGameUtil::NeedPerfectClampedPos(wanted).value_or(wanted);
        // Each unit between the two clamped spots costs 0.1, a mild push away from the border.
        risk += 0.1f * Distance(hero, InGameUtil::NeedPerfectClampedPos(wanted, {}, -1.5f).value_or(hero));
        for (const Threat& threat : _threats) {
            const float gap = Distance(hero, threat.position + threat.velocity * time) - threat.radius - kHeroRadius;
            if (gap >= kComfort) continue;
            // Closeness is 0 at a gap of 1.3, 1 at touching and about 1.38 at the deepest overlap
            // counted. Cubing makes near threats dominate: a gap of 0.65 gives 0.125, touching
            // gives 1.
            const float closeness = 1 - std::max(gap, -0.5f) / kComfort;
            risk += threat.weight * closeness * closeness * closeness;
        }
    }
    return risk;
}

}  // namespace ww
