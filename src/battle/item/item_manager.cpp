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
    if (!InGameUtil::NeedClampedPos(position)) Battle().expObjectPool->GetObject<Item>(position).Init(std::move(info));
}

void ItemManager::GetItem(Item& item) {
    item.FlyTo(*_player, _ease, std::min(0.125f * Distance(_player->Position(), item.Info().Position), 0.35f));
}

void ItemManager::Magnet() {
    Battle().expObjectPool->ForEachActive<Item>([&](Item& item) {
        if (item.Info().Magnetism) GetItem(item);
    });
}

bool ItemManager::Reaches(Vec2 from, const Item& item) const {
    const float reach = pickupRange * 1.25f;
    return SqrLength(item.Info().Position - from) < reach * reach;
}

void ItemManager::CheckItemConsume() {
    if (!_player) return;
    Battle().expObjectPool->ForEachActive<Item>([&, heart = _player->HeartPos()](Item& item) {
        if (Reaches(heart, item)) GetItem(item);
    });
}

void ItemManager::CheckTargetItemConsume(Item& item) {
    if (Reaches(_player->Position(), item)) GetItem(item);
}

void ItemEater::ChangeColliderSize(float size) {
    Get<CircleCollider>()->SetRadius(size);
}

void ItemEater::OnTriggerEnter(Collider& other) {
    if (const auto item = other.Get<Item>()) Battle().GetItem(*item);
}

}  // namespace ww
