#pragma once

#include <optional>

#include "engine/async/event.h"
#include "engine/motion/curve.h"

namespace ww {

enum class LoopType { Restart, Yoyo };

/// The clock, loops and callbacks of one tween. A subclass says what moves; game code holds a `Tween` instead.
class TweenPlayer : public Tracked {
public:
    TweenPlayer(const Tracked& target, float seconds) : target(&target), duration(seconds > 0 ? seconds : 0) {}

    bool Running() const { return Life().Alive() && target; }
    /// Of all loops, without the delay.
    double Length() const;

    void Advance(float seconds) { Seek((_clock += seconds) - delay); }
    /// Plays forward to `time` after the delay, with every callback on the way.
    void Seek(double time);
    /// Goes back to `time` after the delay, silently.
    void SeekBack(double time);
    void Restart();
    void Complete();
    virtual void Kill() { Expire(); }

    std::string DebugName() const override;

    Ref<const Tracked> target;
    float duration;
    float delay = 0;
    /// Negative is endless.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool unscaled = false;
    bool paused = false;
    /// A sequence keeps its time, and may play it again after its end.
    bool nested = false;
    Event<> onStart, onUpdate, onLoop, onComplete;

protected:
    /// Reads the start values.
    virtual void Begin() {}
    /// `progress` is eased, so it may leave 0..1.
    virtual void Show(float /*progress*/) {}
    /// Prepares to be played from the start again.
    virtual void Rewind() {}

private:
    int LoopsDoneAt(double time) const;
    void ShowLoop(int loop, double time);

    double _clock = 0;
    int _loopsDone = 0;
    bool _started = false;
};

}  // namespace ww
