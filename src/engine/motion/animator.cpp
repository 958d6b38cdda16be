/*
 * Plays the states of a controller on the animators that are enabled and writes the result through
 * their rigs. The system walks them in two phases: the first advances them by the frame's time,
 * the second gives latecomers a step of no time. `Advance` takes the layers through transitions,
 * events and loops, and `Pose` hands newly entered states to the rig and writes the keys. Events
 * and setters run game code that may change the animator midway, so a layer's `visit` changes with
 * each entry and shows that its state was replaced.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/motion/animation_rig.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

/// Five frames of 0.02 s reach a key at 0.1 s, however their sum rounds.
constexpr float kRounding = 1e-6f;
/// Ends a frame's walk through states that lead to each other in no time.
constexpr int kMaxPassesPerFrame = 256;
/// How many animators ahead a frame asks for memory.
constexpr size_t kReadAhead = 8;

}  // namespace

class AnimatorSystem final : public System {
public:
    AnimatorSystem() : System({Phase::Animators, Phase::Layout}) {}

    void Add(Animator& animator) {
        animator._slot = static_cast<int>(_animators.size());
        _animators.push_back(&animator);
    }

    // Leaves a null in place, since a walk may be under way and the other animators' slots must
    // stay true. The gap is closed at the start of the next frame's first phase.
    void Remove(Animator& animator) {
        _animators[std::exchange(animator._slot, -1)] = nullptr;
        _hasGaps = true;
    }

    void Run(Phase phase) override {
        if (phase == Phase::Animators) {
            CloseGaps();
            AdvanceFrom(0, Time::Delta(), Time::RealDelta());
        } else {
            // Those that came on late in the frame must not be drawn without their first pose.
            AdvanceFrom(_advanced, 0, 0);
        }
    }

private:
    void AdvanceFrom(size_t first, float scaled, float real) {
        // Fixed before the walk: animators that come on during it lie from here on, where the
        // Layout phase begins. The list is read by index because adding to it may move it.
        _advanced = _animators.size();
        for (size_t i = first; i < _advanced; ++i) {
            ReadAhead(i);
            if (Animator* animator = _animators[i])
                animator->Guard([&] { animator->Advance(animator->speed * (animator->unscaled ? real : scaled)); });
        }
    }

    /// A crowd's animators, their held fields and the flags of what these belong to lie all over the heap, and each
    /// is found only through the one before: ask for each a few animators before it is needed.
    void ReadAhead(size_t i) const {
        const auto at = [&](size_t ahead) { return i + ahead < _advanced ? _animators[i + ahead] : nullptr; };
        // The two lines that a frame reads of an animator: the component's flags end the first, just before `speed`.
        if (const Animator* animator = at(kReadAhead)) {
            __builtin_prefetch(&animator->speed);
            __builtin_prefetch(&animator->_layers.back());
        }
        // Each stage follows pointers that an earlier one asked for: the animator itself 8 ahead,
        // its held entries 4, their owners 2 and the parents' poses 1.
        if (const Animator* animator = at(kReadAhead / 2)) animator->_holding.Prefetch();
        if (const Animator* animator = at(kReadAhead / 4)) animator->_holding.PrefetchOwners();
        if (const Animator* animator = at(kReadAhead / 8)) animator->_holding.PrefetchObjects();
    }

    void CloseGaps() {
        if (!std::exchange(_hasGaps, false)) return;
        std::erase(_animators, nullptr);
        for (size_t i = 0; i < _animators.size(); ++i) _animators[i]->_slot = static_cast<int>(i);
    }

    /// In the order they came on.
    std::vector<Animator*> _animators;
    size_t _advanced = 0;
    bool _hasGaps = false;
};

WW_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema& schema) {
    schema.Property<&Animator::Controller, &Animator::SetController>("controller", this);
    schema.Field("speed", speed);
    schema.Field("unscaled", unscaled);
}

void Animator::SetController(AnimatorController controller) {
    AnimationRig* rig = nullptr;
    // Rigs are kept, so going back to an earlier controller does not bind it again.
    for (const auto& known : _rigs)
        if (&known->Graph() == controller._graph) rig = known.get();
    // Binding may throw, so it is done while the old controller is still untouched.
    if (controller && !rig) rig = _rigs.emplace_back(std::make_unique<AnimationRig>(*controller._graph, Self())).get();

    // The entries refer to the old rig's channels and must be given back to that rig.
    if (_rig) _rig->Release(_holding);
    _rig = rig;
    _controller = controller;
    Reset();
}

void Animator::OnEnable() {
    World::Use<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    World::Use<AnimatorSystem>().Remove(*this);
    // While its object is still active, the animator keeps its parameters and leaves the fields as
    // they stand. Otherwise the parameters start afresh too, and the fields get back their rest
    // values.
    if (Self().Active())
        EnterDefaults();
    else
        Reset();
}

void Animator::Reset() {
    EnterDefaults();
    _parameters.clear();
    if (!_rig) return;
    for (const AnimationParameter& parameter : _rig->Graph().parameters) _parameters.push_back(parameter.initial);
    // The defaults entered above are not lost by this: their layers' bits stay set, and the next
    // `Pose` holds them.
    _rig->Release(_holding);
}

void Animator::EnterDefaults() {
    for (Playback& playback : _layers) playback = {.visit = static_cast<uint8_t>(playback.visit + 1)};
    if (_rig)
        for (const AnimationState* state : _rig->Graph().defaults) Enter(*state);
}

// Starts the state from its beginning, even if it is the one playing. The visit wraps after 255,
// which does no harm as it is compared for equality alone.
void Animator::Enter(const AnimationState& state) {
    Playback& playback = _layers[state.layer];
    playback = {.state = &state, .visit = static_cast<uint8_t>(playback.visit + 1)};
    _enteredLayers |= 1u << state.layer;
}

const AnimationState* Animator::FindState(std::string_view name, int layer) const {
    return _rig ? _rig->Graph().FindState(name, layer) : nullptr;
}

bool Animator::HasState(std::string_view state, int layer) const {
    return FindState(state, layer) != nullptr;
}

std::string_view Animator::CurrentState(int layer) const {
    return layer >= 0 && layer < kMaxLayers && _layers[layer].state ? _layers[layer].state->name : std::string_view();
}

void Animator::Play(std::string_view state, int layer) {
    const AnimationState* found = FindState(state, layer);
    // A state that is already playing goes on undisturbed, unlike in `Restart`.
    if (found && Self().Active() && _layers[found->layer].state != found) Enter(*found);
}

void Animator::Restart(std::string_view state, int layer) {
    if (const AnimationState* found = FindState(state, layer); found && Self().Active()) Enter(*found);
}

void Animator::SkipToEnd(std::string_view state, int layer) {
    const AnimationState* found = FindState(state, layer);
    if (!found || !Self().Active()) return;
    Enter(*found);
    Playback& playback = _layers[found->layer];
    playback.time = found->length;
    // With a length of 1 and events at 0, 0.5 and 1 this gives 2: the first two are skipped, while
    // the one at the very end is still due.
    playback.nextEvent = static_cast<uint16_t>(
        std::ranges::count_if(found->events, [&](auto& event) { return event.time < found->length; }));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = _rig ? _rig->Graph().FindParameter(name) : -1; index >= 0) _parameters[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = _rig ? _rig->Graph().FindParameter(name) : -1;
    return index >= 0 ? _parameters[index] : 0;
}

// A trigger is a number that stays at 1 until `Take` uses it up. On an inactive object it is
// dropped, so that it does not go off later.
void Animator::SetTrigger(std::string_view name) {
    if (Self().Active()) SetFloat(name, 1);
}

void Animator::Advance(float seconds) {
    // Whether it is live is asked before each layer, as a handler called by the last one may have
    // changed that. A negative step counts as 0: states do not run backwards.
    for (Playback& playback : _layers)
        if (playback.state && !playback.resting && IsLive()) AdvanceLayer(playback, seconds > 0 ? seconds : 0);
    Pose();
}

void Animator::AdvanceLayer(Playback& playback, float seconds) {
    for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
        const AnimationState& state = *playback.state;
        // Transitions that need not wait for the end are tried before any time passes, so the next
        // state gets the whole step.
        if (const auto* transition = FindTransition(state, false)) {
            Take(*transition);
            continue;
        }

        const float time = playback.time + seconds * state.speed;
        const bool atEnd = time + kRounding >= state.length;
        playback.time = atEnd ? state.length : time;
        if (playback.nextEvent < state.events.size() && !CallDueEvents(playback)) return;
        if (!atEnd) return;

        const auto* transition = FindTransition(state, true);
        // A loop without length is treated as ended, as it would use up all passes in one frame. A
        // layer rests only if its state has no transitions at all; otherwise their conditions must
        // be tested again next frame.
        if (!transition && !(state.loop && state.length > 0)) {
            playback.resting = state.transitions.empty();
            return;
        }
        // What lies beyond the end goes to what follows, turned back into seconds. With length 1,
        // time 0.9, speed 2 and a step of 0.3, the time comes to 1.5 and 0.5 / 2 = 0.25 s are
        // left. The maximum is for an end reached early through `kRounding`.
        seconds = std::max(time - state.length, 0.f) / state.speed;
        if (transition) {
            // Keys that are kept must have reached their last value.
            const uint8_t visit = playback.visit;
            Pose();
            if (playback.visit != visit) return;
            Take(*transition);
        } else {
            playback.time = 0;
            playback.nextEvent = 0;
        }
    }
}

bool Animator::CallDueEvents(Playback& playback) {
    const auto& events = playback.state->events;
    const uint8_t visit = playback.visit;
    // The fields are written before each call, so the handler finds them as they are at the
    // layer's present time. `nextEvent` goes up before the handler runs, so a state entered by it
    // keeps its own count.
    while (playback.nextEvent < events.size() && events[playback.nextEvent].time <= playback.time + kRounding) {
        Pose();
        if (playback.visit == visit) _rig->Call(events[playback.nextEvent++].call);
        if (playback.visit != visit) return false;
    }
    return true;
}

const AnimationTransition* Animator::FindTransition(const AnimationState& state, bool atEnd) const {
    const auto holds = [&](const AnimationCondition& test) { return test.HoldsFor(_parameters[test.parameter]); };
    // The first in order wins, and one without conditions always holds.
    for (const AnimationTransition& transition : state.transitions)
        if (transition.atEnd == atEnd && std::ranges::all_of(transition.conditions, holds)) return &transition;
    return nullptr;
}

void Animator::Take(const AnimationTransition& transition) {
    // Triggers are used up by the transition that is taken; those that were merely tested stay
    // set.
    for (const AnimationCondition& condition : transition.conditions)
        if (condition.isTrigger) _parameters[condition.parameter] = 0;
    Enter(*transition.to);
}

void Animator::Pose() {
    if (_rig && IsLive() && _enteredLayers != 0) {
        std::array<const AnimationState*, kMaxLayers> states;
        std::ranges::transform(_layers, states.begin(), &Playback::state);
        // The bits are cleared before the call, so any found afterwards come from a hook that
        // entered a state. The holding no longer fits the layers then, and writing is left to the
        // next `Pose`.
        _rig->Hold(_holding, states, std::exchange(_enteredLayers, 0));
    }
    if (_rig && IsLive() && _enteredLayers == 0) {
        std::array<float, kMaxLayers> times;
        std::ranges::transform(_layers, times.begin(), [](const Playback& layer) { return layer.time + kRounding; });
        _holding.Write(times);
    }
}

}  // namespace ww
