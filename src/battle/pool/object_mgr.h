#pragma once

#include "battle/pool/object_pool.h"
#include "engine/core/ordered_map.h"

namespace ww {

/// Base of the objects that `ObjectMgr` pools. Its tweens end with each use, so that none reaches into the next.
class PoolObject : public Component {
public:
    void Describe(Schema& schema) override;

    /// Empty when the pool goes by the template's name.
    const std::string& ObjectName() const { return _objectName; }

protected:
    void OnDisable() override;

private:
    std::string _objectName;
};

/// The battle's pools for objects whose owner has none: one per template, made on demand.
class ObjectMgr : public Component {
public:
    static ObjectMgr& Instance();

    /// The pool name that a template shares with its instances.
    static std::string GetName(const Object& object);

    ObjectPool& GetPool(Prefab prefab);
    /// An error when no such pool has been made.
    ObjectPool& GetPool(std::string_view key) const { return *_objectPool.At(key); }

    template <class T>
    T& GetObject(Prefab prefab, Vec2 position, float rotation = 0) {
        return GetPool(prefab).GetObject<T>(position, rotation);
    }
    void ReturnObject(Object& object) { GetPool(GetName(object)).ReturnObject(object); }

private:
    void Awake() override;

    OrderedMap<std::string, Ref<ObjectPool>> _objectPool;
};

}  // namespace ww
