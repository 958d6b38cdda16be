#pragma once

#include "engine/motion/curve.h"
#include "engine/render/draw_group.h"

namespace ww {

class ObjectPool;
class SpriteRenderer;

/// A floating number, drawn from sprites as one figure. It moves and fades itself on real time, and then goes back to
/// its pool.
class DamageObject : public DrawGroup {
public:
    /// The names are those of the digits' sprites.
    WW_MEMBER_ENUM(DamageType, Default, Critical, Heal, InstantKill);

    void Describe(Schema& schema) override;

    /// Rounds up; from five digits on it counts thousands, and then millions. A `levelPower` of 2 or 3 colours the hit
    /// as a strong or a stronger one. A number rises for half a second; a kill's skull grows for a second and falls in
    /// its last 0.6 s. Both have faded after half a second. Then the object goes back to `pool`.
    void SetDamageDisplay(ObjectPool& pool, DamageType type, float damage, int levelPower);

    /// The rise or the fall moves only the drawing, and the fade is the figure's, so that a frame writes to no sprite.
    Vec2 DrawOffset() const override { return DrawGroup::DrawOffset() + _shift; }
    float DrawAlpha() const override { return DrawGroup::DrawAlpha() * _alpha; }

private:
    void Update() override;

    /// Centres the text on the object.
    void Spell(DamageType type, std::string_view text, Color color);
    void Show(SpriteRenderer& renderer, Vec2 position);
    /// Moves and fades the figure to how it looks `_age` seconds in.
    void Pose();

    /// The places, from the left.
    std::vector<Ref<SpriteRenderer>> _renderers;
    Ref<SpriteRenderer> _instantKillObj, _criticalObj, _healLeftObj, _healRightObj;
    /// From the first place, but for the last of them: from the last.
    Vec2 _criticalOffset{-0.35f, 0.05f}, _healLeftOffset{-0.1f, 0.4f}, _healRightOffset{0.15f, -0.35f};
    /// How far the outlines of neighbouring digits lie over one another.
    float _overlap = 0;
    /// The skull's scale over its second.
    Curve _killGrowth;

    /// They stay on when the object goes back to the pool, and the next use switches off only those that it does not
    /// show.
    std::vector<Ref<SpriteRenderer>> _shown;
    Ref<ObjectPool> _pool;
    bool _isKill = false;
    float _age = 0;
    Vec2 _shift{};
    float _alpha = 1;
};

}  // namespace ww
