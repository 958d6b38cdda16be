/*
 * Drives the simulation one frame at a time. Advance moves the clock, then runs the systems,
 * physics steps, containers, component hooks and waiting routines in a fixed order. A scene asked
 * for with LoadScene is swapped in after all of that, and the old root is freed last. Systems
 * enrol themselves through World::Current, so a world must exist before one is made.
 */
#include "engine/scene/world.h"

#include "engine/async/signal_bus.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/updater.h"

namespace ww {
namespace {

World* current = nullptr;

int CountBelow(const Object& object) {
    int count = object.ChildCount();
    for (int i = 0; i < object.ChildCount(); ++i) count += CountBelow(object.ChildAt(i));
    return count;
}

}  // namespace

System::System(std::initializer_list<Phase> phases) {
    // Within a phase, systems run in the order in which they were made.
    for (const Phase phase : phases) World::Current()._systems.emplace_back(phase, this);
}

Container& Container::Current() {
    return World::Current().SceneContainer();
}

World::World(uint64_t seed) : _persistent(new Object), _scene(new Object) {
    if (current) Fail("there is a world already");
    current = this;
    Random::Seed(seed);
    _project.Make<SignalBus>();
}

// The objects go first, while the containers and the per-run state still exist for their teardown.
// `current` is cleared last, so World::Current works until then.
World::~World() {
    EndScene();
    _persistent->Destroy();
    _project.Clear();
    _destroyed.clear();
    _scene.reset();
    _persistent.reset();
    EndRun();
    current = nullptr;
}

World& World::Current() {
    if (!current) Fail("there is no world");
    return *current;
}

void World::Advance(float realSeconds) {
    FrameClock& clock = PerRun<FrameClock>();
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.delta = realSeconds * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;

    Input::Get().BeginFrame();
    Run(Phase::Input);
    RunPhysicsSteps();
    _project.Tick();
    _sceneContainer.Tick();
    PerRun<Updater>().Run(Updater::kNormal);
    PerRun<Scheduler>().ResumeFrameWaits();
    Run(Phase::Tweens);
    Run(Phase::Animators);
    PerRun<Updater>().Run(Updater::kLate);
    Run(Phase::Layout);
    Run(Phase::Effects);
    PerRun<Scheduler>().ResumeEndOfFrameWaits();

    // Emptied before loading, so that a LoadScene call made during the load is kept for the end of
    // the next frame.
    if (const auto next = std::exchange(_nextScene, std::nullopt)) {
        LoadSceneNow(*next);
        Run(Phase::Layout);
    }
    _destroyed.clear();
}

void World::RunPhysicsSteps() {
    FrameClock& clock = PerRun<FrameClock>();
    clock.inStep = true;
    // The remainder carries over: with a step of 0.02, a stepNow of 1.00 and a now of 1.05 give
    // two steps, and 0.01 is left.
    while (clock.stepNow + Time::kPhysicsStep <= clock.now) {
        clock.stepNow += Time::kPhysicsStep;
        Run(Phase::StepBegin);
        PerRun<Updater>().Run(Updater::kFixed);
        Run(Phase::Physics);
        PerRun<Scheduler>().ResumeStepWaits();
        Run(Phase::StepEnd);
    }
    clock.inStep = false;
}

void World::Run(Phase phase) {
    // By index: a system may come into use while another runs.
    for (size_t i = 0; i < _systems.size(); ++i)
        if (_systems[i].first == phase) Guarded("engine", [&] { _systems[i].second->Run(phase); });
}

void World::LoadScene(std::string name) {
    _heldScene.reset();
    _nextScene = std::move(name);
}

void World::HoldScene(std::string name) {
    // Fetched first, so that if this throws, an earlier held scene stays.
    Blueprint::OfScene(name);
    _heldScene = std::move(name);
}

void World::ActivateHeldScene() {
    // LoadScene takes a copy, so its reset of _heldScene does not destroy the name.
    if (_heldScene) LoadScene(*_heldScene);
}

void World::EndScene() {
    _scene->Destroy();
    _sceneContainer.Clear();
}

void World::LoadSceneNow(const std::string& name) {
    // Fetched before anything is torn down, so that a failure here leaves the current scene in
    // place.
    const Blueprint& blueprint = Blueprint::OfScene(name);
    EndScene();
    FreeAtFrameEnd(std::exchange(_scene, std::unique_ptr<Object>(new Object)));
    _sceneName = name;

    // Built held and inactive, so that the installers bind before the objects are released. The
    // search below must include inactive objects for the same reason.
    _scene->_held = true;
    _scene->_active = false;
    blueprint.BuildInto(*_scene);
    for (const auto& installer : _scene->GetAllInChildren<Installer>(Search::IncludeInactive))
        installer->InstallBindings(_sceneContainer);
    _scene->Release();
    _sceneContainer.Start();
    sceneLoaded.Invoke();
}

// "Menu/Panel/Title" looks for Menu below the scene root, then below the persistent one, and
// follows "Panel/Title" from the first that is found. If that fails, no other Menu is tried.
Ref<Object> World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Object* root : {_scene.get(), _persistent.get()})
        if (const auto first = root->FindDescendant(path.substr(0, slash)))
            return slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
    return nullptr;
}

int World::ObjectCount() const {
    return CountBelow(*_scene) + CountBelow(*_persistent);
}

}  // namespace ww
