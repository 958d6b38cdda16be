#pragma once

#include "battle/item/item.h"

namespace ww {

/// Puts pickups on the field and sends those within reach to the hero.
class ItemManager : public Component {
public:
    void Describe(Schema& schema) override;

    void Init(Player& player);
    /// One that would lie outside the arena is dropped.
    static void AddItemInfo(ItemInfo info);

    void GetItem(Item& item);
    void Magnet();
    void CheckItemConsume();
    void CheckTargetItemConsume(Item& item);

    float pickupRange = 1;

private:
    bool Reaches(Vec2 from, const Item& item) const;

    Ref<Player> _player;
    /// The share of the way that a pickup has flown, over the share of the time.
    Curve _ease;
};

/// The hero's pickup circle.
class ItemEater : public Component {
public:
    void ChangeColliderSize(float size);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ww
