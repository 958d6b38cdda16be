#pragma once

#include <vector>

#include "data/skill/ability_type.h"
#include "data/skill/skill_id.h"
#include "engine/async/container.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace ww {

class AbilityManager;
class Animator;
class Image;
class RectTransform;
class ShineEffect;
class SignalBus;
class SpriteLoader;
class Text;

/// One option of the tree, with its two limbs: to the knot below its tier, and to the knot above.
class AbilityCell final : public Component {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override;

    /// Stands `x` beside the trunk, in a row of this height.
    void PreInit(int tier, float x, float rowHeight);
    /// `canActive`: its tier is the open one.
    void UpdateData(SkillID id, bool isActive, bool canActive);
    void OnPressedIcon();

private:
    void Celebrate();

    Ref<Image> _icon, _background, _effectLine;
    Ref<RectTransform> _lowerLimb, _upperLimb;
    /// The limbs' light.
    std::vector<Ref<Image>> _lines;
    Ref<Object> _canActiveNoti;
    Ref<Animator> _animator;
    Ref<ShineEffect> _shine;
    /// By header.
    std::vector<Sprite> _activeSprites, _lineSprites;
    /// Out of reach, and in the open tier.
    std::vector<Sprite> _inactiveSprites;

    Inject<AbilityManager> _abilities;
    Inject<SpriteLoader> _spriteLoader;
    Inject<SignalBus> _signals;

    SkillID _id = {};
    int _tier = 0;
    bool _canActive = false;
};

/// One tier: its options side by side, under a knot that shows the price of the next tier.
class AbilityTierCell final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit(int tier);
    void UpdateData(AbilityHeaderType header);

private:
    Prefab _cellPrefab;
    Ref<Object> _cellParent, _connector;
    Ref<Text> _nextPriceText;
    /// From one option's middle to the next.
    float _pitch = 0;

    Inject<AbilityManager> _abilities;

    std::vector<Ref<AbilityCell>> _cells;
    int _tier = 0;
};

}  // namespace ww
