/*
 * Finds or makes the pool for a template by name, so that an instance can be returned without its
 * owner knowing the pool. The battle's current manager registers itself in Awake, which must run
 * before Instance is used.
 */
#include "battle/pool/object_mgr.h"

#include "engine/motion/tween.h"

namespace ww {

WW_COMPONENT(ObjectMgr);

void PoolObject::Describe(Schema& schema) {
    schema.Field("objectName", _objectName);
}

void PoolObject::OnDisable() {
    KillTweensUnder(Self());
}

ObjectMgr& ObjectMgr::Instance() {
    return *PerRun<Ref<ObjectMgr>>();
}

void ObjectMgr::Awake() {
    PerRun<Ref<ObjectMgr>>() = this;
}

std::string ObjectMgr::GetName(const Object& object) {
    const auto pooled = object.Get<PoolObject>();
    if (pooled && !pooled->ObjectName().empty()) return pooled->ObjectName();
    // Cuts the suffix of an instance, so "Slime(Clone)" and its template "Slime" share a key.
    // Without the suffix, the whole name is kept.
    return object.name.substr(0, object.name.find("(Clone)"));
}

ObjectPool& ObjectMgr::GetPool(Prefab prefab) {
    const std::string name = GetName(prefab.Prototype());
    Ref<ObjectPool>& pool = _objectPool.GetOrAdd(name);
    if (!pool) pool = &ObjectPool::Create(name, Self(), prefab);
    return *pool;
}

}  // namespace ww
