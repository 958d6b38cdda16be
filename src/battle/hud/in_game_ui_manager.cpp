/*
 * Switches the battle's screens and holds or releases play to match. ChangeState starts
 * StateRoutine, which puts the panels away, records the state, waits out a revival when cards or a
 * chest are due, lets EnterState show the new panel and then runs the caller's callback. Screens
 * that stop play go through HoldBattle and the return goes through EnterNormal, so game time,
 * music and sound change together. ForcePause bypasses this path to pause at once. The back key
 * depends on both _backButtonIndex and the current state, so the two have to be kept in step.
 */
#include "battle/hud/in_game_ui_manager.h"

#include "battle/flow/game_management.h"
#include "battle/hud/pop.h"
#include "battle/input/virtual_joystick.h"
#include "battle/upgrade/upgrade_manager.h"
#include "battle/util/battle_sound.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

namespace ww {
namespace {

constexpr float kPanelSeconds = 0.2f;
constexpr float kQuietMusic = 0.1f, kCardMusic = 0.35f;
/// Screens narrower than this shrink the display.
constexpr float kFullSizeAspect = 0.465f, kShrinkPerAspect = 2.1f;
constexpr float kEffectScalePerCameraSize = 0.125f;

void ScaleAll(const std::vector<Ref<Object>>& objects, float scale) {
    for (const auto& object : objects)
        if (object->LocalScale().x != scale) SetScale(*object, scale);
}

/// Takes a panel over from whatever was moving it.
void Seize(CanvasGroup& panel, bool touchable) {
    // Both have to go: the fade runs on the panel and the pop on its object, and a leftover
    // PutAway would deactivate a panel that has just been shown again.
    KillTweens(panel);
    KillTweens(panel.Self());
    SetTouchable(panel, touchable);
}

void Fade(CanvasGroup& panel, float alpha) {
    TweenAlpha(panel, alpha, kPanelSeconds).SetEase(Ease::OutSine).SetUnscaled();
}

/// What is out of sight is also inactive, so that it costs nothing during play.
void PutAway(Object& object) {
    PopOut(object, kPanelSeconds).OnComplete(&object, [&object] { object.SetActive(false); });
}

}  // namespace

WW_COMPONENT(InGameUIManager);

void InGameUIManager::Describe(Schema& schema) {
    schema.Field("scaledUI", _scaledUI);
    schema.Field("inGameUI", _inGameUI);
    schema.Field("upgradeUI", _upgradeUI);
    schema.Field("upgradeEffect", _upgradeEffect);
    schema.Field("upEffTransforms", _upEffTransforms);
    schema.Field("pauseUI", _pauseUI);
    schema.Field("muteImage", _muteImage);
    schema.Field("pauseButton", _pauseButton);
    schema.Field("exitPopup", _exitPopup);
    schema.Field("statPopup", _statPopup);
    schema.Field("gameOverUI", _gameOverUI);
    schema.Field("screenFilter", _screenFilter);
    schema.Handler("ChangeState", this, &InGameUIManager::GoTo);
    schema.Handler("ToggleMuteButton", this, &InGameUIManager::ToggleMuteButton);
    schema.Handler("EnableObject", this, &InGameUIManager::EnableObject);
    schema.Handler("DisableObject", this, &InGameUIManager::DisableObject);
    schema.Handler("SetBackButtonIndex", this, &InGameUIManager::SetBackButtonIndex);
    schema.Handler("ResumeGame", this, &InGameUIManager::ResumeGame);
    schema.Handler("ToMain", this, &InGameUIManager::ToMain);
    DescribeReadouts(schema);
    DescribeLastChance(schema);
    DescribeTreasure(schema);
}

void InGameUIManager::ResumeGame() {
    Battle().ResumeGame();
}

void InGameUIManager::ToMain() {
    Battle().ToMain();
}

void InGameUIManager::Init() {
    ShowBossBar(false);
    DisableAllUI();
    SetExp(0);
    ShowLevel(1);
    SetTimer(0);
    SetKillCountText(0);
    HideHints(0);
}

void InGameUIManager::Update() {
    if (!GameManagement::Instance()) return;
    FitToScreen();
    if (Input::Get().BackPressed()) OnBackKey();
    if (const auto& camera = Battle().camera) ScaleAll(_upEffTransforms, camera->size * kEffectScalePerCameraSize);
}

void InGameUIManager::FitToScreen() {
    // An aspect of 0.465 or more keeps full size. A narrower one loses 2.1 times the difference,
    // so 0.415 gives 1 - 0.05 * 2.1 = 0.895.
    ScaleAll(_scaledUI, std::min(1 - (kFullSizeAspect - Device::Get().Aspect()) * kShrinkPerAspect, 1.f));
    _pauseButton->SetActive(Battle().CanPlay);
}

void InGameUIManager::ChangeState(UIState state, Action onComplete) {
    StartRoutine(StateRoutine(state, std::move(onComplete)));
}

Routine InGameUIManager::StateRoutine(UIState state, Action onComplete) {
    DisableAllUI();
    _currentState = state;
    _tutorialUI->alpha = Battle().isTutorial ? 1 : 0;

    const bool showsCards = state == UIState::Upgrade && !Battle().isRecordingMode;
    if (showsCards) Battle().player->joystick->ResetStick();
    if (showsCards || state == UIState::Treasure) {
        while (Battle().player->revivng) co_await NextFrame();
        // The wait spans frames, so another state may have been set meanwhile; this routine then
        // ends without showing its panel or running `onComplete`.
        if (_currentState != state) co_return;
    }
    EnterState(state);

    // Runs after EnterState, so the chest's callback finds its panels active, and a level-up is
    // taken off the queue only once its card screen is up.
    if (onComplete) onComplete();
    _tutoCoroutine.Stop();
    HideHints(state == UIState::Normal ? kFirstCardHint : 0);
}

void InGameUIManager::EnterState(UIState state) {
    switch (state) {
        case UIState::Normal:
            return EnterNormal();
        case UIState::LastChance:
            return EnterLastChance();
        case UIState::Pause:
            if (Battle().player->revivng || !Battle().CanPlay) return;
            HoldBattle(kQuietMusic);
            ShowPanel(*_pauseUI);
            _backButtonIndex = BackAction::Resume;
            return;
        case UIState::Upgrade:
            if (Battle().isRecordingMode) return;
            HoldBattle(kCardMusic);
            ShowPanel(*_upgradeUI).OnStart(_upgradeEffect.Get(), &ParticleSystem::Play);
            return;
        case UIState::Treasure:
            HoldBattle(kQuietMusic);
            ShowPanel(*_mainTreasureUI);
            ShowPanel(*_subTreasureUI);
            return;
        case UIState::GameOver:
            HoldBattle(0);
            ShowPanel(*_gameOverUI);
            return;
    }
}

void InGameUIManager::EnterNormal() {
    Battle().SetIsPause(false);
    SoundManager::Instance()->ChangeBGMVolume(1);
    SoundManager::Instance()->Resume();
    SetTouchable(*_inGameUI, true);
    // The music is chosen anew at each return, by whether a boss still has health.
    PlayMusic(BattleMusic(Battle().BossHealthRatio() > 0));
    _backButtonIndex = BackAction::Pause;
}

void InGameUIManager::HoldBattle(std::optional<float> musicVolume) {
    Battle().SetIsPause(true);
    if (musicVolume) SoundManager::Instance()->ChangeBGMVolume(*musicVolume);
    SoundManager::Instance()->PauseAll();
}

// Returns the pop tween so that a caller can attach to it or finish it at once; the fade is
// separate and runs on the panel itself.
Tween InGameUIManager::ShowPanel(CanvasGroup& panel) {
    Seize(panel, true);
    panel.Self().SetActive(true);
    Fade(panel, 1);
    return PopIn(panel.Self(), kPanelSeconds);
}

void InGameUIManager::DisableAllUI() {
    // Puts these six panels away whatever the state, so no caller has to know which one was open.
    // ShowPanel then takes the wanted one back through Seize.
    for (const auto& panel : {_upgradeUI, _pauseUI, _mainTreasureUI, _subTreasureUI, _gameOverUI, _lastChanceUI}) {
        Seize(*panel, false);
        Fade(*panel, 0);
        PutAway(panel->Self());
    }
    _upgradeEffect->Stop();
    _upgradeEffect->Clear();
    FitToScreen();
}

void InGameUIManager::ForcePause() {
    GameManagement& battle = Battle();
    // Applies only in normal play, after the first second and before the stage's end; a screen
    // that already holds the battle is left as it is.
    if (_currentState != UIState::Normal || battle.PlayTime() <= 1 || battle.PlayTime() >= battle.CompTime()) return;
    // No further frame may be drawn before the app is gone, so nothing is left to a tween.
    HoldBattle(std::nullopt);
    SoundManager::Instance()->ChangeBGMVolume(kQuietMusic, 0);
    ShowPanel(*_pauseUI).Complete();
    // Complete() ended only the pop. The panel's fade and the dimming of the screen are finished
    // separately here.
    CompleteTweens(*_pauseUI);
    CompleteTweens(*_screenFilter);
}

// An action runs only when _backButtonIndex and the state agree; otherwise the press just clicks.
void InGameUIManager::OnBackKey() {
    PlayUiSound("UI/ButtonClick1");
    const bool paused = _currentState == UIState::Pause;
    if (_backButtonIndex == BackAction::Pause && _currentState == UIState::Normal) {
        _backButtonIndex = BackAction::Resume;
        Battle().upgradeManager->ReloadUI();
        ChangeState(UIState::Pause);
    } else if (_backButtonIndex == BackAction::Resume && paused) {
        _backButtonIndex = BackAction::Pause;
        ResumeGame();
    } else if (_backButtonIndex == BackAction::CloseExit && paused) {
        _backButtonIndex = BackAction::Resume;
        DisableObject(_exitPopup);
    } else if (_backButtonIndex == BackAction::CloseStats && (paused || _currentState == UIState::GameOver)) {
        // At game over this leaves Resume behind, which needs the paused state, so further presses
        // only click.
        _backButtonIndex = BackAction::Resume;
        DisableObject(_statPopup);
    }
}

void InGameUIManager::EnableObject(Ref<Object> popup) {
    KillTweens(*popup);
    popup->SetActive(true);
    // Starting from zero lets a popup that is reopened while closing still grow in from nothing.
    SetScale(*popup, 0);
    PopIn(*popup, kPanelSeconds);
}

void InGameUIManager::DisableObject(Ref<Object> popup) {
    KillTweens(*popup);
    // An opening cut short would leave the popup partly scaled, so it is set to full size before
    // it closes.
    SetScale(*popup, 1);
    PutAway(*popup);
}

void InGameUIManager::ToggleMuteButton() {
    _isMaster = !_isMaster;
    SoundManager::Instance()->ToggleBGM(_isMaster);
    _muteImage->SetActive(!_isMaster);
}

}  // namespace ww
