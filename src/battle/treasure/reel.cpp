/*
 * Scrolls a strip of faces by a single offset and moves two shutters in front of it. Scroll wraps
 * each offset it is given, so Spin and Stop can tween to values far beyond the strip. Strip tweens
 * belong to `_strip` and shutter tweens to the reel itself, which lets Stop end the spin while the
 * shutters are still opening; Close and Snap kill both kinds.
 */
#include "battle/treasure/reel.h"

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

namespace ww {
namespace {

constexpr float kFaceHeight = 320, kTurn = Reel::kFaces * kFaceHeight;
/// The offset stays below this.
constexpr float kWrapAt = kTurn + kFaceHeight;
/// Wraps to 640, where the template has the first face in the window.
constexpr float kStopOffset = 30 * kFaceHeight;
constexpr float kShutterTravel = 295;

}  // namespace

WW_COMPONENT(Reel);

void Reel::Describe(Schema& schema) {
    schema.Field("selected", _selected);
    schema.Field("shutterUp", _shutterUp);
    schema.Field("shutterDown", _shutterDown);
    schema.Field("strip", _strip);
    schema.Field("items", _items);
    schema.Field("starEffect", _starEffect);
}

void Reel::SetFaces(const std::array<Sprite, kFaces>& faces) {
    // With seven faces, the eighth image shows the first face again.
    for (size_t i = 0; i < _items.size(); ++i) _items[i]->SetSprite(faces[i % kFaces]);
}

void Reel::TurnAtRandom() {
    Scroll(kFaceHeight * static_cast<float>(Random::Range(0, 5)));
}

void Reel::Close() {
    KillTweens(*this);
    KillTweens(*_strip);
    PlaceShutters(0);
    _selected->Play("Start");
}

void Reel::Open(float seconds) {
    TweenFloat(*this, 0, kShutterTravel, seconds, [this](float opening) { PlaceShutters(opening); }).SetUnscaled();
}

void Reel::Spin(float seconds) {
    // Start and end lie one turn, 2240, apart and show the same faces, so the jump back at each
    // loop is invisible. Linear easing keeps the speed even across it.
    TweenFloat(*_strip, _offset, _offset + kTurn, seconds, [this](float offset) { Scroll(offset); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kEndless)
        .SetUnscaled();
}

Tween Reel::Stop(float seconds) {
    KillTweens(*_strip);
    // The offset is below 2560 here and the target is 9600, so the strip runs on for more than
    // three turns before it settles, wherever the spin was caught.
    return TweenFloat(*_strip, _offset, kStopOffset, seconds, [this](float offset) { Scroll(offset); })
        .SetEase(Ease::OutElastic)
        .SetUnscaled()
        .OnComplete(this, &Reel::Land);
}

void Reel::Snap() {
    KillTweens(*this);
    KillTweens(*_strip);
    PlaceShutters(kShutterTravel);
    Scroll(kStopOffset);
    Land();
    _starEffect->Play();
}

void Reel::Land() {
    _selected->Play("End");
}

void Reel::Scroll(float offset) {
    while (offset >= kWrapAt) offset -= kTurn;
    _offset = offset;
    _strip->SetLocalPosition({0, -offset});
}

void Reel::PlaceShutters(float opening) {
    _shutterUp->SetLocalPosition({0, opening});
    _shutterDown->SetLocalPosition({0, -opening});
}

}  // namespace ww
