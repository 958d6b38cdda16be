// The `InGameUIManager`'s offer of a revival, after the hero's first death.
#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/hud/pop.h"
#include "data/media/sound_manager.h"
#include "engine/device/device.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace ww {
namespace {

// The number and the dial share these two: 10 steps of 0.84 s give the player 8.4 seconds to
// decide.
constexpr int kCounts = 10;
constexpr float kCountSeconds = 0.84f;

}  // namespace

void InGameUIManager::DescribeLastChance(Schema& schema) {
    schema.Field("lastChanceUI", _lastChanceUI);
    schema.Field("countdown", _countdown);
    schema.Field("timeImage", _timeImage);
    schema.Field("diaButton", _diaButton);
    schema.Field("adButton", _adButton);
    schema.Field("priceText", _priceText);
    schema.Field("question", _lastChanceQuestion);
    schema.Field("notice", _lastChanceNotice);
    schema.Field("giveUpButton", _giveUpButton);
    schema.Field("diaAmount", diaAmount);
    schema.Handler("DiaRevive", this, &InGameUIManager::DiaRevive);
    schema.Handler("AdRevive", this, &InGameUIManager::AdRevive);
    schema.Handler("GiveUp", this, &InGameUIManager::GiveUp);
}

void InGameUIManager::EnterLastChance() {
    HoldBattle(std::nullopt);
    _diaButton->SetActive(Battle().CanRemoveDia(diaAmount));
    _adButton->SetActive(Battle().CanGetAd());
    _priceText->SetText(std::to_string(diaAmount));
    _lastChanceQuestion->SetKey({"InGame", "lastChance_question"});
    _lastChanceNotice->Self().SetActive(false);
    _giveUpButton->SetInteractable(true);
    // With no revival to offer, the hero is destroyed at once. The panel is not brought in, so no
    // countdown starts either.
    if (!Battle().CanRevive(diaAmount)) return Battle().player->Destroy(false);
    // The countdown waits for the panel's entry to end, so that the entry takes nothing from the
    // player's 8.4 seconds.
    _countdownTween = ShowPanel(*_lastChanceUI).OnComplete(this, &InGameUIManager::StartCountdown);
}

void InGameUIManager::StartCountdown() {
    // While a payment is on its way, the diamonds have left the balance already.
    if (!_isPaying && !Battle().CanRevive(diaAmount)) return GiveUp();
    SoundManager::Instance()->ChangeBGMVolume(0);
    _timeImage->SetFillAmount(1);
    // Linear and as long as all the counts together, so the dial runs empty just as the last count
    // ends. Both tweens are unscaled because the battle is paused behind the panel.
    _dialTween = TweenFill(*_timeImage, 0, kCounts * kCountSeconds).SetEase(Ease::Linear).SetUnscaled();

    _count = kCounts;
    // Runs as a loop ends: the label turns to 9 after the first loop and to 1 after the ninth. The
    // test keeps a 0 from showing when the offer lapses.
    const auto countDown = [this] {
        if (--_count > 0) _countdown->SetText(std::to_string(_count));
    };
    _countdownTween = TweenScale(_countdown->Self(), 1, kCountSeconds)
                          .SetEase(Ease::Linear)
                          .SetLoops(kCounts)
                          .SetUnscaled()
                          .OnLoop(this, countDown)
                          .OnComplete(this, &InGameUIManager::GiveUp);
    // A payment begun during the panel's entry found no dial to pause, so its hold is applied
    // here, to the tweens just made.
    if (_isPaying) HoldCountdown(true);
}

// The dial's tween tells the two stages apart. `_countdownTween` cannot, since it holds the
// panel's entry first and the count later.
void InGameUIManager::HoldCountdown(bool hold) {
    // The panel's entry goes on; the countdown that it starts is held from its start.
    if (!_dialTween.Active()) return;
    for (const Tween& tween : {_countdownTween, _dialTween}) hold ? tween.Pause() : tween.Resume();
}

void InGameUIManager::DiaRevive() {
    if (_isPaying || !Battle().CanRemoveDia(diaAmount)) return;
    // Until the service has answered, the hero is neither revived nor given up, whatever runs out or is pressed.
    _isPaying = true;
    _lastChanceUI->interactable = false;
    _giveUpButton->SetInteractable(false);
    _diaButton->SetActive(false);
    HoldCountdown(true);
    ShowLastChanceNotice({"InGame", "lastChance_paying"});
    // Called last, so that even an answer given within the call finds the panel locked and the
    // countdown held, ready for `Revive` or `Unpaid` to take over.
    Battle().SubDia(
        diaAmount, [this] { Revive(); }, [this](const TextKey& why) { Unpaid(why); });
}

// Undoes the lock of `DiaRevive`, except that the diamond button stays hidden, so this offer takes
// no second payment. A countdown that was held goes on from where it stopped. If the panel is
// still coming in, the last call does nothing, and `StartCountdown` later starts without a hold
// because `_isPaying` is false again.
void InGameUIManager::Unpaid(const TextKey& why) {
    _isPaying = false;
    _lastChanceUI->interactable = true;
    _giveUpButton->SetInteractable(true);
    // Without diamonds spent there is no revival left to offer.
    _lastChanceQuestion->SetKey({"InGame", "lastChance_goingOut"});
    _lastChanceNotice->SetArgument("reason", Localization::Get(why));
    ShowLastChanceNotice({"InGame", "lastChance_unpaid"});
    HoldCountdown(false);
}

void InGameUIManager::ShowLastChanceNotice(TextKey text) {
    _lastChanceNotice->SetKey(std::move(text));
    _lastChanceNotice->Self().SetActive(true);
}

// The paid way and the watched ad both end here. The countdown has to go first, or its completion
// would call `GiveUp` on a hero who has just been revived.
void InGameUIManager::Revive() {
    _isPaying = false;
    _countdownTween.Kill();
    ChangeState(UIState::Normal, [] { Battle().player->baseEntityAnimator->Play("EntitySP 3", BodyLayer::kSpecial); });
}

// Reached from the button, from the countdown's end, from an ad that was not watched, and from
// `StartCountdown` when a revival is no longer possible. The wait counts real seconds, because the
// battle is still paused.
void InGameUIManager::GiveUp() {
    _countdownTween.Kill();
    DisableAllUI();
    CallAfter(this, RealSeconds(1), [] { Battle().player->Destroy(false); });
}

// The countdown is stopped before the ad begins, so that it cannot run out and give the hero up in
// the meantime.
void InGameUIManager::AdRevive() {
    _countdownTween.Kill();
    Battle().GetAd([this] { StartRoutine(AfterAd(true)); }, [this] { StartRoutine(AfterAd(false)); });
}

// The ad may have taken the focus from the app. The result is applied only once the focus is back
// and that frame has ended, so the battle does not resume unseen.
Routine InGameUIManager::AfterAd(bool watched) {
    while (!Device::Get().Focused()) co_await NextFrame();
    co_await EndOfFrame();
    watched ? Revive() : GiveUp();
}

}  // namespace ww
