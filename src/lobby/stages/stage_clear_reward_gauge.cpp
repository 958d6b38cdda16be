/*
 * Draws the survived fraction as a bar and a percent, and plays the waiting effects while a reward
 * is there to take. The fraction comes from the caller, but the reward's state is read from the
 * player's data at each update.
 */
#include "lobby/stages/stage_clear_reward_gauge.h"

#include "backend/signals.h"
#include "engine/async/signal_bus.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/shine_effect.h"
#include "lobby/stages/stage_progress.h"

namespace ww {

WW_COMPONENT(StageClearRewardGauge);

void StageClearRewardGauge::Describe(Schema& schema) {
    schema.Field("fill", _fill);
    schema.Field("text", _text);
    schema.Field("shine", _shine);
    schema.Field("animator", _animator);
}

void StageClearRewardGauge::UpdateGauge(float value) {
    _fill->SetFillAmount(value);
    _text->SetText(fmt::format("{}%", ToInt(value * 100)));
    // This call also fires the red dot's signal, so every gauge update refreshes the dot.
    const bool waiting = NotiCheck();
    waiting ? _shine->Play() : _shine->Stop();
    _animator->Play(waiting ? "Waiting" : "Still");
}

bool StageClearRewardGauge::NotiCheck() {
    const bool canReceive = StageProgress(*_player).CanReceiveReward();
    // Fired for false as well, so that the dot can go out once the reward is taken.
    _signals->Fire(NotiSignal{NotiType::StageRewardBox, canReceive});
    return canReceive;
}

}  // namespace ww
