#pragma once

#include "foundation/patterns/ui_object_pool.h"

namespace ww {

/// What a `ManagedObjectPool` tells those of its objects that care.
class IManagedObject {
public:
    /// Once, when the copy is made.
    virtual void PreInit() = 0;
    /// At every return.
    virtual void Release() = 0;

protected:
    ~IManagedObject() = default;
};

/// A pool that grows in batches and lets the caller say what is active.
template <class T>
class ManagedObjectPool : public CopyStack<T> {
public:
    /// With `isParentSelf`, a returned copy stays under whatever parent it has.
    ManagedObjectPool(Prefab original, std::string objName, Ref<Object> parent, int count, int overAllocateCount,
                      bool active = false, bool isParentSelf = false)
        : CopyStack<T>(original, {std::move(parent), std::move(objName)}),
          _overAllocateCount(overAllocateCount),
          _active(active),
          _isParentSelf(isParentSelf) {
        Allocate(count, active);
    }

    void Allocate(int count, bool active = false) {
        this->AddCopies(count, active, [](T& copy) { Tell(copy, &IManagedObject::PreInit); });
    }

    /// Throws when the pool is empty and may not grow.
    T& Pop(bool setActive = true) {
        if (this->_idle.empty()) Allocate(_overAllocateCount, _active);
        return this->Take(setActive);
    }

    void Push(T& copy, bool setActive = false, bool isRemoveInList = true) {
        if (!_isParentSelf) this->Reparent(copy);
        copy.Self().SetActive(setActive);
        if (this->IsIdle(copy)) return;
        Tell(copy, &IManagedObject::Release);
        this->_idle.emplace_back(&copy);
        if (isRemoveInList) std::erase(this->_popList, &copy);
    }

    void Push(std::vector<Ref<T>> copies, bool setActive = false) {
        for (const Ref<T>& copy : copies) Push(*copy, setActive);
    }

    void PushAll(bool setActive) {
        Push(this->_popList, setActive);
        this->_popList.clear();
    }

private:
    static void Tell(T& copy, void (IManagedObject::*hook)()) {
        if (auto* managed = dynamic_cast<IManagedObject*>(&copy)) (managed->*hook)();
    }

    int _overAllocateCount;
    bool _active, _isParentSelf;
};

}  // namespace ww
