/*
 * Drives a stage with routines that share one clock, `_timer`. `Init` fills the pools and starts
 * `WaveRoutine`, which plays the opening, starts a `SummonRoutine` for each row and then advances
 * the clock by physics steps. The rows only read the clock, to decide when to wait, warn and
 * spawn. A living boss or a pause stops it, and the stage ends once the time is up and no boss row
 * is outstanding.
 */
#include "battle/wave/wave_manager.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/input/virtual_joystick.h"
#include "battle/item/drops.h"
#include "engine/core/random.h"

namespace ww {
namespace {

constexpr float kWarningSeconds = 3;

}  // namespace

WW_COMPONENT(WaveManager);

void WaveManager::Describe(Schema& schema) {
    schema.Field("rushAlertPool", rushAlertPool);
    schema.Field("enemyPool", _sharedPool);
}

// The player and the stage info are set before the routine starts, since it reads both.
void WaveManager::Init(Player& player, const StageData& stageData) {
    _player = &player;
    _stageInfo = stageData.stageInfo;
    _sharedPool->Init(1000);
    Battle().boxObjectPool->Init(20);
    Battle().fenceObjectPool->Init(30);
    StartRoutine(WaveRoutine(stageData.enemyInfos));
}

Routine WaveManager::WaveRoutine(std::vector<EnemyInfo> rows) {
    GameManagement& battle = Battle();
    // Debug mode gets the camera size and nothing else: no opening, no clock and no rows.
    if (battle.debugMode) {
        battle.camera->size = _stageInfo.baseCameraOffset;
        co_return;
    }
    co_await Opening();

    battle.inGameUI->StartTutorial();
    for (const EnemyInfo& row : rows) StartRoutine(SummonRoutine(row));
    // A boss row counts from the start of its routine, not from the boss's arrival. With an end
    // time of 300, the loop therefore runs past 300.5 for as long as such a boss has yet to come
    // or to die.
    while (_timer <= _stageInfo.stageEndTime + 0.5f || _remainBoss > 0) {
        // The cone follows the hero, so it is renewed each step, even while the clock stands
        // still.
        ResetDegree();
        co_await PhysicsStep();
        if (!ClockRuns()) continue;
        _timer += Time::kPhysicsStep;
        battle.UpdateTimeUIInfo(_timer);
    }

    battle.expObjectPool->ReturnAllObject();
    co_await Seconds(3);
    battle.SetGameEnd(true);
}

// The joystick stays off through the first wait and the camera's zoom.
Routine WaveManager::Opening() {
    _player->joystick->SetEnabled(false);
    co_await Seconds(3);

    // This comes before the zoom, so the ring's radius follows from the camera size at the start.
    SummonBaseExp();
    rushAlertPool->Init(5);
    // The zoom takes less than the one-second wait below, so play is enabled before the rows
    // start.
    TweenField(*Battle().camera, &Camera::size, _stageInfo.baseCameraOffset, 0.75f)
        .SetEase(Ease::OutCirc)
        .OnComplete(this, [this] {
            Battle().CanPlay = true;
            _player->joystick->SetEnabled(true);
        });
    co_await Seconds(1);
}

// Scatters one drop for each point of `TargetExp`, in random directions. Each axis is stretched by
// its own extra of up to 1.5, so the ring is uneven.
void WaveManager::SummonBaseExp() {
    for (int i = 0; i < Battle().TargetExp(); ++i) {
        const Vec2 direction = Direction(Random::Range(0.f, 360.f));
        const Vec2 beyond{Random::Value(), Random::Value()};
        Battle().GenerateItemData(
            Drops::Exp(_player->Position() + direction * (SummonRadius() + beyond * 1.5f), 1, "Exp1"));
    }
}

bool WaveManager::ClockRuns() const {
    return !Battle().IsPause() && !BossPhase();
}

// Takes the row by value, because the routine goes on after its caller has moved on, and changes
// the delay.
Routine WaveManager::SummonRoutine(EnemyInfo row) {
    const EnemyType type = row.enemyData->enemyType;
    // The delay is cut before the pool is made, because `CreateRowPool` sizes the pool by it.
    if (Battle().isRecordingMode) row.summonDelay *= 0.75f;
    if (type == EnemyType::Boss) ++_remainBoss;
    const Ref<ObjectPool> ownPool = CreateRowPool(row);

    bool announced = false;
    while (_timer < row.summonEndTime) {
        // For a start time of 60, the row idles until 57, warns from 57 to 60 and spawns after
        // that. A stopped clock holds it here in any phase.
        if (_timer < row.summonStartTime - kWarningSeconds || !ClockRuns()) {
            co_await NextFrame();
        } else if (_timer <= row.summonStartTime) {
            // This branch runs every frame of the warning, but the flag lets only the first one
            // announce.
            if (!std::exchange(announced, true)) Announce(row);
            co_await NextFrame();
        } else if (type == EnemyType::Boss) {
            // A boss row ends after one boss, whatever its rate says.
            SummonBoss(row, *ownPool);
            co_return;
        } else {
            if (type == EnemyType::Wall)
                SummonWall(row);
            else
                for (int i = 0; i < row.summonPerSecond; ++i)
                    Summon(row, type == EnemyType::Normal ? *_sharedPool : *ownPool, SpawnPosition(row));
            // This wait does not follow the stage clock; whether the clock runs is tested again
            // only afterwards.
            co_await Seconds(row.summonDelay);
        }
    }
}

// The zoom is relative to the current size and lasts, so it also changes `SummonRadius` for later
// spawns. Widening takes 4 seconds, narrowing 1.5.
void WaveManager::Announce(const EnemyInfo& row) {
    if (row.warningType != WarningType::None) Battle().WarningAlert(row);
    if (row.cameraOffset == 0) return;
    Camera& camera = *Battle().camera;
    TweenField(camera, &Camera::size, camera.size + row.cameraOffset, row.cameraOffset > 0 ? 4 : 1.5f)
        .SetEase(Ease::Linear);
}

// Sizes the pool for all that the row can spawn: 60 seconds with a delay of 2 make 30 ticks, and
// at 5 a tick that is 150. A delay of 0 counts as 1. Rows without a special prefab get a null
// pool. Listing the pool in `specialEnemyPool` is what lets `ForEachEnemy` reach its enemies.
Ref<ObjectPool> WaveManager::CreateRowPool(const EnemyInfo& row) {
    if (!row.enemyData->specialPrefab) return nullptr;
    const float seconds = std::max(row.summonEndTime - row.summonStartTime, 1.f);
    const float ticks = std::floor(seconds / (row.summonDelay > 0 ? row.summonDelay : 1));
    ObjectPool& pool = ObjectPool::Create("ObjectPool", Self(), row.enemyData->specialPrefab);
    pool.Init(FloorToInt(ticks * row.summonPerSecond));
    return specialEnemyPool.emplace_back(&pool);
}

void WaveManager::AddTestData(const EnemyData& data) {
    if (BossPhase()) return;
    // The start lies half a second beyond the warning time, so the row passes through its whole
    // warning.
    const float start = _timer + 3.5f;
    StartRoutine(SummonRoutine({.summonStartTime = start,
                                .summonEndTime = start + 1,
                                .summonPerSecond = 1,
                                .enemyID = data.id,
                                .enemyData = &data,
                                .warningType = WarningType::Boss,
                                .healthMultiply = 100,
                                .damageMultiply = 5,
                                .moveSpeed = 0.45f}));
}

// Sums over all bosses before dividing: 500 of 1000 and 1000 of 1000 give 0.75. `BossPhase`, and
// through it the stage clock, depends on this value.
float WaveManager::GetBossHealRatio() const {
    float health = 0, maxHealth = 0;
    for (const auto& pool : _bossPools) {
        pool->ForEachActive<Enemy>([&](const Enemy& boss) {
            health += boss.Health;
            maxHealth += boss.MaxHealth;
        });
    }
    return maxHealth > 0 ? health / maxHealth : 0;
}

// Deals 15 times the hero's damage in his name, where `InstantKillAll` calls `Dead` directly.
void WaveManager::Bomb() {
    for (const auto& enemy : Battle().TargetEntity())
        enemy->Damaged({.damage = _player->Damage * 15, .damager = _player, .damageID = DamageInfo::kUnblockableID});
}

void WaveManager::InstantKillAll() {
    for (const auto& enemy : Battle().TargetEntity()) enemy->Dead();
}

}  // namespace ww
