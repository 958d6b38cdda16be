#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "foundation/utils/collection_extensions.h"

namespace ww {

struct PoolOptions {
    /// Of every copy, idle or out.
    Ref<Object> ObjectParent;
    /// The copies are named this plus a running number.
    std::string ObjectName;
    int InitialCount = 0;
};

/// What the pools of UI objects share: a stack of idle copies of a template, last in first out, and the list of those
/// that are out. The copies belong to their parent; a pool never destroys one.
template <class T>
class CopyStack {
public:
    /// In the order in which they were taken.
    const std::vector<Ref<T>>& PopList() const { return _popList; }
    /// Of the idle copies.
    int GetCurPoolCount() const { return static_cast<int>(_idle.size()); }

protected:
    CopyStack(Prefab original, PoolOptions options) : _original(original), _options(std::move(options)) {}

    void AddCopies(int count, bool active, const std::function<void(T&)>& preInit) {
        for (int i = 0; i < count; ++i) {
            T& copy = _original.Instantiate<T>(_options.ObjectParent);
            copy.Self().name = _options.ObjectName + std::to_string(_allocCount++);
            copy.Self().SetActive(active);
            if (preInit) preInit(copy);
            _idle.emplace_back(&copy);
        }
    }

    T& Take(bool active) {
        T& copy = *_popList.emplace_back(CollectionExtensions::GetLastAndRemove(_idle));
        copy.Self().SetActive(active);
        return copy;
    }

    void Reparent(T& copy) const {
        if (copy.Self().Parent() != _options.ObjectParent) copy.Self().SetParent(_options.ObjectParent, Keep::Local);
    }

    bool IsIdle(const T& copy) const { return std::find(_idle.begin(), _idle.end(), &copy) != _idle.end(); }

    std::vector<Ref<T>> _idle, _popList;

private:
    Prefab _original;
    PoolOptions _options;
    int _allocCount = 0;
};

/// The pool of a list's cells. It grows by one when it is empty.
template <class T>
class UiObjectPool : public CopyStack<T> {
public:
    using Action = std::function<void(T&)>;

    /// `preInit` runs once for each new copy, `init` at every take-out and `release` at every return.
    UiObjectPool(Prefab original, const PoolOptions& options, Action preInit = {}, Action init = {},
                 Action release = {})
        : CopyStack<T>(original, options),
          _preInit(std::move(preInit)),
          _init(std::move(init)),
          _release(std::move(release)) {
        Allocate(options.InitialCount);
    }

    /// The copy is active.
    T& Pop() {
        if (this->_idle.empty()) Allocate(1);
        T& copy = this->Take(true);
        if (_init) _init(copy);
        return copy;
    }

    /// Returning a copy twice is harmless, and a stranger joins the pool.
    void Push(T& copy) {
        this->Reparent(copy);
        copy.Self().SetActive(false);
        if (this->IsIdle(copy)) return;
        if (_release) _release(copy);
        std::erase(this->_popList, &copy);
        this->_idle.emplace_back(&copy);
    }

    void Push(std::vector<Ref<T>> copies) {
        for (const Ref<T>& copy : copies) Push(*copy);
    }

    /// Returns every copy that is out.
    void Clear() { Push(this->_popList); }

private:
    void Allocate(int count) { this->AddCopies(count, false, _preInit); }

    Action _preInit, _init, _release;
};

}  // namespace ww
