#pragma once

#include <functional>
#include <optional>

#include "battle/entity/player.h"
#include "battle/hud/alert_info.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/text/text_key.h"

namespace ww {

class Animator;
class Button;
class CanvasGroup;
class Image;
class LocalizedText;
class ParticleSystem;
class ShineEffect;
class Text;
class TreasureManager;
class UpgradeButton;

/// The battle's head-up display, and the switch between its screens. Every state but `Normal` pauses the battle.
///
/// The source is split by what it does: `in_game_ui_manager.cpp` changes states, `readouts.cpp` keeps what shows during
/// play, `last_chance.cpp` offers the revival and `treasure_panel.cpp` reveals a chest's prizes.
class InGameUIManager : public Component {
public:
    WW_MEMBER_ENUM(UIState, Normal, Pause, Upgrade, Treasure, GameOver, LastChance);
    using Action = std::function<void()>;

    void Describe(Schema& schema) override;

    void Init();
    UIState State() const { return _currentState; }
    /// `onComplete` runs as the state's panel begins to come in. Cards and chests wait for a revival to end first.
    void ChangeState(UIState state, Action onComplete = {});
    /// Pauses without leaving `Normal`, for when the app loses the screen.
    void ForcePause();

    void SetTimer(float time);
    void SetKillCountText(int count);
    void SetGoldCountText(int gold);
    void SetExp(float amount);
    /// The label rises by at most one, so that it counts the level-ups whose card was chosen.
    void SetLevelUp(int currentLevel);
    void SetExpBar(float amount, int level);
    /// The gauge blinks while a level-up waits for its cards.
    void LevelUpEffect(bool isEnable);
    /// Shows the boss bar, under the boss's name, for as long as a boss lives, and then opens the boss arena.
    void StartBossRoutine(std::string_view nameKey);
    void WarningAlert(const AlertInfo& alertInfo);
    /// `action` runs at the flash's peak.
    void BombEffect(Action action, Action endAction);

    void StartTutorial();
    /// Hints 0 and 1 explain play and ignore this during a pause; 2 and 3 point at the cards.
    void ChangeTutorialBoxState(int index, bool isEnable, float duration, float delay);

    void DiaRevive();
    void AdRevive();
    void GiveUp();
    void Revive();

    /// Sets the roulette up: `upgradedSkills` have reached `levelInfo`, and `wholeSkills` fill the rest of the reels.
    void TreasureBox(const SkillList& upgradedSkills, const SkillList& wholeSkills, const std::vector<int>& levelInfo);
    void EnableTreasureButtons();
    /// Finishes the reveal of the prizes at once.
    void KillTween();

    void ToggleMuteButton();
    void EnableObject(Ref<Object> popup);
    void DisableObject(Ref<Object> popup);

    /// The price of a revival.
    int diaAmount = 100;

private:
    /// What the back key does next.
    WW_MEMBER_ENUM(BackAction, Pause, Resume, CloseExit, CloseStats);

    static constexpr int kFirstCardHint = 2;

    void Update() override;

    void DescribeReadouts(Schema& schema);
    void DescribeLastChance(Schema& schema);
    void DescribeTreasure(Schema& schema);

    void GoTo(UIState state) { ChangeState(state); }
    void ResumeGame();
    void ToMain();
    Routine StateRoutine(UIState state, Action onComplete);
    void EnterState(UIState state);
    void EnterNormal();
    void HoldBattle(std::optional<float> musicVolume);
    /// Gives the tween of its scale.
    Tween ShowPanel(CanvasGroup& panel);
    void DisableAllUI();
    void FitToScreen();
    void SetBackButtonIndex(BackAction action) { _backButtonIndex = action; }
    void OnBackKey();

    static const char* BattleMusic(bool isBoss) { return isBoss ? "BGM/BossBGM" : "BGM/InGameBGM"; }
    void ShowLevel(int level);
    Routine BossRoutine();
    void ShowBossBar(bool show);
    Routine TutorialRoutine();
    void HideHints(int first);

    void EnterLastChance();
    void StartCountdown();
    void HoldCountdown(bool hold);
    void Unpaid(const TextKey& why);
    void ShowLastChanceNotice(TextKey text);
    Routine AfterAd(bool watched);

    std::vector<Ref<Object>> _scaledUI, _upEffTransforms;
    Ref<CanvasGroup> _inGameUI, _upgradeUI, _pauseUI, _mainTreasureUI, _subTreasureUI, _gameOverUI, _lastChanceUI;
    Ref<ParticleSystem> _upgradeEffect;
    Ref<Image> _screenFilter;
    Ref<Object> _muteImage, _pauseButton, _exitPopup, _statPopup;
    UIState _currentState = UIState::Normal;
    BackAction _backButtonIndex = BackAction::Pause;
    bool _isMaster = true;

    Ref<Image> _bombFlashImage, _expAmountImage, _bossAmountImage, _alertImage;
    Ref<ShineEffect> _expShine;
    Ref<CanvasGroup> _expAmountMask;
    Ref<Object> _bossObj, _defaultObj;
    Ref<Text> _expLevelText, _timerText, _killCountText, _goldCountText;
    Ref<Animator> _alertAnim;
    Ref<LocalizedText> _alertTitle, _bossName;
    Tween _expTween, _levelUp;
    int _shownLevel = 1, _shownSecond = -1;

    Ref<CanvasGroup> _tutorialUI;
    std::vector<Ref<Object>> _tutorialBox;
    RoutineHandle _tutoCoroutine;

    Ref<Text> _countdown, _priceText;
    Ref<LocalizedText> _lastChanceQuestion, _lastChanceNotice;
    Ref<Image> _timeImage;
    Ref<Object> _diaButton, _adButton;
    Ref<Button> _giveUpButton;
    /// The panel's entry and then the countdown; a choice kills whichever runs.
    Tween _countdownTween, _dialTween;
    int _count = 0;
    /// The revival's diamonds are on their way to the service.
    bool _isPaying = false;

    Ref<TreasureManager> _treasureManager;
    std::vector<Ref<UpgradeButton>> _treasureButtons;
    Ref<Object> _treasureSkip;
    std::vector<Tween> _revealTweens;
};

using UIState = InGameUIManager::UIState;

}  // namespace ww
