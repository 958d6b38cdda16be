/*
 * Moves instances between a queue of idle slots and a list of taken ones. Take draws from the
 * front of the queue and ReturnObject appends to its end, while a slot's `idle` flag tells which
 * side it is on. Both lists point into `_slots`, whose elements keep their addresses when the map
 * grows.
 */
#include "battle/pool/object_pool.h"

namespace ww {

WW_COMPONENT(ObjectPool);

ObjectPool& ObjectPool::Create(std::string name, Object& parent, Prefab prefab) {
    auto& pool = Object::Create(std::move(name), &parent).Add<ObjectPool>();
    pool.poolingObjectPrefab = prefab;
    return pool;
}

void ObjectPool::Describe(Schema& schema) {
    schema.Optional("prefab", poolingObjectPrefab);
}

void ObjectPool::Init(int initCount) {
    if (std::exchange(_isInit, true)) return ReturnAllObject();
    for (int i = 0; i < initCount; ++i) CreateNewObject();
}

ObjectPool::Slot& ObjectPool::SlotOf(Object& object) {
    Slot& slot = _slots[&object];
    // An empty reference means a new entry, or one whose object is gone; the reset also drops the
    // cached component.
    if (!slot.object) slot = {.object = &object};
    return slot;
}

void ObjectPool::CreateNewObject() {
    Slot& slot = SlotOf(poolingObjectPrefab.InstantiateInactive(&Self()));
    slot.idle = true;
    _idle.push_back(&slot);
}

ObjectPool::Slot& ObjectPool::Take(Vec2 position, float rotation) {
    if (_idle.empty()) CreateNewObject();
    Slot& slot = *_idle.front();
    _idle.pop_front();
    slot.idle = false;
    _taken.push_back(&slot);

    slot.object->SetActive(true);
    slot.object->SetPosition(position);
    slot.object->SetRotation(rotation);
    return slot;
}

void ObjectPool::ReturnObject(Object& object) {
    Slot& slot = SlotOf(object);
    // A slot already idle must not be queued twice, or two users would be lent the same object.
    if (std::exchange(slot.idle, true)) return;
    _idle.push_back(&slot);
    // A slot is out at most once, and mostly among the first taken: a search and a block move beat a sweep.
    if (const auto taken = std::ranges::find(_taken, &slot); taken != _taken.end()) _taken.erase(taken);
    object.SetActive(false);
    object.SetParent(&Self());
}

void ObjectPool::ReturnAllObject() {
    // The list is emptied first, because ReturnObject erases from `_taken` and would otherwise
    // change it under this loop.
    for (const Slot* slot : std::exchange(_taken, {}))
        if (slot->object) ReturnObject(*slot->object);
}

void ObjectPool::RemoveObjectPool() {
    ReturnAllObject();
    Self().Destroy();
}

}  // namespace ww
