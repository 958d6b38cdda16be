/*
 * Runs a battle from scene load through its opening and its level-ups. Awake publishes the
 * instance; Start loads the experience curve and the stage, preloads content and launches
 * StartGame, which sets up the parts and, between timed waits, equips the hero and enters the
 * normal state. CheckExp and ForceLevelUp only queue level-ups in remainUpgradeCount.
 * UpgradeRoutine turns one queued level-up into a card screen, and ResumeGame restarts that
 * routine afterwards. Pauses and speed changes both go through SetIsPause, which returns to
 * defaultTimeScale.
 */
#include "battle/flow/game_management.h"

#include "battle/entity/player.h"
#include "battle/field/background_manager.h"
#include "battle/field/camera_manager.h"
#include "battle/flow/battle_account.h"
#include "battle/flow/battle_preload.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/input/virtual_joystick.h"
#include "battle/item/item_manager.h"
#include "battle/stats/stats_manager.h"
#include "battle/upgrade/upgrade_manager.h"
#include "battle/util/battle_sound.h"
#include "battle/wave/wave_manager.h"
#include "data/config/level_data.h"
#include "data/sheet/sheet_downloader.h"
#include "data/stage/stage_sheet_reader.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "foundation/ui/scene_changer.h"
#include "skills/base/equipment_triggers.h"
#include "skills/base/skill_base.h"

namespace ww {
namespace {

constexpr float kPausedTimeScale = 1e-4f;
constexpr EntityBase::Stats kHeroStats{.health = 200, .moveSpeed = 5.5f, .damage = 50};
constexpr std::array kFallbackCurve{14.f,  19.f,  25.f,  35.f,  49.f,  64.f,  88.f,  110.f, 130.f,
                                    171.f, 188.f, 216.f, 256.f, 305.f, 365.f, 426.f, 480.f, 550.f};

std::vector<EffectID> StageEffects(const GlobalValue& run) {
    if (run.stageType == StageType::Gold) return {EffectID::GoldRush};
    if (run.stageType != StageType::Ranking) return {};

    constexpr std::pair<int, EffectID> kFromFloor[] = {
        {1, EffectID::Reloaded}, {5, EffectID::Tyrannical}, {10, EffectID::Grievous}, {15, EffectID::Volcanic}};
    std::vector<EffectID> effects;
    // curContentStage counts from 0 and the floors in the table from 1, and the effects add up: a
    // value of 9 is floor 10 and brings Reloaded, Tyrannical and Grievous.
    for (const auto& [floor, effect] : kFromFloor)
        if (run.curContentStage + 1 >= floor) effects.push_back(effect);
    return effects;
}

}  // namespace

WW_COMPONENT(GameManagement);

void GameManagement::Describe(Schema& schema) {
    schema.Field("player", player);
    schema.Field("camera", camera);
    schema.Field("joystick", _joystick);
    schema.Field("inGameUI", inGameUI);
    schema.Field("itemManager", itemManager);
    schema.Field("cameraManager", cameraManager);
    schema.Field("backgroundManager", backgroundManager);
    schema.Field("equipmentTriggerManager", equipmentTriggerManager);
    schema.Field("waveManager", waveManager);
    schema.Field("statsManager", statsManager);
    schema.Field("resultManager", resultManager);
    schema.Field("upgradeManager", upgradeManager);
    schema.Field("expObjectPool", expObjectPool);
    schema.Field("enemyObjectPool", enemyObjectPool);
    schema.Field("boxObjectPool", boxObjectPool);
    schema.Field("fenceObjectPool", fenceObjectPool);
    schema.Field("damageCountObjectPool", damageCountObjectPool);
    schema.Field("explodeEffectPool", explodeEffectPool);
    schema.Field("volcanicPool", volcanicPool);
    schema.Field("screenFilter", _screenFilter);
    schema.Field("debugMode", debugMode);
    schema.Field("defaultTimeScale", defaultTimeScale);
    schema.Field("rerollCount", rerollCount);
    schema.Field("betterRerollRate", betterRerollRate);
    schema.Handler("ResumeGame", this, &GameManagement::ResumeGame);
    schema.Handler("ToMain", this, &GameManagement::ToMain);
}

void GameManagement::Awake() {
    Instance() = this;
    player->joystick = _joystick;
    BattleAccount().PrepareAds();
    // The flag is ignored, so every change it reports asks for a pause; ForcePause decides whether
    // the moment suits.
    Device::Get().pauseChanged.Subscribe(this, [this](bool) { inGameUI->ForcePause(); });
}

void GameManagement::Start() {
    SoundManager::Instance()->SetMuteSfx(false);
    Device::Get().targetFrameRate = 60;
    Time::SetScale(defaultTimeScale);

    GlobalValue& run = GlobalValue::Get();
    run.curStage = std::clamp(run.curStage, 0, BattleAccount().HighestStage());
    const int playCount = Preferences::GetInt("PlayCount");
    // The count is read before it is raised. The tutorial needs a first battle that is also on
    // default stage 0; a first battle of another type uses the chance up.
    isTutorial = run.stageType == StageType::Default && run.curStage == 0 && playCount < 1;
    Preferences::SetInt("PlayCount", playCount + 1);

    _expUp = LevelData::DownloadInGameExp();
    // Either way _expUp ends up with entries, which ExpForLevel relies on. With the fallback curve
    // the first target stays at its initial 10.
    if (_expUp.empty())
        _expUp.assign(kFallbackCurve.begin(), kFallbackCurve.end());
    else
        _targetExp = _expUp.front();
    LoadStage();
    PreloadBattleContent();
    StartRoutine(StartGame());
}

void GameManagement::LoadStage() {
    const GlobalValue& run = GlobalValue::Get();
    _stageName = StageSheetReader::SheetName(run.stageType,
                                             run.stageType == StageType::Default ? run.curStage : run.curContentStage);
    SheetDownloader::DownloadStage(_stageName, [&](StageData data) { stageData = std::move(data); });
    stageData.Link([&](int id) { return EnemyTable::Of(run.stageType).Find(id); }, BackgroundTable::Get);
    if (run.stageType == StageType::Ranking) {
        // Ranking floors grow evenly from the sheet's base values: curContentStage 2 adds 600
        // health and 240 damage, and 0 adds nothing.
        stageData.stageInfo.baseHealth += 300.f * static_cast<float>(run.curContentStage);
        stageData.stageInfo.baseDamage += 120.f * static_cast<float>(run.curContentStage);
    }
    GlobalValue::InitGlobalValue();
}

Routine GameManagement::StartGame() {
    const BattleAccount account;
    co_await Seconds(1);
    SetUpParts();
    co_await Seconds(0.25f);
    PlayUiSound("UI/PlayerSpawn");
    co_await Seconds(2);

    player->AddInfAttribute(account.Upgrades());
    player->AddAttribute(account.Upgrades());
    player->AddStageEffect(StageEffects(GlobalValue::Get()));
    upgradeManager->SettingRerollButton(SkillBase::Contains(SkillID::AU3_Reroll, player->Attributes));
    for (int i = 0; i < account.FreeLevels(); ++i) ForceLevelUp();
    co_await Seconds(1);

    equipmentTriggerManager->Init(*player, account.AddEquipment(*player));
    player->ConvertBuffToPassive();
    // Comes after the equipment, which may already have brought an active skill; the kunai is only
    // for a hero with none.
    if (player->ActiveSkills.Empty()) SetSkill(SkillID::IA_Kunai, 1, false);
    if (isRecordingMode) GiveRecordingKit();
    // The poll offers cards only in the normal state, so the free levels queued earlier wait until
    // here.
    inGameUI->ChangeState(UIState::Normal);
    RestartUpgradePoll();
}

void GameManagement::SetUpParts() {
    const BattleAccount account;
    account.Begin();
    SetIsPause(false);
    player->Self().SetActive(true);
    player->Init(kHeroStats);

    upgradeManager->Init(*player);
    itemManager->Init(*player);
    waveManager->Init(*player, stageData);
    backgroundManager->Init(*player, stageData);
    cameraManager->Init(*player);
    damageCountObjectPool->Init(1000);
    resultManager->Init(account.BestTime());
    statsManager->Init();
    inGameUI->Init();

    // Set only after the Init calls above, and the fader is released last, so the scene is
    // revealed with its parts in place.
    isPlaying = true;
    camera->background = backgroundManager->BackgroundColor();
    if (const Inject<SceneChanger> fader{}) fader->CompleteChangeScene();
}

void GameManagement::GiveRecordingKit() {
    using enum SkillID;
    constexpr std::pair<SkillID, int> kKit[] = {{IA_Factory, 4}, {IA_BeeGrenade, 4}, {IA_Slash, 4},
                                                {IA_Shield, 5},  {IP_Cooldown, 4},   {IP_Range, 4}};
    // Goes to the upgrade manager directly, because in recording mode SetSkill would replace the
    // listed level of an active skill with kTopLevel.
    for (const auto& [id, level] : kKit) upgradeManager->ForceSkillSelect(id, level, false);
    player->Level = 30;
    _targetExp = ExpForLevel(player->Level);
    CheckExp();
}

void GameManagement::SetIsPause(bool pause) {
    _pause = pause;
    Time::SetScale(pause ? kPausedTimeScale : defaultTimeScale);
    _screenFilter->hitTarget = pause;
    // Unscaled, because at the paused time scale a fade of 0.2 seconds would take about 2000.
    TweenAlpha(*_screenFilter, pause ? 0.75f : 0, 0.2f).SetEase(Ease::OutSine).SetUnscaled();
}

void GameManagement::SetTimeScale(float change) {
    defaultTimeScale = std::clamp(defaultTimeScale + change, 0.1f, 8.f);
    // Reapplies the current mode: in play the new speed takes hold at once, while in a pause it is
    // only kept for when play resumes.
    SetIsPause(_pause);
}

void GameManagement::UpdateTimeUIInfo(float time) {
    inGameUI->SetTimer(time);
    _time = time;
}

float GameManagement::ExpForLevel(int level) const {
    // Levels past the end of the curve reuse its last entry, and levels below 1 its first: with
    // the 18 fallback values, level 30 needs 550.
    return _expUp[std::clamp(level, 1, static_cast<int>(_expUp.size())) - 1];
}

bool GameManagement::CheckExp() {
    if (player->Exp < _targetExp) {
        // The bar is left alone while a card is showing or waiting, so it stays full until the
        // level-up is spent.
        if (inGameUI->State() == UIState::Normal && remainUpgradeCount <= 0) {
            inGameUI->SetExpBar(player->Exp / _targetExp, player->Level);
            inGameUI->LevelUpEffect(false);
        }
        return false;
    }
    // Any surplus is dropped: 13 points against a target of 10 start the next level from 0.
    player->Exp = 0;
    _targetExp = ExpForLevel(player->Level);
    ++remainUpgradeCount;
    inGameUI->SetExp(1);
    inGameUI->LevelUpEffect(true);
    return true;
}

void GameManagement::ForceLevelUp() {
    ++remainUpgradeCount;
    ++player->Level;
}

void GameManagement::RestartUpgradePoll() {
    // Only one poll may run, or two could each offer a card for the same level-up.
    _upgradeRoutine.Stop();
    _upgradeRoutine = StartRoutine(UpgradeRoutine());
}

Routine GameManagement::UpgradeRoutine() {
    // A dying hero takes no card: resuming from it would undo his slow fall.
    do {
        co_await Seconds(1);
        while (_isFlashing) co_await NextFrame();
    } while (inGameUI->State() != UIState::Normal || remainUpgradeCount <= 0 || !player->isEnable);

    upgradeManager->SetRandomSkill();
    // Outside recording, the count drops only when the state's callback runs, so a card screen
    // that is replaced while it waits for a revival leaves its level-up queued.
    if (isRecordingMode)
        --remainUpgradeCount;
    else
        inGameUI->ChangeState(UIState::Upgrade, [this] { --remainUpgradeCount; });
}

void GameManagement::ResumeGame() {
    // A late resume must not unpause the battle behind the result screen.
    if (_outcome) return;
    player->joystick->ResetStick();
    inGameUI->ChangeState(UIState::Normal);
    RestartUpgradePoll();
    if (inGameUI->State() != UIState::Normal || remainUpgradeCount > 0) return inGameUI->SetLevelUp(player->Level);
    inGameUI->SetExpBar(player->Exp / _targetExp, player->Level);
    inGameUI->LevelUpEffect(false);
}

SkillBase& GameManagement::AddSkill(SkillID id) {
    return upgradeManager->SkillSelect(id);
}

SkillBase& GameManagement::SetSkill(SkillID id, int level, bool isSum) {
    // Recording gives active skills the top level at once, whatever `level` and `isSum` say.
    if (isRecordingMode && id < SkillID::IA_ActiveEnd)
        return upgradeManager->ForceSkillSelect(id, SkillBase::kTopLevel, false);
    return upgradeManager->ForceSkillSelect(id, level, isSum);
}

}  // namespace ww
