// The `InGameUIManager`'s offer of a revival, after the hero's first death.
#include "battle/flow/game_management.h"
#include "battle/hud/in_game_ui_manager.h"
#include "battle/hud/pop.h"
#include "data/media/sound_manager.h"
#include "engine/device/device.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace ww {
namespace {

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
    if (!Battle().CanRevive(diaAmount)) return Battle().player->Destroy(false);
    _countdownTween = ShowPanel(*_lastChanceUI).OnComplete(this, &InGameUIManager::StartCountdown);
}

void InGameUIManager::StartCountdown() {
    if (!Battle().CanRevive(diaAmount)) return GiveUp();
    SoundManager::Instance()->ChangeBGMVolume(0);
    _timeImage->SetFillAmount(1);
    TweenFill(*_timeImage, 0, kCounts * kCountSeconds).SetEase(Ease::Linear).SetUnscaled();

    _count = kCounts;
    const auto countDown = [this] {
        if (--_count > 0) _countdown->SetText(std::to_string(_count));
    };
    _countdownTween = TweenScale(_countdown->Self(), 1, kCountSeconds)
                          .SetEase(Ease::Linear)
                          .SetLoops(kCounts)
                          .SetUnscaled()
                          .OnLoop(this, countDown)
                          .OnComplete(this, &InGameUIManager::GiveUp);
}

void InGameUIManager::DiaRevive() {
    Battle().SubDia(diaAmount, [this] { Revive(); });
}

void InGameUIManager::Revive() {
    _countdownTween.Kill();
    ChangeState(UIState::Normal, [] { Battle().player->baseEntityAnimator->Play("EntitySP 3", BodyLayer::kSpecial); });
}

void InGameUIManager::GiveUp() {
    _countdownTween.Kill();
    DisableAllUI();
    CallAfter(this, RealSeconds(1), [] { Battle().player->Destroy(false); });
}

void InGameUIManager::AdRevive() {
    _countdownTween.Kill();
    Battle().GetAd([this] { StartRoutine(AfterAd(true)); }, [this] { StartRoutine(AfterAd(false)); });
}

Routine InGameUIManager::AfterAd(bool watched) {
    while (!Device::Get().Focused()) co_await NextFrame();
    co_await EndOfFrame();
    watched ? Revive() : GiveUp();
}

}  // namespace ww
