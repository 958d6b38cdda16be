#pragma once

#include <array>

#include "battle/entity/hooks.h"
#include "battle/result/result_manager.h"
#include "battle/util/arena.h"
#include "battle/util/in_game_util.h"
#include "data/skill/skill_id.h"
#include "data/stage/stage_data.h"
#include "engine/async/promise.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace ww {

class BackgroundManager;
class CameraManager;
class EquipmentTriggers;
class Image;
class InGameUIManager;
class Item;
class ItemManager;
class ObjectPool;
class Player;
class SkillBase;
class StatsManager;
class UpgradeManager;
class VirtualJoystick;
class WaveManager;
struct ItemInfo;

/// The controller of the running battle, and the way by which its parts reach one another. The source is split by what
/// it does: `game_management.cpp` starts, pauses and levels up; `battle_services.cpp` serves the other parts;
/// `battle_end.cpp` ends and leaves.
class GameManagement : public Component {
public:
    /// Empty outside a battle.
    static Ref<GameManagement>& Instance() { return PerRun<Ref<GameManagement>>(); }

    void Describe(Schema& schema) override;

    // Time.

    bool IsPause() const { return _pause; }
    /// A pause slows the game's time almost, but not quite, to a stop.
    void SetIsPause(bool pause);
    /// Changes the speed of unpaused play by `change`.
    void SetTimeScale(float change);
    /// The stage clock.
    float PlayTime() const { return _time; }
    float CompTime() const { return stageData.stageInfo.stageEndTime; }
    void UpdateTimeUIInfo(float time);
    /// After a card or pause screen.
    void ResumeGame();

    // Levels and skills.

    float TargetExp() const { return _targetExp; }
    /// Whether the hero's experience has just earned a level.
    bool CheckExp();
    void ForceLevelUp();
    SkillBase& AddSkill(SkillID id);
    /// With `isSum`, `level` is added to that of a skill the hero holds.
    SkillBase& SetSkill(SkillID id, int level, bool isSum);

    // The arena.

    bool isClamp() const { return clampRect.IsSet(); }
    bool isMasterClamp() const { return masterRect.IsSet(); }
    bool isFinalClamp() const { return isClamp() || isMasterClamp(); }
    /// What holds the bodies. A stage that is bounded in y ignores the boss arena.
    Arena finalRect() const;
    bool CanCameraMoveX() const;
    bool CanCameraMoveY() const;
    Rect MaxRect() const;

    // Enemies.

    /// Every enemy that is out, including those that are appearing or dying.
    EnemyList TargetEntity() const;
    float BossHealthRatio() const;
    // These two reach only the enemies that spawn from now on.
    void AddEnemyDamageEvent(bool isAttack, const Tracked* owner, EntityDamageEvent handler);
    void AddEnemyEnableEvent(bool isEnable, const Tracked* owner, EntityEnableEvent handler);
    void AddKillCount();
    void AddBossKillCount();
    void SetBossPhase(Enemy& boss);
    void WarningAlert(const EnemyInfo& row);
    void DamageShow(Vec2 position, float finalDamage, float defaultDamage, DamageCause cause);

    // Pickups, and what they do.

    void GenerateItemData(ItemInfo info);
    float ItemRange() const;
    /// Also sends whatever is within the new reach to the hero.
    void SetItemRange(float range);
    void CheckOneItem(Item& item);
    void GetItem(Item& item);
    void AddGold(int gold);
    void Heal();
    void Bomb();
    void Magnet();
    void AddScroll(int index);
    void TreasureBox();
    void OpenBox(Vec2 groupInfo, int groupIndex);

    // The end.

    /// Records, shows and pays out the result; only the first call counts.
    void SetGameEnd(bool isWin);
    /// Empty while the battle lasts; then whether it was won.
    std::optional<bool> Outcome() const { return _outcome; }
    void LastChance();
    bool CanRevive(int price) const { return CanRemoveDia(price); }
    bool CanRemoveDia(int price) const;
    /// Does nothing when the player cannot pay. Once the payment is saved `onComplete` runs; a refusal says why.
    void SubDia(int price, const std::function<void()>& onComplete,
                const std::function<void(const TextKey& why)>& onRefused);
    /// No video buys a revival.
    bool CanGetAd() const { return false; }
    void GetAd(const std::function<void()>& /*onComplete*/, const std::function<void()>& onFailed) { onFailed(); }
    /// While the result is being saved, leaves once it is.
    void ToMain();
    void GoSplash();

    Ref<Player> player;
    Ref<Camera> camera;
    Ref<InGameUIManager> inGameUI;
    Ref<ItemManager> itemManager;
    Ref<CameraManager> cameraManager;
    Ref<BackgroundManager> backgroundManager;
    Ref<EquipmentTriggers> equipmentTriggerManager;
    Ref<WaveManager> waveManager;
    Ref<StatsManager> statsManager;
    Ref<ResultManager> resultManager;
    Ref<UpgradeManager> upgradeManager;
    Ref<ObjectPool> expObjectPool, enemyObjectPool, boxObjectPool, fenceObjectPool, damageCountObjectPool,
        explodeEffectPool, volcanicPool;

    StageData stageData;
    /// The stage's arena, and that of a boss fight.
    Arena masterRect, clampRect;
    /// What the battle pays; scrolls join it as they drop.
    std::vector<ResultItemData> itemList;

    /// From the set-up to the end.
    bool isPlaying = false;
    /// From the end of the opening; skills fire only then.
    bool CanPlay = false;
    /// The first battle on this device.
    bool isTutorial = false;
    /// Nothing spawns and the clock stands still.
    bool debugMode = false;
    /// For capturing footage: a strong hero, denser waves, and cards that pick themselves.
    bool isRecordingMode = false;
    float defaultTimeScale = 1;
    /// The seconds between two steps of any body but the hero.
    float enemyDelay = 0.2f;
    int KillCount = 0;
    /// Level-ups that wait for their card screen.
    int remainUpgradeCount = 0;
    int rerollCount = 0;
    float betterRerollRate = 0;
    /// The chances that a chest holds 1, 3 and 5 upgrades.
    std::array<float, 3> treasureBoxRate{2.f / 7, 4.f / 7, 1.f / 7};

    Event<Enemy&> OnBossSpawned;
    AmountHook<float> OnFoodConsume;
    AmountHook<int> OnGoldConsume;
    VetoHook<> OnBombConsume, OnMagnetConsume;

private:
    void Awake() override;
    void Start() override;

    void LoadStage();
    Routine StartGame();
    void SetUpParts();
    void GiveRecordingKit();
    float ExpForLevel(int level) const;
    void RestartUpgradePoll();
    Routine UpgradeRoutine();
    void LeaveWhenSaved();

    Ref<VirtualJoystick> _joystick;
    Ref<Image> _screenFilter;

    std::string _stageName;
    std::vector<float> _expUp;
    float _targetExp = 10;
    float _time = 0;
    /// Counted with the result, so that a result that is not saved takes them with it.
    int _bossKills = 0;
    bool _pause = false;
    bool _isFlashing = false;
    std::optional<bool> _outcome;
    /// The one write of the result, from the end on.
    std::optional<Promise<>> _endSave;
    bool _isLeaving = false;
    RoutineHandle _upgradeRoutine;
};

/// The running battle; an error when there is none.
inline GameManagement& Battle() {
    return *GameManagement::Instance();
}

}  // namespace ww
