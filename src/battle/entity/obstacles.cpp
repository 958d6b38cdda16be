/*
 * Runs the breakable boxes, the posts that close round a boss and the solid walls of the
 * background. A box dies through the usual damage entry at the hero's touch and goes back to its
 * pool. A post shows a warning mark, then rises after a delay set by its index. A wall can shift
 * and hide enemies that run into it.
 */
#include "battle/entity/obstacles.h"

#include "battle/entity/enemy.h"
#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/item/drops.h"
#include "battle/pool/object_pool.h"
#include "battle/util/battle_sound.h"
#include "battle/util/in_game_util.h"
#include "engine/core/random.h"

namespace ww {

WW_COMPONENT(Box);
WW_COMPONENT(Fence);
WW_COMPONENT(Wall);

void Box::Init(const Stats& stats) {
    Stats fragile = stats;
    // The hero's touch deals 10, so one point of health breaks the box at once unless hooks or
    // defense take off more than 9.
    fragile.health = 1;
    EntityBase::Init(fragile);
}

bool Box::CheckClamp() {
    if (!InGameUtil::NeedClampedPos(Position(), vel)) return false;
    Battle().boxObjectPool->ReturnObject(Self());
    return true;
}

void Box::OnTriggerStay(Collider& other) {
    if (const auto hero = other.Get<Player>()) Damaged({.damage = 10, .damager = hero});
}

void Box::PreDead() {
    PlayEffectAt("InGame/EnemyAttack", Position());
    // The box may be back in its pool, or somewhere else, by the time its contents show.
    CallAfter(this, Seconds(0.9f),
              [at = Position() + Vec2{0, 0.5f}] { Battle().GenerateItemData(Drops::FromBox(at)); });
    EntityBase::PreDead();
}

void Box::Dead() {
    SetUseCollision(false);
    // Reported before the return, since a pooled box may be placed again with another slot.
    Battle().OpenBox(groupInfo, groupIndex);
    Battle().boxObjectPool->ReturnObject(Self());
    EntityBase::Dead();
}

void Fence::Describe(Schema& schema) {
    EntityBase::Describe(schema);
    schema.Field("warning", _warning);
    schema.Field("warningAnim", _warningAnim);
}

void Fence::Place(int index, int side) {
    const bool corner = index == 0, evenSide = side % 2 == 0;
    const float inset = corner ? 0 : evenSide ? 0.12273f : 0.1163f;
    const float height = corner ? 0.7f : evenSide ? 0.5286226f : 0.5373995f;
    const float rotation = -90.f * static_cast<float>(side);

    // Post 3 stays hidden for 3 * 0.025 = 0.075 seconds, so the posts of a side rise one after
    // another from the corner.
    _waitFrame = index;
    _warning->Self().SetLocalRotation(rotation);
    _warning->Self().SetLocalPosition(Rotated({0, -inset}, rotation));
    _warning->Self().SetLocalScale(Vec2(1.429f));
    _warning->SetSize({0.7f, height});
    _warningAnim->Play(corner ? "Corner" : "Line");
    _warning->SetAlpha(0);
    TweenAlpha(*_warning, 1, 0.1f);
    Init({.health = 9999, .defense = 1});
}

bool Fence::CheckClamp() {
    SetUseCollision(false);
    // A post runs no movement routine, so the direction to the hero stands in for `vel`.
    if (!InGameUtil::NeedClampedPos(Position(), Normalized(Battle().player->Position() - Position()))) return false;
    Battle().fenceObjectPool->ReturnObject(Self());
    return true;
}

void Fence::Spawned() {
    TweenAlpha(*_warning, 0, 0.3f).SetDelay(0.2f);
    SetUseCollision(false);
    StartRoutine(WaitFrame());
}

Routine Fence::WaitFrame() {
    constexpr int kHidden = 11, kRise = 1;
    for (int i = 0; i < _waitFrame; ++i) {
        PlaySpecial(kHidden);
        co_await Seconds(0.025f);
    }
    PlaySpecial(kRise);
}

void Wall::Describe(Schema& schema) {
    schema.Field("pushEnemy", _pushEnemy);
    schema.Field("alternativeSprites", _alternativeSprites);
}

void Wall::OnEnable() {
    const int count = static_cast<int>(_alternativeSprites.size());
    if (count >= 2) Get<SpriteRenderer>()->SetSprite(_alternativeSprites[Random::Range(0, count)]);
}

void Wall::OnCollisionEnter(Collider& other) {
    const auto enemy = _pushEnemy ? other.Get<Enemy>() : nullptr;
    if (!enemy) return;
    const Vec2 from = enemy->Position(), hero = Battle().player->Position(), wall = Position();
    Vec2 to = from;
    // On an axis where the enemy is not between hero and wall, it takes the wall's coordinate.
    // With the hero at x 0, the wall at 5 and the enemy at 7, all on one height, 7 * 2 is above 0,
    // so x becomes 5; the unit step away from the hero then makes it 6.
    for (const int axis : {0, 1})
        if ((from[axis] - hero[axis]) * (from[axis] - wall[axis]) > 0) to[axis] = wall[axis];
    enemy->SetPosition(to + Normalized(from - hero));
    enemy->SetEdgeOn(true);
}

void Wall::OnCollisionExit(Collider& other) {
    if (const auto enemy = _pushEnemy ? other.Get<Enemy>() : nullptr) enemy->SetEdgeOn(false);
}

}  // namespace ww
