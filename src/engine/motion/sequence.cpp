/*
 * Plays several tweens on one time line by being a tween itself: its player turns its own progress
 * back into seconds and seeks each part to that time less the part's start. The parts stay sorted
 * by start, so playing forward visits them in that order and going back visits them in reverse.
 * The handle's methods only build the line, and keep in the player the time at which the last
 * append began, so that a join can find it.
 */
#include <algorithm>
#include <ranges>

#include "engine/motion/tween.h"

namespace ww {

class Sequence::Player : public TweenPlayer {
public:
    explicit Player(const Tracked& target) : TweenPlayer(target, 0) { ease = Ease::Linear; }

    void Add(float at, const Ref<TweenPlayer>& tween) {
        if (!tween) return;
        // The length of an endless part is infinite, and would make the duration infinite too.
        if (tween->loops < 0) Fail("A sequence cannot hold an endless tween");
        tween->nested = true;
        // Seek takes time after the delay, so the delay becomes part of the start here. Inserted
        // at 1 with a delay of 0.5 and a length of 2, a part starts at 1.5 and ends at 3.5.
        at += tween->delay;
        // The upper bound keeps parts with equal starts in the order they were added.
        _parts.insert(std::ranges::upper_bound(_parts, at, {}, &Part::start), {at, tween});
        duration = std::max(duration, at + static_cast<float>(tween->Length()));
    }

    void Kill() override {
        TweenPlayer::Kill();
        // Nested parts do not end themselves when they complete, so they live until this kills
        // them.
        for (const Part& part : _parts)
            if (part.tween) part.tween->Kill();
    }

    float lastAppendedAt = 0;

private:
    struct Part {
        float start;
        Ref<TweenPlayer> tween;
    };

    void Show(float progress) override {
        const double time = static_cast<double>(progress) * duration;
        // Progress falls in the backward half of a yoyo, for one, and the parts then go back
        // without callbacks.
        if (time < _shown) return ShowEarlier(time);
        _shown = time;
        // By index: a callback may add parts, or restart the sequence.
        for (size_t i = 0; i < _parts.size() && _parts[i].start <= time && _shown == time; ++i)
            if (TweenPlayer* tween = _parts[i].tween.Get())
                tween->Seek(progress == 1 ? tween->Length() : time - _parts[i].start);
    }

    void Rewind() override { ShowEarlier(-1); }

    void ShowEarlier(double time) {
        _shown = time;
        // Last part first: where two parts move the same value, the earlier one writes last and
        // leaves its own start value.
        for (const Part& part : _parts | std::views::reverse)
            if (part.tween) part.tween->SeekBack(time - part.start);
    }

    std::vector<Part> _parts;
    double _shown = -1;
};

Sequence::Sequence(const Tracked& target) : Tween(std::make_unique<Player>(target)) {}

Sequence::Player* Sequence::Line() const {
    return Active() ? static_cast<Player*>(_player.Get()) : nullptr;
}

// A timer of no length completes at its first seek, which makes it a call at one point of the
// line.
Tween Sequence::Cue(std::function<void()> callback) const {
    return Active() ? TweenTimer(*_player->target, 0).OnComplete(_player->target.Get(), std::move(callback)) : Tween();
}

Sequence Sequence::Append(const Tween& tween) const {
    // The old end becomes the start for this tween and for later joins. With 2 s on the line, an
    // append and a join both start at 2, even if the first lasts longer.
    if (Player* line = Line()) line->lastAppendedAt = line->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(Line() ? Line()->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    // A sequence that is over cannot take the tween, which would otherwise run by itself.
    if (Player* line = Line())
        line->Add(at, tween._player);
    else
        tween.Kill();
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Active() ? Append(TweenTimer(*_player->target, seconds)) : *this;
}

Sequence Sequence::AppendCall(std::function<void()> callback) const {
    return Append(Cue(std::move(callback)));
}

Sequence Sequence::InsertCall(float at, std::function<void()> callback) const {
    return Insert(at, Cue(std::move(callback)));
}

}  // namespace ww
