/*
 * Keeps a map for lookup and, beside it, a list of distinct hook objects in binding order.
 * `_started` divides that list: Start goes on from it, Tick stops at it and Clear walks back from
 * it to zero.
 */
#include "engine/async/container.h"

#include <algorithm>

#include "engine/core/error.h"

namespace ww {

void Container::Add(TypeKey key, std::string_view id, std::string_view type, Binding binding) {
    binding.type = type;
    if (!_bindings.try_emplace({key, std::string(id)}, binding).second) Fail("{} '{}' is bound twice", type, id);
    // Binding one object again under another type or id yields the same `hooks` pointer, so it is
    // listed once and ticks once a frame.
    if (binding.hooks && std::ranges::find(_hooked, binding.hooks, &Binding::hooks) == _hooked.end())
        _hooked.push_back(std::move(binding));
}

void* Container::Lookup(TypeKey key, std::string_view id) const {
    const auto found = _bindings.find({key, std::string(id)});
    if (found != _bindings.end() && found->second.Usable()) return found->second.instance;
    return _parent ? _parent->Lookup(key, id) : nullptr;
}

void Container::FailUnbound(std::string_view type, std::string_view id) {
    Fail("no {} is bound{}{}", type, id.empty() ? "" : " as ", id);
}

void Container::Call(size_t index, void (Lifecycle::*hook)()) {
    // A copy, since the hook may bind more and so reallocate `_hooked`.
    const Binding binding = _hooked[index];
    if (binding.Usable()) Guarded(binding.type, [&] { (binding.hooks->*hook)(); });
}

void Container::Start() {
    while (_started < _hooked.size()) Call(_started++, &Lifecycle::Initialize);
}

void Container::Tick() {
    for (size_t i = 0; i < _started; ++i) Call(i, &Lifecycle::Tick);
}

void Container::Clear() {
    while (_started > 0) Call(--_started, &Lifecycle::Dispose);
    _hooked.clear();
    _bindings.clear();
    while (!_owned.empty()) _owned.pop_back();
}

}  // namespace ww
