#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "engine/motion/tween_player.h"

namespace ww {

class Object;

/// A handle to a change over time. The change begins at the next tween update, reads its start value after its delay,
/// goes on while its target is inactive and ends with it. Dropping the handle changes nothing, and every call on one
/// that is empty or over is harmless. Tweens write in the order they were made.
///
///     TweenScale(panel, 1, 0.3f).SetEase(Ease::OutBack).SetUnscaled().OnComplete(this, &Popup::Shown);
///     co_await TweenAlpha(*sprite, 0, 0.2f);
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    /// Starts a player.
    explicit Tween(std::unique_ptr<TweenPlayer> player);

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const { return Set(&TweenPlayer::ease, ease); }
    Tween SetEase(const Curve& curve) const { return Set(&TweenPlayer::curve, curve); }
    Tween SetDelay(float seconds) const { return Set(&TweenPlayer::delay, seconds); }
    /// There and back is two yoyo loops.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const {
        return Set(&TweenPlayer::loops, count == 0 ? 1 : count).Set(&TweenPlayer::loopType, type);
    }
    /// Runs on real time, whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const { return Set(&TweenPlayer::unscaled, unscaled); }

    // Each takes its owner and a function or a method of the owner.
    /// After the delay, just before the start value is read.
    Tween OnStart(auto* owner, auto callback) const { return On(&TweenPlayer::onStart, owner, std::move(callback)); }
    Tween OnUpdate(auto* owner, auto callback) const { return On(&TweenPlayer::onUpdate, owner, std::move(callback)); }
    /// At the end of every loop, the last included.
    Tween OnLoop(auto* owner, auto callback) const { return On(&TweenPlayer::onLoop, owner, std::move(callback)); }
    Tween OnComplete(auto* owner, auto callback) const {
        return On(&TweenPlayer::onComplete, owner, std::move(callback));
    }

    /// Neither complete nor killed; it may be waiting out its delay or paused.
    bool Active() const { return _player && _player->Running(); }
    bool Playing() const { return Active() && !_player->paused; }

    Tween Pause() const { return Set(&TweenPlayer::paused, true); }
    Tween Resume() const { return Set(&TweenPlayer::paused, false); }
    /// Goes back to its first start value, and plays.
    void Restart() const { Call(&TweenPlayer::Restart); }
    /// Jumps to the end, with callbacks. An endless tween has none and goes on.
    void Complete() const { Call(&TweenPlayer::Complete); }
    /// Leaves the value where it is and calls nothing.
    void Kill() const { Call(&TweenPlayer::Kill); }

    /// Waits until it is complete or killed.
    Routine operator co_await() const;

protected:
    friend class Sequence;
    Ref<TweenPlayer> _player;

private:
    template <class Field, class Value>
    Tween Set(Field TweenPlayer::*field, const Value& value) const {
        if (_player) _player.Get()->*field = value;
        return *this;
    }
    Tween On(Event<> TweenPlayer::*event, auto* owner, auto callback) const {
        if (_player) (_player.Get()->*event).Subscribe(owner, std::move(callback));
        return *this;
    }
    void Call(void (TweenPlayer::*method)()) const {
        if (_player) (_player.Get()->*method)();
    }
};

/// Tweens, pauses and calls on one time line, which is a tween itself. Add everything before it starts; what is added
/// follows the sequence's clock and must not be endless.
///
///     Sequence(*this).Append(TweenMove(coin, bar, 0.4f)).Join(TweenScale(coin, 1,
///     0.4f)).AppendCall(ring).SetUnscaled();
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& target);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// The callbacks belong to the sequence's target.
    Sequence AppendCall(std::function<void()> callback) const;
    Sequence InsertCall(float at, std::function<void()> callback) const;

private:
    class Player;
    Player* Line() const;
    Tween Cue(std::function<void()> callback) const;
};

// An object and each of its components are separate targets.
void KillTweens(const Tracked& target);
void CompleteTweens(const Tracked& target);
bool IsTweening(const Tracked& target);
/// Kills the tweens of an object, of everything below it and of all their components, as when it returns to a pool.
void KillTweensUnder(const Object& root);

/// Changes nothing: a timer to hang callbacks on.
Tween TweenTimer(const Tracked& target, float seconds);

/// Moves whatever `get()` reads and `set(value)` writes: a float, `Vec2` or `Color`. Both belong to the target.
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(const Tracked& target, Get get, Set set, std::type_identity_t<Value> to, float seconds) {
    struct Player : TweenPlayer {
        Player(const Tracked& target, float seconds, Get get, Set set, Value to)
            : TweenPlayer(target, seconds), get(std::move(get)), set(std::move(set)), to(to) {}
        void Begin() override { from = get(); }
        void Show(float progress) override { set(progress == 1 ? to : Lerp(from, to, progress)); }

        Get get;
        Set set;
        Value from{}, to;
    };
    return Tween(std::make_unique<Player>(target, seconds, std::move(get), std::move(set), to));
}

/// Hands `set` the numbers from `from` to `to`.
Tween TweenFloat(const Tracked& target, float from, float to, float seconds, std::invocable<float> auto set) {
    return TweenValue(
        target, [from] { return from; }, std::move(set), to, seconds);
}

/// `TweenField(*bar, &Image::fillAmount, 1, 0.2f)`
template <class Target, class Base, class Value>
Tween TweenField(Target& target, Value Base::*field, std::type_identity_t<Value> to, float seconds) {
    Value& value = target.*field;
    return TweenValue(
        target, [&value] { return value; }, [&value](Value next) { value = next; }, to, seconds);
}

/// `TweenProperty(*camera, &Camera::Size, &Camera::SetSize, 12, 1)`
template <class Target, class Get, class Set>
Tween TweenProperty(Target& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, Target&>> to,
                    float seconds) {
    return TweenValue(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

template <class Target>
Tween TweenColor(Target& target, Color to, float seconds) {
    return TweenProperty(target, &Target::GetColor, &Target::SetColor, to, seconds);
}

/// Fades anything with `GetColor` and `SetColor`, with `Alpha` and `SetAlpha`, or with a field `alpha`.
template <class Target>
Tween TweenAlpha(Target& target, float to, float seconds) {
    if constexpr (requires { target.GetColor(); })
        return TweenValue(
            target, [&target] { return target.GetColor().a; },
            [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); }, to, seconds);
    else if constexpr (requires { target.Alpha(); })
        return TweenProperty(target, &Target::Alpha, &Target::SetAlpha, to, seconds);
    else
        return TweenField(target, &Target::alpha, to, seconds);
}

/// To a world position.
Tween TweenMove(Object& object, Vec2 to, float seconds);
Tween TweenLocalMove(Object& object, Vec2 to, float seconds);
Tween TweenLocalMoveX(Object& object, float to, float seconds);
Tween TweenLocalMoveY(Object& object, float to, float seconds);
Tween TweenScale(Object& object, Vec2 to, float seconds);
Tween TweenScale(Object& object, float to, float seconds);
/// To a local angle, in degrees, without taking a shorter way round.
Tween TweenRotate(Object& object, float to, float seconds);
Tween TweenRotateBy(Object& object, float degrees, float seconds);
/// From where it stands through these world positions, on a Catmull-Rom curve, by distance travelled.
Tween TweenPath(Object& object, std::vector<Vec2> points, float seconds);

/// Swings that die away. `vibrato` is swings a second; `elasticity`, 0 to 1, is how far they pass the rest value.
struct Punch {
    Vec2 strength{};
    int vibrato = 10;
    float elasticity = 1;
};

/// Jolts to and fro. `vibrato` is jolts a second; each strays up to `randomness` degrees from straight back.
struct Shake {
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};

// These end exactly on the value they started from.
Tween TweenPunchScale(Object& object, const Punch& punch, float seconds);
Tween TweenPunchPosition(Object& object, const Punch& punch, float seconds);
Tween TweenShakePosition(Object& object, const Shake& shake, float seconds);
/// Shakes an offset that belongs to the target, such as the one a camera adds to its position.
Tween TweenShake(const Tracked& target, Vec2& offset, const Shake& shake, float seconds);

}  // namespace ww
