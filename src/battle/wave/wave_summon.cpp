// Where and how the `WaveManager` puts enemies on the field.
#include "battle/entity/obstacles.h"
#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/util/in_game_util.h"
#include "battle/wave/wave_manager.h"

namespace ww {

// The radius grows with the view but has a floor: a camera size of 20 gives 18, while 10 would
// give 9 and is raised to 12.
float WaveManager::SummonRadius() {
    return std::max(Battle().camera->size * 0.9f, 12.f);
}

void WaveManager::ResetDegree() {
    _cone.ResetDegree(Battle().finalRect(), _player->Position());
}

Vec2 WaveManager::SpawnPosition(const EnemyInfo& row) const {
    // A degree of 0 or more fixes the direction and passes over both the cone and the hero's
    // heading.
    if (row.fixedDegree >= 0) return _player->Position() + _cone.DegreeSpawnPosition(SummonRadius(), row.fixedDegree);
    // A standing hero is passed as a zero direction, for which any angle may be drawn.
    const SpawnCone::Situation situation{SummonRadius(), _player->isMove ? _player->Direction : Vec2{},
                                         Battle().CanCameraMoveX(), Battle().CanCameraMoveY()};
    return _player->Position() + _cone.RandomSpawnPosition(situation, row.ignoreDirection);
}

// Health and damage scale the stage's base, so a base of 20 and a multiplier of 100 give 2000. The
// row's speed is no multiplier: above 0 it replaces the base speed.
EntityBase::Stats WaveManager::StatsOf(const EnemyInfo& row) const {
    return {.health = _stageInfo.baseHealth * row.healthMultiply,
            .moveSpeed = row.moveSpeed > 0 ? row.moveSpeed : _stageInfo.baseSpeed,
            .damage = _stageInfo.baseDamage * row.damageMultiply};
}

void WaveManager::AddEventToEntity(Enemy& enemy) const {
    enemy.OnEntityDamaged.Append(OnEnemyDamaged);
    enemy.OnEntityAttacked.Append(OnEnemyAttacked);
    enemy.OnEntityDead.Append(OnEnemyDead);
    enemy.OnEntitySpawn.Append(OnEnemySpawn);
}

Enemy& WaveManager::SummonAt(ObjectPool& pool, Vec2 position, const EnemyData& data, const EntityBase::Stats& stats) {
    Enemy& enemy = pool.GetObject<Enemy>(position);
    if (data.enemyType == EnemyType::Elite) enemy.Self().SetLocalScale(Vec2(2));
    if (data.enemyType == EnemyType::Boss) enemy.Self().SetLocalScale(Vec2(1.5f));
    // The hooks go on before the two setup calls, so whatever those raise already reaches them.
    // Walls get none.
    if (data.enemyType != EnemyType::Wall) AddEventToEntity(enemy);
    enemy.Init(stats);
    enemy.AdditionalInit(*_player, data, pool);
    return enemy;
}

Enemy& WaveManager::Summon(const EnemyInfo& row, ObjectPool& pool, Vec2 position) {
    Enemy& enemy = SummonAt(pool, position, *row.enemyData, StatsOf(row));
    if (row.fixedDegree > 0)
        enemy.ChangeToRushOnce();
    else if (Battle().isRecordingMode && enemy.GetEnemyType() == EnemyType::Normal)
        enemy.moveSpeedMultiply = 1.5f;
    // The spawn distance can reach past the arena's edge, above all in a closed arena where it is
    // doubled. Such an enemy is moved back inside.
    if (const auto inside = InGameUtil::NeedClampedPos(enemy.Position())) enemy.SetPosition(*inside);
    return enemy;
}

Enemy& WaveManager::SummonBoss(const EnemyInfo& row, ObjectPool& pool) {
    // The pool is listed so that `GetBossHealRatio` finds the boss, which is what stops the clock.
    _bossPools.emplace_back(&pool);
    // The field is cleared before the boss is summoned, or he would die with the rest.
    InstantKillAll();

    const Arena& stage = Battle().masterRect;
    // He stands above the middle of the view, by 4.8 at a radius of 12. On an axis where the stage
    // is bounded, its centre is used instead.
    Vec2 position = InGameUtil::CameraBasedPosition(Vec2(0.5f)) + kUp * (0.4f * SummonRadius());
    for (const int axis : {0, 1})
        if (stage.Bounds(axis)) position[axis] = stage.Centre()[axis];

    Enemy& boss = Summon(row, pool, position);
    // Undoes the count that `SummonRoutine` raised for this row; until then `WaveRoutine` cannot
    // end the stage.
    boss.OnEntityDead.Subscribe(this, [this](EntityBase&) {
        --_remainBoss;
        return true;
    });
    Battle().SetBossPhase(boss);
    RaiseFences(position);
    return boss;
}

void WaveManager::RaiseFences(Vec2 centre) {
    GameManagement& battle = Battle();
    const float half = battle.camera->size;
    // Each side starts at a corner and runs counter-clockwise: bottom, left, top, right.
    const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, ways[] = {kRight, -kUp, -kRight, kUp};
    // At a camera size of 10, each side gets 20 fences one unit apart, 80 in all. A side stops one
    // short of the next corner, where another side begins, so no corner is fenced twice.
    for (int i = 0; i < 2 * half; ++i)
        for (int side = 0; side < 4; ++side)
            battle.fenceObjectPool->GetObject<Fence>(centre + corners[side] * half + ways[side] * static_cast<float>(i))
                .Place(i, side);

    // The clamp area ends one unit inside the fences: 18 wide within a ring of 20. It is then cut
    // to the stage, in case the ring reaches past the edge.
    battle.clampRect = {Rect::Around(centre, Vec2(2 * (half - 1)))};
    for (const int axis : {0, 1}) battle.clampRect.CutTo(battle.masterRect, axis);
}

// Places a whole row of enemies at once, across the direction of the march. It calls `SummonAt`
// rather than `Summon`, which would pull those beyond the arena back inside.
void WaveManager::SummonWall(const EnemyInfo& row) {
    const EnemyData& data = *row.enemyData;
    const Vec2 march = data.moveSets.empty() ? Vec2{} : MarchDirection(data.moveSets.front().moveSetID);
    if (march == Vec2{}) Fail("the wall enemy {} needs a Clamp move set", data.id);

    EntityBase::Stats stats = StatsOf(row);
    stats.defense = 1;
    stats.damage = 0;

    // Just off the edge that it marches in from, and along the world's axis rather than the view's.
    Vec2 position = InGameUtil::CameraBasedPosition(0.5f - march * 0.55f);
    // The row extends along the axis on which the march does not move.
    const int along = march.x == 0 ? 0 : 1;
    // The row's whole output becomes the wall's length: 2 a second for 20 seconds is 40, so half
    // is 20 and the places run from -20 to 20, which makes 41 enemies.
    const int half = CeilToInt(row.summonPerSecond * std::max(row.summonEndTime - row.summonStartTime, 1.f)) / 2;
    for (int place = -half; place <= half; ++place) {
        position[along] = static_cast<float>(place);
        SummonAt(*_sharedPool, position, data, stats);
    }
}

}  // namespace ww
