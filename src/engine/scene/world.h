#pragma once

#include <initializer_list>
#include <optional>

#include "engine/async/container.h"
#include "engine/async/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/object.h"

namespace ww {

/// The moments of a frame at which systems run, in order. `Physics` comes once per physics step, between the
/// components' `FixedUpdate` and the routines that wait for the step, and `StepBegin` and `StepEnd` enclose all three;
/// `Tweens` follows `Update` and the routines; `Layout` follows `LateUpdate`.
enum class Phase { Input, StepBegin, Physics, StepEnd, Tweens, Animators, Layout, Effects };

/// A part of the engine that works on all its components at once. Reach it with `World::Use`.
class System {
public:
    explicit System(std::initializer_list<Phase> phases);
    System(const System&) = delete;
    virtual ~System() = default;

    virtual void Run(Phase phase) = 0;
};

/// The whole simulation: the object tree, the containers and the frame. It needs no window, and only moves when it is
/// advanced. There is one at a time, and all per-run state ends with it.
class World {
public:
    explicit World(uint64_t seed = 0);
    World(const World&) = delete;
    ~World();

    static World& Current();

    /// The system of this type, made at first use.
    template <class T>
    static T& Use() {
        return PerRun<T>();
    }

    /// Runs one frame that lasts `realSeconds`.
    void Advance(float realSeconds);

    /// Replaces the scene when this frame ends, and forgets a held one.
    void LoadScene(std::string name);
    /// Reads a scene, but keeps the current one until `ActivateHeldScene`.
    void HoldScene(std::string name);
    void ActivateHeldScene();
    bool HasHeldScene() const { return _heldScene.has_value(); }
    /// Replaces the scene at once; only between frames. Broken content throws.
    void LoadSceneNow(const std::string& name);
    const std::string& SceneName() const { return _sceneName; }

    Object& SceneRoot() const { return *_scene; }
    Object& PersistentRoot() const { return *_persistent; }
    Container& ProjectContainer() { return _project; }
    Container& SceneContainer() { return _sceneContainer; }

    /// The first active object with this name, or at this slash path below one.
    Ref<Object> Find(std::string_view path) const;

    template <class T>
    Ref<T> FindByType(Search search = Search::ActiveOnly) const {
        const Ref<T> found = _scene->GetInChildren<T>(search);
        return found ? found : _persistent->GetInChildren<T>(search);
    }

    int ObjectCount() const;

    /// After the new scene's objects are awake and its services initialised.
    Event<> sceneLoaded;

private:
    friend class Object;
    friend class System;

    void RunPhysicsSteps();
    void Run(Phase phase);
    void EndScene();
    void FreeAtFrameEnd(std::unique_ptr<Object> object) { _destroyed.push_back(std::move(object)); }

    Container _project;
    Container _sceneContainer{&_project};
    std::unique_ptr<Object> _persistent, _scene;
    std::vector<std::unique_ptr<Object>> _destroyed;
    std::vector<std::pair<Phase, System*>> _systems;
    std::string _sceneName;
    std::optional<std::string> _nextScene, _heldScene;
};

}  // namespace ww
