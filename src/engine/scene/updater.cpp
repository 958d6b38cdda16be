/*
 * Queues components until their first Start, then keeps one list per pass of those that override
 * its hook. A component records its index in each list, so Remove can blank its entries without a
 * search, and Run closes the gaps before it calls the hooks.
 */
#include "engine/scene/updater.h"

namespace ww {
namespace {

// Both tables are indexed by Pass, so their order must match that enum.
constexpr Component::FrequentHook kFlags[] = {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate};
constexpr void (Component::*kHooks[])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

}  // namespace

void Updater::Add(Component& component) {
    if (component._started)
        Enlist(component);
    else
        _unstarted.emplace_back(&component);
}

void Updater::Enlist(Component& component) {
    for (const Pass pass : {kFixed, kNormal, kLate}) {
        if (!component.Overrides(kFlags[pass])) continue;
        component._slots[pass] = static_cast<int>(_lists[pass].size());
        _lists[pass].push_back(&component);
    }
}

void Updater::Remove(Component& component) {
    for (const Pass pass : {kFixed, kNormal, kLate})
        if (const int slot = std::exchange(component._slots[pass], -1); slot >= 0) _lists[pass][slot] = nullptr;
}

void Updater::StartWaiting() {
    // By index, since a Start may add components to the queue, which then start in this same loop.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (!component || !component->_live || std::exchange(component->_started, true)) continue;
        // Enlisted before Start, so that a Remove during Start finds the slots to blank.
        Enlist(*component);
        component->Guard([&] { component->Start(); });
    }
    _unstarted.clear();
}

void Updater::Run(Pass pass) {
    StartWaiting();
    auto& list = _lists[pass];
    // Named first: with the bounds sanitizer, GCC 12 miscompiles a call through an array of member pointers.
    const auto hook = kHooks[pass];
    std::erase(list, nullptr);
    const int count = static_cast<int>(list.size());
    // Erasing shifts the entries: in {A, null, B}, B moves from slot 2 to slot 1.
    for (int i = 0; i < count; ++i) list[i]->_slots[pass] = i;
    // Components enlisted by a hook wait for the next run of this pass, and the null test skips
    // those removed by one.
    for (int i = 0; i < count; ++i)
        if (Component* component = list[i]) component->Guard([&] { (component->*hook)(); });
}

}  // namespace ww
