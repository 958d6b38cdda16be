/*
 * Keeps the list of pickups that can still be sent to the hero and starts their flights.
 * AddItemInfo appends to two parallel arrays, the checks compare places with the hero's, and
 * GetItem launches a pickup and lifts it off the list. Each listed item knows its own index, so
 * lifting needs no search, but whatever moves an entry must update that index.
 */
#include "battle/item/item_manager.h"

#include "battle/entity/player.h"
#include "battle/flow/game_management.h"
#include "battle/pool/object_pool.h"
#include "battle/util/in_game_util.h"

namespace ww {
namespace {

constexpr int kPreparedItems = 2000;

}  // namespace

WW_COMPONENT(ItemManager);
WW_COMPONENT(ItemEater);

void ItemManager::Describe(Schema& schema) {
    schema.Field("ease", _ease);
    schema.Field("pickupRange", pickupRange);
}

void ItemManager::Init(Player& player) {
    Battle().expObjectPool->Init(kPreparedItems);
    _player = &player;
}

void ItemManager::AddItemInfo(ItemInfo info) {
    const Vec2 position = info.Position;
    if (InGameUtil::NeedClampedPos(position)) return;
    Item& item = Battle().expObjectPool->GetObject<Item>(position);
    item.Init(std::move(info));
    item._manager = this;
    item._lyingAt = static_cast<int>(_lyingItems.size());
    _lyingPlaces.push_back(position);
    _lyingItems.push_back(&item);
}

void ItemManager::GetItem(Item& item) {
    // The flight takes 0.125 s per unit of distance, capped at 0.35 s: 2 units take 0.25 s, and
    // from 2.8 units on the time stays the same.
    item.FlyTo(*_player, _ease, std::min(0.125f * Distance(_player->Position(), item.Info().Position), 0.35f));
    // A flight is not stopped, so the checks may pass it by.
    if (item.IsFlying()) Lift(item);
}

void ItemManager::Magnet() {
    // Starting a flight is allowed inside this visit because Move waits at least a frame before it
    // can return the pickup to the pool.
    Battle().expObjectPool->ForEachActive<Item>([&](Item& item) {
        if (item.Info().Magnetism) GetItem(item);
    });
}

bool ItemManager::Reaches(Vec2 from, Vec2 position) const {
    // A range of 1 reaches 1.25 units. Squares are compared, here with 1.5625, to spare a root per
    // pickup.
    const float reach = pickupRange * 1.25f;
    return SqrLength(position - from) < reach * reach;
}

void ItemManager::CheckItemConsume() {
    if (!_player) return;
    // Of 10 entries, 5 gaps are left alone and 6 are closed. This must come before the loop, since
    // it shifts indices.
    if (_gaps * 2 > _lyingItems.size()) CloseGaps();
    const Vec2 heart = _player->HeartPos();
    // By index, as a flight that starts here lifts its pickup.
    for (size_t i = 0; i < _lyingPlaces.size(); ++i)
        if (Item* item = Reaches(heart, _lyingPlaces[i]) ? _lyingItems[i] : nullptr) GetItem(*item);
}

void ItemManager::CheckTargetItemConsume(Item& item) {
    if (item._lyingAt >= 0) _lyingPlaces[item._lyingAt] = item.Info().Position;
    if (Reaches(_player->Position(), item.Info().Position)) GetItem(item);
}

void ItemManager::Lift(Item& item) {
    if (item._lyingAt < 0) return;
    // Setting the index to -1 makes a second lift do nothing, so each gap is counted once.
    _lyingItems[std::exchange(item._lyingAt, -1)] = nullptr;
    ++_gaps;
}

void ItemManager::CloseGaps() {
    size_t kept = 0;
    for (size_t i = 0; i < _lyingItems.size(); ++i) {
        if (!_lyingItems[i]) continue;
        // `kept` never passes `i`, so the arrays can be packed in place and in order.
        _lyingPlaces[kept] = _lyingPlaces[i];
        _lyingItems[kept] = _lyingItems[i];
        _lyingItems[kept]->_lyingAt = static_cast<int>(kept);
        ++kept;
    }
    _lyingPlaces.resize(kept);
    _lyingItems.resize(kept);
    _gaps = 0;
}

void ItemEater::ChangeColliderSize(float size) {
    Get<CircleCollider>()->SetRadius(size);
}

void ItemEater::OnTriggerEnter(Collider& other) {
    if (const auto item = other.Get<Item>()) Battle().GetItem(*item);
}

}  // namespace ww
