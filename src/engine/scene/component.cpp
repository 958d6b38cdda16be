/*
 * Registers component classes by name, and turns changes of a component's enabled flag and its
 * object's activity into hook calls and updater membership. Routines start through the scheduler,
 * and their handles are kept so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/scene/updater.h"

namespace ww {
namespace {

std::map<std::string_view, ComponentType>& Registry() {
    // A local static is built on the first call, whatever order the source files' registrations
    // run in at startup.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

bool ComponentType::Register(ComponentType type) {
    if (!Registry().emplace(type.name, type).second) Fail("two component classes are registered as {}", type.name);
    return true;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object) Refresh();
}

void Component::Refresh() {
    if (_object->Active() && !std::exchange(_awake, true)) Guard([this] { Awake(); });

    // Worked out after Awake, so a component that disables itself there gets no OnEnable. Each
    // flag changes before its hook runs, so a hook that leads back here does not repeat it.
    const bool live = _enabled && _object->Active();
    if (std::exchange(_live, live) == live) return;
    if (live) {
        PerRun<Updater>().Add(*this);
        Guard([this] { OnEnable(); });
    } else {
        PerRun<Updater>().Remove(*this);
        Guard([this] { OnDisable(); });
    }
}

void Component::NotifyDestroyed() {
    if (std::exchange(_awake, false)) Guard([this] { OnDestroy(); });
}

bool Component::MayStartRoutine() {
    if (!_object->Active()) return false;
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.Running(); });
    return true;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return MayStartRoutine() ? PerRun<Scheduler>().Start(this, std::move(routine), &_routines) : RoutineHandle();
}

RoutineHandle Component::StartEveryFrame(EveryFrame every) {
    return MayStartRoutine() ? PerRun<Scheduler>().Start(this, every, &_routines) : RoutineHandle();
}

void Component::StopAllRoutines() {
    // The index and the copied handle stay good even if the list grows while Stop runs.
    for (size_t i = 0; i < _routines.size(); ++i) RoutineHandle(_routines[i]).Stop();
    _routines.clear();
}

std::string Component::DebugName() const {
    return fmt::format("{} ({})", _object ? _object->Path() : "", Tracked::DebugName());
}

}  // namespace ww
