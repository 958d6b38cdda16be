#pragma once

#include "engine/scene/component.h"

namespace ww {

class SpriteRenderer;

/// A floating number, drawn from sprites. It appears and has faded after half a second of real time; whoever takes it
/// from its pool moves it and gives it back.
class DamageObject : public Component {
public:
    /// The names are those of the digits' sprites.
    WW_MEMBER_ENUM(DamageType, Default, Critical, Heal, InstantKill);

    void Describe(Schema& schema) override;

    /// Rounds up; from five digits on it counts thousands, and then millions. A `levelPower` of 2 or 3 colours the hit
    /// as a strong or a stronger one.
    void SetDamageDisplay(DamageType type, float damage, int levelPower);

private:
    void Update() override;

    /// Centres the text on the object.
    void Spell(DamageType type, std::string_view text, Color color);
    void Show(SpriteRenderer& renderer, Vec2 position);

    /// The places, from the left.
    std::vector<Ref<SpriteRenderer>> _renderers;
    Ref<SpriteRenderer> _instantKillObj, _criticalObj, _healLeftObj, _healRightObj;
    /// From the first place, but for the last of them: from the last.
    Vec2 _criticalOffset{-0.35f, 0.05f}, _healLeftOffset{-0.1f, 0.4f}, _healRightOffset{0.15f, -0.35f};
    /// How far the outlines of neighbouring digits lie over one another.
    float _overlap = 0;

    std::vector<Ref<SpriteRenderer>> _shown;
    float _age = 0;
};

}  // namespace ww
