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
    bool Reaches(Vec2 from, Vec2 position) const;
    void CloseGaps();

    Ref<Player> _player;
    /// The share of the way that a pickup has flown, over the share of the time.
    Curve _ease;
    // The pickups that may still be sent to the hero, in the order of the pool, and where they lie. The hero's every
    // move reads every place and only the pickups within reach, so the places have an array of their own. A lifted
    // pickup leaves a gap until gaps are half the list.
    std::vector<Vec2> _lyingPlaces;
    /// Null once lifted. A pickup is lifted when it starts to fly or is disabled, as its destruction also does.
    std::vector<Item*> _lyingItems;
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
