// What `GameManagement` does for the other parts of the battle.
#include "battle/entity/player.h"
#include "battle/field/background_manager.h"
#include "battle/field/camera_manager.h"
#include "battle/flow/game_management.h"
#include "battle/hud/alert_info.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/item/item_manager.h"
#include "battle/stats/damage_object.h"
#include "battle/upgrade/upgrade_manager.h"
#include "battle/util/battle_sound.h"
#include "battle/wave/wave_manager.h"
#include "engine/core/random.h"
#include "skills/base/skill_base.h"

namespace ww {
namespace {

constexpr float kFoodHeal = 30;

}  // namespace

Arena GameManagement::finalRect() const {
    if (!isClamp() || masterRect.BoundsY()) return masterRect;
    // Works on a copy: the boss arena is trimmed to the stage's for this answer, while clampRect
    // keeps its full extent.
    Arena arena = clampRect;
    arena.CutTo(masterRect, 0);
    return arena;
}

bool GameManagement::CanCameraMoveX() const {
    return cameraManager->CanMoveX();
}

bool GameManagement::CanCameraMoveY() const {
    return cameraManager->CanMoveY();
}

Rect GameManagement::MaxRect() const {
    return cameraManager->MoveRect();
}

EnemyList GameManagement::TargetEntity() const {
    EnemyList enemies;
    waveManager->ForEachEnemy([&](Enemy& enemy) { enemies.emplace_back(&enemy); });
    return enemies;
}

float GameManagement::BossHealthRatio() const {
    return waveManager->GetBossHealRatio();
}

void GameManagement::AddEnemyDamageEvent(bool isAttack, const Tracked* owner, EntityDamageEvent handler) {
    (isAttack ? waveManager->OnEnemyAttacked : waveManager->OnEnemyDamaged).Subscribe(owner, std::move(handler));
}

void GameManagement::AddEnemyEnableEvent(bool isEnable, const Tracked* owner, EntityEnableEvent handler) {
    (isEnable ? waveManager->OnEnemySpawn : waveManager->OnEnemyDead).Subscribe(owner, std::move(handler));
}

void GameManagement::AddKillCount() {
    inGameUI->SetKillCountText(++KillCount);
}

void GameManagement::AddBossKillCount() {
    ++_bossKills;
}

void GameManagement::SetBossPhase(Enemy& boss) {
    OnBossSpawned.Invoke(boss);
    inGameUI->StartBossRoutine(boss.NameKey());
}

// Derives the banner's layout from the sprite's size. A picture 50 wide and 100 high gives steps =
// ceil(80 * 50 / 2000) - 1 = 1, so scale 10, and offset 40 + 0.5 * 500 = 290. A picture at least
// as wide as it is high gets offset 40, and the scale never falls below 1.
void GameManagement::WarningAlert(const EnemyInfo& row) {
    const Sprite sprite = row.enemyData->enemySprite;
    const Vec2 size = sprite.Size();
    // The smaller the picture, the more the banner enlarges it.
    const float steps = std::ceil(std::min(size.y, 80.f) * size.x / 2000) - 1;
    inGameUI->WarningAlert({.sprite = sprite,
                            .isBoss = row.warningType == WarningType::Boss,
                            .name = row.enemyData->enemyName,
                            .offset = 40 + std::clamp((1 - size.x / size.y) * 500, 0.f, 500.f),
                            .scale = std::max(11 - steps, 1.f)});
}

void GameManagement::DamageShow(Vec2 position, float finalDamage, float defaultDamage, DamageCause cause) {
    using Type = DamageObject::DamageType;
    auto& number = damageCountObjectPool->GetObject<DamageObject>(position + Vec2{0, 0.3f});
    ObjectPool& pool = *damageCountObjectPool;
    const float amount = std::abs(finalDamage);
    if (cause == DamageCause::Fatal) return number.SetDamageDisplay(pool, Type::InstantKill, amount, 1);
    if (cause == DamageCause::Heal) return number.SetDamageDisplay(pool, Type::Heal, amount, 1);
    if (cause == DamageCause::Critical) return number.SetDamageDisplay(pool, Type::Critical, amount, 1);
    // A plain hit is graded by its ratio to the default damage, held between 1 and 3: 200 against
    // 100 gives 2, 1000 against 100 gives 3, and 50 against 100 still gives 1.
    number.SetDamageDisplay(pool, Type::Default, amount, std::clamp(ToInt(amount / defaultDamage), 1, 3));
}

void GameManagement::GenerateItemData(ItemInfo info) {
    itemManager->AddItemInfo(std::move(info));
}

float GameManagement::ItemRange() const {
    return itemManager->pickupRange;
}

void GameManagement::SetItemRange(float range) {
    // The new range has to be in place before CheckItemConsume, or items would be tested against
    // the old one.
    itemManager->pickupRange = range;
    itemManager->CheckItemConsume();
    player->itemEater->ChangeColliderSize(range);
}

void GameManagement::CheckOneItem(Item& item) {
    itemManager->CheckTargetItemConsume(item);
}

void GameManagement::GetItem(Item& item) {
    itemManager->GetItem(item);
}

void GameManagement::AddGold(int gold) {
    PlayEffect("InGame/Coin");
    // OnGoldConsume may change the amount on its way, so the display reads the hero's total
    // instead of adding `gold` itself.
    player->GetGold(static_cast<float>(OnGoldConsume.Run(gold)));
    inGameUI->SetGoldCountText(player->Gold);
}

void GameManagement::Heal() {
    player->Restore(OnFoodConsume.Run(kFoodHeal + player->additionalHealAmount));
}

void GameManagement::Bomb() {
    if (!OnBombConsume.Run()) return;
    PlayEffect("InGame/Bomb");
    // UpgradeRoutine holds back the card screen while this is set. The second callback clears it,
    // so BombEffect has to run that callback or no further card would be offered.
    _isFlashing = true;
    inGameUI->BombEffect([this] { waveManager->Bomb(); }, [this] { _isFlashing = false; });
}

void GameManagement::Magnet() {
    if (!OnMagnetConsume.Run()) return;
    PlayEffect("InGame/Magnet");
    itemManager->Magnet();
}

void GameManagement::AddScroll(int index) {
    // A stage whose background ID contains "S-" yields no scrolls.
    if (stageData.stageInfo.backgroundID.find("S-") != std::string::npos) return;
    itemList.push_back({fmt::format("item_scroll_{}", index), Random::Range(1, 6), ItemRank::Common, ItemType::Scroll});
}

void GameManagement::TreasureBox() {
    const float roll = Random::Value();
    // The first two rates act as running thresholds and 5 takes the remainder. With 2/7 and 4/7, a
    // roll of 0.2 gives 1, 0.5 gives 3 and 0.9 gives 5.
    const int count = roll < treasureBoxRate[0] ? 1 : roll < treasureBoxRate[0] + treasureBoxRate[1] ? 3 : 5;
    // Read before UpgradeHavingSkill runs, so the reels hold the skills that could still be raised
    // when the chest was opened.
    SkillList reels = player->UpgradeableSkills();
    if (reels.empty())
        reels = {&upgradeManager->SpecialSkill(SkillID::OD_Gold), &upgradeManager->SpecialSkill(SkillID::OD_Heal)};
    const auto prizes = upgradeManager->UpgradeHavingSkill(count);

    PlayEffect("UI/LuckySpin_Init");
    // The prizes are settled by now and this screen only presents them. StateRoutine holds the
    // callback back until a revival is over.
    inGameUI->ChangeState(InGameUIManager::UIState::Treasure,
                          [this, prizes, reels] { inGameUI->TreasureBox(prizes.skills, reels, prizes.levels); });
}

void GameManagement::OpenBox(Vec2 groupInfo, int groupIndex) {
    // An index is valid only in a container with at least one entry more: box 2 needs 3. at()
    // throws when the returned container is shorter.
    backgroundManager->BoxData(groupInfo, groupIndex + 1).at(groupIndex) = true;
}

}  // namespace ww
