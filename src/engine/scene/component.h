#pragma once

#include "engine/async/container.h"
#include "engine/async/scheduler.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace ww {

class Collider;

/// Behaviour attached to an object. An error in a hook is reported and ends only that call.
///
/// Constructors do nothing but set defaults; the authored fields arrive afterwards, and `Awake` after those.
class Component : public Tracked {
public:
    WW_SCENE_HEAP

    Component() = default;
    Component(const Component&) = delete;

    /// The object that carries this component.
    Object& Self() const { return *_object; }
    /// The object's, reached without a look at the object.
    Vec2 Position() const { return Poses::Matrix(_pose).origin; }
    /// The object's place in `Poses`.
    uint32_t PoseIndex() const { return _pose; }
    void SetPosition(Vec2 position) { Poses::SetPosition(_pose, position); }
    template <class T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }

    bool Enabled() const { return _enabled; }
    /// Disabling stops the per-frame hooks, but not the routines.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsLive() const { return _live; }

    /// Runs the routine up to its first wait. It ends with `StopAllRoutines` and when the object is deactivated; on an
    /// inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Like a routine that calls `every.call` and waits a frame, over and over, with this as the owner.
    RoutineHandle StartEveryFrame(EveryFrame every);
    void StopAllRoutines();

    /// Runs a callback of this component so that an error ends only that callback.
    template <class Callback>
    void Guard(Callback&& callback) const {
        Guarded([this] { return DebugName(); }, callback);
    }
    std::string DebugName() const override;

    /// Declares what templates set, what clips key and what events call. An override calls its base class's first.
    virtual void Describe(Schema&) {}

    /// Once, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update for which the component is live.
    virtual void Start() {}
    /// Before each physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After routines, tweens and animators.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has been awake.
    virtual void OnDestroy() {}
    /// `moved`, which is this component's object or an ancestor, has a new parent. Also called while inactive.
    virtual void OnParentChanged(Object& /*moved*/, Keep) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

    /// The hooks that come so often that they are only called on classes that override them.
    enum FrequentHook : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kTriggers = 8, kCollisions = 16 };
    bool Overrides(FrequentHook hook) const { return _overridden & hook; }

    template <class T>
    static std::unique_ptr<Component> Make();

private:
    friend class Object;
    friend class Updater;

    /// Brings `IsLive` in line with the flags, running the hooks that this calls for.
    void Refresh();
    void NotifyDestroyed();
    /// False on an inactive object, where nothing starts. Forgets the routines that have ended.
    bool MayStartRoutine();

    Object* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    unsigned _overridden = 0;
    /// Its places in the updater's three lists.
    int _slots[3] = {-1, -1, -1};
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _live = false;
    /// The object's place in `Poses`.
    uint32_t _pose = Pose::kNone;
};

template <class T>
std::unique_ptr<Component> Component::Make() {
    // A hook that is inherited is a member of Component; one that is overridden belongs elsewhere or is not public.
#define WW_OVERRIDES(hook)                                                     \
    !requires {                                                                \
        requires std::same_as<decltype(&T::hook), decltype(&Component::hook)>; \
    }
    constexpr bool fixedUpdate = WW_OVERRIDES(FixedUpdate), update = WW_OVERRIDES(Update);
    constexpr bool lateUpdate = WW_OVERRIDES(LateUpdate);
    constexpr bool triggers =
        WW_OVERRIDES(OnTriggerEnter) || WW_OVERRIDES(OnTriggerStay) || WW_OVERRIDES(OnTriggerExit);
    constexpr bool collisions =
        WW_OVERRIDES(OnCollisionEnter) || WW_OVERRIDES(OnCollisionStay) || WW_OVERRIDES(OnCollisionExit);
#undef WW_OVERRIDES
    std::unique_ptr<Component> component(new T());
    component->_overridden = fixedUpdate * kFixedUpdate | update * kUpdate | lateUpdate * kLateUpdate |
                             triggers * kTriggers | collisions * kCollisions;
    return component;
}

template <class T>
T& Object::Add() {
    auto component = Component::Make<T>();
    T& added = static_cast<T&>(*component);
    Attach(std::move(component));
    return added;
}

/// A component class as templates know it.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*make)();
    bool (*matches)(const Component&);

    /// Null for an unknown name.
    static const ComponentType* Find(std::string_view name);
    static bool Register(ComponentType type);
};

template <class T>
bool IsA(const Component& component) {
    return FastCast<const T>(&component) != nullptr;
}

/// Lets templates use a component class under another name than its own. Goes in the class's source file.
#define WW_COMPONENT_AS(Class, tag)                           \
    [[maybe_unused]] static const bool k##Class##Registered = \
        ::ww::ComponentType::Register({tag, &::ww::Component::Make<Class>, &::ww::IsA<Class>})
/// Lets templates use a component class. Goes in the class's source file.
#define WW_COMPONENT(Class) WW_COMPONENT_AS(Class, #Class)

/// Binds a scene's services. It runs when the scene's objects are loaded and before any of them is awake.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace ww
