/*
 * Answers questions of place for the battle: where a moving body must stop, what the camera sees
 * and which enemies are near. The clamping methods for the arena share ClampedIfOutside and return
 * nothing when no correction is due. The enemy searches share EnemiesWithin, which filters the
 * wave manager's enemies, and then sort or pick. Small helpers for effects, tweens and chance
 * stand beside them.
 */
#include "battle/util/in_game_util.h"

#include "battle/entity/enemy.h"
#include "battle/flow/game_management.h"
#include "battle/pool/object_pool.h"
#include "battle/wave/wave_manager.h"
#include "data/media/graphic_manager.h"
#include "engine/core/prefetch.h"
#include "engine/core/random.h"

namespace ww {
namespace {

// Empty means that the point may stand, either because no final clamp is on or because it is at
// most offset outside the arena.
std::optional<Vec2> ClampedIfOutside(Vec2 point, float offset) {
    if (!Battle().isFinalClamp()) return std::nullopt;
    const Vec2 inside = Battle().finalRect().Clamp(point, offset);
    return inside == point ? std::nullopt : std::optional(inside);
}

struct Candidate {
    Enemy* enemy;
    float sqrDistance;
    /// Settles ties, so that a run does not depend on the library's sort.
    size_t order;

    bool operator<(const Candidate& other) const {
        return std::tie(sqrDistance, order) < std::tie(other.sqrDistance, other.order);
    }
};

// Keeps the enemies that are active, no farther than range from the given point and inside the
// area if there is one. An infinite range stays infinite when squared, so it lets every distance
// pass.
std::vector<Candidate> EnemiesWithin(Vec2 from, float range, const std::optional<Rect>& area) {
    // Each heart is read from a body, its object and its collider, which lie all over the heap and are found only one
    // through the other: gather the bodies first, and then ask for what a body's heart reads a few bodies ahead.
    constexpr size_t kReadAhead = 8;
    std::vector<Enemy*> enemies;
    Battle().waveManager->ForEachEnemy([&](Enemy& enemy) { enemies.push_back(&enemy); });
    const auto ahead = [&](size_t place) { return place < enemies.size() ? enemies[place] : nullptr; };

    std::vector<Candidate> candidates;
    for (size_t i = 0; i < enemies.size(); ++i) {
        // Eight places ahead the body itself is fetched, four ahead its object, two ahead its
        // collider, so that the pointers each step follows have had time to arrive.
        if (const Enemy* enemy = ahead(i + kReadAhead)) {
            __builtin_prefetch(enemy);
            __builtin_prefetch(&enemy->spriteCollider);
        }
        if (const Enemy* enemy = ahead(i + kReadAhead / 2)) {
            // The pose and the active flag take the object's first two lines.
            PrefetchLines(&enemy->Self(), 2);
            enemy->spriteCollider.Prefetch();
        }
        // The offset lies in the collider's second line.
        if (const Enemy* enemy = ahead(i + kReadAhead / 4))
            if (const Collider* collider = enemy->spriteCollider.Get()) PrefetchLines(collider, 2);
        Enemy& enemy = *enemies[i];
        const Vec2 heart = enemy.HeartPos();
        const float sqrDistance = SqrLength(heart - from);
        if (enemy.Self().Active() && sqrDistance <= range * range && (!area || area->Contains(heart)))
            candidates.push_back({&enemy, sqrDistance, candidates.size()});
    }
    return candidates;
}

Rect View(float offset) {
    // The viewport runs from 0 to 1, so an offset of 0.1 widens the view to -0.1 and 1.1 on both
    // axes.
    return {InGameUtil::CameraBasedPosition(Vec2(-offset)), InGameUtil::CameraBasedPosition(Vec2(1 + offset))};
}

}  // namespace

std::optional<Vec2> InGameUtil::NeedClampedPos(Vec2 position, Vec2 vel, float offset) {
    const Vec2 ahead = position + vel * Time::kPhysicsStep;
    const auto inside = ClampedIfOutside(ahead, offset);
    if (!inside || inside->x == ahead.x || inside->y == ahead.y || ahead.x == 0 || ahead.y == 0) return inside;
    // Reached only when both axes are cut. Shrinks the point towards the origin and keeps its
    // direction: with bounds of 10 on each side and no offset, (20, 12.5) has the ratios 0.5 and
    // 0.8 and becomes (10, 6.25), where NeedPerfectClampedPos gives (10, 10).
    return ahead * std::min(std::abs(inside->x / ahead.x), std::abs(inside->y / ahead.y));
}

std::optional<Vec2> InGameUtil::NeedPerfectClampedPos(Vec2 position, Vec2 vel, float offset) {
    return ClampedIfOutside(position + vel * Time::kPhysicsStep, offset);
}

std::optional<Vec2> InGameUtil::NeedClampedPosLegacy(Vec2 position, Vec2 vel) {
    // Steps by the frame's time, not the physics step, and allows no slack.
    return ClampedIfOutside(position + vel * Time::Delta(), 0);
}

Vec2 InGameUtil::GetCameraPos(Vec2 position) {
    return Battle().camera->WorldToViewport(position);
}

Vec2 InGameUtil::CameraBasedPosition(Vec2 viewport) {
    return Battle().camera->ViewportToWorld(viewport);
}

bool InGameUtil::CheckCameraPos(Vec2 position, float offset) {
    return Rect{Vec2(-offset), Vec2(1 + offset)}.Contains(GetCameraPos(position));
}

Vec2 InGameUtil::ClampCameraPos(Vec2 position, float offset) {
    // Here the offset points inwards: 0.1 keeps the point between 0.1 and 0.9. At 0.5 the two
    // bounds are equal, which Arena takes as open.
    return CameraBasedPosition(Arena{{Vec2(offset), Vec2(1 - offset)}}.Clamp(GetCameraPos(position)));
}

EnemyList InGameUtil::GetEntitiesInScreen(const Query& query) {
    auto candidates = EnemiesWithin(query.from, query.range > 0 ? query.range : INFINITY, View(query.offset));
    const int found = static_cast<int>(candidates.size());
    const int count = query.maxCount > 0 ? std::min(query.maxCount, found) : found;
    if (query.sort == Sort::Nearest)
        std::partial_sort(candidates.begin(), candidates.begin() + count, candidates.end());

    EnemyList enemies;
    enemies.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Swaps in one of the enemies not yet taken, so none comes twice.
        if (query.sort == Sort::Shuffled) std::swap(candidates[i], candidates[Random::Range(i, found)]);
        enemies.emplace_back(candidates[i].enemy);
    }
    return enemies;
}

Ref<Enemy> InGameUtil::NearestInScreen(Vec2 from, float offset) {
    const EnemyList nearest =
        GetEntitiesInScreen({.sort = Sort::Nearest, .from = from, .maxCount = 1, .offset = offset});
    return nearest.empty() ? nullptr : nearest.front();
}

Ref<Enemy> InGameUtil::GetRandomEntity(Vec2 from, float maxLength) {
    // Looks only at the distance, so the enemy may be off screen.
    const auto candidates = EnemiesWithin(from, maxLength, std::nullopt);
    return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))].enemy;
}

bool InGameUtil::RollTheDice(float rate) {
    return rate >= Random::Value();
}

float InGameUtil::CustomRandom(int64_t seed) {
    // Draws nothing from Random: the same moment and seed give the same number, below 1. At time 2
    // with seed 7, 405 leaves 6, which gives 0.06. The seed must not be 0, for fmod would then
    // give NaN.
    return std::fmod(std::fmod(Time::Now() * 195 + 15, static_cast<float>(seed)), 100.f) / 100;
}

Routine InGameUtil::ExplodeEffect(Vec2 position, float delayTime, float randomRange, int count) {
    for (int i = 0; i < count; ++i) {
        Battle().explodeEffectPool->GetObject(position + Random::Range(-randomRange, randomRange));
        ShakeCamera(0.25f, 1);
        co_await Seconds(delayTime);
    }
}

Tween InGameUtil::DOJump(Object& target, Vec2 end, float power, float duration) {
    // The height is measured from the middle of the straight line: a jump from (0, 0) to (4, 0)
    // with power 3 goes by way of (2, 3).
    return TweenPath(target, {Lerp(target.Position(), end, 0.5f) + kUp * power, end}, duration);
}

void InGameUtil::ShakeCamera(float duration, float strength) {
    GraphicManager::ShakeCamera(*Battle().camera, duration, strength, Ease::OutCirc);
}

StageType InGameUtil::ContentTypeToStageType(ContentType type) {
    if (type == ContentType::Gold) return StageType::Gold;
    return type == ContentType::Ranking ? StageType::Ranking : StageType::Default;
}

}  // namespace ww
