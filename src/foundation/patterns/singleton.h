#pragma once

#include <string>
#include <typeinfo>

#include "engine/device/device.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace ww {

/// Base of a plain class that has one instance for the run, made at first use.
template <class T>
struct Singleton {
    static T& Instance() { return PerRun<T>(); }
};

template <class T>
using GameSingleton = Singleton<T>;

struct SingletonUtil {
    /// The persistent object "Singletons"; made again when it is gone.
    static Object& Parent();
    /// With its namespaces.
    static std::string FullName(const std::type_info& type);
    static void ReportUseAfterQuit(const std::type_info& type, bool hasInstance, bool isDestroyed);
};

/// A component that is found in the scene, or made, at first use, and then outlives scene changes. Duplicates go
/// unnoticed, and destroying any `T` makes it forget the instance.
template <class T>
class ComponentSingleton : public Component {
public:
    /// Empty once the program is quitting.
    static Ref<T> Instance() {
        State& state = Shared();
        if (state.isApplicationQuitting) {
            SingletonUtil::ReportUseAfterQuit(typeid(T), HasInstance(), state.isDestroyed);
            return nullptr;
        }
        if (!state.instance) state.instance = World::Current().FindByType<T>();
        if (!state.instance) CreateNewSingletonObject();
        return state.instance;
    }

    static bool HasInstance() { return static_cast<bool>(Shared().instance); }

    void Awake() override {
        Self().KeepAcrossScenes();
        Device::Get().quitting.Subscribe(this, [] { Shared() = {nullptr, true, true}; });
    }

    void OnDestroy() override {
        Shared().instance = nullptr;
        Shared().isDestroyed = true;
    }

protected:
    struct State {
        Ref<T> instance;
        bool isDestroyed = false;
        bool isApplicationQuitting = false;
    };

    static State& Shared() { return PerRun<State>(); }

private:
    static void CreateNewSingletonObject() {
        Shared().instance = &Object::Create(SingletonUtil::FullName(typeid(T))).template Add<T>();
    }
};

/// A component singleton that lives under `SingletonUtil::Parent`.
template <class T>
class MonoSingleton : public ComponentSingleton<T> {
public:
    /// Whether an instance has ever been destroyed.
    static bool IsDestroyed() { return ComponentSingleton<T>::Shared().isDestroyed; }

    void Awake() override {
        ComponentSingleton<T>::Awake();
        this->Self().SetParent(&SingletonUtil::Parent());
    }
};

/// A component singleton that stays on its own, and that a new instance brings back even after a quit.
template <class T>
class GameMonoSingleton : public ComponentSingleton<T> {
public:
    void Awake() override {
        auto& state = ComponentSingleton<T>::Shared();
        state.isDestroyed = state.isApplicationQuitting = false;
        ComponentSingleton<T>::Awake();
    }
};

}  // namespace ww
