#pragma once

#include "engine/motion/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ww {

class Animator;
class Item;
class ItemManager;
class ParticleSystem;
class Player;
class SpriteRenderer;
class TreasureAlert;

/// All but `None` are drawn by a clip, which also ends the pickup.
WW_ENUM(ItemAnimatorType, None, Treasure, SpeedBall);

/// What a pickup looks like and does.
struct ItemInfo {
    /// Runs when the pickup reaches the hero. A pickup without one only pops out and fades.
    std::function<void(Item&, Player&)> Action;
    /// Where it appears, and afterwards where it has landed.
    Vec2 Position{};
    /// A magnet pulls it.
    bool Magnetism = false;
    ww::Sprite Sprite;
    float Scale = 1;
    ww::Color Color = kWhite;
    /// It grows in place instead of popping out.
    bool IgnoreAnim = false;
    ItemAnimatorType AnimatorType = ItemAnimatorType::None;
};

/// A pickup on the field: it appears, lies there, and flies into the hero.
class Item : public Component {
public:
    void Describe(Schema& schema) override;

    void Init(ItemInfo info);
    /// Starts the flight, unless it has begun or the hero is dead.
    void FlyTo(Player& player, const Curve& ease, float duration);
    void End();

    const ItemInfo& Info() const { return _info; }
    bool IsFlying() const { return _ignore; }
    float ItemSize() const;

    // Animation events.
    void PlayAnim(const std::string& state);
    void SettingSpecialEffectColor();

private:
    friend class ItemManager;

    void OnDisable() override;
    void PopOut();
    void Land();
    Routine Move(Ref<Player> player, Curve ease, float duration);
    void HideExtras();

    Ref<SpriteRenderer> _image;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _particle;
    Ref<TreasureAlert> _treasureAlert;
    Color _specialEffectColor;
    std::vector<Ref<SpriteRenderer>> _effectSprite, _spriteList;

    ItemInfo _info;
    /// Still popping out; a flight waits for that.
    bool _isAnimated = false;
    bool _ignore = false;
    /// The manager that may still send it to the hero, and its place on that manager's list, or -1.
    Ref<ItemManager> _manager;
    int _lyingAt = -1;
};

}  // namespace ww
