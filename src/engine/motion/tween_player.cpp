/*
 * Turns a time into loops done, progress within the loop and callbacks. Going forward, Seek plays
 * through each loop end it passes, while SeekBack sets the state for an earlier time and calls no
 * callbacks. Both rest on the count of finished loops, which equals the loop setting once the
 * tween is complete.
 */
#include "engine/motion/tween_player.h"

#include <limits>

#include "engine/core/math.h"

namespace ww {
namespace {

/// Five frames of 0.02 s finish a tween of 0.1 s, however their sum rounds.
constexpr double kRounding = 1e-6;

}  // namespace

double TweenPlayer::Length() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

int TweenPlayer::LoopsDoneAt(double time) const {
    // An endless tween that takes no time makes one loop per update.
    if (duration == 0) return loops < 0 ? _loopsDone + 1 : loops;
    const int done = ToInt((time + kRounding) / duration);
    return loops < 0 ? done : std::min(done, loops);
}

void TweenPlayer::ShowLoop(int loop, double time) {
    // The comparison comes first, so that a duration of 0 at time 0 gives 1 and is not divided by.
    float t = time >= duration ? 1 : Clamp01(static_cast<float>(time / duration));
    // Mirrored before easing: a quarter into the second loop, the ease gets 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Show(curve ? curve->Evaluate(t) : Eased(ease, t));
}

void TweenPlayer::Seek(double time) {
    if (time < -kRounding || _loopsDone == loops || !Running()) return;

    // Any callback may kill, complete or restart this tween, or destroy its target.
    const double clock = _clock;
    const auto interrupted = [&] { return !Running() || _clock != clock; };

    // Done once in a tween's life: later loops and restarts reuse the first start value. The
    // callback comes before Begin, so it can still set that value.
    if (!std::exchange(_started, true)) {
        onStart.Invoke();
        if (!Running()) return;
        Begin();
    }

    // A long step skips no loop end. With three loops of 1 s, a seek from 0.5 to 2.3 shows the
    // ends of the first two, then 0.3 s of the third.
    for (const int done = LoopsDoneAt(time); _loopsDone < done && !interrupted();) {
        ShowLoop(_loopsDone++, duration);
        if (interrupted()) return;
        onLoop.Invoke();
        // Not after the last loop, which must leave the end value standing.
        if (!interrupted() && _loopsDone != loops && loopType == LoopType::Restart) Rewind();
    }
    if (interrupted()) return;

    if (_loopsDone != loops) ShowLoop(_loopsDone, time - static_cast<double>(duration) * _loopsDone);
    if (!interrupted()) onUpdate.Invoke();
    if (interrupted() || _loopsDone != loops) return;

    // Killed first, so the callback finds the tween already over. A nested one stays alive to be
    // played again.
    if (!nested) Kill();
    onComplete.Invoke();
}

void TweenPlayer::SeekBack(double time) {
    // A tween that has not started has nothing to undo, and one that ends by this time keeps its
    // end value.
    if (!_started || !Running() || time >= Length()) return;
    _loopsDone = time < 0 ? 0 : LoopsDoneAt(time);
    if (_loopsDone == loops) return;
    if (time < 0) Rewind();
    if (duration > 0) ShowLoop(_loopsDone, time - static_cast<double>(duration) * _loopsDone);
}

void TweenPlayer::Restart() {
    // The delay counts from this clock, so it is waited out again.
    _clock = 0;
    paused = false;
    SeekBack(-1);
}

void TweenPlayer::Complete() {
    // Seeks past any delay still left, and leaves the clock alone.
    if (loops >= 0) Seek(Length());
}

std::string TweenPlayer::DebugName() const {
    return target ? "a tween of " + target->DebugName() : "a tween";
}

}  // namespace ww
