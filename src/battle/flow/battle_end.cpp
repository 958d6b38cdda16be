// How `GameManagement` ends a battle and leaves it.
#include "battle/entity/player.h"
#include "battle/flow/battle_account.h"
#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/wave/wave_manager.h"
#include "data/media/sound_manager.h"
#include "engine/device/device.h"
#include "foundation/ui/scene_changer.h"

namespace ww {
namespace {

// Without a SceneChanger to inject, the request is dropped and the current scene stays.
void ChangeScene(const std::string& name) {
    if (const Inject<SceneChanger> fader{}) fader->StartChangeScene(name);
}

}  // namespace

void GameManagement::SetGameEnd(bool isWin) {
    // Tests whether a result exists, not whether it was a win, so a stored loss also stops a later
    // call here.
    if (_outcome) return;
    _outcome = isWin;
    isPlaying = false;
    inGameUI->ChangeState(InGameUIManager::UIState::GameOver);
    waveManager->EmergencyStop();
    SoundManager::Instance()->ClearOnlySFX();
    player->ActiveSkills.Clear();
    player->PassiveSkills.Clear();
    // Keeps the time between 0 and the stage's length before the save and the result screen read
    // it: 605.2 in a stage of 600 seconds counts as 600.
    _time = std::max(0.f, std::min(_time, CompTime()));

    // The save starts here, and the code below fills the screen without waiting for it; the two
    // callbacks add whether it was saved.
    _endSave = BattleAccount().Save(
        {.won = isWin, .seconds = _time, .gold = player->Gold, .kills = KillCount, .bossKills = _bossKills}, itemList);
    _endSave->Then(this, [this] { resultManager->ShowSaved(); }).Catch(this, [this](const std::exception& error) {
        resultManager->ShowUnsaved(BattleAccount::WhyNotSaved(error));
    });

    const StageType type = GlobalValue::Get().stageType;
    resultManager->SetFinalTime(FloorToInt(_time));
    resultManager->SetStageResult(type == StageType::Gold      ? "Stage10000"
                                  : type == StageType::Ranking ? "Stage20000"
                                                               : _stageName,
                                  isWin);
    resultManager->SetScore(player->Gold, KillCount);
    resultManager->SetItemData(itemList);
    resultManager->Animation();
}

void GameManagement::LastChance() {
    if (!_outcome) inGameUI->ChangeState(InGameUIManager::UIState::LastChance);
}

bool GameManagement::CanRemoveDia(int price) const {
    return BattleAccount().Diamonds() >= price;
}

void GameManagement::SubDia(int price, const std::function<void()>& onComplete,
                            const std::function<void(const TextKey& why)>& onRefused) {
    // Neither callback runs on this path, so a caller that must react to too few diamonds has to
    // ask CanRemoveDia first.
    if (!CanRemoveDia(price)) return;
    BattleAccount()
        .SpendDiamonds(price)
        .Then(this, [onComplete] { onComplete(); })
        .Catch(this, [onRefused](const std::exception& error) { onRefused(BattleAccount::WhyNotSaved(error)); });
}

void GameManagement::ToMain() {
    // LeaveWhenSaved calls this method again once the write succeeds. With no result yet, or with
    // a write that has settled either way, the departure goes on at once.
    if (_endSave && _endSave->IsPending()) return LeaveWhenSaved();
    expObjectPool->ReturnAllObject();
    waveManager->EmergencyStop();
    SoundManager::Instance()->ClearOnlySFX();
    Time::SetScale(1);
    GlobalValue::Get().stageType = StageType::Default;
    // Time runs again behind the fader, and nothing that happens then may end the battle and pay for it.
    if (!_outcome) {
        // Leaving in mid-battle is stored as a loss, which makes SetGameEnd return early. Boss
        // kills otherwise go out with the result, so they are counted here.
        _outcome = false;
        BattleAccount().CountBossKills(_bossKills);
    }

    if (Device::Get().reachability == Reachability::NotReachable) return GoSplash();
    BattleAccount().SendPendingWrites();
    ChangeScene("MainScene");
}

void GameManagement::LeaveWhenSaved() {
    // Repeated presses during the save must not register a second ToMain.
    if (_isLeaving) return;
    _isLeaving = true;
    resultManager->ShowSaving();
    // A result that could not be saved stays on screen with its notice, to be left by the next press.
    _endSave->Then(this, [this] { ToMain(); });
}

void GameManagement::GoSplash() {
    BattleAccount().ForgetFailedWrites();
    ChangeScene("Splash");
}

}  // namespace ww
