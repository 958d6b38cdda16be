#pragma once

#include "battle/item/item.h"

namespace ww {

/// Puts pickups on the field and sends those within reach to the hero.
class ItemManager : public Component {
public:
    void Describe(Schema& schema) override;

    void Init(Player& player);
    /// One that would lie outside the arena is dropped.
    void AddItemInfo(ItemInfo info);

    void GetItem(Item& item);
    void Magnet();
    void CheckItemConsume();
    /// Also takes note of where the pickup lies now.
    void CheckTargetItemConsume(Item& item);
    /// Forgets a pickup that has left the field.
    void Lift(Item& item);

    float pickupRange = 1;

private:
    /// A pickup that may still be sent to the hero. The hero's every move checks them all, so they are kept apart
    /// from the pickups, in the order of the pool, and a lifted one leaves a gap until gaps are half the list.
    struct Lying {
        Vec2 position;
        /// Null once lifted. A pickup is lifted when it starts to fly or is disabled, as its destruction also does.
        Item* item;
    };

    bool Reaches(Vec2 from, Vec2 position) const;
    void CloseGaps();

    Ref<Player> _player;
    /// The share of the way that a pickup has flown, over the share of the time.
    Curve _ease;
    std::vector<Lying> _lying;
    size_t _gaps = 0;
};

/// The hero's pickup circle.
class ItemEater : public Component {
public:
    void ChangeColliderSize(float size);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ww
