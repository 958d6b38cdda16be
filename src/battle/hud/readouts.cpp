// What the `InGameUIManager` shows during play: counters, gauges, warnings and hints.
#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/hud/pop.h"
#include "battle/util/battle_sound.h"
#include "battle/util/clock_text.h"
#include "battle/wave/wave_manager.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_tweens.h"

namespace ww {
namespace {

constexpr float kFillSeconds = 0.25f, kFlashSeconds = 0.25f, kHintSeconds = 0.3f;

}  // namespace

void InGameUIManager::DescribeReadouts(Schema& schema) {
    schema.Field("timerText", _timerText);
    schema.Field("killCountText", _killCountText);
    schema.Field("goldCountText", _goldCountText);
    schema.Field("expLevelText", _expLevelText);
    schema.Field("expAmountImage", _expAmountImage);
    schema.Field("expAmountMask", _expAmountMask);
    schema.Field("expShine", _expShine);
    schema.Field("defaultObj", _defaultObj);
    schema.Field("bossObj", _bossObj);
    schema.Field("bossAmountImage", _bossAmountImage);
    schema.Field("bossName", _bossName);
    schema.Field("bombFlashImage", _bombFlashImage);
    schema.Field("alertAnim", _alertAnim);
    schema.Field("alertTitle", _alertTitle);
    schema.Field("alertImage", _alertImage);
    schema.Field("tutorialUI", _tutorialUI);
    schema.Field("tutorialBox", _tutorialBox);
}

// The label is written only when the whole second changes: 61.2 and 61.9 both give 61, so the
// second call leaves the text alone. `_shownSecond` starts at -1, which lets second 0 through the
// first time.
void InGameUIManager::SetTimer(float time) {
    const int second = FloorToInt(time);
    if (std::exchange(_shownSecond, second) != second) _timerText->SetText(ClockText(second));
}

void InGameUIManager::SetKillCountText(int count) {
    _killCountText->SetText(std::to_string(count));
}

void InGameUIManager::SetGoldCountText(int gold) {
    _goldCountText->SetText(std::to_string(gold));
}

// The earlier tween is killed so that two of them never pull at the same gauge, and the new one
// goes on from the fill reached so far. It is not unscaled, unlike the blink in `LevelUpEffect`,
// so it follows the game's time.
void InGameUIManager::SetExp(float amount) {
    _expTween.Kill();
    _expTween = TweenFill(*_expAmountImage, Clamp01(amount), kFillSeconds).SetEase(Ease::OutCirc);
    _expShine->Play();
}

// Sets the label without the limit of one step, and stores the number that `SetLevelUp` compares
// with next.
void InGameUIManager::ShowLevel(int level) {
    _shownLevel = level;
    _expLevelText->SetText(std::to_string(level));
}

// With the label at 3 and the hero at level 6, three calls show 4, 5 and 6, and a fourth changes
// nothing. A lower level never takes the label back.
void InGameUIManager::SetLevelUp(int currentLevel) {
    if (currentLevel > _shownLevel) ShowLevel(_shownLevel + 1);
}

void InGameUIManager::SetExpBar(float amount, int level) {
    SetExp(amount);
    SetLevelUp(level);
}

void InGameUIManager::LevelUpEffect(bool isEnable) {
    // The tween itself is the record of whether the gauge blinks. Asking for the state it is in
    // already returns here, so the blink does not restart and the sound does not play again.
    if (isEnable == _levelUp.Active()) return;
    if (!isEnable) {
        _levelUp.Kill();
        // The kill can come at any point of a blink, so the mask is made opaque again by hand.
        _expAmountMask->alpha = 1;
        return;
    }
    _expAmountImage->SetFillAmount(1);
    // The mask fades rather than the gauge, whose fill stays full. It takes 0.2 s to go and 0.2 s
    // to return, and being unscaled it goes on while the battle is paused.
    _levelUp = TweenAlpha(*_expAmountMask, 0, 0.2f)
                   .SetLoops(Tween::kEndless, LoopType::Yoyo)
                   .SetEase(Ease::InOutCirc)
                   .SetUnscaled();
    PlayUiSound("UI/SkillSelect");
}

void InGameUIManager::ShowBossBar(bool show) {
    _bossObj->SetActive(show);
    _defaultObj->SetActive(!show);
}

void InGameUIManager::StartBossRoutine(std::string_view nameKey) {
    _bossName->SetKey("EnemyName", std::string(nameKey));
    StartRoutine(BossRoutine());
}

// Reads the health anew each frame and ends when it is no longer above zero. The bar is switched
// on in every pass, so it returns if something else has hidden it meanwhile. If there is no health
// left at the start, the loop is skipped and only the closing steps run.
Routine InGameUIManager::BossRoutine() {
    for (float ratio = Battle().BossHealthRatio(); ratio > 0; ratio = Battle().BossHealthRatio()) {
        ShowBossBar(true);
        _bossAmountImage->SetFillAmount(ratio);
        co_await NextFrame();
    }
    Battle().clampRect = {};
    ShowBossBar(false);
    Battle().waveManager->ResetDegree();
}

void InGameUIManager::WarningAlert(const AlertInfo& alertInfo) {
    _alertTitle->SetKey("EnemyName", alertInfo.name);
    _alertImage->SetSprite(alertInfo.sprite);
    // The native size is taken from the sprite, so it has to follow the change of sprite. The
    // alert's own scale then applies on top of it, and its offset moves the picture sideways only.
    _alertImage->SetNativeSize();
    Object& picture = _alertImage->Self();
    picture.SetLocalPosition({alertInfo.offset, picture.LocalPosition().y});
    SetScale(picture, alertInfo.scale);
    _alertAnim->Play(alertInfo.isBoss ? "BossAlert" : "EnemyAlert");

    // The music makes way for the alarm, and is back a second after the enemy has come.
    SoundManager& sound = *SoundManager::Instance();
    sound.ChangeBGMVolume(0);
    PlayEffect("InGame/BossAlert", 1, 1.5f);
    sound.Play(BattleMusic(alertInfo.isBoss), SoundType::Bgm, 1, 1, 3);
    sound.ChangeBGMVolume(1, 0.75f, false, 4);
}

// The flash rises for 0.25 s, `action` runs, and `endAction` follows after another 0.25 s of
// fading, half a second after the call. Both are moved into the callback because they have to
// outlive this call. `action` must hold a function, since it is called unchecked.
void InGameUIManager::BombEffect(Action action, Action endAction) {
    const auto peak = [this, action = std::move(action), endAction = std::move(endAction)] {
        TweenAlpha(*_bombFlashImage, 0, kFlashSeconds).SetEase(Ease::InCirc).OnComplete(this, endAction);
        action();
    };
    TweenAlpha(*_bombFlashImage, 1, kFlashSeconds).SetEase(Ease::OutCirc).OnComplete(this, peak);
}

// A handle that is already set keeps a second call from running two tutorials over each other.
void InGameUIManager::StartTutorial() {
    if (!_tutoCoroutine) _tutoCoroutine = StartRoutine(TutorialRoutine());
}

// Hint 0 stands from 0 to 4 s, and hint 1 from 4.5 to 11.5 s. The gap of 0.5 s is longer than the
// 0.3 s of the shrinking, so the two are not seen together.
Routine InGameUIManager::TutorialRoutine() {
    ChangeTutorialBoxState(0, true, kHintSeconds, 0);
    co_await Seconds(4);
    ChangeTutorialBoxState(0, false, kHintSeconds, 0);
    co_await Seconds(0.5f);
    ChangeTutorialBoxState(1, true, kHintSeconds, 0);
    co_await Seconds(7);
    ChangeTutorialBoxState(1, false, kHintSeconds, 0);
}

void InGameUIManager::ChangeTutorialBoxState(int index, bool isEnable, float duration, float delay) {
    if (index < kFirstCardHint && Battle().IsPause()) return;
    // An index beyond the list throws here, through `at`.
    Object& hint = *_tutorialBox.at(index);
    isEnable ? PopIn(hint, duration, delay) : PopOut(hint, duration, delay);
}

// Hides the hints from `first` to the end of the list: 0 takes them all, and `kFirstCardHint`
// leaves the hints about play alone.
void InGameUIManager::HideHints(int first) {
    for (int i = first; i < std::ssize(_tutorialBox); ++i) {
        // The cards ask for their hints just before their screen opens: that delayed tween has to survive.
        if (i < kFirstCardHint || _currentState != UIState::Upgrade) KillTweens(*_tutorialBox[i]);
        // Hidden by scale and not by deactivation, so a `PopIn` that is still waiting out its
        // delay can grow the hint from zero.
        SetScale(*_tutorialBox[i], 0);
    }
}

}  // namespace ww
