/*
 * Sets up a controlled battle on top of a GameDriver and offers the steps to populate and measure
 * it. The constructor enters the stage, clears away obstacles and the hero's starting skills, and
 * fixes the hero's stats, so later calls begin from a bare field. Enemies are summoned through
 * pools, noted in _appearing, and then waited for together, which lets one wait cover a single
 * enemy or a whole crowd.
 */
#include "driver/sandbox.h"

#include "battle/entity/obstacles.h"
#include "battle/field/background_manager.h"
#include "battle/stats/stats_manager.h"
#include "battle/upgrade/upgrade_manager.h"
#include "battle/wave/wave_manager.h"
#include "skills/equipment/equipment_trigger_manager.h"

namespace ww {
namespace {

// Never finishes by itself. Each side is held for 1.5 s and released for 0.7 s, so a lap takes 4 *
// 2.2 = 8.8 s, and opposite sides cancel out.
Routine WalkSquare() {
    static constexpr Key kSides[] = {Key::Right, Key::Up, Key::Left, Key::Down};
    while (true)
        for (const Key side : kSides) {
            Input::Get().FeedKey(side, true);
            co_await Seconds(1.5f);
            Input::Get().FeedKey(side, false);
            co_await Seconds(0.7f);
        }
}

}  // namespace

Sandbox::Sandbox(GameDriver& driver, int stage, StageType type) : _driver(driver) {
    driver.EnterBattle(stage, type);
    GameManagement& battle = Battle();
    Player& hero = *battle.player;
    battle.debugMode = true;
    // The removal loop below only sees skills already present, so the starting weapon has to
    // arrive first.
    driver.WaitUntil([&] { return !hero.ActiveSkills.Empty(); }, "the hero's weapon");

    battle.backgroundManager->StopAllRoutines();
    battle.boxObjectPool->ReturnAllObject();
    for (const auto& wall : battle.backgroundManager->Self().GetAllInChildren<Wall>()) wall->Self().SetActive(false);

    for (const SkillID id : hero.ActiveSkills.Keys()) {
        hero.RemoveSkill(id);
        battle.upgradeManager->ReinitSkill(id);
    }
    hero.skillSlot->Self().SetActive(false);
    hero.ResetStat(200, 50, 5.5f);
    hero.OnExpConsume.Subscribe(&hero, [](float) { return 0.f; });
    battle.CanPlay = true;
    driver.Wait(0.5f);
}

ObjectPool& Sandbox::PoolFor(const EnemyData& data) {
    // Enemies without a special prefab share one pool; each call for one with a prefab appends
    // another pool to the wave manager's list.
    if (!data.specialPrefab) return *Battle().enemyObjectPool;
    WaveManager& waves = *Battle().waveManager;
    return *waves.specialEnemyPool.emplace_back(&ObjectPool::Create("ObjectPool", waves.Self(), data.specialPrefab));
}

Enemy& Sandbox::Summon(int enemyID, Vec2 position, const EntityBase::Stats& stats) {
    const EnemyData& data = EnemyTable::Of(StageType::Default).Get(enemyID);
    Enemy& enemy = Battle().waveManager->SummonAt(PoolFor(data), position, data, stats);
    // The enemy may still be appearing on return, so callers that need it ready must follow with
    // WaitForSpawns.
    _appearing.emplace_back(&enemy);
    return enemy;
}

Enemy& Sandbox::Spawn(int enemyID, Vec2 position, const EntityBase::Stats& stats) {
    Enemy& enemy = Summon(enemyID, position, stats);
    WaitForSpawns();
    return enemy;
}

Enemy& Sandbox::Meet(int enemyID) {
    const EnemyData& data = *Carriers().at(enemyID);
    WaveManager& waves = *Battle().waveManager;
    Enemy& enemy = data.enemyType == EnemyType::Boss
                       ? waves.SummonBoss({.enemyData = &data}, PoolFor(data))
                       : waves.SummonAt(PoolFor(data), Battle().player->Position() + kUp * 5.f, data, {});
    // Overrides the stats given at summoning, for bosses and others alike.
    enemy.MaxHealth = enemy.Health = kSturdy;
    enemy.MoveSpeed = Battle().stageData.stageInfo.baseSpeed;
    enemy.Damage = kCarrierDamage;
    _appearing.emplace_back(&enemy);
    WaitForSpawns();
    return enemy;
}

std::map<int, const EnemyData*> Sandbox::Carriers() {
    std::map<int, const EnemyData*> carriers;
    for (const StageType type : {StageType::Default, StageType::Gold})
        for (const EnemyData& data : EnemyTable::Of(type).enemyIDs)
            if (data.specialPrefab && data.enemyType != EnemyType::Normal) carriers.emplace(data.id, &data);
    return carriers;
}

EnemyList Sandbox::SpawnCrowd(int count, const EntityBase::Stats& stats, float gap, float spacing) {
    // The seeds of a sunflower.
    constexpr float kGoldenAngle = 137.50776f;
    EnemyList crowd;
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<float>(i);
        // Each step adds spacing² to the disc's area, keeping density even outside the empty gap.
        // With gap 3 and spacing 1, n = 0 gives 3 and n = 28 gives about 4.23.
        const float radius = std::sqrt(gap * gap + n * spacing * spacing / kPi);
        // Ids cycle through 1000, 1001 and 1002.
        crowd.emplace_back(
            &Summon(1000 + i % 3, Battle().player->Position() + Direction(n * kGoldenAngle) * radius, stats));
    }
    WaitForSpawns();
    return crowd;
}

void Sandbox::WaitForSpawns() {
    // With nothing pending, all_of is true for the empty list.
    _driver.WaitUntil([&] { return std::ranges::all_of(_appearing, &Enemy::IsSpawned); }, "enemies to appear");
    _appearing.clear();
}

void Sandbox::Pace() {
    Battle().player->moveSpeedMultiply = 0.1f;
    Battle().StartRoutine(WalkSquare());
}

SkillBase& Sandbox::Give(SkillID id, int level) {
    // Active and passive skills start at level 1 and are then raised; other kinds take the level
    // directly.
    const bool isPick = KindOf(id) == SkillKind::Active || KindOf(id) == SkillKind::Passive;
    if (!isPick) return Battle().SetSkill(id, level, false);
    SkillBase& skill = Battle().SetSkill(id, 1, false);
    skill.SetSkillLevel(level);
    return skill;
}

std::vector<SkillID> Sandbox::Weapons() {
    auto ids = EnumValues<SkillID>();
    // Depends on enum order: everything from IA_ActiveEnd upwards is dropped.
    std::erase_if(ids, [](SkillID id) { return id == SkillID::Null || id >= SkillID::IA_ActiveEnd; });
    return ids;
}

double Sandbox::Booked(const SkillBase& weapon) {
    for (const auto& [skill, damage] : Battle().statsManager->Damage())
        if (skill == &weapon) return damage;
    return 0;
}

void Sandbox::Equip(const std::vector<EquipmentSkillData>& lines) {
    GameManagement& battle = Battle();
    battle.equipmentTriggerManager =
        &Object::Create("Equipment", &battle.Self()).Add<skills::EquipmentTriggerManager>();
    battle.equipmentTriggerManager->Init(*battle.player, lines);
}

}  // namespace ww
