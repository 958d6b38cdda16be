/*
 * Shows a blinking mark on the way from the hero to a target, then gives the object back to the
 * pool. One call of `Init` sets up the whole life of the marker, and the end of its blink sequence
 * closes it.
 */
#include "battle/hud/speed_enemy_alert.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"

namespace ww {

WW_COMPONENT(SpeedEnemyAlert);

void SpeedEnemyAlert::Describe(Schema& schema) {
    schema.Field("mark", _mark);
}

void SpeedEnemyAlert::Init(Vec2 targetPos, ObjectPool& objPool) {
    constexpr float kFirstBlink = 1.5f, kFadeSeconds = 0.25f;
    // A marker from the pool may have been used before, so its look is set afresh.
    _mark->SetAlpha(0);
    const Sequence blinks(*this);
    // 1.5 s of waiting, three blinks of 0.5 s and a last 0.25 s bring the marker back to the pool
    // after 3.25 s.
    blinks.AppendInterval(kFirstBlink);
    for (int i = 0; i < 3; ++i) {
        blinks.Append(TweenAlpha(*_mark, 1, kFadeSeconds).SetEase(Ease::OutSine));
        blinks.Append(TweenAlpha(*_mark, 0, kFadeSeconds).SetEase(Ease::InSine));
    }
    blinks.AppendInterval(kFadeSeconds).OnComplete(this, [this, pool = Ref(&objPool)] { pool->ReturnObject(Self()); });

    Player& hero = *Battle().player;
    // Three quarters of the way: with the hero at x = 0 and the target at x = 8, the mark goes to
    // 6, before the clamp to the camera.
    SetPosition(InGameUtil::ClampCameraPos(Lerp(hero.Position(), targetPos, 0.75f), 0.1f));
    Self().SetLocalScale(Vec2(2));
    Self().SetParent(&hero.Self());
}

}  // namespace ww
