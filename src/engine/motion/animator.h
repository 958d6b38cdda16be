#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/animation_rig.h"
#include "engine/motion/animator_controller.h"
#include "engine/scene/component.h"

namespace ww {

/// Plays a controller's states on this object and its children, and calls their events; see docs/animation.md.
///
/// It begins at the default states whenever it is enabled or activated. Deactivation also resets the parameters and
/// puts keyed values back; merely disabling it leaves both as they are. A state, layer or parameter that the controller
/// does not have is ignored, and so is a play or trigger on an inactive object. Keys are written once a frame, after
/// the tweens.
///
/// Aligned to a cache line, so that what a frame reads of it, which begins with the component's flags, takes two.
class alignas(64) Animator final : public Component {
public:
    static constexpr int kAnyLayer = -1;
    static constexpr int kMaxLayers = 4;

    Animator();
    ~Animator() override;
    void Describe(Schema& schema) override;

    AnimatorController Controller() const { return _controller; }
    /// Starts afresh, also with the controller it has. Throws when a keyed field or a handler is not there.
    void SetController(AnimatorController controller);

    /// Leaves the state alone when it is the current one, even if it has reached its end.
    void Play(std::string_view state, int layer = kAnyLayer);
    /// Plays from the start in any case.
    void Restart(std::string_view state, int layer = kAnyLayer);
    /// Enters the state at its end; only the events at the very end are called.
    void SkipToEnd(std::string_view state, int layer = kAnyLayer);

    bool HasState(std::string_view state, int layer = kAnyLayer) const;
    std::string_view CurrentState(int layer = 0) const;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return ToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    float speed = 1;
    /// Runs on real time, whatever the time scale.
    bool unscaled = false;

private:
    friend class AnimatorSystem;

    /// Sixteen bytes, so that all layers share a cache line with the rest of what a frame reads.
    struct Playback {
        const AnimationState* state = nullptr;
        float time = 0;
        uint16_t nextEvent = 0;
        /// Counts the states entered, so that a step notices when a handler has played another. It is only compared
        /// across one handler or pose, which never enters hundreds of states.
        uint8_t visit = 0;
        /// At the end of a state that neither loops nor has a way out, so that a step would do nothing.
        bool resting = false;
    };
    static_assert(sizeof(Playback) == 16);

    void OnEnable() override;
    void OnDisable() override;

    const AnimationState* FindState(std::string_view name, int layer) const;
    void Enter(const AnimationState& state);
    void EnterDefaults();
    void Reset();

    void Advance(float seconds);
    void AdvanceLayer(Playback& playback, float seconds);
    /// False when a handler has left the state.
    bool CallDueEvents(Playback& playback);
    const AnimationTransition* FindTransition(const AnimationState& state, bool atEnd) const;
    void Take(const AnimationTransition& transition);
    void Pose();

    // What each frame reads comes first, right after `speed` and the component's flags.
    /// One bit for each layer that has entered a state since the last pose.
    unsigned _enteredLayers = 0;
    AnimationRig* _rig = nullptr;
    AnimationRig::Holding _holding;
    std::array<Playback, kMaxLayers> _layers;
    int _slot = -1;
    std::vector<float> _parameters;
    AnimatorController _controller;
    /// One for each controller it has had: pooled bodies change theirs at every spawn.
    std::vector<std::unique_ptr<AnimationRig>> _rigs;
};

}  // namespace ww
