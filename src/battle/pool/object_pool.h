#pragma once

#include <deque>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace ww {

/// Lends out instances of one template, the longest idle first, and grows when it has none. Idle instances are inactive
/// children of the pool; their fields keep whatever the last use left in them.
class ObjectPool : public Component {
public:
    /// A new pool on an object of its own.
    static ObjectPool& Create(std::string name, Object& parent, Prefab prefab);

    void Describe(Schema& schema) override;

    /// Prepares instances. On a pool that has been prepared before, it takes back everything instead.
    void Init(int initCount);
    bool IsInit() const { return _isInit; }

    /// Activates an instance and then places it.
    Object& GetObject(Vec2 position, float rotation = 0) { return *Take(position, rotation).object; }
    /// The same, giving the instance's `T`; an error when it has none.
    template <class T>
    T& GetObject(Vec2 position, float rotation = 0) {
        T* component = Take(position, rotation).As<T>();
        if (!component) Fail("{} has no {}", poolingObjectPrefab.Name(), TypeName<T>());
        return *component;
    }

    /// A second return is harmless, and an object from elsewhere joins the pool.
    void ReturnObject(Object& object);
    void ReturnAllObject();
    /// Takes everything back, and destroys the pool's object.
    void RemoveObjectPool();

    /// How many are out.
    int PooledObjectCount() const { return static_cast<int>(_taken.size()); }

    /// Visits those that are out, in the order taken, without copying the list: `visit` must not take or return any.
    template <class T>
    void ForEachActive(auto&& visit) const {
        for (Slot* slot : _taken)
            if (T* component = slot->As<T>()) visit(*component);
    }

    template <class T>
    std::vector<Ref<T>> GetActiveObjects() const {
        std::vector<Ref<T>> components;
        components.reserve(_taken.size());
        ForEachActive<T>([&](T& component) { components.emplace_back(&component); });
        return components;
    }

    /// Visits those that are out now; `visit` may take and return.
    template <class T>
    void DoAction(auto&& visit) const {
        for (const Ref<T>& component : GetActiveObjects<T>())
            if (component) visit(*component);
    }

    Prefab poolingObjectPrefab;

private:
    struct Slot {
        template <class T>
        T* As() {
            if (!object) return nullptr;
            if (std::exchange(cachedType, KeyOf<T>()) != KeyOf<T>()) cached = object->Get<T>().Get();
            return static_cast<T*>(cached);
        }

        Ref<Object> object;
        bool idle = false;
        TypeKey cachedType = nullptr;
        void* cached = nullptr;
    };

    Slot& SlotOf(Object& object);
    void CreateNewObject();
    Slot& Take(Vec2 position, float rotation);

    /// Only ever looked up, so that no order depends on addresses.
    std::unordered_map<const Object*, Slot> _slots;
    std::deque<Slot*> _idle;
    std::vector<Slot*> _taken;
    bool _isInit = false;
};

}  // namespace ww
