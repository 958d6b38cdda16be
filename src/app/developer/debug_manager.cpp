/*
 * Drives a running battle from the handlers of a developer panel. The boss and the skill are each
 * chosen by stepping an index through a list, and the summon and set handlers then act on whatever
 * is chosen at that moment. Crowds come from a routine that runs until it is stopped or started
 * anew. Everything acts on the current Battle(), so the panel needs one to exist before Start
 * runs.
 */
#include "app/developer/debug_manager.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/pool/object_pool.h"
#include "battle/upgrade/upgrade_manager.h"
#include "battle/util/in_game_util.h"
#include "battle/wave/wave_manager.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "skills/base/skill_base.h"

namespace ww {
namespace {

constexpr float kBossCooldown = 10;
constexpr float kSummonDistance = 10;
constexpr int kPreparedEnemies = 300;
constexpr int kMostActivePicks = 5, kMostPassivePicks = 4;
constexpr float kSlowest = 0.1f, kFastest = 8;
constexpr SkillID kLastMainWeapon = SkillID::IA_Katana;

// Stops at the ends instead of wrapping: with 3 entries, index 2 plus 1 stays 2, and index 0 minus
// 1 stays 0. The count must be at least 1, since the clamp needs an upper bound that is not below
// 0.
int Stepped(int index, int add, size_t count) {
    return std::clamp(index + add, 0, static_cast<int>(count) - 1);
}

// A boss that both tables hold is listed once, with the data of the Default table because that one
// is read first. The pointers lead into the tables' own entries.
std::vector<const EnemyData*> AllBosses() {
    std::vector<const EnemyData*> bosses;
    for (const StageType type : {StageType::Default, StageType::Gold})
        for (const EnemyData& data : EnemyTable::Of(type).enemyIDs)
            if (data.enemyType == EnemyType::Boss && !std::ranges::count(bosses, data.id, &EnemyData::id))
                bosses.push_back(&data);
    return bosses;
}

// The upgrade manager and the player each keep their own record of a skill, so both are told.
void TakeAway(SkillID id) {
    Battle().upgradeManager->ReinitSkill(id);
    Battle().player->RemoveSkill(id);
}

}  // namespace

WW_COMPONENT(DebugManager);

void DebugManager::Describe(Schema& schema) {
    schema.Required("enemyData", _enemyData);
    schema.Field("summonPerSecond", _summonPerSecond);
    schema.Field("summonDelay", _summonDelay);
    schema.Field("baseHealth", _baseHealth);
    schema.Field("baseDamage", _baseDamage);
    schema.Field("baseSpeed", _baseSpeed);
    schema.Required("playerHealth", _playerHealth);
    schema.Required("playerDamage", _playerDamage);
    schema.Required("playerSpeed", _playerSpeed);
    schema.Required("skillArr", _skillArr);
    schema.Field("targetBossText", _targetBossText);
    schema.Field("targetSkillText", _targetSkillText);
    schema.Field("gameSpeed", _gameSpeed);
    schema.Field("testUI", _testUI);
    schema.Field("removeAll", _removeAll);
    schema.Field("setLegend", _setLegend);

    schema.Handler("ToggleUI", this, &DebugManager::ToggleUI);
    schema.Handler("ChangeBossIndex", this, &DebugManager::ChangeBossIndex);
    schema.Handler("SummonBoss", this, &DebugManager::SummonBoss);
    schema.Handler("ChangeSkillIndex", this, &DebugManager::ChangeSkillIndex);
    schema.Handler("ChangeLevel", this, &DebugManager::ChangeLevel);
    schema.Handler("ToggleRemoveAll", this, &DebugManager::ToggleRemoveAll);
    schema.Handler("ToggleSetLegend", this, &DebugManager::ToggleSetLegend);
    schema.Handler("SetSkill", this, &DebugManager::SetSkill);
    schema.Handler("StartSummon", this, &DebugManager::StartSummon);
    schema.Handler("StopSummon", this, &DebugManager::StopSummon);
    schema.Handler("Stat", this, &DebugManager::Stat);
    schema.Handler("ChangeGameTime", this, &DebugManager::ChangeGameTime);
}

void DebugManager::Start() {
    _bossList = AllBosses();
    if (_bossList.empty()) Fail("the enemy tables hold no boss");
    // Adding 0 keeps the choice and the speed as they are, apart from the clamp, and fills in
    // their labels.
    ChangeBossIndex(0);
    ChangeGameTime(0);
    ShowSkill();
}

void DebugManager::ChangeBossIndex(int add) {
    _currentBossIndex = Stepped(_currentBossIndex, add, _bossList.size());
    _targetBossText->SetText(_bossList[_currentBossIndex]->enemyName);
}

void DebugManager::SummonBoss() {
    // With the last summon at 42, a press at 51.9 does nothing and one at 52 summons.
    if (Time::Now() - _time < kBossCooldown) return;
    _time = Time::Now();
    Battle().waveManager->AddTestData(*_bossList[_currentBossIndex]);
}

void DebugManager::ChangeSkillIndex(int add) {
    _currentSkillIndex = Stepped(_currentSkillIndex, add, _skillArr.size());
    ShowSkill();
}

void DebugManager::ChangeLevel(int add) {
    // Each kind other than Active gets the passive limit of 4.
    const int most = KindOf(TargetSkill()) == SkillKind::Active ? kMostActivePicks : kMostPassivePicks;
    _skillLevel = std::clamp(_skillLevel + add, 1, most);
    ShowSkill();
}

void DebugManager::ShowSkill() {
    _targetSkillText->SetText(fmt::format("{}\nLv.{}", ToString(TargetSkill()), _skillLevel));
}

void DebugManager::SetSkill() {
    Player& hero = *Battle().player;
    const SkillID id = TargetSkill();
    // Relies on the order of SkillKind, where the kinds up to Passive are those that are picked
    // level by level.
    const bool isPick = KindOf(id) <= SkillKind::Passive;
    if (isPick && _removeAll->ActiveSelf())
        for (const Player::SkillMap* held : {&hero.ActiveSkills, &hero.PassiveSkills})
            for (const SkillID heldId : held->Keys()) TakeAway(heldId);

    // The skill goes first even if it is to be given again, so that the picks count from nothing:
    // at level 3 it is taken away and then added three times. Other kinds are added once, whatever
    // the level shows.
    TakeAway(id);
    for (int i = 0; i < (isPick ? _skillLevel : 1); ++i) Battle().AddSkill(id);
    // The comparison relies on the main weapons standing first in SkillID, up to kLastMainWeapon.
    if (id <= kLastMainWeapon && hero.targetSkill) hero.targetSkill->specialAttack = _setLegend->ActiveSelf();
}

void DebugManager::StartSummon() {
    // A second press restarts the summoning, where otherwise two routines would run side by side
    // and only the newer could be stopped.
    StopSummon();
    if (!Battle().enemyObjectPool->IsInit()) Battle().enemyObjectPool->Init(kPreparedEnemies);
    _summonRoutine = StartRoutine(SummonRoutine());
}

Routine DebugManager::SummonRoutine() {
    for (float carry = 0;;) {
        // The fraction left over carries into the next round. At 2.5 per second and a delay of 1,
        // the first round summons 2 and keeps 0.5, and the second starts from 3 and summons 3.
        for (carry += _summonPerSecond * _summonDelay; carry >= 1; --carry) SummonOne();
        co_await Seconds(_summonDelay);
    }
}

void DebugManager::SummonOne() {
    WaveManager& waves = *Battle().waveManager;
    const EntityBase::Stats stats{.health = _baseHealth, .moveSpeed = _baseSpeed, .damage = _baseDamage};
    const EnemyType type = _enemyData->enemyType;
    // Normal and Special enemies, and those without a prefab of their own, share the battle's
    // common pool and appear at a random angle around the hero.
    if (type == EnemyType::Normal || type == EnemyType::Special || !_enemyData->specialPrefab) {
        const Vec2 position = Battle().player->Position() + kSummonDistance * Direction(Random::Range(0.f, 360.f));
        waves.SummonAt(*Battle().enemyObjectPool, position, *_enemyData, stats);
        return;
    }
    // Made on the first summon and reused after that. It is also entered in the wave manager's
    // list of special pools.
    if (!_specialPool)
        _specialPool = waves.specialEnemyPool.emplace_back(
            &ObjectPool::Create("ObjectPool", waves.Self(), _enemyData->specialPrefab));
    const Vec2 position = InGameUtil::CameraBasedPosition(Vec2(0.5f)) + kUp * (0.4f * WaveManager::SummonRadius());
    waves.SummonAt(*_specialPool, position, *_enemyData, stats);
}

void DebugManager::Stat() {
    Battle().player->ResetStat(_playerHealth, _playerDamage, _playerSpeed);
}

void DebugManager::ChangeGameTime(float value) {
    float& speed = Battle().defaultTimeScale;
    // At 7.5, a step of 1 gives 8 and not 8.5.
    speed = std::clamp(speed + value, kSlowest, kFastest);
    _gameSpeed->SetText(fmt::format("속도 : x{:.1f}", speed));
}

}  // namespace ww
