#pragma once

#include "battle/entity/enemy.h"
#include "battle/entity/player.h"
#include "battle/pool/object_mgr.h"

namespace ww {

/// Base of everything that an enemy does besides walking. The enemy starts and stops it; in between it is used every
/// `skillCooldown` seconds.
///
/// A pattern that is paced by a clip sets `stopTimer` and plays the clip; the clip's last event calls `RerunTimer`.
class EnemySkillBase : public Component {
public:
    void Describe(Schema& schema) override;

    /// Begins again from the start delay.
    virtual void StartSkill(Enemy& casterEnemy, Player& targetPlayer);
    /// Runs for this many counted seconds; below 0 without limit.
    void StartSkillWithDuration(Enemy& casterEnemy, Player& targetPlayer, float duration);
    /// Ends every routine of the skill. `returnObj` is set when the caster has died.
    virtual void DestroySkill(bool returnObj);
    /// Takes back something that the skill has spawned.
    virtual void ReturnObject(Object& object) { ObjectMgr::Instance().ReturnObject(object); }

    /// Both are empty until the first start.
    Ref<Enemy> caster;
    Ref<Player> target;
    Ref<ObjectPool> skillObjectPool;
    float skillCooldown = 0;
    float startDelay = 1.5f;
    /// The first use follows the start delay directly, not a cooldown later.
    bool useOnStart = true;
    /// Holds the cooldown and the duration. Neither a start nor a stop clears it.
    bool stopTimer = false;
    /// Follows each use.
    Event<> onUse;

protected:
    /// One use.
    virtual void SkillFunction() = 0;

private:
    Routine SkillRoutine();
    void Tell();

    /// The pose that announces a skill which has no clip of its own, and how many seconds before each use it begins.
    std::string _tell;
    float _tellTime = 0.6f;
    RoutineHandle _skillRoutine;
    float _duration = -1;
};

}  // namespace ww
