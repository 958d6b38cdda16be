#pragma once

#include "battle/entity/entity_base.h"

namespace ww {

/// A crate that breaks at a touch and leaves a pickup.
class Box : public EntityBase {
public:
    void Init(const Stats& stats) override;
    void PreDead() override;
    void Dead() override;

    /// Where the tile that placed it stood, and which of its slots this is.
    Vec2 groupInfo{};
    int groupIndex = 0;

private:
    bool RunMoveRoutine() const override { return false; }
    bool CheckClamp() override;
    void OnTriggerStay(Collider& other) override;
};

/// One post of the square that closes round a boss. Nothing hurts it.
class Fence : public EntityBase {
public:
    void Describe(Schema& schema) override;

    /// Shows the warning mark of post `index` along `side` (0 bottom, 1 left, 2 top, 3 right); 0 is the corner.
    void Place(int index, int side);

    void Spawned() override;
    float Damaged(DamageInfo) override { return 0; }
    void Dead() override {}

private:
    bool RunMoveRoutine() const override { return false; }
    bool CheckClamp() override;
    Routine WaitFrame();

    int _waitFrame = 0;
    Ref<SpriteRenderer> _warning;
    Ref<Animator> _warningAnim;
};

/// A solid part of the background, which may let enemies slip through so that they do not pile up behind it.
class Wall : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionExit(Collider& other) override;

    bool _pushEnemy = false;
    std::vector<Sprite> _alternativeSprites;
};

}  // namespace ww
