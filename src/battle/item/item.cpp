/*
 * Runs one pickup from its appearance to its return to the pool. Init dresses a reused instance
 * and pops it out or grows it in place, after which the battle is asked to check it. FlyTo starts
 * a routine that chases the hero, runs the action and ends the pickup. `_isAnimated` holds a
 * flight back until the pop-out is over, and `_ignore` allows one flight per use.
 */
#include "battle/item/item.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/item/item_manager.h"
#include "battle/item/treasure_alert.h"
#include "battle/pool/object_pool.h"
#include "battle/util/battle_sound.h"
#include "battle/util/in_game_util.h"
#include "engine/core/random.h"

namespace ww {
namespace {

constexpr float kGrowSeconds = 0.2f, kHopSeconds = 0.35f;
/// Plain pickups lie under the bodies; animated ones stand among them.
constexpr int kGroundOrder = -10;

}  // namespace

WW_COMPONENT(Item);

void Item::Describe(Schema& schema) {
    schema.Field("image", _image);
    schema.Field("animator", _animator);
    schema.Field("particle", _particle);
    schema.Field("treasureAlert", _treasureAlert);
    schema.Field("specialEffectColor", _specialEffectColor);
    schema.Field("effectSprite", _effectSprite);
    schema.Field("spriteList", _spriteList);
    schema.Handler("End", this, &Item::End);
    schema.Handler("PlayAnim", this, &Item::PlayAnim);
    schema.Handler("SettingSpecialEffectColor", this, &Item::SettingSpecialEffectColor);
}

void Item::Init(ItemInfo info) {
    _info = std::move(info);
    _ignore = false;
    _isAnimated = !_info.IgnoreAnim;
    _particle->Stop();
    // Both ways of appearing grow from zero, so a reused instance must lose its last size first.
    Self().SetLocalScale({});

    const bool plain = _info.AnimatorType == ItemAnimatorType::None;
    const bool chest = _info.AnimatorType == ItemAnimatorType::Treasure;
    _animator->SetEnabled(!plain);
    _image->SetSprite(_info.Sprite);
    // Also replaces the alpha of 0 that the fade in Land leaves on a reused instance.
    _image->SetColor(_info.Color);
    _image->order = plain ? kGroundOrder : 0;
    _treasureAlert->Self().SetActive(chest);
    if (chest) _treasureAlert->Init();
    if (!plain) {
        _animator->SetBool("Get", false);
        _animator->Restart(ToString(_info.AnimatorType));
        if (chest) _animator->Restart("Special_Invoke", 1);
    }

    if (_isAnimated) return PopOut();
    TweenScale(Self(), _info.Scale, kGrowSeconds).SetEase(Ease::OutSine).OnComplete(this, [this] {
        Battle().CheckOneItem(*this);
    });
}

void Item::OnDisable() {
    // The manager holds a raw pointer, which must go before the instance is used again. `_manager`
    // is null until AddItemInfo has set it.
    if (_manager) _manager->Lift(*this);
    KillTweens(Self());
    KillTweens(*_image);
    HideExtras();
}

void Item::PopOut() {
    const Vec2 landing = _info.Position + Direction(Random::Range(0.f, 360.f));
    TweenScale(Self(), _info.Scale, kGrowSeconds);
    InGameUtil::DOJump(Self(), landing, 0.05f, kHopSeconds).OnComplete(this, &Item::Land);
}

void Item::Land() {
    // Stored before the check below, since ItemManager measures reach and flight time from
    // `Info().Position`.
    _info.Position = Position();
    // Only a pickup with an action is released for flight. One without is gone about 0.45 s after
    // landing: 0.1 s of delay and 0.35 s of fading.
    if (_info.Action)
        _isAnimated = false;
    else
        TweenAlpha(*_image, 0, kHopSeconds).SetDelay(0.1f).OnComplete(this, &Item::End);
    Battle().CheckOneItem(*this);
}

void Item::FlyTo(Player& player, const Curve& ease, float duration) {
    if (_ignore || player.Health <= 0) return;
    _ignore = true;
    _particle->Play();
    HideExtras();
    StartRoutine(Move(&player, ease, duration));
}

Routine Item::Move(Ref<Player> player, Curve ease, float duration) {
    do {
        co_await NextFrame();
    } while (_isAnimated);

    const Vec2 start = Position();
    // The hero's position is read anew each frame, so the flight follows him. A pause holds both
    // the movement and the timer. A duration of 0 would divide by zero, so the share is then 1 and
    // the pickup lands on him at once.
    for (float timer = 0; timer <= duration;) {
        if (!Battle().IsPause()) {
            SetPosition(Lerp(start, player->Position(), duration > 0 ? ease.Evaluate(timer / duration) : 1));
            timer += Time::Delta();
        }
        if (timer <= duration) co_await NextFrame();
    }

    // The hero may have died during the flight; the pickup then ends without its effect.
    if (player->Health > 0 && _info.Action) _info.Action(*this, *player);
    if (_info.AnimatorType == ItemAnimatorType::None)
        End();
    else
        _animator->SetBool("Get", true);
}

void Item::End() {
    Battle().expObjectPool->ReturnObject(Self());
}

void Item::HideExtras() {
    for (const auto& sprite : _spriteList) sprite->SetAlpha(0);
}

float Item::ItemSize() const {
    return Length(_image->Bounds().Size()) / 3;
}

void Item::PlayAnim(const std::string& state) {
    _animator->Play(state);
}

void Item::SettingSpecialEffectColor() {
    PlayEffectAt("InGame/TreasureDrop", Position());
    for (const auto& sprite : _spriteList) sprite->SetColor(kWhite);
    for (const auto& sprite : _effectSprite) sprite->SetColor(_specialEffectColor);
}

}  // namespace ww
