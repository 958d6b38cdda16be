/*
 * Runs the roulette as a chain of timed routines, from the button push to the reward panel.
 * SettingItems prepares the machine; the first push starts StartAnim, which rolls and stops the
 * reels in stages according to the number of prizes, and a push while `_spinning` is set replaces
 * it with ForceStop. Both paths finish in End, which fades to the result and then calls Reset.
 * Prizes are numbered in order of reveal, and ReelOf maps them to slots.
 */
#include "battle/treasure/treasure_manager.h"

#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/hud/pop.h"
#include "battle/treasure/firework_launcher.h"
#include "battle/treasure/reel.h"
#include "battle/upgrade/skill_icon.h"
#include "battle/util/battle_sound.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/utils/collection_extensions.h"

namespace ww {
namespace {

// Indexed by prize: prize 0 is in slot 2, the middle, prizes 1 and 2 are in slots 1 and 3, and 3
// and 4 in the outer slots 0 and 4. A sixth prize would make `at` throw.
constexpr std::array kReelOrder{2, 1, 3, 0, 4};
constexpr float kTurnSeconds = 0.4f, kOpenSeconds = 0.25f, kStopSeconds = 1, kAdmireSeconds = 2.5f;
constexpr const char* kRolling = "UI/LuckySpin_Rolling";
constexpr const char* kStop = "UI/LuckySpin_Stop";

void StopRollingSound() {
    SoundManager::Instance()->Stop(kRolling, SoundType::UI);
}

}  // namespace

WW_COMPONENT(TreasureManager);

void TreasureManager::Describe(Schema& schema) {
    schema.Field("slots", _slots);
    schema.Field("background", _background);
    schema.Field("rollButton", _rollButton);
    schema.Field("waitNotifyText", _waitNotifyText);
    schema.Field("skipNotifyText", _skipNotifyText);
    schema.Field("titleAnimator", _titleAnimator);
    schema.Field("titleAnimator5", _titleAnimator5);
    schema.Field("firework", _firework);
    schema.Field("endBtn", _endBtn);
    schema.Field("result", _result);
    schema.Field("slot", _slot);
    schema.Field("speed", _speed);
    schema.Handler("ButtonPush", this, &TreasureManager::ButtonPush);
    schema.Handler("ReturnToGame", this, &TreasureManager::ReturnToGame);
}

Reel& TreasureManager::ReelOf(int prize) const {
    return *_slots.at(kReelOrder.at(prize));
}

void TreasureManager::SettingItems(const SkillList& targetSkills, const SkillList& wholeSkills,
                                   const std::vector<int>& level) {
    _result->alpha = 0;
    SetTouchable(*_result, false);
    _slot->alpha = 1;
    SetTouchable(*_slot, true);
    _background->SetAlpha(0);
    // Has to be set before FillReels, which uses it to tell winning reels from the rest.
    _prizeCount = static_cast<int>(targetSkills.size());
    Reset();
    FillReels(targetSkills, wholeSkills, level);
}

void TreasureManager::FillReels(const SkillList& targetSkills, const SkillList& wholeSkills,
                                const std::vector<int>& level) {
    if (wholeSkills.empty()) Fail("the roulette has no skills for its reels");
    SkillList decoys = wholeSkills;
    // Three skills are repeated as a, b, c, a, b, c, a to fill seven faces. The check above also
    // keeps the modulo from dividing by zero.
    for (size_t i = 0; decoys.size() < Reel::kFaces; ++i) decoys.push_back(wholeSkills[i % wholeSkills.size()]);

    for (int prize = 0; prize < std::ssize(kReelOrder); ++prize) {
        CollectionExtensions::Shuffle(decoys);
        const bool wins = prize < _prizeCount;
        std::array<Sprite, Reel::kFaces> faces;
        for (int i = 0; i < Reel::kFaces; ++i) {
            // The prize goes on face 0 because that is where a reel stops. The decoys of a winning
            // reel are drawn at the prize's level as well, so `level` needs an entry for each
            // prize.
            const SkillBase& skill = wins && i == 0 ? *targetSkills[prize] : *decoys[i];
            faces[i] = SkillIcon(skill, wins ? level.at(prize) : skill.level);
        }
        ReelOf(prize).SetFaces(faces);
    }
}

void TreasureManager::Reset() {
    StopAllRoutines();
    _spinning = false;
    for (const auto& reel : _slots) {
        reel->Close();
        // Follows Close, which kills the strip's tweens; one still running would overwrite the
        // random position.
        reel->TurnAtRandom();
    }
    SteadyMachine();
    ShowPrompt(*_waitNotifyText, 0.5f);
}

void TreasureManager::SteadyMachine() {
    // Completed and not killed, so that the machine is not left displaced in the middle of a
    // shake.
    _shake.Complete();
    _titleAnimator->speed = 1;
    _titleAnimator->Play("Off");
    _titleAnimator5->Play("MaxIdle");
}

void TreasureManager::ShowPrompt(Text& prompt, float blinkSeconds) {
    // Hides both prompts and ends the old blink first, so at most one prompt shows. It also
    // disables the button, which is why that is enabled again afterwards.
    StopListening();
    _rollButton->SetInteractable(true);
    prompt.Self().SetActive(true);
    prompt.SetAlpha(0);
    _notifyTween = TweenAlpha(prompt, 1, blinkSeconds)
                       .SetLoops(Tween::kEndless, LoopType::Yoyo)
                       .SetEase(Ease::InOutSine)
                       .SetUnscaled();
}

void TreasureManager::StopListening() {
    _rollButton->SetInteractable(false);
    _notifyTween.Kill();
    _waitNotifyText->Self().SetActive(false);
    _skipNotifyText->Self().SetActive(false);
}

void TreasureManager::ButtonPush() {
    // The running routine must end before another starts, or two would drive the same reels. The
    // button then stays off until ShowPrompt, so a second tap cannot interrupt the first 0.2 / 1.8
    // = 0.11 s of the start, or a skip.
    StopAllRoutines();
    StopListening();
    StartRoutine(_spinning ? ForceStop() : StartAnim());
}

Routine TreasureManager::StartAnim() {
    co_await RollMiddle();
    if (_prizeCount < 2) {
        co_await WindDown();
        co_return;
    }

    _titleAnimator->speed = 1.5f;
    co_await RollPair(1, 70);
    if (_prizeCount > 3) _titleAnimator5->Play("MaxStart");
    co_await Beat(1);
    StopPair(1);
    co_await Beat(0.5f);
    if (_prizeCount < 4) {
        SoundManager::Instance()->ChangeBGMVolume(0, 0.75f);
        co_await WindDown();
        co_return;
    }

    co_await RollPair(3, 100);
    SoundManager::Instance()->ChangeVolume(kRolling, 0, 1.1f);
    SoundManager::Instance()->ChangeBGMVolume(0, 1.5f);
    StopListening();
    // StopPair returns the tween of the pair's second reel, so the rockets keep looping until the
    // outer reels have come to rest.
    StopPair(3).OnComplete(_firework.Get(), &FireworkLauncher::StopAll);
    co_await Beat(kAdmireSeconds);
    End();
}

Routine TreasureManager::RollMiddle() {
    co_await Beat(0.1f);
    _titleAnimator->Play("Idle");
    ReelOf(0).Spin(kTurnSeconds / _speed);
    co_await Beat(0.1f);

    _firework->LaunchAll(true);
    ReelOf(0).Open(kOpenSeconds / _speed);
    _spinning = true;
    ShowPrompt(*_skipNotifyText, 0.5f / _speed);
    // Undoes the fade to 0 that StartAnim applies to this sound at the end of a show with four or
    // more prizes; without it the next roll could be silent.
    SoundManager::Instance()->ChangeVolume(kRolling, 1, 0);
    PlayUiSound(kRolling);
    co_await Beat(1.5f);

    if (_prizeCount > 1) _titleAnimator->speed = 2;
    co_await Beat(1);
    StopAloud(0);
    // Half the time the reel takes to stop, so the show moves on while the reel is still settling.
    co_await Beat(0.5f);
}

Routine TreasureManager::RollPair(int firstPrize, float shake) {
    // Restarts the sound for this pair instead of laying a second one over it.
    StopRollingSound();
    PlayUiSound(kRolling);
    _shake = TweenShakePosition(_slot->Self(), {.strength = shake, .vibrato = 40}, 0.5f / _speed).SetUnscaled();
    for (int i = 0; i < 2; ++i) ReelOf(firstPrize + i).Spin(kTurnSeconds / _speed);
    co_await Beat(0.1f);
    for (int i = 0; i < 2; ++i) ReelOf(firstPrize + i).Open(kOpenSeconds / _speed);
    co_await Beat(2.5f);
}

Tween TreasureManager::StopPair(int firstPrize) {
    // The first reel stops without a sound, so the pair is heard landing once.
    ReelOf(firstPrize).Stop(kStopSeconds / _speed);
    return StopAloud(firstPrize + 1);
}

Tween TreasureManager::StopAloud(int prize) {
    return ReelOf(prize).Stop(kStopSeconds / _speed).OnComplete(this, [] { PlayUiSound(kStop); });
}

Routine TreasureManager::WindDown() {
    StopListening();
    _firework->StopAll();
    StopRollingSound();
    co_await Beat(kAdmireSeconds);
    End();
}

Routine TreasureManager::ForceStop() {
    SteadyMachine();
    // After SteadyMachine, which puts this animator into "MaxIdle".
    if (_prizeCount > 4) _titleAnimator5->Play("MaxWhile");
    // WindDown below calls StopAll at once, so this gives a single salvo: each rocket flies,
    // bursts and is not launched again.
    if (_prizeCount > 2) _firework->LaunchAll(true);
    // The middle reel turns even when the chest was empty.
    for (int prize = 0; prize < std::max(_prizeCount, 1); ++prize) ReelOf(prize).Snap();
    PlayUiSound(kStop);
    co_await WindDown();
}

void TreasureManager::End() {
    StopRollingSound();
    PlayUiSound("UI/LuckySpin_Reward");
    const float fadeSeconds = 0.5f / _speed;
    SetTouchable(*_slot, false);
    TweenAlpha(*_slot, 0, fadeSeconds).SetUnscaled();
    SetScale(*_endBtn, 0);
    SetTouchable(*_result, true);
    // Reset waits until the machine has faded out, so nobody sees the shutters close and the
    // strips jump. The end button, scaled to 0 above, pops in at the same moment.
    TweenAlpha(*_result, 1, fadeSeconds).SetUnscaled().OnComplete(this, [this] {
        PopIn(*_endBtn, 0.3f, 1.5f);
        Battle().inGameUI->EnableTreasureButtons();
        Reset();
    });
}

void TreasureManager::ReturnToGame() {
    _firework->StopAll();
    // Reset has left the waiting prompt blinking in an endless tween, which ends here.
    StopListening();
    // Brings back the music that StartAnim turns down when there are two or more prizes.
    SoundManager::Instance()->ChangeBGMVolume(1, 1, true);
}

}  // namespace ww
